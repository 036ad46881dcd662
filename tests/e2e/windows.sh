#!/usr/bin/env bash
# The windows are where and as large as their fixed layouts need, About
# beside the main window rather than over it (below it here: the screen has
# no room on its right), and About is one window: clicking About while it is
# open brings it to the front rather than opening another, and Ok closes it
# for good.
# Usage: windows.sh MURMURINE
set -euo pipefail
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$(dirname "$0")/../lib/e2e.sh" "$1"

# Succeeds if the uppermost of the two windows is the one titled TITLE.
# Without a window manager the server's stacking order is the on-screen one,
# and xwininfo lists it from the top down.
in_front() {
    local top
    top=$(xwininfo -root -children | grep -oE '"(The Murmurine|About This Program)":')
    [ "${top%%$'\n'*}" = "\"$1\":" ]
}

start_display
start_program
expect_geometry "$main" "110 161 ${main_size/x/ }"

for round in opened reopened; do
    click_on "$main" "$about_button"
    about=$(shown_window "$about_title")
    expect_geometry "$about" "110 335 ${about_size/x/ }"
    for click in second third; do
        # Both windows can be reached as they are; the main one is lifted only
        # so that About coming to the front is the click's doing.
        xdotool windowraise "$main"
        await_x "the main window to come to the front" "" in_front "The Murmurine"
        click_on "$main" "$about_button"
        await_x "About to come to the front after its $click click" "" in_front "About This Program"
    done
    shown=$(count_shown "$about_title")
    [ "$shown" -eq 1 ] || fail "$shown About windows are shown once About was $round"
    click_on "$about" "$about_ok_button"
    wait_closed "$about_title"
done
