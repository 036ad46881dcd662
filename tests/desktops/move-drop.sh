#!/usr/bin/env bash
# Text dragged onto the saying box from another program that offers to copy
# or move it and prefers to move it, as a Qt editor does, under openbox. A
# text too long for the box is refused to that program, which keeps it, and
# the message says why; a short one lands where it is let go, and the program
# is told it was moved.
# Usage: move-drop.sh MURMURINE DRAG-SOURCE
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$1"
# shellcheck source=lib-frames.sh
source "$(dirname "$0")/lib-frames.sh"
# shellcheck source=lib-drag.sh
source "$(dirname "$0")/lib-drag.sh"
drag_source=$2

# The drag source's document, and the texts it holds in turn.
document=$work/document.txt
long=$work/long.txt
printf 'love %.0s' {1..12000} >"$long"
short='für dich ♥ '
typed='love you'

# The box's text is centred: the left margin of its first line is before the
# first character, away from the box's own cursor after what was typed.
read -r x y w h <<<"$saying_box"
middle="$((x + w / 2)) $((y + h / 2))"
left_margin="$((x + 8)) $((y + 12))"

start_display 1024x768
start_window_manager openbox
# shellcheck disable=SC2119 # its arguments add to the environment; none here
start_program
wait_framed "$main"
# Copy, which reads the box back, waits for a first saying.
click_on "$main" "$generate_button"
type_into_box "$typed"

cp "$long" "$document"
start_drag_source "$drag_source" "$document"
drag_onto_box "$middle" "$left_margin"
[ "$told" = "told IgnoreAction, holds 60000 characters" ] ||
    fail "the program that dragged 60,000 characters was $told"
cmp -s "$long" "$document" || fail "the program that dragged 60,000 characters lost them"
note=$(shown_window "$note_title")
dismiss_note
read_box_after "a refused drop"
[ "$pasted" = "$typed" ] || fail "after a refused drop the box holds '${pasted:0:80}', not '$typed'"

printf '%s' "$short" >"$document"
drag_onto_box "$middle" "$left_margin"
[ "$told" = "told MoveAction, holds 0 characters" ] ||
    fail "the program that dragged '$short' was $told"
[ ! -s "$document" ] || fail "the program was told its text was moved and kept it"
read_box_after "a drop of '$short'"
[ "$pasted" = "$short$typed" ] ||
    fail "after a drop of '$short' before '$typed' the box holds '$pasted'"
