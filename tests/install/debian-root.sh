# shellcheck shell=bash
# Sourced by install-on-bookworm.sh: the minimal system every run starts
# from, and the safe removal of a root folder.

# Removes the root folder DIR, unless something is mounted under it: rm -rf
# would then delete the mounted files, the host's own for a bind mount.
remove_tree() {
    if findmnt -rn -o TARGET | grep -qF "$1/"; then
        echo "NOT removing $1: something is mounted under it:" >&2
        findmnt -rn -o TARGET | grep -F "$1/" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}

# Makes, once, the minimal Debian 12 every run starts from, kept as a tar
# archive: debootstrap takes minutes, unpacking it seconds.
# Usage: ensure_base_system TARBALL MIRROR LOG
ensure_base_system() {
    local tarball=$1 mirror=$2 log=$3 fresh
    [ -f "$tarball" ] && return 0
    fresh=$(mktemp -d "$tarball.XXXXXX")
    # debootstrap mounts /proc and /sys in the new root itself; inside its own
    # mount namespace no failure can leave them mounted there.
    if ! unshare --mount --propagation private \
        debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$log" 2>&1; then
        tail -n 30 "$log" >&2
        remove_tree "$fresh"
        fail "debootstrap could not make a Debian 12 system from $mirror"
    fi
    tar -C "$fresh" --numeric-owner -cf "$tarball.partial" .
    mv "$tarball.partial" "$tarball"
    remove_tree "$fresh"
}
