#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPushButton>

#include "platform/qt/accessibility/WidgetAccessible.h"

namespace zelvano {

// A push button's accessible interface, as Qt's (6.4) for it: its text as its name, pressed and default as
// states, Press as its action beside the widget's own; its box in the screen's pixels.
class ButtonAccessible : public WidgetAccessible {
public:
    // Takes the button the interface speaks for; Qt deletes the interface with it.
    explicit ButtonAccessible(QPushButton* button)
        : WidgetAccessible(button, QAccessible::Button)
    {
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    [[nodiscard]] QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

} // namespace zelvano
