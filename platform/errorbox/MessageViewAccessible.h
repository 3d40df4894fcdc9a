#pragma once

#include <QAccessibleWidget>

namespace zelvano {

class MessageView;

// What assistive technology sees of a message view: read-only text that is the message itself, with its
// selection, its lines as they are on screen and the place of every character.
class MessageViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Makes Qt hand out this interface for every message view; repeated calls do nothing.
    static void Install();

    explicit MessageViewAccessible(MessageView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    [[nodiscard]] MessageView* View() const;
    // The piece of the given kind around offset, as start and end in the message.
    [[nodiscard]] std::pair<qsizetype, qsizetype> Around(qsizetype offset,
                                                         QAccessible::TextBoundaryType boundaryType) const;
};

} // namespace zelvano
