#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <string_view>

#include "platform/controls/TObject.h"

namespace zelvano {

class EditPeer;

// A single-line, editable text field with a sunken border and its platform's own bound and keys. Entered by
// the keyboard it selects its whole text, entered by the mouse it takes the caret at the click. Made by the
// stored layout only.
class TEdit : public TObject {
public:
    // Returns the text in UTF-8 (on Windows a lone surrogate as three bytes, kept for a round trip). Does not
    // fail.
    [[nodiscard]] std::string Text() const;

    // Takes UTF-8 (an invalid sequence shows as U+FFFD) and makes it the text, with the caret at its start so
    // that a text wider than the field shows its start. Does not fail.
    void SetText(std::string_view text);

    // Called after each change of the text, by the user or by SetText. Empty: nothing.
    TNotifyEvent OnChange;

private:
    friend class EditPeer;
    explicit TEdit(EditPeer& peer)
        : peer_(peer)
    {
    }

    EditPeer& peer_;
};

} // namespace zelvano
