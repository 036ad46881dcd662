#!/usr/bin/env bash
# A theme switched while the program runs leaves the program's own colours
# alone. With qt6ct as the platform theme, its configuration is changed from
# the "darker" colour scheme and the Fusion style to "airy" and the Windows
# style, and back, under openbox: each time the main window stays light red,
# the label pale pink, "Generate a Dovelet" green, About blue with white text,
# and the captions on the pink and the green stay dark. Every colour is
# measured on a screenshot of its window.
# Usage: theme-switch.sh MURMURINE
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$1"
# shellcheck source=lib-frames.sh
source "$(dirname "$0")/lib-frames.sh"

# The program's own configuration folder: qt6ct reads its settings there and
# watches the folder for changes.
config=$work/config
mkdir -p "$config/qt6ct"

# Writes qt6ct's configuration for colour scheme SCHEME and style STYLE, and
# renames it into place, as qt6ct's own settings tool saves it.
configure_theme() {
    cat >"$config/qt6ct/qt6ct.conf.new" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/$1.conf
custom_palette=true
style=$2
CONF
    mv "$config/qt6ct/qt6ct.conf.new" "$config/qt6ct/qt6ct.conf"
}

# Saves a screenshot of WINDOW's client area as NAME.
shoot() { xwd -silent -id "$1" >"$work/$2.xwd"; }

# Prints the pixel at the point "x y" of screenshot NAME as "rgb(R,G,B)",
# 0 to 255.
pixel() {
    local x y at
    read -r x y <<<"$2"
    at="p{$x,$y}"
    convert "xwd:$work/$1.xwd" \
        -format "rgb(%[fx:int(255*$at.r+0.5)],%[fx:int(255*$at.g+0.5)],%[fx:int(255*$at.b+0.5)])" info:
}

# Prints the darkest grey, 0 to 255, in the rectangle "x y w h" of
# screenshot NAME.
darkest() {
    local x y w h
    read -r x y w h <<<"$2"
    convert "xwd:$work/$1.xwd" -crop "${w}x$h+$x+$y" +repage -colorspace Gray \
        -format "%[fx:int(255*minima+0.5)]" info:
}

# Points of the windows' client areas where nothing but a fixed colour shows,
# and where the box shows its face.
main_back_at="300 20"
label_back_at="10 28"
generate_face_at="12 140"
box_face_at="200 85"
about_back_at="480 100"

# Darker than this, a caption reads on both pale pink and green.
dark_caption=90
# About's text, drawn in white, has at least this many white pixels.
white_text=500

# The saying box has no colour of its own: its face is the theme's.
box_face() {
    shoot "$main" main
    pixel main "$box_face_at"
}

box_face_is_not() { [ "$(box_face)" != "$1" ]; }

# Prints a fault unless the pixel at POINT of screenshot NAME is COLOUR.
check_pixel() {
    local seen
    seen=$(pixel "$1" "$2")
    [ "$seen" = "$3" ] || echo "$4 is $seen, not $3"
}

# Prints what is wrong with the fixed colours in fresh screenshots, nothing
# if all is well.
fixed_colour_faults() {
    local r g b
    shoot "$main" main
    shoot "$about" about
    check_pixel main "$main_back_at" "$main_back" "the main window"
    check_pixel main "$label_back_at" "$label_back" "the label"
    check_pixel about "$about_back_at" "$about_back" "About"
    # Styles shade a button's face a little.
    IFS='(,)' read -r _ r g b _ <<<"$(pixel main "$generate_face_at")"
    ((r <= 130 && g >= 220 && b <= 130)) || echo "Generate is rgb($r,$g,$b), not green"
    (($(colour_count white "$about_text" <"$work/about.xwd") >= white_text)) || echo "About's text is not white"
    (($(darkest main "$scramble_label") <= dark_caption)) || echo "the label's caption is light"
    (($(darkest main "$generate_button") <= dark_caption)) || echo "Generate's caption is light"
}

keeps_fixed_colours() { [ -z "$(fixed_colour_faults)" ]; }

# Fails, naming the THEME, unless the fixed colours are right, or become so.
expect_fixed_colours() {
    if ! await_x_quietly "--drawn $main $about" keeps_fixed_colours; then
        fail "under $1: $(fixed_colour_faults | paste -sd ';' -)"
    fi
}

# Switches to SCHEME and STYLE and waits for the theme to reach the program,
# which changes the face of the saying box.
switch_theme() {
    local face
    face=$(box_face)
    configure_theme "$1" "$2"
    await_x "the $1 scheme to reach the program" "--drawn $main" box_face_is_not "$face"
    expect_fixed_colours "$1 and $2, switched while the program runs"
}

configure_theme darker Fusion
start_display 1024x768
start_window_manager openbox
start_program QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$config"
wait_framed "$main"
click_on "$main" "$about_button"
about=$(shown_window "$about_title")
wait_framed "$about"

expect_fixed_colours "darker and Fusion, from the start"
switch_theme airy Windows
switch_theme darker Fusion
