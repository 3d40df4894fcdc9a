#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <utility>

#include <QAccessibleWidget>

#include "platform/qt/errorbox/MessageText.h"

namespace zelvano {

// The accessible interface of the error box's message view: its text is the view's ReadText(), the message as
// a copy gives it, without the isolation marks the view shows around the quote, and every offset, caret and
// selection counts in that text. Read-only, with no children.
class MessageTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Takes the view the interface speaks for; Qt deletes the interface with it.
    explicit MessageTextAccessible(MessageText* view)
        : QAccessibleWidget(view, QAccessible::EditableText)
    {
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QAccessible::State state() const override;
    // The view's box in the screen's pixels, as its characters' boxes.
    [[nodiscard]] QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override { return int(view()->ReadText().size()); }
    // In the screen's pixels; the end of the text an empty box after its last character, and an empty
    // rectangle past it.
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    // Lines are the lines on the screen, without the blanks they end with; other boundaries as Qt's.
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const override;
    // One run without attributes over all of the text, as for the fields.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    [[nodiscard]] MessageText* view() const { return static_cast<MessageText*>(widget()); }
    // Returns the screen line of the view's position as the offsets of its start and of the next line's.
    [[nodiscard]] std::pair<int, int> LineAt(int position) const;
    // Returns the line from start to next without its trailing blanks, and sets the offsets to it.
    [[nodiscard]] QString Line(std::pair<int, int> line, int* startOffset, int* endOffset) const;
};

} // namespace zelvano
