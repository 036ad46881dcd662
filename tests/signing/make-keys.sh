#!/usr/bin/env bash
# Makes throwaway keys for signing a release in a test, into DIR:
# - ca.pem, a root certificate authority, and signer.pem, an RSA
#   code-signing certificate it issued; chain.pem holds both;
# - signer.p12, the signer's key and certificate in PKCS#12, with its
#   password in signer.password;
# - a PKCS#11 token in softhsm/ (softhsm2.conf names it) holding the same
#   key, reached by the URI in token.uri and the PIN in token.pin;
# - other-ca.pem and other-signer.p12 (with other-signer.password): a second
#   authority and a signer of its own, for signatures from another key;
# - gnupg/, an OpenPGP release key in its own GNUPGHOME, locked by the
#   passphrase in openpgp.passphrase, and its certificate, release-cert.pgp;
#   other-gnupg/ and other-cert.pgp, another key.
# - pkcs12.env and pkcs11.env, which export the MURMURINE_SIGN_ variables
#   that give the build the signer's key either way, and the OpenPGP key.
# Every certificate is valid from 2000 to 2099, and the OpenPGP keys date
# from 2000: a build signs at its commit's time, which may be long past.
# Usage: make-keys.sh DIR
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)
cd "$dir"
umask 077

# Prints a fresh random secret, as a release maker keeps in a file.
secret() { openssl rand -hex 16; }

# Issues, with the authority whose files begin with ISSUER (or itself when
# ISSUER is "self"), a certificate NAME.pem for the key NAME.key, with the
# subject's common name CN and the extensions of section EXTENSIONS below.
issue() {
    local name=$1 issuer=$2 cn=$3 extensions=$4 signing
    mkdir -p "ca-db/$name"
    : >"ca-db/$name/index"
    cat >"ca-db/$name/openssl.cnf" <<EOF
[ca]
default_ca = throwaway
[throwaway]
database = $dir/ca-db/$name/index
new_certs_dir = $dir/ca-db/$name
serial = $dir/ca-db/$name/serial
default_md = sha256
policy = anything
unique_subject = no
[anything]
commonName = supplied
[authority]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[code_signing]
basicConstraints = critical, CA:false
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
EOF
    openssl rand -hex 8 >"ca-db/$name/serial"
    openssl req -new -key "$name.key" -subj "/CN=$cn" -out "ca-db/$name/request.pem"
    if [ "$issuer" = self ]; then
        signing=(-selfsign -keyfile "$name.key")
    else
        signing=(-cert "$issuer.pem" -keyfile "$issuer.key")
    fi
    openssl ca -batch -notext -config "ca-db/$name/openssl.cnf" -extensions "$extensions" \
        -startdate 20000101000000Z -enddate 20991231235959Z "${signing[@]}" \
        -in "ca-db/$name/request.pem" -out "$name.pem" 2>/dev/null
}

# Makes the RSA key NAME.key, PKCS#8 and unencrypted.
rsa_key() { openssl genpkey -quiet -algorithm RSA -pkeyopt rsa_keygen_bits:3072 -out "$1.key"; }

# Makes an authority NAME and a code-signer SIGNER it issued, with SIGNER.p12
# locked by the password in SIGNER.password.
authority_and_signer() {
    local name=$1 signer=$2
    rsa_key "$name"
    issue "$name" self "Murmurine throwaway $name" authority
    rsa_key "$signer"
    issue "$signer" "$name" "Murmurine throwaway $signer" code_signing
    secret >"$signer.password"
    openssl pkcs12 -export -inkey "$signer.key" -in "$signer.pem" -certfile "$name.pem" \
        -passout "file:$signer.password" -out "$signer.p12"
}

authority_and_signer ca signer
authority_and_signer other-ca other-signer
cat signer.pem ca.pem >chain.pem

# The token: softhsm2 keeps its tokens in the folder its configuration names.
mkdir -p softhsm/tokens
printf 'directories.tokendir = %s\nobjectstore.backend = file\nlog.level = ERROR\n' \
    "$dir/softhsm/tokens" >softhsm/softhsm2.conf
export SOFTHSM2_CONF=$dir/softhsm/softhsm2.conf
secret >token.pin
secret >token.so-pin
# softhsm2-util takes PINs only as arguments: these throwaway ones are seen
# by ps for the moment it runs, which a real token's never are.
softhsm2-util --init-token --free --label murmurine-test --pin "$(cat token.pin)" \
    --so-pin "$(cat token.so-pin)" >/dev/null
softhsm2-util --import signer.key --token murmurine-test --label code-signing --id 01 \
    --pin "$(cat token.pin)" >/dev/null
echo 'pkcs11:token=murmurine-test;object=code-signing;type=private' >token.uri

# OpenPGP keys, made in the past so that a signature at a commit's time is
# later than the key.
secret >openpgp.passphrase
openpgp_key() {
    local home=$1 name=$2 cert=$3
    mkdir -p "$home"
    gpg --homedir "$home" --batch --quiet --faked-system-time 20000101T000000 \
        --pinentry-mode loopback --passphrase-file openpgp.passphrase \
        --quick-generate-key "$name" ed25519 sign never 2>/dev/null
    gpg --homedir "$home" --batch --quiet --export >"$cert"
    gpgconf --homedir "$home" --kill gpg-agent
}
openpgp_key gnupg "Murmurine throwaway release key <release@murmurine.invalid>" release-cert.pgp
openpgp_key other-gnupg "Murmurine throwaway other key <other@murmurine.invalid>" other-cert.pgp

openpgp_env="export MURMURINE_OPENPGP_HOME=$dir/gnupg
export MURMURINE_OPENPGP_PASSPHRASE_FILE=$dir/openpgp.passphrase"
cat >pkcs12.env <<EOF
export MURMURINE_SIGN_PKCS12=$dir/signer.p12
export MURMURINE_SIGN_PASSWORD_FILE=$dir/signer.password
$openpgp_env
EOF
cat >pkcs11.env <<EOF
export MURMURINE_SIGN_PKCS11_URI='$(cat token.uri)'
export MURMURINE_SIGN_PIN_FILE=$dir/token.pin
export MURMURINE_SIGN_CERTS=$dir/chain.pem
export SOFTHSM2_CONF=$SOFTHSM2_CONF
$openpgp_env
EOF
