// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/EditPeer.h"

#include <algorithm>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/common/ExceptionBoundary.h"
#include "platform/qt/accessibility/Accessibility.h"
#include "platform/qt/controls/ClipboardText.h"
#include "platform/qt/controls/EditAccessible.h"
#include "platform/qt/errorbox/ErrorBox.h"
#include "platform/qt/text/LineBreak.h"

namespace zelvano {

EditPeer::EditPeer(QWidget* parent)
    : QLineEdit(parent)
{
    // Before the field's first accessibility event, or Qt keeps its own interface (6.4), which gives screen
    // readers the text one character short.
    GiveInterface(staticMetaObject.className(), [](QObject* field) -> QAccessibleInterface* {
        return new EditAccessible(static_cast<QLineEdit*>(field));
    });
    // A caret or selection that the program sets before the selection on entry is made stands.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { selectPending_ = false; });
    connect(this, &QLineEdit::selectionChanged, this, [this] { selectPending_ = false; });
    // Qt reports every change of the text, typed, pasted or set, but never the same text set again.
    connect(this, &QLineEdit::textChanged, this, [this] { CallHandler(control_.OnChange, control_); });
}

void EditPeer::SetText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
    emit TextSet();
}

void EditPeer::focusInEvent(QFocusEvent* event)
{
    // Qt selects only for Tab and shortcuts; the window's first activation must select too.
    const Qt::FocusReason reason = event->reason();
    const bool select = reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && !leftWithWindow_;
    leftWithWindow_ = false;
    if (!select) {
        QLineEdit::focusInEvent(event);
        // Qt (6.4) tells assistive tools nothing as a closing menu gives the focus back, and a screen reader
        // would stay on the menu's vanished item.
        if (reason == Qt::PopupFocusReason) {
            QAccessibleEvent back(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&back);
        }
        return;
    }
    // Qt (6.4) selects before it reports the focus, and Orca (43) reads the field twice, for the selection
    // and for the focus. Made once the focus is reported, and before any key, the selection is read with it.
    QFocusEvent unselected(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselected);
    selectPending_ = true;
    QMetaObject::invokeMethod(this, &EditPeer::SelectOnEntry, Qt::QueuedConnection);
}

void EditPeer::SelectOnEntry()
{
    if (selectPending_ && hasFocus()) {
        selectAll();
    }
    selectPending_ = false;
}

bool EditPeer::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::InputMethod) {
        SelectOnEntry();
    }
    return QLineEdit::event(event);
}

void EditPeer::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    leftWithWindow_ = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    // Qt (6.4) reports the selection it drops here while the field is still the screen reader's focus, so
    // Orca (43) says "Text unselected." on every Tab; the line control's signals carry that report. It is
    // Qt's private QWidgetLineControl, found by its class name, as no public API reaches its signals.
    QObject* control = nullptr;
    for (QObject* child : children()) {
        control = child->inherits("QWidgetLineControl") ? child : control;
    }
    const QSignalBlocker quiet(control);
    QLineEdit::focusOutEvent(event);
    update();
}

// Qt's line edit takes a pasted text whole, its line breaks shown as blanks, and its paste fetches the text
// again, costing a slow owner's wait twice and taking the late answer to the first request as the text. Each
// way in below fetches once and takes the text up to its first break.

namespace {

// Returns the text up to its first line break, or all of it.
QString FirstLine(const QString& text)
{
    return text.left(
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return EndsPastedLine(c.unicode()); }) -
        text.cbegin());
}

} // namespace

