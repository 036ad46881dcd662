#!/usr/bin/env bash
# Reads the built Debian package back: the files must sit under /usr, the
# dependencies must bring in Qt, and the launcher must name the program where
# the package puts it, or the package installs a program that cannot start.
# Usage: check-deb.sh DEB_DIR VERSION GAMESDIR DATADIR DOCDIR MANDIR APP_ID ICON_SIZE...
set -euo pipefail
deb_dir=$1 version=$2 gamesdir=$3 datadir=$4 docdir=$5 mandir=$6 app_id=$7
shift 7
icon_sizes=("$@")
# shellcheck source=SCRIPTDIR/expected-files.sh
source "$(dirname "$0")/expected-files.sh"

arch=$(dpkg --print-architecture)
deb=$deb_dir/murmurine_${version}_$arch.deb
[ -f "$deb" ] || { echo "no $(basename "$deb") in:" >&2; ls "$deb_dir" >&2; exit 1; }

failures=0
fail() {
    echo "$*" >&2
    failures=$((failures + 1))
}
field() {
    local value
    value=$(dpkg-deb -f "$deb" "$1")
    grep -Eq "$2" <<<"$value" || fail "$1: '$value' does not match /$2/"
}
field Package '^murmurine$'
field Version "^${version//./\\.}$"
field Architecture "^$arch$"
field Section '^games$'
field Depends '(^|, )libqt6widgets6( |,|$)'
field Depends '(^|, )libc6( |,|$)'
field Recommends '^qt6-wayland$'
# Qt SVG and libimagequant make the art at build time; the program needs neither.
depends=$(dpkg-deb -f "$deb" Depends)
if grep -Eq '(^|, )(libqt6svg6|libimagequant0)( |,|$)' <<<"$depends"; then
    fail "Depends: '$depends' brings in a library only the build needs"
fi

listing=$(dpkg-deb -c "$deb")
diff -u --label expected <(expected_files "$gamesdir" "$datadir" "$docdir" "$mandir" "$app_id" "${icon_sizes[@]}" | sed 's|^|usr/|') \
    --label packaged <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | LC_ALL=C sort) ||
    fail "the package holds other files than expected"
grep -Eq '^-rwxr-xr-x root/root .* \./usr/'"$gamesdir"'/murmurine$' <<<"$listing" ||
    fail "usr/$gamesdir/murmurine is not an executable owned by root"

packaged() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/$1"; }
exec_line=$(packaged "$datadir/applications/$app_id.desktop" | grep '^Exec=')
[ "$exec_line" = "Exec=/usr/$gamesdir/murmurine" ] ||
    fail "the desktop entry has '$exec_line', not the packaged program's path"
# dpkg reads a package's version from its changelog when it is rebuilt.
changelog_version=$(packaged "$docdir/changelog.gz" | gzip -dc | sed -n '1s/^murmurine (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] ||
    fail "the changelog's latest entry is for '$changelog_version', the package is $version"
exit $((failures > 0))
