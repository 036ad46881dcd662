#!/usr/bin/env bash
# The Debian changelog keeps its own record of releases; its newest entry
# must be the version being built, made by the package's maintainer.
# Usage: check-changelog.sh CHANGELOG VERSION CONTACT
set -euo pipefail
changelog=$1 version=$2 contact=$3

top=$(dpkg-parsechangelog -l "$changelog" -S Version)
if [ "$top" != "$version" ]; then
    echo "FAIL: the changelog's newest entry is $top, but CMake builds $version" >&2
    exit 1
fi
echo "The changelog's newest entry is $version, the version CMake builds"

made_by=$(dpkg-parsechangelog -l "$changelog" -S Maintainer)
if [ "$made_by" != "$contact" ]; then
    echo "FAIL: the changelog's newest entry is by $made_by, but the package's maintainer is $contact" >&2
    exit 1
fi
