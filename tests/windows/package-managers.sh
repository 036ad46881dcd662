#!/usr/bin/env bash
# What the winget and Scoop manifests tell a user's package manager, checked
# against the real files under Wine, as each manager acts on it: where the
# files are downloaded from and their SHA-256; a silent install with the
# manifest's own switches, for the current user, with the uninstall entry
# the manifest names; a silent upgrade over the previous release; its silent
# removal; and the portable zip's program, run from a folder of its own,
# generating and copying.
# Usage: package-managers.sh SESSION FILES MANIFESTS DOWNLOADS PROGRAM PREVIOUS.EXE
#   FILES holds the installer and the zip the manifests name, MANIFESTS the
#   manifests; DOWNLOADS is the URL of the folder they must be downloaded
#   from; PROGRAM is murmurine.exe as the installer carries it (signed, where
#   the build signs); PREVIOUS.EXE is the previous release's installer, named
#   <name>-<version>-setup.exe.
set -euo pipefail
windows_tests=$(cd "$(dirname "$0")" && pwd)
files=$2 manifests=$3 downloads=$4 program=$5 previous_setup=${6-}
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$windows_tests/../lib/e2e.sh" unset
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

[ -f "$previous_setup" ] ||
    fail "no installer of the previous release at '$previous_setup': scripts/windows builds it"
winget_installer=$(echo "$manifests"/*.installer.yaml)
winget_locale=$(echo "$manifests"/*.locale.en-US.yaml)
scoop=$(echo "$manifests"/*.json)
for manifest in "$winget_installer" "$winget_locale" "$scoop"; do
    [ -f "$manifest" ] || fail "no manifest at $manifest"
done
version=$(manifest_value "$winget_installer" PackageVersion)
product_code=$(manifest_value "$winget_installer" ProductCode)
entry_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code"

# The file of FILES that URL names, if URL is its place in DOWNLOADS and its
# SHA-256, as it lies in FILES, is HASH.
downloaded() {
    local file=$files/${1##*/}
    [ "$1" = "$downloads/${1##*/}" ] || fail "the manifests name $1, not a file in $downloads"
    [ -f "$file" ] || fail "the manifests name $1, which was not built"
    [ "$(sha256sum <"$file" | cut -d' ' -f1)" = "${2,,}" ] ||
        fail "${file##*/} does not have the SHA-256 the manifests give, $2"
    echo "$file"
}
setup=$(downloaded "$(manifest_value "$winget_installer" Installers.0.InstallerUrl)" \
    "$(manifest_value "$winget_installer" Installers.0.InstallerSha256)")
zip=$(downloaded "$(manifest_value "$scoop" architecture.64bit.url)" \
    "$(manifest_value "$scoop" architecture.64bit.hash)")

# Reads the entry the manifest names into $exported; fails if there is none.
read_entry() { export_key "$entry_key" || fail "there is no entry $product_code"; }

# Fails unless the value NAME of the entry last read is VALUE.
expect_entry_value() {
    local seen
    seen=$(entry_values "$1")
    [ "$seen" = "$2" ] || fail "the entry $product_code gives $1 '$seen', not '$2'"
}

# Fails unless the entry the manifest names says that VERSION is installed,
# with the manifest's name and publisher, for the user alone.
expect_entry_of() {
    read_entry
    expect_entry_value DisplayVersion "$1"
    expect_entry_value DisplayName "$(manifest_value "$winget_installer" AppsAndFeaturesEntries.0.DisplayName)"
    expect_entry_value DisplayName "$(manifest_value "$winget_locale" PackageName)"
    expect_entry_value Publisher "$(manifest_value "$winget_installer" AppsAndFeaturesEntries.0.Publisher)"
    ! export_key "HKLM${entry_key#HKCU}" || fail "the install, for the user alone, wrote an entry for every user"
}

# The folder the entry last read records, on this side.
installed_folder() { entry_values InstallLocation | sed -e "s|^C:|$WINEPREFIX/drive_c|" -e 's|\\|/|g'; }

# Runs SETUP.EXE silently with the switches the manifest gives winget.
install_as_winget() {
    local switches
    read -ra switches <<<"$(manifest_value "$winget_installer" InstallerSwitches.Silent)"
    wine_run "$1" "${switches[@]}" || fail "the installer with the manifest's switches failed"
}

# Removes the install silently, as winget does, with the entry's command;
# fails unless the entry has gone with it.
uninstall_as_winget() {
    read_entry
    expect_entry_value QuietUninstallString "\"$(entry_values InstallLocation)\\uninstall.exe\" /S"
    uninstall_from "$(installed_folder)"
    ! export_key "$entry_key" || fail "the silent uninstall left the entry $product_code"
}

install_as_winget "$setup"
expect_entry_of "$version"
uninstall_as_winget

# The previous release, installed by its own installer, then upgraded in
# place: the entry then names this version, with this release's name and
# publisher whatever the previous one wrote, and the program installed is
# this release's.
previous_version=${previous_setup##*/}
previous_version=${previous_version%-setup.exe}
previous_version=${previous_version##*-}
wine_run "$previous_setup" /S || fail "the previous release, $previous_version, did not install"
read_entry
expect_entry_value DisplayVersion "$previous_version"
echo "The previous release's entry: $(entry_values DisplayName), $previous_version, by $(entry_values Publisher)"
! cmp -s "$(installed_folder)/murmurine.exe" "$program" ||
    fail "the previous release installed this release's program"
[ "$(manifest_value "$winget_installer" UpgradeBehavior)" = install ] ||
    fail "the manifest upgrades by '$(manifest_value "$winget_installer" UpgradeBehavior)'"
install_as_winget "$setup"
expect_entry_of "$version"
cmp "$(installed_folder)/murmurine.exe" "$program" ||
    fail "the upgrade left another program than this release's"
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
