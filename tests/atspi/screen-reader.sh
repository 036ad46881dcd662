#!/usr/bin/env bash
# A screen reader's view of the real program: on a private X display and a
# private session bus with the accessibility bus, another process reads the
# windows over AT-SPI, presses the buttons through their actions and reads
# the box, as Orca would; the program then ends through "Exit".
# Usage: screen-reader.sh MURMURINE
set -euo pipefail

atspi=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$atspi/../lib/e2e.sh" "$1"

start_display
# The bus daemons started on demand inherit this environment: they too keep
# to the private display and runtime folder. No desktop theme or settings.
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=
unset WAYLAND_DISPLAY

# The bus launcher and the registry detach from their parents but stay in
# the session's process group, so the test ends the whole group. A
# background job of a script is no process group leader, so setsid makes the
# session in place: its process id is the group's. The bus daemons write to
# the helper's log; session.sh takes back this script's output on 3 and 4.
setsid dbus-run-session -- "$atspi/session.sh" "$app" "$work" "$wait_limit" \
    3>&1 4>&2 >"$work/helper-bus.log" 2>&1 &
session_pid=$!
helper_pids+=("-$session_pid")
wait "$session_pid"
