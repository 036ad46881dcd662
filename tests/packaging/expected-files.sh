# Prints, sorted, every file an install must produce, relative to its prefix.
# Usage: expected_files BINDIR DATADIR DOCDIR APP_ID
expected_files() {
    local bindir=$1 datadir=$2 docdir=$3 app_id=$4 size
    {
        echo "$bindir/murmurine"
        echo "$docdir/LICENSE"
        echo "$datadir/applications/$app_id.desktop"
        echo "$datadir/metainfo/$app_id.metainfo.xml"
        for size in 16 24 32 48 64 128 256; do
            echo "$datadir/icons/hicolor/${size}x${size}/apps/$app_id.png"
        done
        echo "$datadir/icons/hicolor/scalable/apps/$app_id.svg"
    } | LC_ALL=C sort
}
