// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/UpdateFilter.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/qt/accessibility/FocusReport.h"
#include "platform/qt/accessibility/PeerBus.h"

namespace zelvano {

namespace {

// A window never shown has no window of its own yet, so no assistive tool can have reached it; it is read
// afresh when it appears. Building the error box would send a dozen reports for Orca to work through first.
bool NeverShown(const QWidget& widget)
{
    return !widget.window()->testAttribute(Qt::WA_WState_Created);
}

// A control shown while its window is still appearing, as every control of the error box is when it opens:
// the window is read with its controls once it is there.
bool ShownWithWindow(const QAccessibleEvent& event, const QWidget& widget)
{
    if (event.type() != QAccessible::ObjectShow || widget.isWindow()) {
        return false;
    }
    const QWindow* window = widget.window()->windowHandle();
    return window == nullptr || !window->isVisible();
}

// Qt 6.4's widget window reports a change of its active state on losing the focus, before the application
// moves its active window, so the bridge announces the window left as activated; its deactivation follows.
bool StaleActivation(const QAccessibleEvent& event, const QWidget& widget)
{
    if (event.type() != QAccessible::StateChanged ||
        !static_cast<const QAccessibleStateChangeEvent&>(event).changedStates().active) {
        return false;
    }
    // A popup of its own, such as the context menu, takes the focus and leaves the window active.
    const QWindow* focus = QGuiApplication::focusWindow();
    return widget.isWindow() && QApplication::activeWindow() == &widget && widget.windowHandle() != focus &&
           (focus == nullptr || focus->type() != Qt::Popup);
}

void Filter(QAccessibleEvent* event)
{
    if (!FilterUpdate(*event)) {
        return;
    }
    // Qt hands an event to its bridge only while no handler is installed. Its table bookkeeping runs before
    // any handler and so twice; the program has no table.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Filter);
}

} // namespace

void InstallUpdateFilter()
{
    QAccessible::installUpdateHandler(Filter);
    // Most of what is left of a screen reader's time is its calls' way to the program.
    PeerBus::Offer();
}

bool FilterUpdate(QAccessibleEvent& event)
{
    const auto* widget = qobject_cast<const QWidget*>(event.object());
    if (widget != nullptr &&
        (NeverShown(*widget) || ShownWithWindow(event, *widget) || StaleActivation(event, *widget))) {
        return false;
    }
    if (event.type() == QAccessible::Focus) {
        QAccessibleInterface* focus = event.accessibleInterface();
        if (focus != nullptr && FocusReport::Send(*focus)) {
            return false;
        }
    }
    return true;
}

} // namespace zelvano
