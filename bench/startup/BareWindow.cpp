// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the conversion window's seven controls
// made as plain Qt widgets, with the same texts, places and face, and nothing
// of the program's own layer. What zelvano takes beyond this is the layer's
// cost.

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QWidget>

int main(int argc, char* argv[])
{
    // Without a session bus, D-Bus would try to start one for the X display;
    // zelvano never does, so the floor must not pay for it either.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
    }
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Zelvano  ;  Zahlentypen ineinander umwandeln"));
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    font.setPixelSize(11);
    window.setFont(font);
    window.setGeometry(369, 269, 601, 230);

    const struct {
        const char* caption;
        QRect label;
        const char* text;
        QRect field;
    } columns[] = {
        {"Dezimal", {16, 32, 37, 13}, "16", {16, 56, 121, 21}},
        {"Hexadezimal", {144, 32, 60, 13}, "Edit2", {144, 56, 142, 21}},
        {"Binär", {293, 32, 24, 13}, "Edit3", {293, 56, 217, 21}},
    };
    for (const auto& column : columns) {
        auto* label = new QLabel(QString::fromUtf8(column.caption), &window);
        label->setGeometry(column.label);
        auto* field = new QLineEdit(QString::fromUtf8(column.text), &window);
        field->setGeometry(column.field);
        label->setBuddy(field);
        label->adjustSize();
    }
    auto* button = new QPushButton(QStringLiteral("dez - Zahl umwandeln"), &window);
    button->setGeometry(20, 105, 141, 25);

    window.show();
    return QApplication::exec();
}
