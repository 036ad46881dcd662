#!/usr/bin/env bash
# SHA256SUMS of the signed Windows release and its OpenPGP signature, as
# scripts/release-sums writes them with the build's throwaway release key:
# the sums cover every file, the detached Authenticode signatures in their
# folder too, and sha256sum -c checks them all; SHA256SUMS.asc verifies with
# gpgv and with sqv against the key's certificate, and with neither against
# another key's certificate nor for sums with one byte changed; the same sums
# signed twice give the same signature; and nothing the script prints holds
# the key's passphrase.
# Usage: openpgp-sums.sh KEYS EPOCH SIGNATURES FILE...
#   EPOCH is the build's SOURCE_DATE_EPOCH, SIGNATURES the folder of
#   detached signatures, FILE... the release's other files.
set -euo pipefail
keys=$1 epoch=$2 signatures=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# gpgv and sqv read the certificates they are given, and nothing of a home.
export GNUPGHOME=$work/gnupg-home
mkdir -m 700 "$GNUPGHOME"
trap 'gpgconf --homedir "$keys/gnupg" --kill gpg-agent; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# shellcheck source=SCRIPTDIR/../signing/lib.sh
source "$here/../signing/lib.sh"

# Copies the release, FILE... and the signatures, into FOLDER and writes
# its sums there, with what the script prints in FOLDER.log.
release_with_sums() {
    local folder=$1
    shift
    mkdir -p "$folder"
    cp "$@" "$folder"
    cp -r "$signatures" "$folder/signatures"
    MURMURINE_OPENPGP_HOME=$keys/gnupg MURMURINE_OPENPGP_PASSPHRASE_FILE=$keys/openpgp.passphrase \
        "$here/../../scripts/release-sums" "$folder" "$epoch" >"$folder.log" 2>&1 ||
        fail "release-sums failed:"$'\n'"$(cat "$folder.log")"
}
release=$work/release
release_with_sums "$release" "$@"
! grep -qF -f "$keys/openpgp.passphrase" "$release.log" || fail "release-sums printed the key's passphrase"

listed=$(cut -d' ' -f3- "$release/SHA256SUMS")
present=$(cd "$release" && find . -type f ! -name 'SHA256SUMS*' -printf '%P\n' | LC_ALL=C sort)
[ "$listed" = "$present" ] || fail "SHA256SUMS lists"$'\n'"$listed"$'\n'"not the release's files"$'\n'"$present"
(cd "$release" && sha256sum --quiet --strict -c SHA256SUMS) || fail "sha256sum -c finds the sums wrong"

# Succeeds if SIGNATURE of SUMS verifies against the certificate CERT with
# the checker VERIFIER (gpgv or sqv).
verifies() {
    case $1 in
    gpgv) gpgv --keyring "$2" "$3" "$4" >/dev/null 2>&1 ;;
    sqv) sqv --keyring "$2" "$3" "$4" >/dev/null 2>&1 ;;
    esac
}
cp "$release/SHA256SUMS" "$work/changed-SHA256SUMS"
change_one_byte "$work/changed-SHA256SUMS"
for verifier in gpgv sqv; do
    verifies $verifier "$keys/release-cert.pgp" "$release/SHA256SUMS.asc" "$release/SHA256SUMS" ||
        fail "$verifier does not verify SHA256SUMS.asc against the release key's certificate"
    ! verifies $verifier "$keys/other-cert.pgp" "$release/SHA256SUMS.asc" "$release/SHA256SUMS" ||
        fail "$verifier verifies SHA256SUMS.asc against another key's certificate"
    ! verifies $verifier "$keys/release-cert.pgp" "$release/SHA256SUMS.asc" "$work/changed-SHA256SUMS" ||
        fail "$verifier verifies SHA256SUMS.asc for sums with one byte changed"
done

release_with_sums "$work/again" "$@"
cmp -s "$release/SHA256SUMS.asc" "$work/again/SHA256SUMS.asc" || fail "the same sums signed twice differ"
