#!/usr/bin/env bash
# The Windows program under Wine, used as a person uses it: both windows at
# their sizes, a saying generated, scrambled and copied, the note that
# confirms it, About beside the main window and opened afresh after Ok, and
# Esc ending the program cleanly. Another X program reads the clipboard,
# which Wine shares with X.
# Usage: e2e.sh SESSION MURMURINE.EXE
set -euo pipefail
windows_tests=$(cd "$(dirname "$0")" && pwd)
source "$windows_tests/../e2e/lib.sh" "$2"
source "$windows_tests/lib.sh" "$1"

start_program

click_on "$main" "$generate_button"
copy_saying
read_clipboard
k=$(saying_number "$pasted") || fail "Copy after Generate gave '$pasted', which is no saying"
dismiss_note

click_on "$main" "$go_button"
copy_saying
read_clipboard
is_scramble_of "$k" "$pasted" || fail "Copy after Go gave '$pasted', which is no scramble of saying $k"
# The note is Qt's own message box, which copies its title and text on Ctrl+C.
# Wine hands the copy on to X a moment later.
note_copied() {
    read_clipboard
    [[ $pasted == -----* ]]
}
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
read_clipboard
[ "$pasted" = "$typed" ] || fail "Copy of the typed '$typed' gave '$pasted'"
dismiss_note

for round in opened reopened; do
    click_on "$main" "$about_button"
    about=$(shown_window "$about_title")
    expect_client "$about" "$about_back" 502x301
    apart "$(window_rectangle "$main")" "$(window_rectangle "$about")" ||
        fail "About, at $(window_rectangle "$about"), covers the main window at $(window_rectangle "$main") once $round"
    click_on "$about" "$about_ok_button"
    wait_closed "$about_title"
done

press_key "$main" Escape
expect_clean_exit
