#!/usr/bin/env bash
# What another program pastes after Copy is the saying on show, to the last
# blank, and after Go it is that same saying's fragments in a new order. The
# clipboard is read while the program still holds it, behind its modal note.
# Usage: copy-saying.sh MURMURINE
set -euo pipefail
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$(dirname "$0")/../lib/e2e.sh" "$1"

start_display
start_program

click_on "$main" "$generate_button"
copy_saying
read_clipboard
k=$(saying_number "$pasted") || fail "pasted '$pasted', which is none of the sayings"
dismiss_note

click_on "$main" "$go_button"
copy_saying
read_clipboard
is_scramble_of "$k" "$pasted" || fail "pasted '$pasted', which is no scramble of saying $k"
dismiss_note
