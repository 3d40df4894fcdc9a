#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>

#include "platform/common/TObject.h"

namespace zelvano {

// A caption that sizes itself to its text; it takes no focus.
class TLabel : public QLabel, public TObject {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace zelvano
