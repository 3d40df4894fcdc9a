#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets of the layer's form through the platform's
# accessibility interface (MSAA, as Wine implements it): each field named by
# the label before it with its text as value, the button by its caption,
# before and after a click changes a field's text. Roles are printed, not
# checked: Wine 8 gives the button and the labels the role "client" where
# Windows says "push button" and "text".
# Usage: accessibility.sh PROGRAM PROBE (PROGRAM: control_form)
source "$(dirname "$0")/form.sh"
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
named 'accessible Static name "Eingabe" value none' \
    'accessible Edit name "Eingabe" value "eins"' \
    'accessible Static name "Klicks" value none' \
    'accessible Edit name "Klicks" value "0"' \
    'accessible Static name "Übrig" value none' \
    'accessible Edit name "Übrig" value "drei"' \
    'accessible Button name "Zählen" value none'

click_control "$BUTTON1"
wait_until 10 field_is "$EDIT2" 1 || fail "the click was not counted: $STATE"
named 'accessible Static name "Eingabe" value none' \
    'accessible Edit name "Eingabe" value "eins"' \
    'accessible Static name "Klicks" value none' \
    'accessible Edit name "Klicks" value "1"' \
    'accessible Static name "Übrig" value none' \
    'accessible Edit name "Übrig" value "drei"' \
    'accessible Button name "Zählen" value none'

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
