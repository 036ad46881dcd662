#!/usr/bin/env bash
# How Windows judges the signed release, under Wine, once the build's
# throwaway authority is among the user's trusted roots: WinVerifyTrust finds
# the signed program, the installer and the uninstaller that the installer
# puts in place signed, and the Authenticode chain policy trusts their
# chains; it finds no signature on the unsigned program and a bad digest on
# the signed one with a byte changed; a program signed under another
# authority does not chain to a trusted root. The installed uninstaller
# also verifies with osslsigncode, breaks with a byte changed, and carries
# the signature the release publishes for it. The install is removed again.
# Wine 8 reports any SHA-256 signature as trusted by WinVerifyTrust, whatever
# its root: only the chain policy tells the roots apart there.
# Usage: trust.sh SESSION KEYS AUTHENTICODE-TRUST.EXE PROGRAM SIGNED-PROGRAM INSTALLER SIGNATURES
#   PROGRAM is the program as linked, unsigned.
set -euo pipefail
windows_tests=$(cd "$(dirname "$0")" && pwd)
keys=$2 trust_program=$3 program=$4 signed_program=$5 installer=$6 signatures=$7
# shellcheck source=SCRIPTDIR/../lib/e2e.sh
source "$windows_tests/../lib/e2e.sh" unset
# shellcheck source=SCRIPTDIR/lib.sh
source "$windows_tests/lib.sh" "$1"
# shellcheck source=SCRIPTDIR/../signing/lib.sh
source "$windows_tests/../signing/lib.sh"

# The path of FILE as a Windows program opens it.
windows_path() { echo "Z:${1//\//\\}"; }

# Prints Windows' verdict on FILE, as authenticode-trust gives it. More
# arguments go to authenticode-trust.
verdict_on() { wine_run "$trust_program" "$(windows_path "$1")" "${@:2}" | tr -d '\r'; }

# Fails unless Windows' verdict on FILE, named WHAT, is EXPECTED.
expect_verdict() {
    local verdict
    verdict=$(verdict_on "$1")
    [ "$verdict" = "$3" ] || fail "Windows judges $2 '$verdict', not '$3'"
}

openssl x509 -in "$keys/ca.pem" -outform DER -out "$work/ca.der"
verdict_on "$program" "$(windows_path "$work/ca.der")" >/dev/null ||
    fail "the throwaway authority could not be made a trusted root"
other_signed=$work/other-signed.exe
osslsigncode sign -pkcs12 "$keys/other-signer.p12" -readpass "$keys/other-signer.password" -h sha256 \
    -in "$program" -out "$other_signed" >/dev/null
changed=$work/changed.exe
cp "$signed_program" "$changed"
change_one_byte "$changed"

expect_verdict "$program" "the unsigned program" "trust=no-signature chain=none"
expect_verdict "$signed_program" "the signed program" "trust=signed chain=trusted"
expect_verdict "$changed" "the signed program with one byte changed" "trust=bad-digest chain=none"
expect_verdict "$installer" "the installer" "trust=signed chain=trusted"
verdict=$(verdict_on "$other_signed")
[[ $verdict == *" chain=untrusted-root" ]] ||
    fail "Windows judges the program signed under another authority '$verdict', not an untrusted root"

installed=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Murmurine
wine_run "$installer" /S || fail "the signed installer failed"
[ -f "$installed/uninstall.exe" ] || fail "the signed installer put no uninstaller in $installed"
cp "$installed/uninstall.exe" "$work/uninstall.exe"
expect_verdict "$work/uninstall.exe" "the installed uninstaller" "trust=signed chain=trusted"
uninstall_from "$installed"
expect_signed "$work/uninstall.exe" "the installed uninstaller"
expect_digest_breaks "$work/uninstall.exe" "the installed uninstaller"
expect_detached "$work/uninstall.exe" "$signatures/uninstall.exe.sig" "the installed uninstaller"
