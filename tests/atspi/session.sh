#!/usr/bin/env bash
# The part of screen-reader.sh that runs on the private session bus: the
# program with its accessibility on, read by screen-reader.py, which ends it.
# Usage: session.sh MURMURINE WORK WAIT_LIMIT
set -euo pipefail

app=$1
work=$2
wait_limit=$3
here=$(cd "$(dirname "$0")" && pwd)
exec 1>&3 2>&4 3>&- 4>&-

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Qt turns its AT-SPI bridge on by itself only when a desktop asks for it.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$app" >"$work/app.log" 2>&1 &
app_pid=$!

# Four of its waits in a row, at most, before the program is told to end.
# In the foreground the reader stays in the process group screen-reader.sh
# ends. Debian's own Python: pyatspi is no pip package.
reader_limit=$((wait_limit * 4))
status=0
timeout --foreground "$reader_limit" /usr/bin/python3 -u "$here/screen-reader.py" \
    "$app_pid" "$here/../lib/sayings.txt" "$wait_limit" || status=$?
[ "$status" -ne 124 ] || fail "the screen reader did not finish within $reader_limit s"
[ "$status" -eq 0 ] || exit "$status"

"$here/../lib/process-end.py" "$app_pid" "$wait_limit" ||
    fail "timed out waiting for the program to end after Exit"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
