#pragma once

#include <functional>

#include <QPushButton>

namespace zelvano {

// A click handler; sender is the control that was clicked.
using TNotifyEvent = std::function<void(QObject* sender)>;

// A push button that is never a default or cancel button. It clicks on a mouse click, on Space released and
// on Enter pressed (without Shift, Ctrl or Alt); the arrow keys move the focus along the tab order.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    // Called on every click inside TApplication's error boundary (it must exist); may throw. Empty: nothing.
    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zelvano
