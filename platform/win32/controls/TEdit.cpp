// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/TEdit.h"

#include "platform/win32/controls/EditPeer.h"

namespace zelvano {

std::string TEdit::Text() const
{
    return peer_.Text();
}

void TEdit::SetText(std::string_view text)
{
    peer_.SetText(text);
}

} // namespace zelvano
