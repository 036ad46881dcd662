#!/usr/bin/env bash
# Return and Space held down on Copy under openbox, repeated by the X server
# itself as a keyboard repeats a key: the copy is confirmed once. Return
# clicks as it goes down, Space as it comes up. The message box takes the
# repeats as it will (Qt's closes on Return's first); those that reach Copy
# click nothing.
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
    start_helper "$1" "$here/x-client.py" "$1"
    await_line "the X client to listen for $1" "$work/helper-$1.log" '^listening$' >/dev/null
}

# Holds KEY on the focused Copy through the repeats, lets it go, and fails
# unless one message box was shown meanwhile; closes it.
hold_on_copy() {
    local key=$1 pressed mapped shown
    pressed=$(count_lines '^pressed' keys)
    mapped=$(count_lines '^mapped' mapped)
    xdotool keydown "$key"
    await_line "$repeats repeats of $key" "$work/helper-keys.log" '^pressed' \
        $((pressed + repeats + 1)) >/dev/null
    xdotool keyup "$key"
    # Answered only once the program has handled every key before it.
    "$here/x-client.py" ping "$main" "$wait_limit" >/dev/null ||
        fail "the program did not answer a ping after $key was let go"
    await_line "the message box" "$work/helper-mapped.log" '^mapped' $((mapped + 1)) >/dev/null
    shown=$(($(count_lines '^mapped' mapped) - mapped))
    [ "$shown" -eq 1 ] || fail "holding $key on Copy showed $shown windows, not one message box"
    for note in $(shown_ids "$note_title"); do
        dismiss_note
    done
}

start_display
start_window_manager openbox
start_listening mapped
start_listening keys
# shellcheck disable=SC2119 # its arguments add to the environment; none here
start_program
wait_framed "$main"
click_on "$main" "$generate_button"
# Generate has the focus from its click; Copy is next.
press_key "$main" Tab
for key in Return space; do
    hold_on_copy "$key"
done
request_close "$main"
expect_clean_exit
