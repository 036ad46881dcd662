#!/usr/bin/env bash
# Unpacks Qt's source from the files a release ships alone (Debian's .dsc and
# its tarballs; dpkg-source checks them against the .dsc) and compares the
# tree with the one the Windows program's Qt was built from.
# Usage: tests/release/check-qt-source.sh ARTEFACTS-DIR WINDOWS-BUILD-DIR
set -euo pipefail
artefacts=$1 windows=$2
{ read -r _; read -r _; read -r built_from; } <"$windows/release-sources.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dscs=("$artefacts"/*.dsc)
if [ ${#dscs[@]} -ne 1 ] || [ ! -f "${dscs[0]}" ]; then
    echo "FAIL: not one .dsc in $artefacts" >&2
    exit 1
fi
mkdir "$work/only-the-release"
cp "${dscs[0]}" "$work/only-the-release/"
sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* //p' "${dscs[0]}" | while read -r name; do
    cp "$artefacts/$name" "$work/only-the-release/" \
        || { echo "FAIL: the release lacks $name, which $(basename "${dscs[0]}") names" >&2; exit 1; }
done
if ! dpkg-source -x "$work/only-the-release/$(basename "${dscs[0]}")" "$work/qtbase" \
        >"$work/unpacking" 2>&1; then
    cat "$work/unpacking" >&2
    echo "FAIL: Qt's source in the release does not unpack" >&2
    exit 1
fi
# The build's tree carries a marker of its own unpacking, .complete.
if ! diff -r --no-dereference -x .complete "$work/qtbase" "$built_from" >"$work/diff"; then
    echo "FAIL: Qt's source from the release differs from the tree the program was built from:" >&2
    head -n 20 "$work/diff" >&2
    exit 1
fi
echo "Qt's source from the release is the tree the program was built from ($built_from)"
