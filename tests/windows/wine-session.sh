#!/usr/bin/env bash
# A Wine session for the Windows tests: a private X display, a fresh Wine
# prefix that holds Wine's fonts, and a wineserver that stays between the
# programs, so each one starts in about a second.
# Usage: wine-session.sh start DIR [DPI [WIDTHxHEIGHT]]
#        wine-session.sh run DIR PROGRAM [ARGUMENT...]
#        wine-session.sh stop DIR
set -euo pipefail

command=$1
session=$2
shift 2

# Neither the .NET nor the HTML runtime is there to install, shortcuts stay
# out of this machine's own menus, and Wine's messages would drown the
# tests' output.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d" WINEDEBUG=-all
# The 64-bit loader itself: Debian's wine wrapper asks for a 32-bit Wine
# that a 64-bit program does not need.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine

use_session() {
    [ -f "$session/env" ] || { echo "No Wine session in $session" >&2; exit 1; }
    # shellcheck source=/dev/null # written by start, below
    source "$session/env"
    export DISPLAY WINEPREFIX
}

# Keysyms that tests type beyond ASCII, on keycodes no key uses. Wine reads
# the keyboard map as each program starts, so they are there from the start.
map_extra_keysyms() {
    local keysyms=(udiaeresis ccedilla emdash U2665 eacute) keycode i=0
    for keycode in $(xmodmap -pke | awk '$3 == "=" && NF == 3 { print $2 }'); do
        [ "$i" -lt "${#keysyms[@]}" ] || break
        xmodmap -e "keycode $keycode = ${keysyms[i]}"
        i=$((i + 1))
    done
}

# DPI is the display scale its programs see, 96 (100 %) unless given, and
# WIDTHxHEIGHT the size of its screen, 1024x768 unless given.
start() {
    local dpi=${1:-96} screen=${2:-1024x768}
    rm -rf "$session"
    mkdir -p "$session"
    # setsid and files for output: ctest waits for whatever holds its pipes.
    # -noreset: the keyboard map below must outlive the moments when no
    # program is connected.
    setsid Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${screen}x24" 3>"$session/display" \
        >"$session/xvfb.log" 2>&1 </dev/null &
    echo "$!" >"$session/xvfb.pid"
    local deadline=$((SECONDS + 20))
    until [ -s "$session/display" ]; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb did not open a display" >&2; exit 1; }
        sleep 0.1
    done
    DISPLAY=:$(head -n 1 "$session/display")
    WINEPREFIX=$session/prefix
    printf 'DISPLAY=%q\nWINEPREFIX=%q\n' "$DISPLAY" "$WINEPREFIX" >"$session/env"
    echo "LOGPIXELS=$dpi" >>"$session/env"
    export DISPLAY WINEPREFIX
    map_extra_keysyms

    "$wine" wineboot -i >"$session/wineboot.log" 2>&1
    # A new prefix reports Windows 7, which Qt 6 no longer supports.
    "$wine" winecfg -v win10 >>"$session/wineboot.log" 2>&1
    "$wine" cmd /c ver | grep -q 'Windows 10\.0\.' ||
        { echo "The Wine prefix does not report Windows 10" >&2; exit 1; }
    # A new prefix has no fonts but Wine's built-in few: without these, Tahoma
    # and MS Sans Serif are missing and dialogs fall back to a serif face.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # No window manager runs: Wine draws the frames itself, gives keys to the
    # window that has the focus, and closes message boxes at once.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # Each program reads the scale as it starts.
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    # The server that wineboot started goes after a few idle seconds; the one
    # started next stays until stop.
    wineserver -w
    setsid wineserver -p >/dev/null 2>&1 </dev/null
    # Wine's own services start with the first program and stay with the
    # server; started here, they hold no test's output open.
    "$wine" wineboot >>"$session/wineboot.log" 2>&1 </dev/null
}

stop() {
    use_session
    wineserver -k 2>/dev/null || true
    [ -f "$session/xvfb.pid" ] && kill "$(cat "$session/xvfb.pid")" 2>/dev/null || true
}

case $command in
start) start "$@" ;;
stop) stop ;;
run)
    use_session
    exec "$wine" "$@"
    ;;
*)
    echo "Usage: $0 start|run|stop DIR [PROGRAM ARGUMENT...]" >&2
    exit 2
    ;;
esac
