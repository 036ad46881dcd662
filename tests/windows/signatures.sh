#!/usr/bin/env bash
# The Windows release as the build signs it with its throwaway keys,
# checked with osslsigncode: the program, the program in the zip and the
# installer verify against the throwaway authority and no other, and one
# byte changed breaks each one's digest; the detached signatures are those
# in the files. The unsigned program signed again, with the key from the
# PKCS#12 file or through the PKCS#11 token, or given its detached
# signature, is the signed program byte for byte; a signature of other bytes
# is refused and leaves the file as it was. The uninstaller's signature,
# inside the installer, is checked where the installer puts it (trust.sh).
# Usage: signatures.sh KEYS EPOCH PROGRAM SIGNED-PROGRAM INSTALLER ZIP SIGNATURES
#   EPOCH is the build's SOURCE_DATE_EPOCH, PROGRAM the program as linked.
set -euo pipefail
keys=$1 epoch=$2 program=$3 signed_program=$4 installer=$5 zip=$6 signatures=$7
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# shellcheck source=SCRIPTDIR/../signing/lib.sh
source "$here/../signing/lib.sh"

unzip -q "$zip" murmurine.exe -d "$work/zip"
cmp -s "$work/zip/murmurine.exe" "$signed_program" || fail "the zip holds another murmurine.exe than the signed one"
for file in "$signed_program:the program" "$installer:the installer"; do
    expect_signed "${file%%:*}" "${file#*:}"
    expect_digest_breaks "${file%%:*}" "${file#*:}"
done
expect_detached "$signed_program" "$signatures/murmurine.exe.sig" "the program"
expect_detached "$installer" "$signatures/setup.exe.sig" "the installer"

# Gives a copy of the unsigned program, in the folder ID, the signature
# that SETTINGS... make, with the copy's path in $copy; fails as the
# signing does.
sign_copy() {
    local id=$1
    shift
    mkdir -p "$work/$id"
    copy=$work/$id/murmurine.exe
    cp "$program" "$copy"
    printf '%s\n' "SOURCE_DATE_EPOCH=$epoch" "MURMURINE_SIGNATURE_DIR=$work/$id/signatures" "$@" \
        >"$work/$id/settings"
    "$here/../../scripts/sign-authenticode" "$work/$id/settings" murmurine.exe "$copy"
}

# Fails unless the program signed again (HOW) with SETTINGS... is the
# signed program.
expect_signed_again() {
    local id=$1 how=$2
    shift 2
    sign_copy "$id" "$@" || fail "signing the program $how failed"
    cmp -s "$copy" "$signed_program" || fail "the program signed $how is not the signed program"
}
expect_signed_again pkcs12 "again with the PKCS#12 file" "MURMURINE_SIGN_PKCS12=$keys/signer.p12" \
    "MURMURINE_SIGN_PASSWORD_FILE=$keys/signer.password"
SOFTHSM2_CONF=$keys/softhsm/softhsm2.conf expect_signed_again pkcs11 "through the PKCS#11 token" \
    "MURMURINE_SIGN_PKCS11_URI=$(cat "$keys/token.uri")" "MURMURINE_SIGN_PIN_FILE=$keys/token.pin" \
    "MURMURINE_SIGN_CERTS=$keys/chain.pem"
expect_signed_again attached "by attaching its detached signature" "MURMURINE_ATTACH_SIGNATURES=$signatures"

# The installer's signature, published as the program's.
mkdir -p "$work/mixed-up"
cp "$signatures/setup.exe.sig" "$work/mixed-up/murmurine.exe.sig"
if sign_copy other-bytes "MURMURINE_ATTACH_SIGNATURES=$work/mixed-up" 2>"$work/refusal"; then
    fail "a signature of other bytes was attached to the program"
fi
cmp -s "$copy" "$program" || fail "a refused signature changed the program"
