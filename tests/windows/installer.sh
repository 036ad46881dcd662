#!/usr/bin/env bash
# The installer under Wine, as a user without administrator rights runs it,
# silently (/S), case after case: it refuses Windows 7; it installs, and the
# installed program works; a second install upgrades in place, moves the
# copy to a folder with a space and a letter beyond ASCII, and next offers
# that folder; while the program runs, install and uninstall fail and change
# nothing; a stray older copy's uninstaller leaves the live install alone;
# and the uninstall leaves what was there before, the user's folder of
# programs and the list of installed programs included. Each case prints
# what it left behind.
# Usage: installer.sh SESSION SETUP.EXE VERSION
set -euo pipefail
windows_tests=$(cd "$(dirname "$0")" && pwd)
setup=$2 program_version=$3
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$windows_tests/../lib/e2e.sh" unset
# shellcheck source=SCRIPTDIR/lib.sh
source "$windows_tests/lib.sh" "$1"

wine_user=$(id -un)
drive_c=$WINEPREFIX/drive_c
user_folder=$drive_c/users/$wine_user
shortcut="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Murmurine.lnk"
# The user's own folders of programs, there before Murmurine.
programs=$user_folder/AppData/Local/Programs
chosen_parent="$drive_c/Mes Programmes"
# Where Murmurine goes, by default and by choice, and where an older
# install left a copy: on this side and as Windows names it.
default_folder=$programs/Murmurine
default_windows="C:\\users\\$wine_user\\AppData\\Local\\Programs\\Murmurine"
chosen_folder="$chosen_parent/Murmurine é"
chosen_windows='C:\Mes Programmes\Murmurine é'
stray_folder=$drive_c/Murmurine-old
# Where the installer must not go while the program runs.
elsewhere_windows='C:\Elsewhere'
setup_windows="Z:${setup//\//\\}"

# Reads the prefix as it is now, with one program under Wine, which can take
# seconds on a loaded machine: $files, every file of the prefix but the
# temporary ones, and $exported, the user's part of the registry as text.
capture() {
    files=$(cd "$drive_c" && find . -path ./users/"$wine_user"/Temp -prune -o -print)
    export_key 'HKCU\Software' || fail "the prefix has no HKCU\\Software"
}

# The files and the registry's keys of the last capture, as sorted text; the
# keys but Wine's own, which Wine writes as any program runs.
snapshot() {
    {
        echo "$files"
        grep '^\[' <<<"$exported" | grep -vF '\Software\Wine\'
    } | LC_ALL=C sort
}

# The lines that differ between snapshots A and B, marked - and +.
changes() {
    LC_ALL=C comm -3 <(echo "$1") <(echo "$2") | sed -e 's/^\t/  + /' -e 't' -e 's/^/  - /'
}

# Succeeds if a snapshot now is SNAPSHOT; the new one is in $now.
unchanged_since() {
    capture
    now=$(snapshot)
    [ "$now" = "$1" ]
}

# Fails, saying what differs, unless a snapshot is SNAPSHOT, which was
# taken before WHAT, again soon.
expect_unchanged_since() {
    poll_quietly unchanged_since "$1" || fail "$2 changed:"$'\n'"$(changes "$1" "$now")"
}

# The path the Start-menu shortcut opens, from its link information, which
# Wine writes in the ANSI code page.
shortcut_target() {
    python3 - "$shortcut" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 1:
    at += 2 + struct.unpack_from("<H", data, at)[0]
base, _, suffix = struct.unpack_from("<3I", data, at + 16)
def text(offset):
    return data[at + offset:data.index(b"\0", at + offset)].decode("cp1252")
print(text(base) + text(suffix))
EOF
}

baseline=
# What CASE left behind, as the last capture saw it: the files and keys
# that differ from before the first install, the entries of installed
# programs named Murmurine and the folder each records, and where the
# shortcut leads.
report() {
    echo "After $1:"
    changes "$baseline" "$(snapshot)"
    echo "  entries: $(entry_values DisplayName | grep -cx Murmurine || true)," \
        "installed in: $(entry_values InstallLocation | paste -sd '|')"
    if [ -f "$shortcut" ]; then
        echo "  shortcut to: $(shortcut_target)"
    else
        echo "  no shortcut"
    fi
}

# Succeeds if there is one copy in FOLDER, named WINDOWS_FOLDER by Windows,
# one entry that records it, and the shortcut leading to its program, and
# no copy elsewhere; else says what is wrong in $problem.
one_copy_in() {
    local folder=$1 windows_folder=$2 other name
    capture
    for name in murmurine.exe LICENSE.txt THIRD-PARTY-NOTICES.txt uninstall.exe; do
        [ -f "$folder/$name" ] || { problem="no $name in $folder" && return 1; }
    done
    for other in "$default_folder" "$chosen_folder" "$drive_c/Elsewhere"; do
        [ "$other" = "$folder" ] || [ ! -e "$other" ] || { problem="a copy was left in $other" && return 1; }
    done
    [ "$(entry_values DisplayName | grep -cx Murmurine)" = 1 ] ||
        { problem="the list of installed programs has not exactly one Murmurine" && return 1; }
    problem="the entry records '$(entry_values InstallLocation)', not '$windows_folder'"
    [ "$(entry_values InstallLocation)" = "$windows_folder" ] || return 1
    [ -f "$shortcut" ] || { problem="no Start-menu entry at $shortcut" && return 1; }
    problem="the shortcut leads to '$(shortcut_target)'"
    [ "$(shortcut_target)" = "$windows_folder\\murmurine.exe" ]
}

