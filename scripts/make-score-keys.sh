#!/usr/bin/env bash
# Makes the two default key texts of the score-decoding window, once; the program only shows them.
#
# A fresh 1024-bit RSA key pair with public exponent 17, so that the public key's DER encoding as an
# X.509 SubjectPublicKeyInfo is 160 bytes (with 65537 it would be 162). Keys are drawn until the
# private key's PKCS #8 DER encoding is 634 bytes (its length varies with leading zero bytes).
# Each DER encoding is written as upper-case hexadecimal, that text is encoded in Base64, and the
# Base64 is broken into lines of 76 characters joined by a single carriage return, no line feed.
#
# Usage: scripts/make-score-keys.sh [output folder]   (default: resources/keys)
set -euo pipefail

out="${1:-$(dirname "$0")/../resources/keys}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

while :; do
  openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024 -pkeyopt rsa_keygen_pubexp:17 \
    -out "$work/key.pem" 2>/dev/null
  openssl pkcs8 -topk8 -nocrypt -in "$work/key.pem" -outform DER -out "$work/private.der"
  [ "$(stat -c %s "$work/private.der")" -eq 634 ] && break
done
openssl pkey -in "$work/key.pem" -pubout -outform DER -out "$work/public.der"
[ "$(stat -c %s "$work/public.der")" -eq 160 ] || { echo "public key is not 160 bytes" >&2; exit 1; }

# DER -> upper-case hex -> Base64 -> 76-character lines joined by CR.
key_text() {
  od -An -v -tx1 "$1" | tr -d ' \n' | tr 'a-f' 'A-F' | base64 -w 0 | fold -w 76 |
    sed -z 's/\n$//; s/\n/\r/g'
}

mkdir -p "$out"
key_text "$work/public.der" >"$out/score-public-key.txt"
key_text "$work/private.der" >"$out/score-private-key.txt"
wc -c "$out/score-public-key.txt" "$out/score-private-key.txt"
