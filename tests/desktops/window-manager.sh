#!/usr/bin/env bash
# Under a real window manager About opens beside the main window, so the
# saying box stays in sight and Generate and Copy work with About open;
# either window comes to the front when asked; and the window manager's close
# request ends the program cleanly from the main window, while on About it
# closes About alone.
# Usage: window-manager.sh xfwm4|openbox|metacity MURMURINE
set -euo pipefail
wm=$1
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$2"
# shellcheck source=lib-frames.sh
source "$(dirname "$0")/lib-frames.sh"

# The saying box's rectangle "x y w h" on the screen.
saying_box_on_screen() {
    local main_x main_y x y w h
    read -r main_x main_y _ <<<"$(window_rectangle "$main")"
    read -r x y w h <<<"$saying_box"
    echo "$((main_x + x)) $((main_y + y)) $w $h"
}

about_beside_main() {
    local main_frame about_frame
    main_frame=$(frame_rect "$main") && about_frame=$(frame_rect "$about") &&
        apart "$main_frame" "$about_frame" && beside "$main_frame" "$about_frame" 8 &&
        within "$about_frame" 1024x768
}

start_display
start_window_manager "$wm"
# shellcheck disable=SC2119 # its arguments add to the environment; none here
start_program
wait_framed "$main"
[ "$(window_size "$main")" = "$main_size" ] || fail "the main window's client area is $(window_size "$main")"

click_on "$main" "$about_button"
about=$(shown_window "$about_title")
wait_framed "$about"
[ "$(window_size "$about")" = "$about_size" ] || fail "About's client area is $(window_size "$about")"
if ! await_x_quietly "$main $about" about_beside_main; then
    fail "About's frame ($(frame_rect "$about")) is not 8 pixels beside the main window's" \
        "($(frame_rect "$main")) within the 1024x768 screen"
fi
apart "$(frame_rect "$about")" "$(saying_box_on_screen)" || fail "About covers the saying box"

# About open and in front, the main window still answers.
click_on "$main" "$generate_button"
copy_saying
read_clipboard
saying_number "$pasted" >/dev/null || fail "pasted '$pasted', which is none of the sayings"
dismiss_note

bring_to_front "$main" "$about"
bring_to_front "$about" "$main"
bring_to_front "$main" "$about"

request_close "$about"
wait_closed "$about_title"
# The program still answers: About opens again.
click_on "$main" "$about_button"
about=$(shown_window "$about_title")
[ "$(count_shown "$main_title")" -eq 1 ] || fail "a close request on About closed the main window"

request_close "$main"
expect_clean_exit
