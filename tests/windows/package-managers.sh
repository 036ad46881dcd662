#!/usr/bin/env bash
# What the winget and Scoop manifests tell a user's package manager, checked
# against the real files under Wine, as each manager acts on it: the files'
# SHA-256; a silent install with the manifest's own switches, for the
# current user, with the uninstall entry the manifest names; a silent
# upgrade over an older version; its silent removal; and the portable zip's
# program, run from a folder of its own, generating and copying.
# Usage: package-managers.sh SESSION FILES MANIFESTS INSTALLER.NSI
#   FILES holds the installer and the zip the manifests name, MANIFESTS the
#   manifests; INSTALLER.NSI makes an older version's installer.
set -euo pipefail
windows_tests=$(cd "$(dirname "$0")" && pwd)
files=$2 manifests=$3 installer_script=$4
# shellcheck source=SCRIPTDIR/../e2e/lib.sh
source "$windows_tests/../e2e/lib.sh" unset
# shellcheck source=SCRIPTDIR/lib.sh
source "$windows_tests/lib.sh" "$1"

# The value at PATH, keys and list indexes joined by dots, in MANIFEST, as
# the manager reads it; YAML reads JSON too.
manifest_value() {
    /usr/bin/python3 -c 'import sys, yaml
value = yaml.safe_load(open(sys.argv[1], encoding="utf-8"))
for key in sys.argv[2].split("."):
    value = value[int(key)] if isinstance(value, list) else value[key]
print(value)' "$1" "$2"
}

winget_installer=$(echo "$manifests"/*.installer.yaml)
winget_locale=$(echo "$manifests"/*.locale.en-US.yaml)
scoop=$(echo "$manifests"/*.json)
for manifest in "$winget_installer" "$winget_locale" "$scoop"; do
    [ -f "$manifest" ] || fail "no manifest at $manifest"
done
version=$(manifest_value "$winget_installer" PackageVersion)
product_code=$(manifest_value "$winget_installer" ProductCode)
entry_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code"

# The downloaded file that URL names, from FILES, if its SHA-256 is HASH.
downloaded() {
    local file
    file=$files/$(basename "$1")
    [ -f "$file" ] || fail "the manifests name $1, which was not built"
    [ "$(sha256sum <"$file" | cut -d' ' -f1)" = "${2,,}" ] ||
        fail "$(basename "$file") does not have the SHA-256 the manifests give, $2"
    echo "$file"
}
setup=$(downloaded "$(manifest_value "$winget_installer" Installers.0.InstallerUrl)" \
    "$(manifest_value "$winget_installer" Installers.0.InstallerSha256)")
zip=$(downloaded "$(manifest_value "$scoop" architecture.64bit.url)" \
    "$(manifest_value "$scoop" architecture.64bit.hash)")

# The entry's value NAME, as Windows' list of installed programs reads it;
# nothing if there is no such entry.
entry_value() {
    { wine_run reg query "$entry_key" /v "$1" 2>/dev/null || true; } | tr -d '\r' |
        awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +REG_[A-Z_]+ +/, ""); print }'
}

# Fails unless the entry the manifest names says that VERSION is installed,
# with the manifest's name and publisher, for the user alone.
expect_entry_of() {
    local expected seen name
    seen=$(entry_value DisplayVersion)
    [ "$seen" = "$1" ] || fail "the entry $product_code gives version '$seen', not $1"
    name=$(entry_value DisplayName)
    for expected in "$(manifest_value "$winget_installer" AppsAndFeaturesEntries.0.DisplayName)" \
        "$(manifest_value "$winget_locale" PackageName)"; do
        [ "$name" = "$expected" ] || fail "the entry's DisplayName is '$name', the manifest's '$expected'"
    done
    seen=$(entry_value Publisher)
    expected=$(manifest_value "$winget_installer" AppsAndFeaturesEntries.0.Publisher)
    [ "$seen" = "$expected" ] || fail "the entry's Publisher is '$seen', the manifest's '$expected'"
    ! wine_run reg query "HKLM${entry_key#HKCU}" >/dev/null 2>&1 ||
        fail "the install, for the user alone, wrote an entry for every user"
}

# Runs SETUP.EXE silently with the switches the manifest gives winget.
install_as_winget() {
    local switches
    read -ra switches <<<"$(manifest_value "$winget_installer" InstallerSwitches.Silent)"
    wine_run "$1" "${switches[@]}" || fail "the installer with the manifest's switches failed"
}

# Removes the install silently, as winget does, with the entry's command.
uninstall_as_winget() {
    local location command
    location=$(entry_value InstallLocation)
    command=$(entry_value QuietUninstallString)
    [ "$command" = "\"$location\\uninstall.exe\" /S" ] ||
        fail "the entry's silent uninstall reads '$command'"
    uninstall_from "$(sed -e "s|^C:|$WINEPREFIX/drive_c|" -e 's|\\|/|g' <<<"$location")"
    [ -z "$(entry_value DisplayVersion)" ] || fail "the silent uninstall left the entry $product_code"
}

install_as_winget "$setup"
expect_entry_of "$version"
uninstall_as_winget

# An older version, installed and then upgraded in place.
older_setup=$work/Murmurine-0.9.0-setup.exe
makensis -V1 -DVersion=0.9.0 "-DSetupFile=$older_setup" "$installer_script" >/dev/null ||
    fail "no older installer could be made"
wine_run "$older_setup" /S || fail "the older version did not install"
expect_entry_of 0.9.0
[ "$(manifest_value "$winget_installer" UpgradeBehavior)" = install ] ||
    fail "the manifest upgrades by '$(manifest_value "$winget_installer" UpgradeBehavior)'"
install_as_winget "$setup"
expect_entry_of "$version"
uninstall_as_winget

# Scoop unpacks the zip into a folder of its own and runs the program it names.
portable=$WINEPREFIX/drive_c/users/$(id -un)/scoop/apps/murmurine/$version
mkdir -p "$portable"
unzip -q "$zip" -d "$portable"
bin=$(manifest_value "$scoop" bin)
unpacked=$(cd "$portable" && LC_ALL=C ls)
[ "$unpacked" = "$(printf '%s\n' LICENSE.txt THIRD-PARTY-NOTICES.txt "$bin")" ] ||
    fail "the zip holds $(paste -sd ' ' <<<"$unpacked"), not the program, its licence and notices"
expect_generates_and_copies "$portable/$bin" "program from the zip"
