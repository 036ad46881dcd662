#!/usr/bin/env bash
# Fails if any file at PATH... (a folder: every file below it) holds a secret
# of the throwaway keys in KEYS: the PKCS#12 passwords, the token's PINs, the
# OpenPGP passphrase. The keys' own folder, and the Wine sessions' prefixes,
# which only run what was built, are not searched.
# Usage: no-secrets.sh KEYS PATH...
set -euo pipefail
keys=$1
shift
secrets=(signer.password other-signer.password token.pin token.so-pin openpgp.passphrase)
patterns=$(cd "$keys" && cat "${secrets[@]}")
found=$(grep -rlaF -e "$patterns" --exclude-dir="$(basename "$keys")" --exclude-dir='session*' "$@" || true)
if [ -n "$found" ]; then
    echo "FAIL: these files hold a secret of the signing keys:"$'\n'"$found" >&2
    exit 1
fi
