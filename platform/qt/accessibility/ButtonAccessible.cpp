// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/ButtonAccessible.h"

#include "platform/qt/accessibility/Accessibility.h"

namespace zelvano {

QString ButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return WithoutMnemonicMarks(button()->text());
    }
    if (t == QAccessible::Accelerator) {
        return button()->shortcut().toString(QKeySequence::NativeText);
    }
    return WidgetAccessible::text(t);
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = WidgetAccessible::state();
    state.pressed = button()->isDown();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.defaultButton = button()->isDefault();
    return state;
}

QStringList ButtonAccessible::actionNames() const
{
    QStringList names = WidgetAccessible::actionNames();
    if (widget()->isEnabled()) {
        names.prepend(pressAction());
    }
    return names;
}

void ButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && widget()->isEnabled()) {
        button()->animateClick();
        return;
    }
    WidgetAccessible::doAction(actionName);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction() && !button()->shortcut().isEmpty()) {
        return {button()->shortcut().toString(QKeySequence::NativeText)};
    }
    return WidgetAccessible::keyBindingsForAction(actionName);
}

} // namespace zelvano