# An uninstaller may still be at work when its folder has gone.
expect_one_copy_in() { poll_quietly one_copy_in "$@" || fail "$problem"; }

# Runs the installer silently; fails unless it ends with status 0.
install() {
    local status=0
    wine_run "$setup" /S || status=$?
    [ "$status" -eq 0 ] || fail "the silent install ended with status $status"
}

# Fails unless "$@", run under Wine, fails, as what it refuses, WHY.
expect_refused() {
    local why=$1 status=0
    shift
    wine_run "$@" || status=$?
    [ "$status" -ne 0 ] || fail "$* succeeded $why"
}

# Succeeds once the uninstaller shows a question other than $asked, and
# puts its id there.
asked_again() {
    local shown
    shown=$(search_windows --onlyvisible --name '^Murmurine Uninstall$') || return 1
    [ "$shown" != "$asked" ] && asked=$shown
}

# Both may be there and empty, from programs installed and removed before;
# they stay. reg add would give the key a value; an import leaves it empty.
mkdir -p "$programs" "$chosen_parent"
printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s]\r\n' \
    'HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall' >"$wine_temp/list.reg"
wine_run reg import "$wine_temp_windows\\list.reg" >/dev/null 2>&1
capture
baseline=$(snapshot)

# Windows 7: the installer says the program needs Windows 10, and stops.
wine_run winecfg -v win7
status=0
wine_run "$setup" /S || status=$?
version=$(wine_run cmd /c ver | tr -d '\r')
wine_run winecfg -v win10
[[ $version == *"Windows 6.1."* ]] || fail "the prefix reported '$version' for Windows 7"
[ "$status" -ne 0 ] || fail "the installer went on under Windows 7"
expect_unchanged_since "$baseline" "the refused install on Windows 7"
report "the install on Windows 7"

install
expect_one_copy_in "$default_folder" "$default_windows"
[ "$(entry_values DisplayVersion)" = "$program_version" ] ||
    fail "the installed version reads '$(entry_values DisplayVersion)', not $program_version"
[ "$(entry_values QuietUninstallString)" = "\"$default_windows\\uninstall.exe\" /S" ] ||
    fail "the silent uninstall command reads '$(entry_values QuietUninstallString)'"
expect_generates_and_copies "$default_folder/murmurine.exe" "installed program"
report "the first install"

# A file lost since is back: the second install went into the same folder.
rm "$default_folder/LICENSE.txt"
install
expect_one_copy_in "$default_folder" "$default_windows"
report "a second install into the same folder"

start_program
capture
running=$(snapshot)
expect_refused "while the program ran" "$setup" /S
expect_refused "into another folder while the program ran" "$setup" /S "/D=$elsewhere_windows"
# Run in place (_?=), the uninstaller's own status is the one returned.
expect_refused "while the program ran" "$default_folder/uninstall.exe" /S "_?=$default_windows"
# Run as a person does, the uninstaller says so, asks again on Retry, and
# quits on Cancel.
wine_run "$default_folder/uninstall.exe"
press_key "$(shown_window '^Murmurine Uninstall: Confirmation$')" Return
asked=$(shown_window '^Murmurine Uninstall$')
press_key "$asked" Return
poll "the uninstaller to ask again after Retry" asked_again
press_key "$asked" Escape
wait_closed '^Murmurine Uninstall'
expect_unchanged_since "$running" "the refused installs and uninstalls while the program ran"
press_key "$main" Escape
expect_clean_exit
report "installs and an uninstall while the program ran"

# What an older install left when the next one went elsewhere.
cp -r "$default_folder" "$stray_folder"
uninstall_from "$stray_folder"
expect_one_copy_in "$default_folder" "$default_windows"
report "the uninstall of a stray older copy"

# /D= comes last and unquoted; cmd passes the space on as it is.
wine_run cmd /c "$setup_windows /S /D=$chosen_windows" || fail "the install into '$chosen_windows' failed"
expect_one_copy_in "$chosen_folder" "$chosen_windows"
report "an install into another folder"

install
expect_one_copy_in "$chosen_folder" "$chosen_windows"
report "an install with the folder offered"

uninstall_from "$chosen_folder"
expect_unchanged_since "$baseline" "the prefix, from before the first install to after the uninstall,"
report "the uninstall"
