#!/usr/bin/env bash
# Runs COMMAND inside the Debian root folder ROOT as user USERSPEC (uid:gid),
# with its own /proc. The command gets new mount and process namespaces: the
# /proc mount and every process started inside, daemons included, end with
# it, however the test ends. Nothing of the host's /dev or /proc is ever
# mounted into the folder, where a later rm -rf could walk into it.
# Usage: run-in-root.sh ROOT USERSPEC COMMAND...
set -euo pipefail
root=$1 userspec=$2
shift 2
exec unshare --mount --propagation private --pid --fork --kill-child --mount-proc="$root/proc" \
    chroot --userspec="$userspec" --groups="${userspec#*:}" "$root" "$@"
