#!/usr/bin/env bash
# The installer under Wine, as a user without administrator rights runs it:
# /S installs silently, the Start-menu entry and the entry in the list of
# installed programs are there, the installed program starts and shows a
# saying, and the silent uninstall leaves nothing behind: no file, no
# shortcut and no registry key.
# Usage: installer.sh SESSION SETUP.EXE VERSION APP_ID
set -euo pipefail
windows_tests=$(cd "$(dirname "$0")" && pwd)
setup=$2 version=$3 app_id=$4
source "$windows_tests/../e2e/lib.sh" unset
source "$windows_tests/lib.sh" "$1"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\'$app_id
wine_user=$(id -un)
user_folder=$WINEPREFIX/drive_c/users/$wine_user
folder=$user_folder/AppData/Local/Programs/Murmurine
shortcut="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Murmurine.lnk"

wine_run() { "$wine_session" run "$session" "$@"; }

# Every file of the prefix but the temporary ones, and the keys of the
# user's part of the registry, as sorted text.
snapshot() {
    {
        (cd "$WINEPREFIX/drive_c" && find . -path ./users/"$wine_user"/Temp -prune -o -print)
        wine_run reg export 'HKCU\Software' "C:\\users\\$wine_user\\Temp\\hkcu.reg" /y >/dev/null 2>&1
        # reg writes UTF-16; the key names are what matters, but for Wine's
        # own, which Wine writes as any program runs.
        iconv -f UTF-16LE -t UTF-8 "$user_folder/Temp/hkcu.reg" | tr -d '\r' |
            grep '^\[' | grep -vF '\Software\Wine\'
    } | LC_ALL=C sort
}

# Prints the value NAME of the uninstall key, or nothing once it is gone.
registry_value() {
    { wine_run reg query "$uninstall_key" /v "$1" 2>/dev/null || true; } | tr -d '\r' |
        awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

before=$(snapshot)

wine_run "$setup" /S || fail "the silent install ended with status $?"
[ -f "$folder/murmurine.exe" ] || fail "no murmurine.exe in $folder"
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
[ "$(registry_value DisplayName)" = Murmurine ] ||
    fail "the list of installed programs has no Murmurine"
[ "$(registry_value DisplayVersion)" = "$version" ] ||
    fail "the installed version reads '$(registry_value DisplayVersion)', not $version"
uninstaller=$(registry_value QuietUninstallString)
[ -n "$uninstaller" ] || fail "no silent uninstall command is registered"

app=$folder/murmurine.exe
start_program
click_on "$main" "$generate_button"
copy_saying
read_clipboard
saying_number "$pasted" >/dev/null || fail "the installed program copied '$pasted', no saying"
dismiss_note
press_key "$main" Escape
expect_clean_exit

wine_run "$folder/uninstall.exe" /S
# The uninstaller runs on from a copy of itself once the first one returns.
poll "the uninstaller to remove the program's folder" test ! -e "$folder"
poll "the uninstaller to end" test -z "$(registry_value DisplayName)"
after=$(snapshot)
left=$(LC_ALL=C comm -13 <(echo "$before") <(echo "$after"))
[ -z "$left" ] || fail "the uninstall left behind: $left"
