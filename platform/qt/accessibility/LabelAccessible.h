#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>

#include "platform/qt/accessibility/WidgetAccessible.h"

namespace zelvano {

// A label's accessible interface, as Qt's (6.4) for it: its text as its name (a picture's label has none),
// the field it names as the one it labels; its box in the screen's pixels.
class LabelAccessible : public WidgetAccessible {
public:
    // Takes the label the interface speaks for; Qt deletes the interface with it.
    explicit LabelAccessible(QLabel* label);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    [[nodiscard]] QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

} // namespace zelvano
