// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/TEdit.h"

#include <QString>

#include "platform/qt/controls/EditPeer.h"

namespace zelvano {

std::string TEdit::Text() const
{
    return peer_.text().toStdString();
}

void TEdit::SetText(std::string_view text)
{
    peer_.SetText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace zelvano
