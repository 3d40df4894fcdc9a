#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>

#include "platform/controls/TLabel.h"

namespace zelvano {

// The caption behind a TLabel: it sizes itself to its text and takes no focus.
class LabelPeer : public QLabel {
    Q_OBJECT

public:
    explicit LabelPeer(QWidget* parent = nullptr);

    // Returns the label the window code is handed.
    [[nodiscard]] TLabel& Control() { return control_; }

    // Returns the caption behind label.
    [[nodiscard]] static LabelPeer& Of(TLabel& label) { return label.peer_; }

protected:
    bool event(QEvent* event) override;

private:
    TLabel control_{*this};
};

} // namespace zelvano
