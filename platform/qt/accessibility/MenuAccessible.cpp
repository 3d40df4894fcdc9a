// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/MenuAccessible.h"

#include "platform/qt/accessibility/Accessibility.h"
#include "platform/qt/accessibility/MenuItemAccessible.h"

namespace zelvano {

QAccessibleInterface* MenuAccessible::parent() const
{
    if (const QWidget* opener = menu()->parentWidget()) {
        if (QAccessibleInterface* window = QAccessible::queryAccessibleInterface(opener->window())) {
            return window;
        }
    }
    return WidgetAccessible::parent();
}

QAccessibleInterface* MenuAccessible::child(int index) const
{
    QAction* action = menu()->actions().value(index);
    if (action == nullptr) {
        return nullptr;
    }
    // The cache holds it by its action and deletes it with the action.
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
    if (item == nullptr) {
        item = new MenuItemAccessible(menu(), action);
        QAccessible::registerAccessibleInterface(item);
    }
    return item;
}

int MenuAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* action = child != nullptr ? qobject_cast<const QAction*>(child->object()) : nullptr;
    return action != nullptr ? static_cast<int>(menu()->actions().indexOf(action)) : -1;
}

QAccessibleInterface* MenuAccessible::focusChild() const
{
    QAction* active = menu()->activeAction();
    return active != nullptr ? child(static_cast<int>(menu()->actions().indexOf(active))) : nullptr;
}

QAccessibleInterface* MenuAccessible::childAt(int x, int y) const
{
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(FromScreenPixels(*menu(), QPoint(x, y))));
    return action != nullptr ? child(static_cast<int>(menu()->actions().indexOf(action))) : nullptr;
}

} // namespace zelvano
