// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/MenuItemAccessible.h"

#include "platform/qt/accessibility/Accessibility.h"

namespace zelvano {

QWindow* MenuItemAccessible::window() const
{
    return isValid() ? menu_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(menu_);
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid()) {
        return {};
    }
    switch (t) {
    case QAccessible::Name:
        return action_->isSeparator() ? QString() : WithoutMnemonicMarks(action_->text());
    case QAccessible::Accelerator:
        return action_->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

QRect MenuItemAccessible::rect() const
{
    if (!isValid() || !menu_->isVisible()) {
        return {};
    }
    const QRect logical = menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    return ScreenPixels(*menu_, QRectF(logical));
}

QAccessible::Role MenuItemAccessible::role() const
{
    return isValid() && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    state.focused = menu_->activeAction() == action_;
    state.disabled = action_->isSeparator() || !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType t)
{
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    if (!isValid() || action_->isSeparator() || !action_->isEnabled()) {
        return {};
    }
    return {pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && !actionNames().isEmpty()) {
        // As a click on the item: the menu closes, then the action runs.
        QPointer<QAction> action = action_;
        menu_->hide();
        if (action != nullptr) {
            action->trigger();
        }
    }
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != pressAction() || !isValid() || action_->shortcut().isEmpty()) {
        return {};
    }
    return {action_->shortcut().toString(QKeySequence::NativeText)};
}

} // namespace zelvano
