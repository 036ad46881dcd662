# shellcheck shell=bash disable=SC2034,SC2154 # told is read by the tests; work and main come from lib.sh
# Sourced after lib.sh and lib-frames.sh by the tests that drag text from
# another program's window, drag-source, onto the saying box. Each step waits
# for the line the drag source prints once the step has taken effect.

drag_log=$work/helper-drag-source.log

# Starts DRAG-SOURCE with FILE as its document, and waits for its window,
# whose id goes to $source_window, to be framed.
start_drag_source() {
    start_helper drag-source "$1" "$2"
    source_window=$(shown_window '^Drag source$')
    wait_framed "$source_window"
}

# Runs "$@", a step of the hand, and waits for the drag source to print one
# more line that starts with WORD.
then_await() {
    local word=$1 before
    shift
    before=$(grep -c -- "^$word" "$drag_log" || true)
    "$@"
    await_line "the drag source to print '$word'" "$drag_log" "^$word" $((before + 1)) >/dev/null
}

# Drags the source's document onto the saying box: presses on the source,
# moves to each client point "x y" of the main window given, each time until
# the box has answered, and lets go at the last. What the source was told
# goes to $told.
drag_onto_box() {
    local point x y
    then_await dragging xdotool mousemove --window "$source_window" 60 40 mousedown 1
    for point in "$@"; do
        read -r x y <<<"$point"
        then_await status xdotool mousemove --window "$main" "$x" "$y"
    done
    then_await told xdotool mouseup 1
    told=$(grep '^told' "$drag_log" | tail -n 1)
}
