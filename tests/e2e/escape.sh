#!/usr/bin/env bash
# Esc ends the program cleanly wherever the focus is: on Exit, where it starts,
# and in the saying box, which takes keys of its own.
# Usage: escape.sh MURMURINE
set -euo pipefail
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$(dirname "$0")/../lib/e2e.sh" "$1"

start_display

start_program
press_key "$main" Escape
expect_clean_exit

start_program
click_on "$main" "$generate_button"
click_on "$main" "$saying_box"
press_key "$main" Escape
expect_clean_exit
