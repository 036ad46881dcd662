#!/usr/bin/env bash
# Return pressed twice on Generate, the second time a few milliseconds after
# the first, under Wine: two generations. The second press comes during the
# first generation's flicker, which runs inside its click. Qt for Windows
# times key events as it handles them, so the first release and the second
# press, handled one after the other once the flicker is over, can share one
# millisecond: they are no held key's repeat all the same. They share it only
# when nothing else runs between them, in about one round in four here: the
# test presses twice in each of 20 rounds, so that a program taking such a
# press for a repeat all but always fails (0.75^20 < 0.5 %).
#
# The generations are counted by their flicker. It writes 800 texts into the
# box, each repainted at once, and Qt for Windows copies each repaint to the
# window with one call of gdi32's BitBlt, which Wine's relay log lists. Copy,
# clicked after the presses, is handled after them: once its note is shown,
# two generations have made 1600 calls or more; one makes 800 and the few of
# the other repaints.
# Usage: quick-second-press.sh SESSION MURMURINE.EXE
set -euo pipefail
windows_tests=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$windows_tests/../lib/e2e.sh" "$2"
# shellcheck source=SCRIPTDIR/lib.sh
source "$windows_tests/lib.sh" "$1"

rounds=20
texts_per_flicker=800

blits() { grep -cE '^[0-9a-f]+:Call gdi32\.BitBlt\(' "$work/relay.log" || true; }

start_program_relaying gdi32.BitBlt
# Exit has the focus; Tab passes over the box to Generate, without a click.
press_key "$main" Tab
press_key "$main" Tab
for round in $(seq "$rounds"); do
    before=$(blits)
    xdotool key --delay 4 Return Return
    copy_saying
    repaints=$(($(blits) - before))
    [ "$repaints" -ge $((2 * texts_per_flicker)) ] ||
        fail "round $round: Return twice on Generate repainted the box $repaints times, one flicker's worth"
    dismiss_note
    # Back from Copy, which has the focus from its click.
    press_key "$main" shift+Tab
done
press_key "$main" Escape
expect_clean_exit
