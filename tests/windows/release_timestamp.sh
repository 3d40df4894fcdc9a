#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# windows/sign.sh with a time stamp server, as a real release signs: a
# signature with ZELVANO_SIGN_TIMESTAMP_URL carries an RFC 3161 time stamp
# of that server (one of the test's own, answered by openssl ts on
# 127.0.0.1) and verifies with it; where the server does not answer, signing
# fails and the program stays as it was.
# Usage: release_timestamp.sh SIGN.SH PROGRAM
set -euo pipefail
sign=$(realpath "$1")
program=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/zelvano-timestamp-test.XXXXXX")
server_pid=
cleanup()
{
    [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

cd "$work"
# certificate CN USAGE...: a self-signed certificate CN.pem with its key.
certificate()
{
    openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 2 -subj "/CN=$1" -keyout "$1.key" -out "$1.pem" \
        -addext "keyUsage=critical,$2" -addext "extendedKeyUsage=critical,$3" >>openssl.log 2>&1 ||
        fail "openssl: $(cat openssl.log)"
}
certificate signer digitalSignature codeSigning
certificate tsa digitalSignature,nonRepudiation timeStamping
cat >tsa.cnf <<EOF
[tsa]
default_tsa = test
[test]
serial = $work/serial
crypto_device = builtin
signer_cert = $work/tsa.pem
signer_key = $work/tsa.key
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ess_cert_id_alg = sha256
EOF
echo 01 >serial

# The server: each POST of a time stamp query is answered by openssl ts.
python3 - "$work" >server.log 2>&1 <<'PYTHON' &
import http.server, pathlib, subprocess, sys
work = pathlib.Path(sys.argv[1])
class Tsa(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        (work / "query").write_bytes(self.rfile.read(int(self.headers["Content-Length"])))
        subprocess.run(["openssl", "ts", "-reply", "-config", str(work / "tsa.cnf"), "-queryfile",
                        str(work / "query"), "-out", str(work / "reply")], check=True)
        reply = (work / "reply").read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)
server = http.server.HTTPServer(("127.0.0.1", 0), Tsa)
(work / "port.tmp").write_text(str(server.server_port))
(work / "port.tmp").rename(work / "port")
server.serve_forever()
PYTHON
server_pid=$!
for _ in $(seq 200); do
    [ -s port ] && break
    kill -0 "$server_pid" 2>/dev/null || fail "the time stamp server did not start: $(cat server.log)"
    sleep 0.05
done
[ -s port ] || fail "the time stamp server did not start: $(cat server.log)"

cp "$program" stamped.exe
ZELVANO_SIGN_CERT=signer.pem ZELVANO_SIGN_KEY=signer.key SOURCE_DATE_EPOCH=1799000000 \
    ZELVANO_SIGN_TIMESTAMP_URL="http://127.0.0.1:$(cat port)" "$sign" stamped.exe >sign.log 2>&1 ||
    fail "sign.sh with a time stamp server: $(cat sign.log) $(cat server.log)"
osslsigncode verify -CAfile signer.pem -TSA-CAfile tsa.pem -in stamped.exe >verify.log 2>&1 ||
    fail "the stamped signature: $(cat verify.log)"
grep -q "Signature verification: ok" verify.log || fail "the stamped signature: $(cat verify.log)"
grep -q "Timestamp Server Signature verification: ok" verify.log || fail "no valid time stamp: $(cat verify.log)"
[ -s query ] || fail "the server got no query"

# The server gone: signing fails, the program is untouched.
kill "$server_pid"
wait "$server_pid" 2>/dev/null || true
server_pid=
cp "$program" unstamped.exe
if ZELVANO_SIGN_CERT=signer.pem ZELVANO_SIGN_KEY=signer.key \
    ZELVANO_SIGN_TIMESTAMP_URL="http://127.0.0.1:$(cat port)" "$sign" unstamped.exe >sign.log 2>&1; then
    fail "signed without its time stamp"
fi
cmp unstamped.exe "$program" || fail "a failed signing changed the program"
echo "passed"
