#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QMenu>

#include "platform/qt/accessibility/WidgetAccessible.h"

namespace zelvano {

// A popup menu's accessible interface: its items as its children, as Qt's (6.4), but inside the window of the
// widget it was opened for, where Qt puts it under the application. A screen reader finds the window's title
// from an item only through its parents, and takes a menu under the application for a window of its own, left
// and entered again as the menu opens. Its box and its items' are in the screen's pixels.
class MenuAccessible : public WidgetAccessible {
public:
    // Takes the menu the interface speaks for; Qt deletes the interface with it.
    explicit MenuAccessible(QMenu* menu)
        : WidgetAccessible(menu, QAccessible::PopupMenu)
    {
    }

    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    // The interface of the item at index, made once for the menu's action; nullptr past the last.
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;

private:
    [[nodiscard]] QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

} // namespace zelvano
