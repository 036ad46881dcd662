#!/usr/bin/env bash
# Return and Space held down on Copy under openbox, repeated by the X server
# itself as a keyboard repeats a key: the copy is confirmed once. Return
# clicks as it goes down, Space as it comes up. The message box takes the
# repeats as it will (Qt's closes on Return's first); those that reach Copy
# click nothing. Each key has a program of its own: Esc after the key ends it,
# and its end tells that the key has been handled to the last repeat.
# Usage: held-key.sh MURMURINE
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$1"
# shellcheck source=lib-frames.sh
source "$(dirname "$0")/lib-frames.sh"

# Repeats that must have come before the key is let go: about a second.
repeats=25

count_lines() { grep -c "$1" "$work/helper-$2.log" || true; }

# Starts "x-client.py NAME" as the helper NAME, and waits until it listens.
start_listening() {
    start_helper "$1" "$test_lib/x-client.py" "$1"
    await_line "the X client to listen for $1" "$work/helper-$1.log" '^listening$' >/dev/null
}

# Presses Esc until the main window has gone. Esc closes a message box, and
# on the main window clicks Exit; it queues behind the held key's repeats, so
# the program ends only once it has handled all of them. Qt drops a key that
# comes while a message box it shows has yet to get the focus, or as one
# goes: the window manager hands the focus on after that, a change on the
# display, and Esc is pressed again at each change.
escape_until_gone() {
    local line='' left deadline=$((SECONDS + wait_limit))
    start_x_events
    echo "watch $main" >&"${x_events[1]}"
    until [ "$line" = watching ]; do
        read -r -t "$wait_limit" -u "${x_events[0]}" line || fail "the X client did not watch the display"
    done
    while window_exists "$main"; do
        xdotool key Escape
        left=$((deadline - SECONDS))
        if ((left <= 0)) || ! read -r -t "$left" -u "${x_events[0]}" _; then
            fail "the program did not end on Esc after $1 was let go"
        fi
        # A burst of changes needs one Esc.
        while read -r -t 0 -u "${x_events[0]}" _ && read -r -u "${x_events[0]}" _; do :; done
    done
    echo rest >&"${x_events[1]}"
}

# Starts the program, holds KEY on the focused Copy through the repeats, lets
# it go and ends the program; fails unless one message box was shown.
hold_on_copy() {
    local key=$1 frame pressed mapped shown
    # shellcheck disable=SC2119 # its arguments add to the environment; none here
    start_program
    wait_framed "$main"
    frame=$(frame_of "$main")
    click_on "$main" "$generate_button"
    # Generate has the focus from its click; Copy is next.
    press_key "$main" Tab
    pressed=$(count_lines '^pressed' keys)
    mapped=$(count_lines '^mapped' mapped)
    xdotool keydown "$key"
    await_line "$repeats repeats of $key" "$work/helper-keys.log" '^pressed' \
        $((pressed + repeats + 1)) >/dev/null
    xdotool keyup "$key"
    escape_until_gone "$key"
    expect_clean_exit
    # The window manager takes the frame away once the program has gone,
    # after it has framed every window the program showed.
    await_line "openbox to take away the main window's frame" "$work/helper-mapped.log" \
        "^unmapped $frame\$" >/dev/null
    shown=$(($(count_lines '^mapped' mapped) - mapped))
    [ "$shown" -eq 1 ] || fail "holding $key on Copy showed $shown windows, not one message box"
}

start_display
start_window_manager openbox
start_listening mapped
start_listening keys
for key in Return space; do
    hold_on_copy "$key"
done
