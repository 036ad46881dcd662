#!/usr/bin/env bash
# Copy under the clipboard managers of Debian's desktops. Each of twenty
# copies of an edited text is confirmed and is what another program pastes,
# though a manager may take the clipboard the moment it has no owner. Then,
# with xfsettingsd started too if it is not yet running, the last copy
# outlives the program: at its end the program hands the text to the owner
# of CLIPBOARD_MANAGER, xfsettingsd or, when it came first, xfce4-clipman.
# The counts and the time the program took to end are printed for the
# record; the time is not judged.
# Usage: clipboard-manager.sh MURMURINE MANAGER...
#   MANAGER: xfsettingsd, xfce4-clipman or parcellite, started in this order.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$(dirname "$0")/../lib/e2e.sh" "$1"
shift
managers=("$@")
under="under ${managers[*]}"
copies=20

# The managers keep their settings and history in a home of the test's own.
user=$work/user
export HOME=$user/home XDG_CONFIG_HOME=$user/config XDG_DATA_HOME=$user/data \
    XDG_CACHE_HOME=$user/cache XDG_STATE_HOME=$user/state XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"

# The confirmation and the warning after a failed copy share their title;
# they differ in text and icon, and so in size. The confirmation's size is
# taken on a bare display, where nothing can come between the program and
# the clipboard.
measure_confirmation() {
    start_program
    click_on "$main" "$generate_button"
    copy_saying
    confirmation=$(window_size "$note")
    read_clipboard
    saying_number "$pasted" >/dev/null || fail "on a bare display Copy gave '$pasted', no saying"
    dismiss_note
    press_key "$main" Escape
    expect_clean_exit
}

# Offers TEXT on CLIPBOARD as the helper NAME, taking it from whoever held
# it, and waits until MANAGER has read it; the offering window's id goes to
# $offering.
offer_probe() {
    local name=$1 text=$2 manager=$3 log=$work/helper-$1.log
    start_helper "$name" "$test_lib/x-client.py" offer CLIPBOARD "$text"
    offering=$(await_line "the $name to be offered on CLIPBOARD" "$log" '^offering ')
    offering=${offering#offering }
    # Read twice: on the second look the first is done with.
    await_line "$manager to read the $name on CLIPBOARD twice" "$log" \
        '^gave (UTF8_STRING|TEXT|text/plain)' 2 >/dev/null
}

# Waits until a manager that reads the clipboard on a timer has read a text
# offered there, and, once the program that offered it has gone, offers that
# same text in its place. The text it keeps is a change from one it has read
# before: one read as it starts may be taken as what was there already.
expect_orphaned_text_kept() {
    local manager=$1 probe="probe for $1" offering
    offer_probe first-probe "first $probe" "$manager"
    offer_probe probe "$probe" "$manager"
    # The manager may have taken the clipboard already, ending the offer.
    kill "${helper_pids[-1]}" 2>/dev/null || true
    await_selection_owner CLIPBOARD "$offering" >/dev/null ||
        fail "$manager did not take CLIPBOARD once the program that offered a text had gone"
    offers_text clipboard "$probe" || fail "$manager took CLIPBOARD, but does not offer '$probe'"
}

# Waits for the first window of CLASS.
await_window_of_class() {
    search_windows --sync --class "$1" >/dev/null || fail "$1 opened no window"
}

start_manager() {
    case $1 in
    xfsettingsd)
        start_helper xfsettingsd xfsettingsd --no-daemon
        await_window_of_class xfsettingsd
        ;;
    xfce4-clipman)
        # Without a notification area it gives up after a minute.
        start_helper trayer trayer
        await_selection_owner _NET_SYSTEM_TRAY_S0 >/dev/null ||
            fail "trayer did not take the notification area"
        start_helper xfce4-clipman xfce4-clipman
        await_window_of_class xfce4-clipman
        ;;
    parcellite)
        start_helper parcellite parcellite
        expect_orphaned_text_kept parcellite
        ;;
    *) fail "no clipboard manager called '$1' is known" ;;
    esac
    started+=("$1")
}

# Copies TEXT from the box; adds one to $failed, saying why, unless the
# confirmation is shown and another program pastes TEXT exactly.
copy_and_check() {
    local text=$1 shown
    made=$((made + 1))
    type_into_box "$text"
    click_on "$main" "$copy_button"
    await_answer "Copy of '$text'" "$note_title"
    note=$answer
    shown=$(window_size "$note")
    clipboard_text || pasted=
    if [ "$shown" != "$confirmation" ]; then
        echo "Copy of '$text': a box of $shown was shown, not the ${confirmation} confirmation" >&2
        failed=$((failed + 1))
    elif [ "$pasted" != "$text" ]; then
        echo "Copy of '$text' was confirmed, but another program pasted '$pasted'" >&2
        failed=$((failed + 1))
    fi
    dismiss_note
}

microseconds() { echo "${1//[!0-9]/}"; }

start_display
measure_confirmation
start_shared_session_bus
started=()
for manager in "${managers[@]}"; do start_manager "$manager"; done

start_program
click_on "$main" "$generate_button"
made=0 failed=0
for ((copy = 1; copy <= copies; copy++)); do
    copy_and_check "Copy $copy of $copies $under"
done

[[ " ${started[*]} " == *" xfsettingsd "* ]] || start_manager xfsettingsd
kept="Kept after the end, $under"
copy_and_check "$kept"
echo "Copies $under: $made made, $failed failed"
xdotool windowfocus --sync "$main"
begun=$EPOCHREALTIME
xdotool key Escape
expect_clean_exit
took=$(($(microseconds "$EPOCHREALTIME") - $(microseconds "$begun")))
printf 'Ending the program %s took %d.%03d s\n' "$under" $((took / 1000000)) $((took / 1000 % 1000))
if [ -s "$work/app.log" ]; then
    echo "The program said $under:"
    sed 's/^/    /' "$work/app.log"
fi
[ "$failed" -eq 0 ] || fail "$failed of $made copies $under were not confirmed or not pasted back exactly"
read_clipboard
[ "$pasted" = "$kept" ] || fail "once the program had ended, the clipboard held '$pasted', not '$kept'"