void EditPeer::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Paste && !isReadOnly()) {
        // Ctrl+Shift+Insert is the X11 key for the primary selection.
        const bool primary =
            event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        Paste(primary ? QClipboard::Selection : QClipboard::Clipboard);
        return;
    }
    // Alt with a key that types is a shortcut to something else, never text. AltGr comes without Alt (xcb) or
    // with Ctrl too (Windows), and types.
    const Qt::KeyboardModifiers alt = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (alt == Qt::AltModifier && !event->text().isEmpty() && event->text().front().isPrint()) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // Where the Menu key opens it: at the caret.
        const QPoint at = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
        QCoreApplication::sendEvent(this, &menu);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditPeer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // As Qt does: the selection goes in at the click, replacing nothing.
        deselect();
        Paste(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditPeer::contextMenuEvent(QContextMenuEvent* event)
{
    // Qt's menu with Qt's texts; Qt's own fetches the whole clipboard to enable Paste, this one asks.
    auto* menu = new QMenu(this);
    const auto add = [this, menu](const char* text, QKeySequence::StandardKey key, bool enabled, auto slot) {
        // The shortcut as the item's own, not after a tab in its text: a screen reader reads it as such.
        QAction* item = menu->addAction(QLineEdit::tr(text), this, slot);
        item->setShortcut(key);
        item->setShortcutContext(Qt::WidgetShortcut);
        item->setEnabled(enabled);
    };
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText() && echoMode() == QLineEdit::Normal;
    if (editable) {
        add("&Undo", QKeySequence::Undo, isUndoAvailable(), &QLineEdit::undo);
        add("&Redo", QKeySequence::Redo, isRedoAvailable(), &QLineEdit::redo);
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, selected, &QLineEdit::cut);
    }
    add("&Copy", QKeySequence::Copy, selected, &QLineEdit::copy);
    if (editable) {
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
        add("&Paste", QKeySequence::Paste, offered != nullptr && offered->hasText(),
            [this] { Paste(QClipboard::Clipboard); });
        add("Delete", QKeySequence::UnknownKey, hasSelectedText(), &QLineEdit::del);
    }
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !text().isEmpty() && selectedText() != text(),
        &QLineEdit::selectAll);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    // Opened by a key, the menu starts on its first item, as the desktop's menus do; Qt (6.4) starts on none,
    // so a screen reader hears nothing until an arrow key.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QList<QAction*> items = menu->actions();
        const auto first = std::find_if(items.cbegin(), items.cend(), [](const QAction* item) {
            return item->isEnabled() && !item->isSeparator();
        });
        if (first != items.cend()) {
            menu->setActiveAction(*first);
        }
    }
}

void EditPeer::dropEvent(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    const QString line = FirstLine(text);
    // A move inside the field takes out what it puts in.
    const bool moved = event->source() == this && event->dropAction() == Qt::MoveAction;
    QMimeData taken;
    const qsizetype replaced = moved ? line.size() : 0;
    if (!text.isEmpty() && Fits(line.size(), replaced)) {
        taken.setText(line);
    } else if (!text.isEmpty()) {
        RefuseTooLong(line.size(), replaced);
    }
    // Handed on as Qt hands a drop to a widget; without a text Qt refuses it and ends the drag's marks.
    QDropEvent drop(event->position(), event->possibleActions(), &taken, event->buttons(),
                    event->modifiers());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void EditPeer::Paste(QClipboard::Mode mode)
{
    // Where nothing came (the owner timed out or went away), nothing changes.
    const QString text = ClipboardText(mode);
    const QString line = FirstLine(text);
    if (text.isEmpty() || (line.isEmpty() && !hasSelectedText())) {
        return;
    }
    if (!Fits(line.size(), selectedText().size())) {
        RefuseTooLong(line.size(), selectedText().size());
        return;
    }
    // Qt's paste makes an undo step of its own; insert() alone would join the typing before and after it.
    EndUndoStep();
    insert(line);
    EndUndoStep();
}

bool EditPeer::Fits(qsizetype length, qsizetype replaced) const
{
    return text().size() - replaced + length <= maxLength();
}

void EditPeer::RefuseTooLong(qsizetype length, qsizetype replaced)
{
    const qsizetype result = text().size() - replaced + length;
    const QLocale german(QLocale::German);
    QString message = QStringLiteral("Der Text wird nicht eingefügt: Er ist %1 Zeichen lang, ")
                          .arg(german.toString(length));
    if (result != length) {
        message += QStringLiteral("mit dem Text im Feld wären es %1, ").arg(german.toString(result));
    }
    message += QStringLiteral("das Feld fasst höchstens %1 Zeichen.").arg(german.toString(maxLength()));
    // Shown once the paste or drop has ended, so a dragging program does not wait for the box. Orca (43)
    // takes a control that gets the focus after Ctrl+V for the paste's result and says "Pasted contents from
    // clipboard."; the box itself, a window, is not taken so.
    QMetaObject::invokeMethod(
        this, [message] { ShowErrorBox(QCoreApplication::applicationName(), message, ErrorBoxFocus::OnBox); },
        Qt::QueuedConnection);
}

void EditPeer::EndUndoStep()
{
    // Replacing a selection starts a step anyway; else moving the caret away and back is the one public way.
    if (hasSelectedText() || text().isEmpty()) {
        return;
    }
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

} // namespace zelvano
