#pragma once

#include <map>
#include <memory>
#include <utility>

#include <QAbstractScrollArea>
#include <QString>

#include "platform/errorbox/MessageLines.h"

class QTextLayout;

namespace zelvano {

// A read-only view of a message of any length, which looks like a message box's label: it lays out only
// the lines it shows, so it opens in one pass over the text, and its selection, copy and accessible text
// are the message itself, character for character.
class MessageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Shows message wrapped at wrapWidth pixels, left to right, with the part from isolateFrom to isolateTo
    // (none where they are equal) isolated from the text around it for display. Does not fail.
    MessageView(const QString& message, qsizetype isolateFrom, qsizetype isolateTo, int wrapWidth,
                QWidget* parent = nullptr);
    ~MessageView() override;

    // Returns the message, exactly as given.
    [[nodiscard]] const QString& Message() const { return lines_.Message(); }
    // Returns the number of lines the view scrolls through.
    [[nodiscard]] qsizetype LineCount() const { return lines_.Count(); }
    // Returns the size the text needs: as wide as its longest line if it needs no wrapping, else the wrap
    // width; as tall as its lines, measuring no further than maxHeight, above which it may return any
    // height greater than maxHeight.
    [[nodiscard]] QSize TextSize(int maxHeight) const;

    // Returns the selection's anchor and its moving end, as positions in the message.
    [[nodiscard]] std::pair<qsizetype, qsizetype> Selection() const { return {anchor_, cursor_}; }
    // Returns the selected part of the message exactly, empty if nothing is selected.
    [[nodiscard]] QString SelectedText() const;
    // Selects from anchor to position, both clamped to the message.
    void Select(qsizetype anchor, qsizetype position);
    // Selects the whole message.
    void SelectAll();
    // Puts the selected part of the message on the clipboard; does nothing if nothing is selected.
    void Copy() const;

    // Returns the rectangle, in viewport coordinates, of the character at position; empty if its line
    // is not in view.
    [[nodiscard]] QRect CharacterRect(qsizetype position) const;
    // Returns the position in the message nearest to point, in viewport coordinates.
    [[nodiscard]] qsizetype PositionAt(QPoint point) const;
    // Returns the start and end in the message of the line on screen that holds position, its line
    // break included.
    [[nodiscard]] std::pair<qsizetype, qsizetype> LineAround(qsizetype position) const;
    // Scrolls as little as needed to bring the line that holds position into view.
    void ScrollTo(qsizetype position);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Laid {
        MessageLines::Display shown;
        std::unique_ptr<QTextLayout> layout;
        int height = 0;
    };

    // Returns line laid out at the wrap width; the reference holds until the next call.
    const Laid& Layout(qsizetype line) const;
    [[nodiscard]] qsizetype Top() const;
    void UpdateScrollRange();
    void SetPrimarySelection() const;

    MessageLines lines_;
    int wrapWidth_;
    qsizetype anchor_ = 0;
    qsizetype cursor_ = 0;
    bool selecting_ = false;
    // The lines last laid out; a view shows a few dozen at a time.
    mutable std::map<qsizetype, Laid> laid_;
};

} // namespace zelvano
