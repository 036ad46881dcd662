#!/usr/bin/env bash
# Installs the Debian package on a fresh, minimal Debian 12 the way a user
# does, with apt fetching Qt for it. Then checks that the desktop finds the
# launcher, the icons and the metainfo where it looks for them, and uses the
# installed program, started as its launcher starts it, on a private X
# display: a package that installs but cannot start, or a launcher that
# starts nothing, fails here.
# Usage: install-on-bookworm.sh DEB_DIR VERSION CACHE_DIR APP_ID
set -euo pipefail
deb_dir=$1 version=$2 cache=$3 app_id=$4
own_dir=$(cd "$(dirname "$0")" && pwd)

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: making and entering a Debian root folder takes root" >&2
    exit 77
fi
deb=$deb_dir/murmurine_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }

# The program's path inside the root is known only once it is installed.
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$own_dir/../lib/e2e.sh" ""
# shellcheck source=SCRIPTDIR/debian-root.sh
source "$own_dir/debian-root.sh"
# Fetching and installing Qt takes minutes, not the seconds a window does.
apt_limit=600

mkdir -p "$cache/archives"
# The cache outlives the build tree and may be shared by two runs at once:
# one at a time, so that neither takes the other's root for a stale one.
exec 8>"$cache/lock"
flock 8
for stale in "$cache"/root.* "$cache"/*.tar.*; do
    if [ -d "$stale" ]; then remove_tree "$stale"; else rm -f "$stale"; fi
done
root=$(mktemp -d "$cache/root.XXXXXX")
# The package installation, the display and the program end first, then
# their root folder goes; the e2e cleanup reads the end status, to show the
# program's log on a failure.
apt_pid=
finish() {
    local status=$?
    set +e
    if [ -n "$apt_pid" ]; then kill "$apt_pid" 2>/dev/null; fi
    (exit "$status")
    cleanup
    remove_tree "$root" || exit 1
}
trap finish EXIT

# Runs a command as root inside the root folder, with a clean environment.
root_env=(/usr/bin/env -i LANG=C.UTF-8 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
in_root() { "$own_dir/run-in-root.sh" "$root" 0:0 "${root_env[@]}" "$@"; }

step_start=$SECONDS
step() {
    echo "$1 ($((SECONDS - step_start)) s)"
    step_start=$SECONDS
}

# "URI SUITE main" for each of this machine's Debian mirrors and suites.
sources=$("$own_dir/../../scripts/debian-mirrors" | awk '{ print $2, $3, $4 }')
mirror=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$sources")
[ -n "$mirror" ] || fail "this machine's apt sources name no Debian 12 (bookworm) mirror"
tarball=$cache/bookworm-minbase.tar
[ -f "$tarball" ] && base="cached $tarball" || base="new $tarball from $mirror"
ensure_base_system "$tarball" "$mirror" "$work/debootstrap.log"
tar -C "$root" --numeric-owner -xpf "$tarball"
# The folder is the system's /, which every user must be able to enter; mktemp
# made it, and the archive's own top folder, private.
chmod 755 "$root"
step "Debian 12 minimal system: $base"

# As on a machine just installed: this machine's Debian 12 sources, its name
# server, and no daemons started by packages inside a folder. dpkg skips its
# syncs to disk, which take most of its time in a virtual machine and
# matter only for a system that must survive a power cut.
awk '{ print "deb " $0 }' <<<"$sources" >"$root/etc/apt/sources.list"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
cp "$deb" "$root/tmp/"
find "$cache/archives" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives/" {} +
package=./$(basename "$deb")
# In the background, so that a signal that ends this script ends it too.
timeout "$apt_limit" "$own_dir/run-in-root.sh" "$root" 0:0 "${root_env[@]}" DEBIAN_FRONTEND=noninteractive \
    sh -c "cd /tmp && apt-get update -q && apt-get install -y -q $package" >"$work/apt.log" 2>&1 &
apt_pid=$!
apt_status=0
wait "$apt_pid" || apt_status=$?
apt_pid=
if [ "$apt_status" -ne 0 ]; then
    tail -n 40 "$work/apt.log" >&2
    fail "apt-get could not install $package (status $apt_status; 124: not within $apt_limit s)"
fi
find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -t "$cache/archives/" {} +
summary=$(sed -n 's/^.*upgraded, \([0-9]*\) newly installed.*$/\1 packages installed/p' "$work/apt.log")
step "apt-get install $package: $summary, $(grep -E '^Fetched ' "$work/apt.log" | tail -n 1)"

# shellcheck disable=SC2016 # dpkg-query's format, not the shell's
package_state() { in_root dpkg-query -W -f='${Status} ${Version}' "$1" 2>/dev/null || true; }
[ "$(package_state murmurine)" = "install ok installed $version" ] || fail "murmurine $version is not installed"
[[ $(package_state qt6-wayland) == "install ok installed "* ]] ||
    fail "apt did not install qt6-wayland, which the package recommends"

# Where a desktop looks: the launcher in applications, its Icon in the
# hicolor theme (48x48 is the size every theme must have) and the store
# entry in metainfo, naming the launcher.
desktop=/usr/share/applications/$app_id.desktop
[ -f "$root$desktop" ] || fail "no desktop entry $desktop"
desktop-file-validate "$root$desktop" || fail "the installed desktop entry is not valid"
icon=$(sed -n 's/^Icon=//p' "$root$desktop")
for file in "/usr/share/icons/hicolor/48x48/apps/$icon.png" "/usr/share/icons/hicolor/scalable/apps/$icon.svg"; do
    [ -f "$root$file" ] || fail "no icon $file for the launcher's Icon=$icon"
done
in_root dpkg -L murmurine | grep -E '^/usr/share/icons/' | while read -r file; do
    [ -d "$root$file" ] || [[ $file =~ ^/usr/share/icons/hicolor/([0-9]+x[0-9]+|scalable)/apps/$icon\.(png|svg)$ ]] ||
        fail "the icon $file is not where the hicolor theme looks for '$icon'"
done
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
[ -f "$root$metainfo" ] || fail "no metainfo $metainfo"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root$metainfo" ||
    fail "the metainfo does not name the launcher $app_id.desktop"

# The launcher's command, found as a login session finds it, must be the
# program the package installed.
command=$(sed -n 's/^Exec=//p' "$root$desktop")
[[ $command =~ ^[^\ \"%]+$ ]] || fail "Exec='$command' is not a plain command"
session_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' "$root/etc/login.defs")
# shellcheck disable=SC2016 # the shell inside the root expands $1
app=$(in_root PATH="$session_path" sh -c 'command -v "$1"' sh "$command") ||
    fail "Exec=$command is not found on a session's PATH ($session_path)"
in_root dpkg -L murmurine | grep -qxF "$app" || fail "Exec=$command runs $app, which the package did not install"
[ -x "$root$app" ] || fail "$app is not executable"
step "desktop entry, icons and metainfo in place; Exec=$command runs $app"

in_root useradd --create-home --user-group player
uid=$(in_root id -u player) gid=$(in_root id -g player)
in_root install -d -m 700 -o player -g player "/run/user/$uid"

start_display
start_program "$own_dir/run-in-root.sh" "$root" "$uid:$gid" /usr/bin/env -i LANG=C.UTF-8 \
    DISPLAY="$DISPLAY" HOME=/home/player USER=player XDG_RUNTIME_DIR="/run/user/$uid" PATH="$session_path"
size=$(window_size "$main")
[ "$size" = "$main_size" ] || fail "the main window is $size, not $main_size"
click_on "$main" "$generate_button"
copy_saying
read_clipboard
saying_number "$pasted" >/dev/null || fail "the clipboard holds '$pasted', which is none of the ten sayings"
dismiss_note
press_key "$main" Escape
expect_clean_exit
step "the installed program, run as a user, generated and copied: $pasted"
