#!/usr/bin/env bash
# A screen reader's view of the real program: on a private X display and a
# private session bus with the accessibility bus, another process reads the
# windows over AT-SPI, presses the buttons through their actions and reads
# the box, as Orca would; the program then ends through "Exit".
# Usage: screen-reader.sh MURMURINE
set -euo pipefail

app=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/murmurine-atspi.XXXXXX")
mkdir -m 700 "$work/runtime"
xvfb_pid=
session_pid=
wait_limit=20

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The bus launcher and the registry detach from their parents but stay in
# the session's process group, so ending the group ends every one of them.
cleanup() {
    local status=$?
    if [ -n "$session_pid" ]; then kill -- "-$session_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait
    if [ "$status" -ne 0 ]; then
        for log in app bus; do
            if [ -s "$work/$log.log" ]; then sed "s/^/$log: /" "$work/$log.log" >&2; fi
        done
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
# Xvfb writes the display number only once it accepts clients.
deadline=$((SECONDS + wait_limit))
until [ -s "$work/display" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for Xvfb to open a display"
    sleep 0.1
done

# The bus daemons started on demand inherit this environment: they too keep
# to the private display and runtime folder. No desktop theme or settings.
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=
unset WAYLAND_DISPLAY

# A background job of a script is no process group leader, so setsid makes
# the session in place: its process id is the group's. The bus daemons write
# to bus.log; session.sh takes back this script's output on 3 and 4.
setsid dbus-run-session -- "$here/session.sh" "$app" "$work" "$wait_limit" \
    3>&1 4>&2 >"$work/bus.log" 2>&1 &
session_pid=$!
wait "$session_pid"
