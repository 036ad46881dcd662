# shellcheck shell=bash disable=SC2034 # the tests that source this use its names
# Sourced by every end-to-end test: a private X display without a window
# manager, the real program on it, and a person's mouse, keyboard and paste.
# Usage: source e2e.sh MURMURINE
#
# The flicker of Generate and Go runs inside the click, so input sent after a
# click queues behind it: no step needs to sleep for the flicker to end.

app=$1
test_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
source "$test_lib/../../scripts/lib/xvfb.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/murmurine-e2e.XXXXXX")
mkdir -m 700 "$work/runtime"
xvfb_pid=
app_pid=
# Other programs a test runs beside this one, ended with it; a negative id
# ends a whole process group.
helper_pids=()

# What the tests know of the program's windows, written out once: their
# titles, sizes, controls and fixed colours.
main_title='^The Murmurine$'
note_title='^Murmurine$'
about_title='^About This Program$'

# Client areas, WIDTHxHEIGHT.
main_size=436x166
about_size=502x301

# Client rectangles (x y w h) of the controls a person uses or reads.
scramble_label="3 4 139 32"
go_button="155 12 31 20"
saying_box="11 45 389 80"
generate_button="3 134 164 27"
copy_button="243 139 49 21"
about_button="311 139 48 21"
exit_button="377 139 49 21"
about_text="3 206 459 91"
about_ok_button="468 272 34 26"

# The fixed colours, as ImageMagick names them.
main_back='rgb(255,128,128)'
label_back='rgb(255,192,192)'
about_back='rgb(128,128,255)'

# Every wait ends the moment what it awaits happens, and gives up by itself
# after this many seconds, so a hung step fails with a message that names it,
# well before ctest kills the whole test without one. A program started for
# the first time on a fresh, loaded machine may take many seconds.
wait_limit=60

# xdotool types text through the keyboard map only under a UTF-8 locale.
export LC_ALL=C.UTF-8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cleanup() {
    local status=$?
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ "${#helper_pids[@]}" -gt 0 ]; then kill -- "${helper_pids[@]}" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait
    if [ "$status" -ne 0 ] && [ -s "$work/app.log" ]; then
        sed 's/^/murmurine: /' "$work/app.log" >&2
    fi
    if [ "$status" -ne 0 ]; then show_helper_logs; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM
# A step that fails outside the checks still names itself.
set -E
trap 'echo "FAIL: \"$BASH_COMMAND\" ended with status $? (${BASH_SOURCE[0]##*/}, line $LINENO)" >&2' ERR

