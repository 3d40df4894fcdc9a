#!/usr/bin/env bash
# The installed program as a user meets it, on the display that xvfb-run
# gives (or a private one where there is none): a value converted by keyboard
# and read back through the clipboard, or an invalid one answered by the error
# box; then the window closed.
# Usage: smoke.sh convert|error-box
source "$(dirname "$0")/../../tests/desktop/lib.sh"
case=$1
# The autopkgtest runs under xvfb-run; the package test, beside other tests
# that start X servers, has a server pick its own free number instead, which
# xvfb-run only guesses from the lock files and may lose to another.
[ -n "${DISPLAY:-}" ] || start_display

# clipboard_is TEXT: succeeds once the clipboard holds the text; the text last
# seen stays in $WORK/clipboard for the failure message.
clipboard_is()
{
    timeout 5 xclip -o -selection clipboard >"$WORK/clipboard" 2>/dev/null || true
    [ "$(cat "$WORK/clipboard")" = "$1" ]
}

# copy_and_expect WHAT TEXT: copies the focused field's text and waits until
# the clipboard shows it.
copy_and_expect()
{
    xdotool key ctrl+a ctrl+c
    wait_until 10 clipboard_is "$2" || fail "$1: got '$(cat "$WORK/clipboard")', expected '$2'"
}

start_wm
start_zelvano zelvano
# The decimal field has the focus with its text selected; typing replaces it.
# Three tabs reach the button, which Return presses.
case $case in
convert)
    xdotool type --delay 20 -- "-16"
    xdotool key Tab Tab Tab Return
    # On from the button: the decimal field, then the hexadecimal one.
    xdotool key Tab Tab
    copy_and_expect "hexadecimal field for -16" "FFFFFFF0"
    xdotool key Tab
    copy_and_expect "binary field for -16" "11111111111111111111111111110000"
    ;;
error-box)
    xdotool type --delay 20 -- "255 "
    xdotool key Tab Tab Tab Return
    box=$(find_window 10 "$APP_PID" '^zelvano$') || fail "no error box"
    wait_until 10 is_active "$box" || fail "the error box did not become active"
    # The message is a selectable label, reached from the box's button.
    xdotool key Tab
    copy_and_expect "error message" "'255 ' ist kein gültiger Integerwert."
    xdotool key Escape
    wait_until 10 is_active "$MAIN" || fail "the main window was not active again"
    ;;
*) fail "unknown case '$case' (convert, error-box)" ;;
esac

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
[ ! -s "$WORK/app.log" ] || fail "the program wrote: $(cat "$WORK/app.log")"
echo "passed"
