#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace zelvano {

// A single-line text field without a length limit of its own. Entered by
// any means but the mouse it selects its whole text, as soon as the focus
// has been reported and before the first key; coming back to it when its
// window is re-activated leaves the selection as it was. A text pasted or
// dropped into it goes in up to its first line break. Screen readers read
// its text whole, and once on entry.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // Sets the text with the caret at its start, where QLineEdit puts it at
    // the end, so a text wider than the field shows its first characters.
    void setText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Paste by key, middle click and menu, and drop.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool PasteLine(QClipboard::Mode mode);
    void InsertPastedLine(const QString& line);
    void EndUndoStep();

    void SelectOnEntry();

    bool leftWithWindow_ = false;
    bool selectPending_ = false;
};

} // namespace zelvano
