# shellcheck shell=bash
# Prints, sorted, every file an install must produce, relative to its prefix.
# Usage: expected_files GAMESDIR DATADIR DOCDIR MANDIR APP_ID ICON_SIZE...
expected_files() {
    local gamesdir=$1 datadir=$2 docdir=$3 mandir=$4 app_id=$5 size
    shift 5
    {
        echo "$gamesdir/murmurine"
        echo "$docdir/README.md"
        echo "$docdir/changelog.gz"
        echo "$docdir/copyright"
        echo "$mandir/man6/murmurine.6.gz"
        echo "$datadir/applications/$app_id.desktop"
        echo "$datadir/metainfo/$app_id.metainfo.xml"
        for size in "$@"; do
            echo "$datadir/icons/hicolor/${size}x${size}/apps/$app_id.png"
        done
        echo "$datadir/icons/hicolor/scalable/apps/$app_id.svg"
    } | LC_ALL=C sort
}
