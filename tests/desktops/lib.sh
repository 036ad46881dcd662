# shellcheck shell=bash disable=SC2034 # the tests that source this use its names
# Sourced by the tests that run the program on a real desktop: a Linux
# desktop's window manager, or a Wayland compositor nested in the private X
# display. It builds on the end-to-end helpers.
# Usage: source lib.sh MURMURINE
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../lib/e2e.sh" "$1"

# The desktop's settings and caches stay in the test's own folder.
desktop_environment=(XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
    XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1)

# Runs NAME's command line "$@" in the background as part of the desktop. It
# is one of the end-to-end helpers: it ends with the test, before the display,
# and its output is shown when the test fails.
start_desktop_process() {
    local name=$1
    shift
    start_helper "$name" env "${desktop_environment[@]}" "$@"
}

# A private session bus for the window manager alone: xfwm4 reads its
# settings over it. The program keeps the caller's.
start_desktop_bus() {
    start_desktop_process bus dbus-daemon --session --nofork --print-address=3 3>"$work/desktop-bus"
    desktop_environment+=(DBUS_SESSION_BUS_ADDRESS="$(await_line "the session bus to give its address" \
        "$work/desktop-bus" .)")
}

