#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets of zelvano.exe through the platform's
# accessibility interface (MSAA, as Wine implements it): each field named by
# its label with its text as value, the button by its caption, before and
# after a conversion. Roles are printed, not checked: Wine 8 gives the button
# and the labels the role "client" where Windows says "push button" and
# "text".
# Usage: accessibility.sh PROGRAM PROBE
source "$(dirname "$0")/lib.sh"
PROBE=$2
start_wine
start_exe "$1"

# named ROLE-NAME-VALUE...: the probe's answers without the roles must be these.
named()
{
    local answers
    answers=$(probe accessible "$FORM_CLASS") || fail "the probe found no window"
    echo "$answers"
    expect "accessible names and values" "$(printf '%s\n' "$answers" | sed 's/ role "[^"]*"//')" "$(printf '%s\n' "$@")"
}
named 'accessible Static name "Dezimal" value none' \
    'accessible Edit name "Dezimal" value "16"' \
    'accessible Static name "Hexadezimal" value none' \
    'accessible Edit name "Hexadezimal" value "Edit2"' \
    'accessible Static name "Binär" value none' \
    'accessible Edit name "Binär" value "Edit3"' \
    'accessible Button name "dez - Zahl umwandeln" value none'

click_control "$BUTTON1"
wait_state 10 '^control Edit "00000000000000000000000000010000" '
named 'accessible Static name "Dezimal" value none' \
    'accessible Edit name "Dezimal" value "16"' \
    'accessible Static name "Hexadezimal" value none' \
    'accessible Edit name "Hexadezimal" value "00010"' \
    'accessible Static name "Binär" value none' \
    'accessible Edit name "Binär" value "00000000000000000000000000010000"' \
    'accessible Button name "dez - Zahl umwandeln" value none'

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
