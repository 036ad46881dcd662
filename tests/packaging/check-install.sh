#!/usr/bin/env bash
# Installs the build into a scratch prefix and compares the files it got with
# the ones a desktop needs, so a lost or stray install rule shows up here.
# Usage: check-install.sh BUILD_DIR BINDIR DATADIR DOCDIR APP_ID
set -euo pipefail
build=$1
source "$(dirname "$0")/expected-files.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

diff -u --label expected <(expected_files "$2" "$3" "$4" "$5") --label installed \
    <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ -x "$prefix/$2/murmurine" ] || { echo "$2/murmurine is not executable" >&2; exit 1; }
