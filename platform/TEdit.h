#pragma once

#include <QLineEdit>

namespace zelvano {

// A single-line text field without a length limit of its own. Entered by
// any means but the mouse it selects its whole text; coming back to it when
// its window is re-activated leaves the selection as it was.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // Sets the text with the caret at its start, where QLineEdit puts it at
    // the end, so a text wider than the field shows its first characters.
    void setText(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool leftWithWindow_ = false;
};

} // namespace zelvano
