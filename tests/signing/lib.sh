# shellcheck shell=bash disable=SC2154 # keys, work and fail come from the test that sources this
# Sourced by the tests of a signed release: its Authenticode signatures as
# osslsigncode checks them, against the throwaway keys that make-keys.sh
# made in $keys. The caller gives $work, a folder of its own, and fail.

# Succeeds if FILE's signature verifies against the authority in CA.pem.
verifies_against() { osslsigncode verify -CAfile "$2" -in "$1" >/dev/null 2>&1; }

# Prints the digest that FILE's signature holds and the one computed from
# its bytes, one a line, whether or not the signature verifies.
signed_and_computed_digests() {
    { osslsigncode verify -in "$1" 2>/dev/null || true; } |
        awk -F': *' '/^(Current|Calculated) message digest/ { split($2, d, " "); print d[1] }'
}

# Fails unless FILE, named WHAT, verifies against the throwaway authority
# and not against another one.
expect_signed() {
    verifies_against "$1" "$keys/ca.pem" ||
        fail "$2 does not verify against the throwaway authority:"$'\n'"$(osslsigncode verify \
            -CAfile "$keys/ca.pem" -in "$1" 2>&1 | tail -n 5)"
    ! verifies_against "$1" "$keys/other-ca.pem" || fail "$2 verifies against another authority too"
}

# Changes the byte a third of the way into FILE, inside what a signature
# covers.
change_one_byte() {
    local offset byte
    offset=$(($(stat -c %s "$1") / 3))
    byte=$(od -An -tu1 -j "$offset" -N1 "$1")
    # shellcheck disable=SC2059 # the format is the byte, written in octal
    printf "\\$(printf '%03o' $((byte ^ 1)))" | dd of="$1" bs=1 seek="$offset" conv=notrunc status=none
}

# Fails unless FILE, named WHAT, fails to verify once one of its bytes is
# changed, because the digest its signature holds is not that of its bytes.
expect_digest_breaks() {
    local changed digests
    changed=$work/changed-$(basename "$1")
    cp "$1" "$changed"
    change_one_byte "$changed"
    ! verifies_against "$changed" "$keys/ca.pem" || fail "$2 with one byte changed still verifies"
    mapfile -t digests < <(signed_and_computed_digests "$changed")
    if [ ${#digests[@]} -ne 2 ] || [ "${digests[0]}" = "${digests[1]}" ]; then
        fail "$2 with one byte changed: the signed and computed digests are '${digests[*]}'"
    fi
}

# Fails unless the signature that osslsigncode extracts from FILE, named
# WHAT, is the detached signature SIGNATURE.
expect_detached() {
    rm -f "$work/extracted.sig"
    osslsigncode extract-signature -in "$1" -out "$work/extracted.sig" >/dev/null
    cmp -s "$work/extracted.sig" "$2" || fail "$(basename "$2") is not the signature in $3"
}
