#!/usr/bin/env bash
# About opens where it hides nothing of the main window, also with the main
# window in the bottom-right corner of a 1920 x 1080 screen under openbox,
# where there is no room to its right or below it: About opens 8 pixels to its
# left, within the screen.
# Usage: about-in-a-corner.sh MURMURINE
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$1"
# shellcheck source=lib-frames.sh
source "$(dirname "$0")/lib-frames.sh"

screen=1920x1080

# Succeeds once the frame of WINDOW has its bottom-right corner at X Y.
frame_ends_at() {
    local x y w h
    read -r x y w h <<<"$(frame_rect "$1")"
    [ $((x + w)) -eq "$2" ] && [ $((y + h)) -eq "$3" ]
}

# Moves WINDOW, framed, into the bottom-right corner of the screen. Gravity 1,
# north-west, places the frame rather than the client area.
move_to_corner() {
    local x y w h width height
    read -r x y w h <<<"$(frame_rect "$1")"
    IFS=x read -r width height <<<"$screen"
    wmctrl -i -r "$1" -e "1,$((width - w)),$((height - h)),-1,-1"
    await_x "window $1 to reach the bottom-right corner" "$1" frame_ends_at "$1" "$width" "$height"
}

start_display "$screen"
start_window_manager openbox
# shellcheck disable=SC2119 # its arguments add to the environment; none here
start_program
wait_framed "$main"
move_to_corner "$main"

click_on "$main" "$about_button"
about=$(shown_window "$about_title")
wait_framed "$about"
main_frame=$(frame_rect "$main")
about_frame=$(frame_rect "$about")
apart "$main_frame" "$about_frame" ||
    fail "About's frame ($about_frame) covers the main window's ($main_frame)"
within "$about_frame" "$screen" || fail "About's frame ($about_frame) is not within the screen"
read -r main_x _ <<<"$main_frame"
read -r about_x _ about_width _ <<<"$about_frame"
[ $((about_x + about_width + 8)) -eq "$main_x" ] ||
    fail "About's frame ($about_frame) is not 8 pixels left of the main window's ($main_frame)"
