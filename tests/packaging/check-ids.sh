#!/usr/bin/env bash
# Desktop shells join the launcher, the store entry and the icon only by
# name, so one stray letter leaves the program without its icon or listing.
# Usage: check-ids.sh APP_ID DESKTOP_FILE METAINFO_FILE
set -euo pipefail
app_id=$1 desktop=$2 metainfo=$3

failures=0
expect() {
    if [ "$2" != "$3" ]; then
        echo "$1: expected '$3', found '$2'" >&2
        failures=$((failures + 1))
    fi
}
tag() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$metainfo" | head -n 1; }

expect "desktop file name" "$(basename "$desktop")" "$app_id.desktop"
expect "metainfo file name" "$(basename "$metainfo")" "$app_id.metainfo.xml"
expect "desktop Icon" "$(sed -n 's/^Icon=//p' "$desktop")" "$app_id"
expect "metainfo <id>" "$(tag id)" "$app_id"
expect "metainfo <launchable>" "$(tag launchable)" "$app_id.desktop"
exit $((failures > 0))
