// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/LabelPeer.h"

#include <QEvent>

namespace zelvano {

LabelPeer::LabelPeer(QWidget* parent)
    : QLabel(parent)
{
    // Qt would pick the button-text colour on the form's button-face ground.
    setForegroundRole(QPalette::WindowText);
}

bool LabelPeer::event(QEvent* event)
{
    const bool result = QLabel::event(event);
    // The stored width is the design font's; the real font may be wider, and the caption must not be cut.
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange) {
        adjustSize();
    }
    return result;
}

} // namespace zelvano
