#!/usr/bin/env bash
# The Windows program under Wine at the session's display scale, used as a
# person uses it: both windows at their sizes, a saying generated, scrambled
# and copied, the note that confirms it, About beside the main window (or
# where it hides the least of it) and opened afresh after Ok, and Esc ending
# the program cleanly. Another X program reads the clipboard, which Wine
# shares with X.
# Usage: e2e.sh SESSION MURMURINE.EXE
set -euo pipefail
windows_tests=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$windows_tests/../lib/e2e.sh" "$2"
# shellcheck source=SCRIPTDIR/lib.sh
source "$windows_tests/lib.sh" "$1"

start_program
generate_and_copy program

click_on "$main" "$go_button"
copy_saying
read_copy
is_scramble_of "$k" "$pasted" || fail "Copy after Go gave '$pasted', which is no scramble of saying $k"
# The note is Qt's own message box, which copies its title and text on Ctrl+C.
# Wine hands the copy on to X a moment later.
note_copied() { clipboard_text && [[ $pasted == -----* ]]; }
press_key "$note" ctrl+c
poll "the note's text on the clipboard" note_copied
grep -qxF 'Murmurine' <<<"$pasted" || fail "the note is not titled Murmurine: '$pasted'"
grep -qxF ' Your Dovelets phrase has been copied to the Windows Clip Board.' <<<"$pasted" ||
    fail "the note does not say that the saying was copied: '$pasted'"
dismiss_note

# What a person types beyond ASCII reaches the clipboard unchanged.
typed='Für dich ♥ — ça va '
type_into_box "$typed"
copy_saying
read_copy
[ "$pasted" = "$typed" ] || fail "Copy of the typed '$typed' gave '$pasted'"
dismiss_note

# About's whole frame, which Wine draws inside the X window, stays on the
# screen. Where there is room, About is beside the main window. Where there
# is none (200 % on 1920 x 1080), no place on the screen keeps it off the
# About and Exit buttons, but the other buttons stay in sight.
for round in opened reopened; do
    click_on "$main" "$about_button"
    about=$(shown_window "$about_title")
    expect_client "$about" "$about_back" "$about_client"
    about_at=$(window_rectangle "$about")
    on_screen "$about_at" || fail "About's frame, at $about_at, runs off the screen once $round"
    if [ "$about_beside" = yes ]; then
        apart "$(window_rectangle "$main")" "$about_at" ||
            fail "About, at $about_at, covers the main window at $(window_rectangle "$main") once $round"
    fi
    for button in "$generate_button" "$go_button" "$copy_button"; do
        apart "$(control_rectangle "$main" "$button")" "$about_at" ||
            fail "About, at $about_at, covers the button at $(control_rectangle "$main" "$button") once $round"
    done
    click_on "$about" "$about_ok_button"
    wait_closed "$about_title"
done

press_key "$main" Escape
expect_clean_exit
