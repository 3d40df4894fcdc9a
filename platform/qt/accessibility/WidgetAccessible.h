#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessibleWidget>

namespace zelvano {

// A widget's accessible interface as Qt's own for a plain widget, with its box in the screen's pixels, where
// every other box the program reports is: Qt's AT-SPI bridge (6.4) hands on Qt's device-independent
// coordinates, which a scale factor moves off the screen's.
class WidgetAccessible : public QAccessibleWidget {
public:
    // Takes the widget the interface speaks for and its role; Qt deletes the interface with the widget.
    explicit WidgetAccessible(QWidget* widget, QAccessible::Role role = QAccessible::Client)
        : QAccessibleWidget(widget, role)
    {
    }

    // The widget's box on the screen, in its pixels; empty while it is hidden. Its children's boxes are in
    // the same pixels, so Qt's childAt() takes a point in them.
    [[nodiscard]] QRect rect() const override;
};

} // namespace zelvano
