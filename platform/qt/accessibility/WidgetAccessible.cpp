// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/WidgetAccessible.h"

#include "platform/qt/accessibility/Accessibility.h"

namespace zelvano {

QRect WidgetAccessible::rect() const
{
    const QRect logical = QAccessibleWidget::rect();
    return logical.isEmpty() ? logical : ScreenPixels(*widget(), QRectF(logical));
}

} // namespace zelvano
