#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <string_view>

#include "platform/win32/controls/TControl.h"

namespace zelvano {

// A single-line edit control with the client-edge border, as Windows has it: its own 32,767-character limit,
// its paste (up to the first line break), its context menu (Shift+F10 too); Alt with a key does not type.
class TEdit : public TControl {
public:
    // Creates the field of layout, with its initial text, as a child of parent.
    explicit TEdit(HWND parent, const ControlLayout& layout, int id);

    // Returns the text in UTF-8; a lone surrogate as Utf16.h's ToUtf8 keeps it.
    [[nodiscard]] std::string Text() const;

    // Takes UTF-8 (an invalid sequence shows as U+FFFD) and sets it as the text, with the caret at its start,
    // so a text wider than the field shows its start.
    void SetText(std::string_view text);
};

} // namespace zelvano
