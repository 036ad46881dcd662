#!/usr/bin/env bash
# A whole session leaves nothing behind in the user's folders and talks to no
# network: the only sockets it may open are local ones (the X display, a
# session bus, the kernel's netlink). The toolkit's font cache is the one thing allowed.
# Usage: containment.sh MURMURINE
set -euo pipefail
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$(dirname "$0")/../lib/e2e.sh" "$1"

user=$work/user
folders=(home config data cache state)
for folder in "${folders[@]}"; do mkdir -p "$user/$folder"; done
trace=$work/trace

start_display
start_program HOME="$user/home" XDG_CONFIG_HOME="$user/config" XDG_DATA_HOME="$user/data" \
    XDG_CACHE_HOME="$user/cache" XDG_STATE_HOME="$user/state" \
    strace -I2 -f -o "$trace" -e trace=%file,%network
click_on "$main" "$generate_button"
click_on "$main" "$go_button"
copy_saying
dismiss_note
click_on "$main" "$about_button"
about=$(shown_window "$about_title")
click_on "$about" "$about_ok_button"
wait_closed "$about_title"
click_on "$main" "$exit_button"
expect_clean_exit

left=$(cd "$user" && find "${folders[@]}" -mindepth 1 ! -path 'cache/fontconfig' ! -path 'cache/fontconfig/*')
[ -z "$left" ] || fail "the session left files behind: $left"

if grep -E '\bsocket\(' "$trace" | grep -vE 'socket\(AF_(UNIX|LOCAL|NETLINK),' >&2; then
    fail "the program opened a socket that is not a local one (the calls above)"
fi
if grep AF_INET "$trace" >&2; then
    fail "the program named an internet address (the calls above)"
fi
