#!/usr/bin/env bash
# Under Wayland, in Debian's weston: the windows' client areas are as large as
# their fixed layouts, Generate and Copy put a saying where another Wayland
# program pastes it, text another program offers under the UTF-8 type alone
# pastes into the box, Esc ends the program cleanly, and the program prints
# nothing on the way: no warning about what Wayland does not allow.
# Usage: wayland.sh MURMURINE TEXT-OFFER
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$1"
# shellcheck source=lib-weston.sh
source "$(dirname "$0")/lib-weston.sh"
text_offer=$2

# Far more pixels than the title bars hold: the message box's face.
note_face=20000

# Prints how many pixels of the saying box are black, as its text and its
# text cursor are, on weston's screen as last taken.
box_ink() {
    local x y w h
    read -r x y w h <<<"$saying_box"
    colour_count black "$((origin_x + x)) $((origin_y + y)) $w $h" <"$work/screen.xwd"
}

shows_more_box_ink() {
    take_screenshot
    [ "$(box_ink)" -gt "$1" ]
}

# Clicks Copy and answers the note that confirms it with Return. The note's
# face is counted above what the screen shows just before: weston places each
# window where it likes, and another program's window may hide part of ours.
copy_in_weston() {
    local faces
    take_screenshot
    faces=$(colour_count "$dialog_face" <"$work/screen.xwd")
    click_in_weston "$copy_button"
    await_drawn "the note that confirms the copy" screen_has "$dialog_face" $((faces + note_face))
    press_key_in_weston Return
    await_drawn "the note to close on Return" screen_lacks "$dialog_face" $((faces + note_face))
}

start_display 1280x1024
start_weston
start_wayland_program
expect_area "$main_back" "$main_size"
main_x=$origin_x main_y=$origin_y

click_in_weston "$about_button"
expect_area "$about_back" "$about_size"
click_in_weston "$about_ok_button"
await_drawn "About to close after Ok" screen_lacks "$about_back" 1

origin_x=$main_x origin_y=$main_y
click_in_weston "$generate_button"
copy_in_weston
poll_quietly read_wayland_clipboard || fail "nothing could be pasted from the Wayland clipboard"
saying_number "$pasted" >/dev/null || fail "pasted '$pasted', which is none of the sayings"

# Another program's text, under the UTF-8 type alone, replaces the saying.
offered="Pour toi ♥ — 愛"
start_desktop_process offer env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_socket" \
    QT_QPA_PLATFORMTHEME= XDG_RUNTIME_DIR="$work/runtime" "$text_offer" "$offered"
expect_area 'rgb(255,255,0)' 120x80
click_in_weston "0 0 120 80"
await_line "the other program to offer its text" "$work/helper-offer.log" '^offering$' >/dev/null
origin_x=$main_x origin_y=$main_y
click_in_weston "$saying_box"
press_key_in_weston ctrl+a
press_key_in_weston ctrl+v
copy_in_weston

# The pasted text alone: the keyboard focus is back on Copy, and the box
# shows no text cursor.
ink=$(box_ink)
poll_quietly read_wayland_clipboard || fail "nothing could be pasted from the Wayland clipboard"
[ "$pasted" = "$offered" ] || fail "the box held '$pasted' after pasting '$offered'"

# To paste, wl-paste took weston's keyboard focus for a moment. Qt makes its
# window active again only a round trip after the focus comes back, and
# until then Esc, a shortcut of the active window, goes nowhere. A click
# puts the text cursor in the box, which Qt draws once the window is active;
# the pointer then moves off the box, where it would add its own black, to
# the empty place right of Go.
click_in_weston "$saying_box"
read -r x y w _ <<<"$go_button"
xdotool mousemove $((origin_x + x + w + 30)) $((origin_y + y))
await_drawn "the text cursor in the saying box" shows_more_box_ink "$ink"
press_key_in_weston Escape
expect_clean_exit
[ ! -s "$work/app.log" ] || fail "the program printed messages under Wayland (below)"
