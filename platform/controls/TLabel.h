#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/TObject.h"

namespace zelvano {

class LabelPeer;

// A caption of its stored layout that sizes itself to its text in the form's font and takes no focus; it
// names the field it heads to screen readers. Made by the stored layout only.
class TLabel : public TObject {
private:
    friend class LabelPeer;
    explicit TLabel(LabelPeer& peer)
        : peer_(peer)
    {
    }

    LabelPeer& peer_;
};

} // namespace zelvano