# Runs "$@" again and again until it succeeds; fails naming WHAT it awaited.
# For what no X event or printed line tells of: files, other displays.
poll() {
    local what=$1
    shift
    local deadline=$((SECONDS + wait_limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# Like poll, but gives up quietly, so the caller can say what it saw.
poll_quietly() {
    local deadline=$((SECONDS + wait_limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Waits until "$@" succeeds, checking it again at each change of the X
# display that x-client.py tells of: the top-level windows, the root
# window's properties, and WINDOWS, "ID... [--drawn ID...]" (may be empty);
# fails naming WHAT it awaited.
await_x() {
    local what=$1
    shift
    await_x_quietly "$@" || fail "timed out waiting for $what"
}

# Like await_x without WHAT, but gives up quietly, so the caller can say
# what it saw.
await_x_quietly() {
    local windows=$1 deadline=$((SECONDS + wait_limit)) left line="" status=0
    shift
    "$@" && return 0
    start_x_events
    echo "watch $windows" >&"${x_events[1]}"
    # Changes told before this watch began are past.
    until [ "$status" -ne 0 ] || [ "$line" = watching ]; do
        read -r -t "$wait_limit" -u "${x_events[0]}" line || status=1
    done
    until [ "$status" -ne 0 ] || "$@"; do
        left=$((deadline - SECONDS))
        if ((left <= 0)) || ! read -r -t "$left" -u "${x_events[0]}" _; then
            status=1
        fi
        # A burst of changes needs one check.
        while read -r -t 0 -u "${x_events[0]}" _ && read -r -u "${x_events[0]}" _; do :; done
    done
    echo rest >&"${x_events[1]}"
    return "$status"
}

# Starts x-client.py events on the display, once, as the coprocess x_events.
start_x_events() {
    [ -z "${x_events_PID:-}" ] || return 0
    coproc x_events { exec "$test_lib/x-client.py" events; }
    helper_pids+=("$x_events_PID")
}

# Waits for process PID to end.
await_process_end() {
    "$test_lib/process-end.py" "$1" "$wait_limit" || fail "timed out waiting for $2 to end"
}

# Waits for the COUNTth (first unless given) line matching the extended
# regular expression PATTERN in FILE, which a helper program writes, and
# prints it; fails naming WHAT it awaited. tail follows the file as it
# grows, woken by each write.
await_line() {
    local what=$1 file=$2 pattern=$3 count=${4:-1} lines follower found=0
    exec {lines}< <(exec timeout "$wait_limit" tail -n +1 -F "$file" 2>/dev/null)
    follower=$!
    grep -m "$count" -E -- "$pattern" <&"$lines" | tail -n 1 || found=$?
    kill "$follower" 2>/dev/null || true
    exec {lines}<&-
    [ "$found" -eq 0 ] || fail "timed out waiting for $what"
}

# Waits until a window other than FORMER (none if not given) owns the X
# selection SELECTION, and prints its id.
await_selection_owner() {
    "$test_lib/x-client.py" await-owner "$1" "$wait_limit" "${2:-0}"
}

# Prints FORMAT, as ImageMagick formats it, of a mask of the XWD picture on
# the input, or of its rectangle "x y w h" if given: white where the picture
# has COLOUR, black elsewhere.
colour_mask() {
    local crop=() x y w h
    if [ -n "${3:-}" ]; then
        read -r x y w h <<<"$3"
        crop=(-crop "${w}x$h+$x+$y" +repage)
    fi
    # The pixels of COLOUR turn transparent, and the mask is their alpha,
    # inverted: white and black are colours like any other.
    convert xwd:- "${crop[@]}" -alpha off -transparent "$1" -alpha extract -negate -format "$2" info:
}

# Prints how many pixels of COLOUR the XWD picture on the input has, within
# its rectangle "x y w h" if given.
colour_count() { colour_mask "$1" '%[fx:round(mean * w * h)]' "${2:-}"; }

# Prints the bounding box "WxH+X+Y" of the pixels of COLOUR in the XWD
# picture on the input, or nothing if there are none.
colour_box() {
    local box
    box=$(colour_mask "$1" '%[fx:maxima.r > 0 ? 1 : 0] %@' 2>/dev/null)
    [ "${box%% *}" = 1 ] && echo "${box#* }"
    return 0
}

# Succeeds if rectangles "x y w h" A and B share no pixel.
apart() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$1"
    read -r bx by bw bh <<<"$2"
    ((ax + aw <= bx || bx + bw <= ax || ay + ah <= by || by + bh <= ay))
}

# Usage: start_display [WIDTHxHEIGHT], 1024x768 unless given.
start_display() { start_xvfb "${1:-1024x768}" "$work/xvfb.log" || fail "Xvfb opened no display"; }

# Starts the program and waits for its main window, whose id goes to $main.
# Leading NAME=VALUE arguments add to its environment; a command after them
# wraps it. The private runtime folder and the empty theme keep this
# machine's desktop settings out.
start_program() {
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
        XDG_RUNTIME_DIR="$work/runtime" "$@" "$app" >>"$work/app.log" 2>&1 &
    app_pid=$!
    main=$(shown_window "$main_title")
}

# Prints the ids of the windows that xdotool search "$@" finds; fails if it
# finds none. Debian's xdotool dies of an X error when a window goes while it
# searches, as desktop programs' windows often do: that search is made again.
search_windows() {
    local found deadline=$((SECONDS + wait_limit))
    until found=$(timeout "$wait_limit" xdotool search "$@" 2>&1); do
        [[ $found == *"X Error"* ]] && [ "$SECONDS" -lt "$deadline" ] || return 1
    done
    grep -E '^[0-9]+$' <<<"$found"
}

# The ids of the shown windows whose title matches PATTERN, once there is one.
shown_window() {
    search_windows --sync --onlyvisible --name "$1" || fail "no window titled '$1' was shown"
}

# The ids of the shown windows whose title matches PATTERN, if any.
shown_ids() { search_windows --onlyvisible --name "$1" || true; }

count_shown() { shown_ids "$1" | wc -l; }

none_shown() { [ "$(count_shown "$1")" -eq 0 ]; }

# Prints the rectangle "X Y W H" of WINDOW on the screen, as xdotool sees it.
window_rectangle() {
    local WINDOW X Y WIDTH HEIGHT SCREEN geometry
    geometry=$(xdotool getwindowgeometry --shell "$1") || return 1
    eval "$geometry"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Prints the size "WxH" of WINDOW.
window_size() {
    local rectangle width height
    rectangle=$(window_rectangle "$1") || return 1
    read -r _ _ width height <<<"$rectangle"
    echo "${width}x$height"
}

# Fails unless WINDOW's client area has the rectangle "x y w h" on the screen.
expect_geometry() {
    local seen
    seen=$(window_rectangle "$1")
    [ "$seen" = "$2" ] || fail "window $1 has the rectangle '$seen', not '$2'"
}

# Waits until no window titled TITLE is shown.
wait_closed() {
    local windows
    windows=$(shown_ids "$1" | paste -sd ' ' -)
    await_x "the window titled '$1' to close" "$windows" none_shown "$1"
}

# Puts in the array $click the command that clicks the middle of a control,
# given by its window and client rectangle, with the mouse button BUTTON: 1,
# the left, unless given. For a helper program that runs the click itself.
click_command() {
    local x y w h
    read -r x y w h <<<"$2"
    click=(xdotool mousemove --window "$1" $((x + w / 2)) $((y + h / 2)) click "${3:-1}")
}

# Clicks as click_command's WINDOW RECTANGLE [BUTTON] say.
click_on() {
    local click
    click_command "$@"
    "${click[@]}"
}

# Gives WINDOW the keyboard focus, for STEP. Without a window manager nothing
# else hands it out.
give_focus() {
    timeout "$wait_limit" xdotool windowfocus --sync "$1" ||
        fail "window $1 did not take the keyboard focus for $2"
}

# Types KEY into WINDOW, which is given the keyboard focus first.
press_key() {
    give_focus "$1" "$2"
    xdotool key "$2"
}

# Clicks Copy and waits for the modal note that confirms it; its id goes to
# $note.
copy_saying() {
    click_on "$main" "$copy_button"
    note=$(shown_window "$note_title")
}

dismiss_note() {
    press_key "$note" Return
    wait_closed "$note_title"
}

# Puts the CLIPBOARD text, byte for byte, in $pasted, read as another
# program pastes it.
read_clipboard() { clipboard_text || fail "nothing could be pasted from the clipboard"; }

# As read_clipboard, but returns a failure, without failing the test, if
# nothing could be pasted.
clipboard_text() { selection_text clipboard; }

# As clipboard_text, from the X selection SELECTION (clipboard, primary).
selection_text() { pasted_from xclip -o -selection "$1"; }

# Puts the output of the program that pastes, "$@", byte for byte in
# $pasted; returns a failure if it fails or does not end within the wait.
pasted_from() {
    # The x keeps trailing newlines from being stripped by $(...).
    pasted=$(timeout "$wait_limit" "$@" 2>/dev/null && printf x) || return 1
    pasted=${pasted%x}
}

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# Succeeds once a window titled TITLE is shown or the program has ended.
shown_or_ended() { program_ended || [ "$(count_shown "$1")" -gt 0 ]; }

# Waits for the window titled TITLE with which the program answers STEP, and
# puts its id in $answer; fails naming STEP and the exit status if the
# program ends instead.
await_answer() {
    local step=$1 title=$2 status=0
    await_x "a window titled '$title' after $step" "" shown_or_ended "$title"
    if program_ended; then
        wait "$app_pid" || status=$?
        app_pid=
        fail "the program ended with status $status after $step"
    fi
    answer=$(shown_window "$title")
}

# Fails, naming STEP, unless the program is still there and handles input
# after it: About opens, and its Ok closes it again.
expect_running_after() {
    # A click on a window that has just gone fails; the wait says why.
    click_on "$main" "$about_button" 2>/dev/null || true
    await_answer "$1" "$about_title"
    click_on "$answer" "$about_ok_button"
    wait_closed "$about_title"
}

# Puts the text of the saying box, as Copy gives it, in $pasted; fails naming
# STEP if the program no longer answers.
read_box_after() {
    click_on "$main" "$copy_button" 2>/dev/null || true
    await_answer "$1" "$note_title"
    note=$answer
    read_clipboard
    dismiss_note
}

# Replaces the whole text of the saying box with TEXT, typed.
type_into_box() {
    click_on "$main" "$saying_box"
    press_key "$main" ctrl+a
    xdotool type "$1"
}

# Waits for the program to end and fails unless its exit status is 0.
expect_clean_exit() {
    await_process_end "$app_pid" "the program"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# sayings[k] is saying k; frames[k] is its "lead|A|join1|B|join2|C|tail".
declare -a sayings=() frames=()
load_sayings() {
    local full frame k=0
    while IFS='|' read -r full frame; do
        case $full in '' | '#'*) continue ;; esac
        k=$((k + 1))
        sayings[k]=$full
        frames[k]=$frame
    done <"$test_lib/sayings.txt"
}
load_sayings

# Prints the number of the saying that is exactly TEXT; fails for no saying.
saying_number() {
    local k
    for k in "${!sayings[@]}"; do
        if [ "${sayings[k]}" = "$1" ]; then
            echo "$k"
            return 0
        fi
    done
    return 1
}

# Succeeds if TEXT is saying K with its three fragments in any order.
is_scramble_of() {
    local lead a join1 b join2 c tail s1 s2 s3 order
    IFS='|' read -r lead a join1 b join2 c tail <<<"${frames[$1]}"
    for order in "$a|$b|$c" "$a|$c|$b" "$b|$a|$c" "$b|$c|$a" "$c|$a|$b" "$c|$b|$a"; do
        IFS='|' read -r s1 s2 s3 <<<"$order"
        [ "$2" = "$lead$s1$join1$s2$join2$s3$tail" ] && return 0
    done
    return 1
}

# Starts "$@" beside the program, for the rest of the test; its output goes
# to $work/helper-NAME.log.
start_helper() {
    local name=$1
    shift
    "$@" >"$work/helper-$name.log" 2>&1 &
    helper_pids+=("$!")
}

show_helper_logs() {
    local log name
    for log in "$work"/helper-*.log; do
        [ -s "$log" ] || continue
        name=${log##*/helper-}
        sed "s/^/${name%.log}: /" "$log" >&2
    done
}

# A session bus of the test's own, shared by the program and the desktop
# programs beside it; the services it starts on demand end when it does.
start_shared_session_bus() {
    start_helper session-bus dbus-daemon --session --nofork --print-address=3 3>"$work/bus"
    DBUS_SESSION_BUS_ADDRESS=$(await_line "the session bus to open" "$work/bus" .)
    export DBUS_SESSION_BUS_ADDRESS
}

# Prints the id of the window that owns the X selection SELECTION, 0 if none.
selection_owner() { "$test_lib/x-client.py" owner "$1"; }

# Succeeds if the owner of SELECTION offers the target TYPE.
offers_target() {
    local targets
    targets=$(timeout "$wait_limit" xclip -o -selection "$1" -t TARGETS 2>/dev/null) || return 1
    grep -qxF "$2" <<<"$targets"
}

# Starts xclip's "$@" to take SELECTION, and waits until it has.
start_offering() {
    local selection=$1 former
    shift
    former=$(selection_owner "${selection^^}")
    start_helper "xclip-$selection" xclip -quiet -selection "$selection" "$@"
    await_selection_owner "${selection^^}" "$former" >/dev/null ||
        fail "another program did not take $selection"
}

# Another program offers the bytes of FILE on SELECTION as its one target
# TYPE, until something else takes the selection.
offer_file() {
    start_offering "$1" -t "$2" -i "$3"
    offers_target "$1" "$2" || fail "another program took $1 but does not offer $2"
}

# As offer_file, with TEXT as UTF-8 text.
offer_text() {
    printf '%s' "$2" >"$work/offered"
    start_offering "$1" -i "$work/offered"
    offers_text "$1" "$2" || fail "another program took $1 but does not offer the text"
}

# Succeeds if SELECTION offers TEXT.
offers_text() {
    local pasted
    selection_text "$1" && [ "$pasted" = "$2" ]
}
