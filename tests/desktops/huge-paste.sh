#!/usr/bin/env bash
# A megabyte of text without a line break, pasted with Ctrl+V from another
# program or dragged from one and dropped on the saying box, under openbox:
# the program answers the window manager's ping, shows a message, keeps the
# saying that was in the box, and Copy then copies that saying exactly; the
# program that dragged is told the drop was ignored. The time each ping took
# is printed for the record.
# Usage: huge-paste.sh MURMURINE DRAG-SOURCE
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$1"
# shellcheck source=lib-frames.sh
source "$(dirname "$0")/lib-frames.sh"
# shellcheck source=lib-drag.sh
source "$(dirname "$0")/lib-drag.sh"
drag_source=$2

# One letter a million times over: nowhere to break a line.
huge=$work/huge.txt
head -c 1048576 /dev/zero | tr '\0' x >"$huge"

# A generous time-out, not a measure: a program that hangs never answers.
ping_limit=30

# Fails unless, right after STEP, the program answers a ping, shows its
# message and still holds the saying in the box.
expect_refused() {
    local step=$1 took
    took=$("$test_lib/x-client.py" ping "$main" "$ping_limit") ||
        fail "the program did not answer a ping within $ping_limit s after $step"
    echo "answered a ping in $took s after $step"
    note=$(shown_window "$note_title")
    dismiss_note
    read_box_after "$step"
    [ "$pasted" = "$saying" ] || fail "after $step the box holds '${pasted:0:80}', not '$saying'"
}

# Points across the middle of the saying box, in steps as a hand moves.
read -r x y w h <<<"$saying_box"
across_the_box=()
for step in 1 2 3 4; do
    across_the_box+=("$((x + w * step / 4 - w / 8)) $((y + h / 2))")
done

start_display 1024x768
start_window_manager openbox
# shellcheck disable=SC2119 # its arguments add to the environment; none here
start_program
wait_framed "$main"
click_on "$main" "$generate_button"
read_box_after "Generate"
saying=$pasted

# Copy left the clipboard to the program, which offers the same type: the
# offer stands once another program owns the clipboard, which offer_file
# waits for.
offer_file clipboard UTF8_STRING "$huge"
click_on "$main" "$saying_box"
press_key "$main" ctrl+v
expect_refused "Ctrl+V of a megabyte"

start_drag_source "$drag_source" "$huge"
drag_onto_box "${across_the_box[@]}"
[ "$told" = "told IgnoreAction, holds 1048576 characters" ] ||
    fail "the program that dragged a megabyte was $told"
expect_refused "a drop of a megabyte"
