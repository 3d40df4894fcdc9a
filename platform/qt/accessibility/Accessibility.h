#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

// What a screen reader is told beyond what Qt tells it of its own widgets.
namespace zelvano {

// Has every stock widget the program shows (labels, push buttons, popup menus, plain widgets, scroll areas,
// button boxes) reported as Qt reports it, but with its box in the screen's pixels, as the fields' are; a
// popup menu lies in the window it was opened for. Call it before the first widget is named or shown. Does
// not fail.
void GiveStockInterfaces();

// Gives widget role in place of the one Qt gives its class, and its box in the screen's pixels. Call it
// before anything names or shows the widget: Qt keeps the first interface it makes for an object. Does not
// fail.
void GiveRole(QWidget& widget, QAccessible::Role role);

// Has create make the interface of every object of the class named className (with its namespace) and of its
// subclasses; create returns nullptr to leave the object to Qt. Call it before the first such object is named
// or shown; a second call for the class replaces create. Does not fail.
void GiveInterface(const char* className, QAccessibleInterface* (*create)(QObject* object));

// Has the screen reader say text for window, again if it is the same text, without moving the focus or
// changing what the screen shows: a notification, shown afresh, holding text as its one label. Does nothing
// while no assistive technology listens; does not fail.
void Announce(QWidget& window, const QString& text);

// Announce's work, done whether or not a tool listens (the room's tests have none): window's notification,
// made once, holding text and shown afresh. Does not fail.
void ShowAnnouncement(QWidget& window, const QString& text);

// Returns rect, in Qt's coordinates on the widget's screen, in the screen's pixels, as AT-SPI gives
// coordinates: Qt's AT-SPI bridge (6.4) hands Qt's device-independent ones on unchanged. Does not fail.
[[nodiscard]] QRect ScreenPixels(const QWidget& widget, const QRectF& rect);

// Returns text without the marks of a mnemonic: "&&" is an ampersand, "&x" an x. Does not fail.
[[nodiscard]] QString WithoutMnemonicMarks(QString text);

// Returns the point in Qt's coordinates on the widget's screen whose Qt pixel holds point, a pixel of the
// screen's: every screen pixel of a box ScreenPixels gives finds the box. Does not fail.
[[nodiscard]] QPoint FromScreenPixels(const QWidget& widget, const QPoint& point);

} // namespace zelvano
