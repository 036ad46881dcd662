#!/usr/bin/env bash
# Installs the build into scratch prefixes and compares the files each got
# with the ones a desktop needs, so a lost or stray install rule shows up
# here. The launcher must start the program wherever the prefix is, a home
# folder with blanks in its name included.
# Usage: check-install.sh BUILD_DIR GAMESDIR DATADIR DOCDIR MANDIR APP_ID ICON_SIZE...
set -euo pipefail
build=$1 gamesdir=$2 datadir=$3 docdir=$4 mandir=$5 app_id=$6
shift 6
icon_sizes=("$@")
# shellcheck source=SCRIPTDIR/expected-files.sh
source "$(dirname "$0")/expected-files.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
# Each case: a prefix folder, and the Exec line the desktop entry must then
# have, where @ stands for the scratch folder. A desktop entry quotes a path
# with a blank, and a $ inside the quotes is escaped with a \, itself escaped
# once more as in every string value.
cases=(
    "plain|Exec=@/plain/$gamesdir/murmurine"
    "home of A \$B|Exec=\"@/home of A \\\\\$B/$gamesdir/murmurine\""
)
for case in "${cases[@]}"; do
    IFS='|' read -r name expected_exec <<<"$case"
    prefix=$scratch/$name
    cmake --install "$build" --prefix "$prefix" >/dev/null
    diff -u --label expected <(expected_files "$gamesdir" "$datadir" "$docdir" "$mandir" "$app_id" "${icon_sizes[@]}") \
        --label "installed under '$name'" \
        <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
        failures=$((failures + 1))
    [ -x "$prefix/$gamesdir/murmurine" ] || {
        echo "$gamesdir/murmurine is not executable under '$name'" >&2
        failures=$((failures + 1))
    }

    desktop=$prefix/$datadir/applications/$app_id.desktop
    expected_exec=${expected_exec//@/$scratch}
    actual_exec=$(grep '^Exec=' "$desktop")
    if [ "$actual_exec" != "$expected_exec" ]; then
        echo "under '$name' the desktop entry has '$actual_exec', not '$expected_exec'" >&2
        failures=$((failures + 1))
    fi
    desktop-file-validate "$desktop" || failures=$((failures + 1))
done
exit $((failures > 0))
