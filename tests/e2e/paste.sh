#!/usr/bin/env bash
# A paste into the saying box takes text only. With nothing on the clipboard
# and the selection, as right after login, with an owner that offers only an
# image, and with one that never answers, Ctrl+V, Shift+Insert and the middle
# button leave the box as it was and the program running, and the window
# answers within one of the toolkit's waits for an owner that never answers
# (a ping, once the paste is handled), with a margin. Text from another
# program arrives byte for byte, blanks and all.
# Usage: paste.sh MURMURINE
set -euo pipefail
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$(dirname "$0")/../lib/e2e.sh" "$1"

# A 1 x 1 picture in PNG.
picture=$work/picture.png
base64 -d >"$picture" <<<iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP439AAAASBAgCFVE/wAAAAAElFTkSuQmCC

# The longest a paste may leave the window without an answer: one of Qt's
# 5 s waits for a program that never answers, and a margin for a loaded
# machine.
freeze_limit=7

# Sends STEP's input, "$@", and fails unless the window answers within
# freeze_limit seconds once the input is handled; prints the time it took.
paste_by() {
    local step=$1 took
    shift
    took=$("$test_lib/x-client.py" handled "$main" "$wait_limit" "$@") ||
        fail "the program did not answer within $wait_limit s after $step"
    echo "answered $took s after $step"
    awk -v took="$took" -v limit="$freeze_limit" 'BEGIN { exit !(took <= limit) }' ||
        fail "the window answered $took s after $step, later than $freeze_limit s"
}

# Tries every way to paste into the box, each followed by a check that the
# program still answers; OFFER says what was on offer.
paste_every_way() {
    local key click
    for key in ctrl+v shift+Insert; do
        click_on "$main" "$saying_box"
        give_focus "$main" "$key"
        paste_by "$key with $1" xdotool key "$key"
        expect_running_after "$key with $1"
    done
    click_command "$main" "$saying_box" 2
    paste_by "a middle click with $1" "${click[@]}"
    expect_running_after "a middle click with $1"
}

start_display
for selection in CLIPBOARD PRIMARY; do
    owner=$(selection_owner "$selection")
    [ "$owner" = 0 ] || fail "window $owner owns $selection on a display that was just opened"
done
start_program
click_on "$main" "$generate_button"
paste_every_way "an empty clipboard and selection"
read_box_after "the pastes from an empty clipboard"
saying_number "$pasted" >/dev/null ||
    fail "after the pastes from an empty clipboard the box holds '$pasted', which is none of the sayings"

text='Für dich ♥ — ça va '
offer_text clipboard "$text"
click_on "$main" "$saying_box"
press_key "$main" ctrl+a
xdotool key Delete ctrl+v
read_box_after "Ctrl+V of a text from another program"
[ "$pasted" = "$text" ] || fail "pasted '$text' into the emptied box, and Copy gave '$pasted'"

offer_file clipboard image/png "$picture"
offer_file primary image/png "$picture"
paste_every_way "only a picture on offer"
read_box_after "the pastes of a picture"
[ "$pasted" = "$text" ] || fail "the box held '$text' before the pastes of a picture and '$pasted' after them"

# The program waits for a silent owner once a paste, as long as its toolkit
# allows.
for selection in CLIPBOARD PRIMARY; do
    start_helper "silent-$selection" "$test_lib/x-client.py" hold "$selection"
    await_line "a silent program to hold $selection" "$work/helper-silent-$selection.log" '^held$' >/dev/null
done
paste_every_way "a clipboard owner that never answers"
read_box_after "the pastes from an owner that never answers"
[ "$pasted" = "$text" ] ||
    fail "the box held '$text' before the pastes from a silent owner and '$pasted' after them"
