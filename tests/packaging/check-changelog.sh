#!/usr/bin/env bash
# The Debian changelog keeps its own record of releases; its newest entry
# must be the version being built.
# Usage: check-changelog.sh CHANGELOG VERSION
set -euo pipefail
changelog=$1 version=$2

top=$(dpkg-parsechangelog -l "$changelog" -S Version)
if [ "$top" != "$version" ]; then
    echo "FAIL: the changelog's newest entry is $top, but CMake builds $version" >&2
    exit 1
fi
echo "The changelog's newest entry is $version, the version CMake builds"
