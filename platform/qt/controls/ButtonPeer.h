#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPushButton>

#include "platform/controls/TButton.h"

namespace zelvano {

// The push button behind a TButton, never a default or cancel button. It clicks on a mouse click, on Space
// released and on Enter pressed (without Shift, Ctrl or Alt); the arrow keys move the focus along the tab
// order. A click runs the control's OnClick, and in a form has screen readers hear the fields it set.
class ButtonPeer : public QPushButton {
    Q_OBJECT

public:
    explicit ButtonPeer(QWidget* parent = nullptr);

    // Returns the button the window code is handed.
    [[nodiscard]] TButton& Control() { return control_; }

    // Returns the push button behind button.
    [[nodiscard]] static ButtonPeer& Of(TButton& button) { return button.peer_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Click();

    TButton control_{*this};
};

} // namespace zelvano
