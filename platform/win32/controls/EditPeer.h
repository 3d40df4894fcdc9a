#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <string_view>

#include "platform/controls/TEdit.h"
#include "platform/win32/controls/ControlPeer.h"

namespace zelvano {

// The single-line edit control with the client-edge border behind a TEdit, as Windows has it: its own
// 32,767-character bound, its paste (up to the first line break), its context menu (Shift+F10 too); Alt with
// a key does not type. Each change of its text calls the field's OnChange.
class EditPeer : public ControlPeer {
public:
    // Creates the field of layout, with its initial text, as a child of parent, with id as its control id,
    // placed at scale.
    explicit EditPeer(HWND parent, const ControlLayout& layout, int id, const ControlScale& scale);

    // Returns the field the window code holds.
    [[nodiscard]] TEdit& Control() { return control_; }

    // Returns the peer behind edit.
    [[nodiscard]] static EditPeer& Of(TEdit& edit) { return edit.peer_; }

    // As TEdit's Text and SetText.
    [[nodiscard]] std::string Text() const;
    void SetText(std::string_view text);

    // Calls OnChange for EN_CHANGE, which the control sends after each change of its text.
    void Notify(UINT code) override;

private:
    TEdit control_{*this};
};

} // namespace zelvano
