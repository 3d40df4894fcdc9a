#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Signs a Windows program in place with an Authenticode signature (SHA-256),
# with the certificate and key that the environment names:
#   ZELVANO_SIGN_CERT             the certificate, PEM, with any intermediate
#                                 certificates after it
#   ZELVANO_SIGN_KEY              its private key, PEM, encrypted or not
#   ZELVANO_SIGN_PASSPHRASE_FILE  the file holding the key's passphrase, if
#                                 it has one (never passed on a command line)
#   ZELVANO_SIGN_TIMESTAMP_URL    an RFC 3161 time stamp server, if any
#   SOURCE_DATE_EPOCH             the signing time; with it and without a
#                                 time stamp server the same file and key
#                                 give the same signature
# Usage: sign.sh FILE
set -euo pipefail

[ $# -eq 1 ] || {
    echo "usage: sign.sh FILE" >&2
    exit 2
}
file=$1
for variable in ZELVANO_SIGN_CERT ZELVANO_SIGN_KEY; do
    [ -r "${!variable:-}" ] || {
        echo "sign.sh: $variable names no readable file" >&2
        exit 1
    }
done
options=(-h sha256 -n Zelvano -certs "$ZELVANO_SIGN_CERT" -key "$ZELVANO_SIGN_KEY")
if [ -n "${ZELVANO_SIGN_PASSPHRASE_FILE:-}" ]; then
    options+=(-readpass "$ZELVANO_SIGN_PASSPHRASE_FILE")
fi
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    options+=(-time "$SOURCE_DATE_EPOCH")
fi
if [ -n "${ZELVANO_SIGN_TIMESTAMP_URL:-}" ]; then
    options+=(-ts "$ZELVANO_SIGN_TIMESTAMP_URL")
fi
# osslsigncode writes a new file; the signed one replaces the original only
# when it is whole.
rm -f "$file.signed"
osslsigncode sign "${options[@]}" -in "$file" -out "$file.signed" >"$file.sign.log" 2>&1 || {
    cat "$file.sign.log" >&2
    rm -f "$file.signed" "$file.sign.log"
    echo "sign.sh: could not sign $file" >&2
    exit 1
}
rm -f "$file.sign.log"
mv "$file.signed" "$file"
