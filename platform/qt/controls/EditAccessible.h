#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include <QAccessibleWidget>
#include <QLineEdit>

namespace zelvano {

// The accessible interface of a single-line field that shows its text (no password mode), over QLineEdit's
// public API. It differs from Qt's own (6.4) in two answers: the text attributes at any offset are one run
// over the whole text, in the field's language, where Qt answers an empty run, from which screen readers
// build a line one character short; and each character's box is where its glyph is drawn, in the screen's
// pixels.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    // Takes the field the interface speaks for; Qt deletes the interface with it.
    explicit EditAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    // The field's box in the screen's pixels, as its characters' boxes.
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int /*selectionIndex*/) override { field()->deselect(); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    [[nodiscard]] QString text(int startOffset, int endOffset) const override
    {
        return field()->text().mid(startOffset, std::max(endOffset - startOffset, 0));
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(field()->text().size()); }
    // In the screen's pixels, as AT-SPI counts them: each character's box covers its glyph, the end of the
    // text an empty box at the caret after it; an empty rectangle past the end.
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    [[nodiscard]] QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
};

} // namespace zelvano
