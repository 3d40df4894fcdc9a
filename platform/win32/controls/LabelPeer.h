#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/TLabel.h"
#include "platform/win32/controls/ControlPeer.h"

namespace zelvano {

// The static caption behind a TLabel: it sizes itself to its text in the form's font, takes no focus, and
// "&" in it is a plain character.
class LabelPeer : public ControlPeer {
public:
    // Creates the caption of layout as a child of parent, with id as its control id, placed at scale.
    explicit LabelPeer(HWND parent, const ControlLayout& layout, int id, const ControlScale& scale);

    // Returns the label the window code holds.
    [[nodiscard]] TLabel& Control() { return control_; }

    // Returns the peer behind label.
    [[nodiscard]] static LabelPeer& Of(TLabel& label) { return label.peer_; }

    // Returns the scaled position with the size of the caption's text in the scale's font.
    [[nodiscard]] RECT Bounds(const ControlScale& scale) const override
    {
        return TextBounds(Layout(), scale);
    }

private:
    static RECT TextBounds(const ControlLayout& layout, const ControlScale& scale);

    TLabel control_{*this};
};

} // namespace zelvano
