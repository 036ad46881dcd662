#!/usr/bin/env bash
# Lintian runs Debian's own checks on the package: an error or a warning is a
# package the archive would reject or its maintainers would have to answer for.
# Usage: check-lintian.sh DEB_DIR VERSION
set -euo pipefail
deb=$1/murmurine_${2}_$(dpkg --print-architecture).deb

[ -f "$deb" ] || { echo "no package $deb" >&2; exit 1; }
status=0
report=$(lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" 2>&1) ||
    status=$?
echo "$report"
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian finds errors or warnings in $(basename "$deb") (exit status $status)" >&2
    exit 1
fi
