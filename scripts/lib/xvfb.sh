# shellcheck shell=bash disable=SC2034 # xvfb_pid is for the caller
# Sourced by what needs a private X display: the tests, the Wine session,
# the screenshot and the benchmarks.

# Usage: start_xvfb WIDTHxHEIGHT LOG [OPTION...]
# Starts Xvfb with a screen of WIDTHxHEIGHT at 24 bits and the OPTIONs, on a
# free display that it picks itself, and exports DISPLAY; the server's
# process id goes to $xvfb_pid, its output to LOG. Fails if the server opens
# no display within a minute.
start_xvfb() {
    local screen=$1 log=$2 from_xvfb number
    shift 2
    # Xvfb writes the display's number once it accepts clients, and closes
    # the pipe; a server that cannot start closes it with nothing written.
    # It never resets: a reset, as the last client leaves, can turn away a
    # client that connects in that moment. Its input, its output and its
    # session are its own: ctest waits for whatever holds a test's pipes, and
    # a display may outlive the step that started it, as the Wine session's
    # does.
    exec {from_xvfb}< <(exec setsid Xvfb -displayfd 3 -nolisten tcp -noreset \
        -screen 0 "${screen}x24" "$@" 3>&1 >"$log" 2>&1 </dev/null)
    xvfb_pid=$!
    read -r -t 60 -u "$from_xvfb" number || number=
    exec {from_xvfb}<&-
    [ -n "$number" ] || { echo "Xvfb opened no display; it said: $(tail -n 5 "$log")" >&2 && return 1; }
    export DISPLAY=:$number
}
