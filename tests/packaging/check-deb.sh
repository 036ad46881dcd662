#!/usr/bin/env bash
# Builds the Debian package from a configured build and reads it back: the
# files must sit under /usr and the dependencies must bring in Qt, or the
# package installs a program that cannot start.
# Usage: check-deb.sh BUILD_DIR VERSION BINDIR DATADIR DOCDIR APP_ID
set -euo pipefail
build=$1 version=$2
source "$(dirname "$0")/expected-files.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null

arch=$(dpkg --print-architecture)
deb=$out/murmurine_${version}_$arch.deb
[ -f "$deb" ] || { echo "no $(basename "$deb") in:" >&2; ls "$out" >&2; exit 1; }

failures=0
field() {
    local value
    value=$(dpkg-deb -f "$deb" "$1")
    if ! grep -Eq "$2" <<<"$value"; then
        echo "$1: '$value' does not match /$2/" >&2
        failures=$((failures + 1))
    fi
}
field Package '^murmurine$'
field Version "^${version//./\\.}$"
field Architecture "^$arch$"
field Depends '(^|, )libqt6widgets6( |,|$)'
field Depends '(^|, )libc6( |,|$)'

listing=$(dpkg-deb -c "$deb")
diff -u --label expected <(expected_files "$3" "$4" "$5" "$6" | sed 's|^|usr/|') \
    --label packaged <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | LC_ALL=C sort) \
    || failures=$((failures + 1))
if ! grep -Eq '^-rwxr-xr-x root/root .* \./usr/'"$3"'/murmurine$' <<<"$listing"; then
    echo "usr/$3/murmurine is not an executable owned by root" >&2
    failures=$((failures + 1))
fi
exit $((failures > 0))
