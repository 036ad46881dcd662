# shellcheck shell=bash disable=SC2034 # the tests that source this use its names
# Sourced by the tests that run the program on a real desktop: a Linux
# desktop's window manager, or a Wayland compositor nested in the private X
# display. It builds on the end-to-end helpers and adds the desktop's own
# processes, which end on every way out, before the display does.
# Usage: source lib.sh MURMURINE
# shellcheck source=../e2e/lib.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../e2e/lib.sh" "$1"

desktop_pids=()
# The desktop's settings and caches stay in the test's own folder.
desktop_environment=(XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
    XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1)

# The end-to-end cleanup waits for every child and reads the exit status from
# $?, so the desktop ends first and the status is handed on.
end_desktop() {
    local status=$? pid log
    for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ "$status" -ne 0 ]; then
        for log in "$work"/desktop-*.log; do
            [ -s "$log" ] && sed "s/^/$(basename "$log" .log): /" "$log" >&2
        done
    fi
    if [ "$status" -eq 0 ]; then cleanup; else (exit "$status") || cleanup; fi
}
trap end_desktop EXIT

# Runs NAME's command line "$@" in the background as part of the desktop,
# with its output in desktop-NAME.log.
start_desktop_process() {
    local name=$1
    shift
    env "${desktop_environment[@]}" "$@" >"$work/desktop-$name.log" 2>&1 &
    desktop_pids+=($!)
}

# A private session bus for the window manager alone: xfwm4 reads its
# settings over it. The program keeps the caller's.
start_session_bus() {
    start_desktop_process bus dbus-daemon --session --nofork --print-address=3 3>"$work/bus"
    poll "the session bus to give its address" test -s "$work/bus"
    desktop_environment+=(DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")")
}

# Like poll, but gives up quietly, so the caller can say what it saw.
poll_quietly() {
    local deadline=$((SECONDS + wait_limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
