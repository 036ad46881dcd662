# shellcheck shell=bash disable=SC2154 # wait_limit comes from lib.sh
# Sourced after lib.sh by the tests under a window manager: starting one,
# the frames it puts around the program's windows, their stacking, and the
# requests a person makes through it.

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts the window manager NAME (xfwm4, openbox or metacity) on the display.
start_window_manager() {
    start_desktop_bus
    case $1 in
    xfwm4) start_desktop_process wm xfwm4 --compositor=off ;;
    # Openbox reads the X events that come while it starts into a queue of
    # its own, which it empties only when the next event comes: a window
    # mapped then may wait unmapped for good. Its start-up command runs once
    # its event loop is about to run.
    openbox)
        start_desktop_process wm openbox --sm-disable --startup "echo openbox is ready"
        await_line "openbox to finish starting" "$work/helper-wm.log" '^openbox is ready$' >/dev/null
        ;;
    metacity) start_desktop_process wm metacity --sm-disable --no-composite ;;
    *) fail "no such window manager here: $1" ;;
    esac
    await_x "$1 to take charge of the display" "" wm_running
}

# Prints WINDOW's frame extents "left right top bottom"; fails while the
# window manager has not framed it.
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
    [[ $extents == *=* ]] || return 1
    extents=${extents#*= }
    echo "${extents//,/}"
}

reparented() { ! xwininfo -id "$1" -tree | grep -q 'Parent window id: .*(the root window)'; }

framed() { frame_extents "$1" >/dev/null && reparented "$1"; }

wait_framed() { await_x "the window manager to frame window $1" "$1" framed "$1"; }

# Prints the id of the frame around WINDOW: its ancestor that is a child of
# the root window.
frame_of() {
    local window=$1 tree
    tree=$(xwininfo -id "$window" -tree)
    until grep -q 'Parent window id: .*(the root window)' <<<"$tree"; do
        window=$(awk '/Parent window id:/ { print $4 }' <<<"$tree")
        tree=$(xwininfo -id "$window" -tree)
    done
    echo $((window))
}

# Prints the rectangle "x y w h" of WINDOW's frame on the screen: its client
# area grown by the frame extents. xwininfo gives the client area's place on
# the screen; xdotool adds the client's offset in its frame once more.
frame_rect() {
    local x y width height left right top bottom
    read -r x y width height <<<"$(xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /Width/ { w = $2 } /Height/ { h = $2 } END { print x, y, w, h }')"
    read -r left right top bottom <<<"$(frame_extents "$1")"
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Succeeds if rectangle "x y w h" lies within a screen of SIZE "WxH".
within() {
    local x y w h width height
    read -r x y w h <<<"$1"
    IFS=x read -r width height <<<"$2"
    ((x >= 0 && y >= 0 && x + w <= width && y + h <= height))
}

# Succeeds if rectangle B lies GAP pixels to the right of A, or GAP pixels
# below it.
beside() {
    local ax ay aw ah bx by gap=$3
    read -r ax ay aw ah <<<"$1"
    read -r bx by _ <<<"$2"
    ((bx == ax + aw + gap || by == ay + ah + gap))
}

# Prints the window ids of _NET_CLIENT_LIST_STACKING, bottom first, in decimal.
stacking_order() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -oE '0x[0-9a-f]+'); do
        echo $((id))
    done
}

# Succeeds if window A is stacked above window B by the window manager.
stacked_above() {
    local order ids
    mapfile -t ids < <(stacking_order)
    order=$(printf ' %s ' "${ids[@]}")
    [[ $order == *" $2 "*" $1 "* ]]
}

# xfwm4 adds a second, empty id after the active window's.
active_window() {
    local ids
    ids=$(xprop -root _NET_ACTIVE_WINDOW) && [[ $ids == *'# 0x'* ]] || return 1
    ids=${ids#*# }
    echo "${ids%%,*}"
}

# Succeeds if WINDOW is the active one and above OTHER.
in_front_of() {
    local active
    active=$(active_window) || return 1
    [ $((active)) -eq "$1" ] && stacked_above "$1" "$2"
}

# Asks the window manager to bring WINDOW to the front, as a pager or a
# taskbar does, and waits until it is in front of OTHER.
bring_to_front() {
    timeout "$wait_limit" xdotool windowactivate --sync "$1" ||
        fail "the window manager did not activate window $1"
    await_x "window $1 to come in front of window $2" "$1 $2" in_front_of "$1" "$2"
}

# Asks the window manager to close WINDOW, as its title bar, Alt+F4 or a
# taskbar do: the window gets WM_DELETE_WINDOW and stays alive to answer it.
request_close() { wmctrl -i -c "$1"; }

window_exists() { xwininfo -id "$1" >/dev/null 2>&1; }
