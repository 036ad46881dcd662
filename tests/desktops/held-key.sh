#!/usr/bin/env bash
# Return held down on Copy under openbox, repeated by the X server itself as
# a keyboard repeats it: the copy is confirmed once. The message box takes
# the repeats as it will (Qt's closes on the first); those that reach Copy
# after it has closed click nothing.
# Usage: held-key.sh MURMURINE
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$1"
# shellcheck source=lib-frames.sh
source "$(dirname "$0")/lib-frames.sh"

# Repeats that must reach the program's windows before the key is let go.
repeats=25
keys=$work/keys.log
touch "$keys"

# Writes the key presses WINDOW gets to $keys, as they come.
watch_keys() {
    stdbuf -oL xev -id "$1" -event keyboard >>"$keys" 2>&1 &
    helper_pids+=("$!")
}

count_lines() { grep -c "$1" "$2" || true; }

# Holds Return on the focused Copy until the repeats have reached the
# program, lets it go, and fails unless one message box was shown meanwhile.
hold_return_on_copy() {
    local pressed mapped shown
    pressed=$(count_lines '^KeyPress event' "$keys")
    mapped=$(count_lines '^mapped' "$work/helper-mapped.log")
    xdotool keydown Return
    # The box may be gone again by now, taken away by the first repeat: then
    # the repeats come to Copy.
    await_line "the message box" "$work/helper-mapped.log" '^mapped' $((mapped + 1)) >/dev/null
    for note in $(shown_ids "$note_title"); do
        watch_keys "$note"
    done
    await_line "$repeats repeats of Return" "$keys" '^KeyPress event' $((pressed + repeats + 1)) >/dev/null
    xdotool keyup Return
    # Answered only once the program has handled every key before it.
    "$here/x-client.py" ping "$main" "$wait_limit" >/dev/null ||
        fail "the program did not answer a ping after Return was let go"
    shown=$(($(count_lines '^mapped' "$work/helper-mapped.log") - mapped))
    [ "$shown" -eq 1 ] || fail "holding Return on Copy showed $shown windows, not one message box"
}

start_display
start_window_manager openbox
start_helper mapped "$here/x-client.py" mapped
await_line "the X client to listen" "$work/helper-mapped.log" '^listening$' >/dev/null
# shellcheck disable=SC2119 # its arguments add to the environment; none here
start_program
wait_framed "$main"
watch_keys "$main"
click_on "$main" "$generate_button"
# Generate has the focus from its click; Copy is next.
press_key "$main" Tab
hold_return_on_copy
request_close "$main"
expect_clean_exit
