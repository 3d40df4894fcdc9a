# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests of the layer's controls under Wine: tests/windows/lib.sh
# and the test form (ControlForm.cpp) as it is laid out at 96 dpi.
# shellcheck shell=bash

# shellcheck source=tests/windows/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../../tests/windows/lib.sh"

# The form's caption, and the error box's: the title from control_form.exe.
CAPTION=Steuerelemente BOX_TITLE=control_form
# As designed (left top width height): the window, frame included, on the
# screen; each field and the button in the client area; and how far the
# controls reach, Edit3's right edge and Button1's bottom. The labels are
# their captions' size.
# shellcheck disable=SC2034
{
    FORM_RECT=(369 269 601 230)
    EDIT1_RECT=(16 56 121 21)
    EDIT2_RECT=(144 56 142 21)
    EDIT3_RECT=(293 56 217 21)
    BUTTON1_RECT=(20 105 141 25)
    EXTENT=(510 130)
    # Edit1's text, whole selected when the form opens with the focus in it.
    EDIT1_TEXT=eins
}

# entered_first: the pattern of Edit1's line as the form opens, focused with
# its text selected.
entered_first()
{
    echo "^control Edit \"$EDIT1_TEXT\" .* focus selection 0 ${#EDIT1_TEXT} "
}

# offset: how far the controls are scrolled, "X Y": Edit1's scaled design
# place less its place now.
offset()
{
    local x y
    read -r x y _ <<<"$(bounds "$EDIT1")"
    echo "$(($(scale "${EDIT1_RECT[0]}") - x)) $(($(scale "${EDIT1_RECT[1]}") - y))"
}

# expect_offset WHAT X Y: waits until the controls are scrolled by X Y.
expect_offset()
{
    wait_until 10 offset_is "$2" "$3" || fail "$1: scrolled by '$(offset)', expected '$2 $3'"
}
offset_is()
{
    main_state && [ "$(offset)" = "$1 $2" ]
}

# expect_layout WHAT: the fields and the button at their scaled places.
expect_layout()
{
    expect "$1: Edit1" "$(bounds "$EDIT1")" "$(scaled "${EDIT1_RECT[@]}")"
    expect "$1: Edit2" "$(bounds "$EDIT2")" "$(scaled "${EDIT2_RECT[@]}")"
    expect "$1: Edit3" "$(bounds "$EDIT3")" "$(scaled "${EDIT3_RECT[@]}")"
    expect "$1: Button1" "$(bounds "$BUTTON1")" "$(scaled "${BUTTON1_RECT[@]}")"
}
