# shellcheck shell=bash
# Sourced by install-on-bookworm.sh: where Debian 12 comes from, the minimal
# system every run starts from, and the safe removal of a root folder.

# Prints "URI SUITE COMPONENTS" for each Debian 12 source this machine's apt
# uses, in one-line (.list) and deb822 (.sources) files alike.
bookworm_sources() {
    {
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed -e 's/#.*//' -e 's/\[[^]]*\]//' |
            awk '$1 == "deb" { uri = $2; suite = $3; $1 = $2 = $3 = ""; $0 = $0; print uri, suite, $0 }'
        local file
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            awk '
                function flush(  n, m, i, j, u, s) {
                    if (types ~ /(^| )deb( |$)/ && enabled != "no") {
                        n = split(uris, u, " "); m = split(suites, s, " ")
                        for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j], components
                    }
                    types = uris = suites = components = ""; enabled = "yes"
                }
                /^#/ { next }
                /^[[:space:]]*$/ { flush(); next }
                { key = tolower($1); sub(/^[^:]*:[[:space:]]*/, "") }
                key == "types:" { types = $0 }
                key == "uris:" { uris = $0 }
                key == "suites:" { suites = $0 }
                key == "components:" { components = $0 }
                key == "enabled:" { enabled = tolower($0) }
                END { flush() }' "$file"
        done
    } | awk '$2 ~ /^bookworm(-|$)/'
}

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
