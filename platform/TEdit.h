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

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool leftWithWindow_ = false;
};

} // namespace zelvano
