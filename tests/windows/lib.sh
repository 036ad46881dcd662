# shellcheck shell=bash disable=SC2034,SC2154 # names shared with the tests and with the e2e library
# Sourced after ../lib/e2e.sh by the end-to-end tests of the Windows build:
# the program under Wine, in the run's Wine session and on its X display.
# Usage: source lib.sh SESSION
# With no window manager Wine draws each window's frame itself, inside the X
# window, so a window's client area is found on screen by its colour.

session=$1
wine_session=$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-session
# shellcheck source=/dev/null # written by scripts/wine-session start
source "$session/env"
export DISPLAY WINEPREFIX

# The user's folder of temporary files in the prefix: on this side, and as
# Windows names it.
wine_temp=$WINEPREFIX/drive_c/users/$(id -un)/Temp
wine_temp_windows="C:\\users\\$(id -un)\\Temp"

# Runs "$@" under Wine in the session and waits for it.
wine_run() { "$wine_session" run "$session" "$@"; }

# Exports the registry key KEY under Wine and puts it in $exported, as
# text. Returns 1 when Wine's reg says there is no such key, and fails on
# any other error: a command that failed never reads as a missing key.
export_key() {
    local said status=0
    rm -f "$wine_temp/export.reg"
    said=$(wine_run reg export "$1" "$wine_temp_windows\\export.reg" /y 2>&1) || status=$?
    said=${said//$'\r'/}
    if [ "$status" -ne 0 ]; then
        [ "$said" = "reg: Unable to find the specified registry key" ] && return 1
        fail "reg export $1 ended with status $status: $said"
    fi
    # reg writes UTF-16.
    exported=$(iconv -f UTF-16LE -t UTF-8 "$wine_temp/export.reg" | tr -d '\r') ||
        fail "no readable export of $1"
}

# The value NAME of every entry in the current user's list of installed
# programs that the last export_key holds, one a line, as text.
entry_values() {
    awk -v name="\"$1\"=\"" '
        /^\[/ { in_list = $0 ~ /^\[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\/ }
        in_list && index($0, name) == 1 {
            # reg escapes a backslash and a quote with a backslash.
            escaped = substr($0, length(name) + 1, length($0) - length(name) - 1)
            value = ""
            for (i = 1; i <= length(escaped); i++) {
                c = substr(escaped, i, 1)
                if (c == "\\") c = substr(escaped, ++i, 1)
                value = value c
            }
            print value
        }' <<<"$exported"
}

# The uninstaller at FOLDER, as the list of installed programs runs it: it
# runs on from a copy of itself once the first one returns, so the wait is
# for FOLDER to go.
uninstall_from() {
    wine_run "$1/uninstall.exe" /S
    wait_limit=120 poll "the uninstaller to remove $1" test ! -e "$1"
}

# Prints SIZE "WxH" at the session's scale, as Qt sizes a window there: each
# side times DPI / 96, rounded.
scaled_size() {
    local width height
    IFS=x read -r width height <<<"$1"
    echo "$(((width * LOGPIXELS + 48) / 96))x$(((height * LOGPIXELS + 48) / 96))"
}

# The client areas of the main window and of About at the session's scale,
# and whether the session's screen has room for About beside the main window.
main_client=$(scaled_size "$main_size")
about_client=$(scaled_size "$about_size")
case $LOGPIXELS in
96 | 120 | 144) about_beside=yes ;;
192) about_beside=no ;;
*) fail "it is not known whether About fits beside the main window at $LOGPIXELS DPI" ;;
esac

# Puts the text the program has just copied in $pasted, read as an X program
# pastes it. Wine hands each copy on to X a moment after the program makes
# it, and until then the X clipboard may offer no text at all.
read_copy() { poll "the copy on the X clipboard" clipboard_text; }

# Starts "$@" under Wine in the session; its output goes to the test's log,
# and its errors, Wine's log among them, there too unless $wine_log names
# another file.
start_under_wine() {
    wine_run "$@" >>"$work/app.log" 2>>"${wine_log:-$work/app.log}" &
    app_pid=$!
}

# Starts the program and waits for its main window, whose id goes to $main,
# to show its client area at its size.
start_program() {
    start_under_wine "$app"
    await_main_window
}

# As start_program, with Wine's log of the program's calls to the Windows
# functions FUNCTIONS ("dll.Function;...") in $work/relay.log.
start_program_relaying() {
    wine_run reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /d "$1" /f >/dev/null 2>&1
    WINEDEBUG=+relay wine_log=$work/relay.log start_under_wine "$app"
    await_main_window
}

await_main_window() {
    main=$(shown_window "$main_title")
    expect_client "$main" "$main_back" "$main_client"
}

# Clicks Generate, then Copy, dismisses the note and puts the number of the
# saying copied in $k; fails, naming the program WHAT, unless a saying was
# copied.
generate_and_copy() {
    click_on "$main" "$generate_button"
    copy_saying
    read_copy
    k=$(saying_number "$pasted") || fail "the $1 copied '$pasted', no saying"
    dismiss_note
}

# Starts the program at PROGRAM, from then on $app, and fails, naming it
# WHAT, unless it generates a saying, copies it, and ends cleanly on Esc.
expect_generates_and_copies() {
    app=$1
    start_program
    generate_and_copy "$2"
    press_key "$main" Escape
    expect_clean_exit
}

# Where each window's client area begins in its X window, "X Y", by id.
declare -A client_offset=()

# Succeeds once the client area of WINDOW, in COLOUR, spans SIZE "WxH", and
# notes where it begins.
shows_client() {
    local x y
    seen_box=$(xwd -silent -id "$1" | colour_box "$2")
    [[ $seen_box == "$3+"* ]] || return 1
    IFS=+ read -r _ x y <<<"$seen_box"
    client_offset[$1]="$x $y"
}

# Waits until WINDOW's client area in COLOUR is exactly SIZE "WxH".
expect_client() {
    poll_quietly shows_client "$1" "$2" "$3" ||
        fail "the client area in $2 was never $3; it showed as '${seen_box:-nothing}'"
}

# As the e2e library's click_command, with the client rectangle at 100 %:
# past the frame Wine draws, at the session's scale.
click_command() {
    local offset_x offset_y x y w h
    read -r offset_x offset_y <<<"${client_offset[$1]:-0 0}"
    read -r x y w h <<<"$2"
    click=(xdotool mousemove --window "$1" $((offset_x + (x + w / 2) * LOGPIXELS / 96))
        $((offset_y + (y + h / 2) * LOGPIXELS / 96)) click "${3:-1}")
}

# The screen rectangle "X Y W H" of a control, given by its window and its
# client rectangle at 100 %, at the session's scale.
control_rectangle() {
    local window_x window_y offset_x offset_y x y w h
    read -r window_x window_y _ <<<"$(window_rectangle "$1")"
    read -r offset_x offset_y <<<"${client_offset[$1]:-0 0}"
    read -r x y w h <<<"$2"
    echo "$((window_x + offset_x + x * LOGPIXELS / 96)) $((window_y + offset_y + y * LOGPIXELS / 96))" \
        "$((w * LOGPIXELS / 96)) $((h * LOGPIXELS / 96))"
}

# Succeeds if the rectangle "X Y W H" lies on the screen.
on_screen() {
    local x y w h width height
    read -r x y w h <<<"$1"
    read -r width height < <(xdpyinfo | awk '$1 == "dimensions:" { sub("x", " ", $2); print $2 }')
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ]
}
