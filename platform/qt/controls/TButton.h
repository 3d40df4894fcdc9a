#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPushButton>

#include "platform/common/TObject.h"

namespace zelvano {

// A push button that is never a default or cancel button. It clicks on a mouse click, on Space released and
// on Enter pressed (without Shift, Ctrl or Alt); the arrow keys move the focus along the tab order.
class TButton : public QPushButton, public TObject {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    // Called on every click; what it throws is shown in the error box, and goes no further. Empty: nothing.
    // The fields of the window whose texts it changed are announced to screen readers, each after its label.
    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Click();
};

} // namespace zelvano
