# shellcheck shell=bash disable=SC2034,SC2154 # names shared with the tests and with lib.sh
# Sourced after lib.sh by the tests under Wayland: Debian's weston runs as a
# window of the private X display, with its own Wayland display inside.
# Wayland hides every window from other programs, so the test sees the
# program as a person does, on weston's screen: by colour.

wayland_socket=murmurine-wayland
weston_window=
# Xvfb's screen is larger than weston's window, and the pointer waits here,
# outside it: weston's X11 back end takes the pointer's position only as it
# enters the window.
outside_weston="1200 1000"

# The face of Qt's own windows without a desktop theme: the message box and
# the title bars Qt draws under Wayland.
dialog_face='rgb(239,239,239)'

find_weston_window() {
    weston_window=$(xwininfo -root -tree | awk '/"Weston Compositor/ { print $1; exit }')
    [ -n "$weston_window" ]
}

start_weston() {
    start_desktop_process weston XDG_RUNTIME_DIR="$work/runtime" weston --backend=x11-backend.so \
        --use-pixman --width=1024 --height=768 --no-config --idle-time=0 --socket="$wayland_socket"
    poll "weston to open its Wayland display" test -S "$work/runtime/$wayland_socket"
    await_x "weston's window on the X display" "" find_weston_window
    # Keys reach weston only while its window has the X keyboard focus. It
    # gets it once, here, long before the first key: weston drops a key that
    # follows the focus too closely.
    timeout "$wait_limit" xdotool windowfocus --sync "$weston_window" ||
        fail "weston's window did not take the keyboard focus"
}

# Starts the program as a Wayland client of weston, with no X display to
# fall back on.
start_wayland_program() {
    env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_socket" QT_QPA_PLATFORMTHEME= \
        XDG_RUNTIME_DIR="$work/runtime" "$app" >>"$work/app.log" 2>&1 &
    app_pid=$!
}

take_screenshot() { xwd -silent -id "$weston_window" >"$work/screen.xwd"; }

# Succeeds once the client area in COLOUR spans SIZE "WxH" on weston's
# screen; its origin goes to $origin_x and $origin_y, its box to $seen_box.
shows_area() {
    take_screenshot
    seen_box=$(colour_box "$1" <"$work/screen.xwd")
    [[ $seen_box == "$2+"* ]] || return 1
    IFS=+ read -r _ origin_x origin_y <<<"$seen_box"
}

# Waits until a window's client area in COLOUR spans exactly SIZE.
expect_area() {
    await_x_quietly "--drawn $weston_window" shows_area "$1" "$2" ||
        fail "the window in $1 was never ${2} on screen; it showed as '${seen_box:-nothing}'"
}

# Clicks the middle of a control, given by its client rectangle in the
# window whose client area begins at $origin_x, $origin_y.
click_in_weston() {
    local x y w h
    read -r x y w h <<<"$1"
    # shellcheck disable=SC2086 # two coordinates
    xdotool mousemove $outside_weston mousemove $((origin_x + x + w / 2)) $((origin_y + y + h / 2)) click 1
}

# Types KEY into the Wayland window that has weston's keyboard focus.
press_key_in_weston() { xdotool key "$1"; }

# Waits until "$@" succeeds, checking it again whenever weston draws;
# fails naming WHAT it awaited.
await_drawn() {
    local what=$1
    shift
    await_x "$what" "--drawn $weston_window" "$@"
}

# Succeeds if weston's screen has at least N pixels of COLOUR.
screen_has() {
    take_screenshot
    [ "$(colour_count "$1" <"$work/screen.xwd")" -ge "$2" ]
}

screen_lacks() { ! screen_has "$@"; }

# Puts the CLIPBOARD text, byte for byte, in $pasted, read as another
# Wayland program pastes it.
read_wayland_clipboard() {
    pasted_from env XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY="$wayland_socket" wl-paste --no-newline
}
