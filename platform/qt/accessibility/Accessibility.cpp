// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/Accessibility.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace zelvano {

namespace {

constexpr const char* kRoleProperty = "zelvanoAccessibleRole";

using Create = QAccessibleInterface* (*)(QObject*);
using Creators = QHash<QString, Create>;
Q_GLOBAL_STATIC(Creators, creatorsByClass)

// Qt asks it for each class of an object, most derived first, and never for a null object.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    const QVariant role = object->property(kRoleProperty);
    if (role.isValid() && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object),
                                     static_cast<QAccessible::Role>(role.toInt()));
    }
    const Create create = creatorsByClass->value(className);
    return create != nullptr ? create(object) : nullptr;
}

} // namespace

void GiveRole(QWidget& widget, QAccessible::Role role)
{
    QAccessible::installFactory(Factory); // Qt installs a factory once however often it is given
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}

void GiveInterface(const char* className, Create create)
{
    QAccessible::installFactory(Factory);
    creatorsByClass->insert(QString::fromLatin1(className), create);
}

void Announce(QWidget& window, const QString& text)
{
    if (!QAccessible::isActive()) {
        return;
    }
    const QString name = QStringLiteral("announcement");
    auto* note = window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (note == nullptr) {
        note = new QWidget;
        GiveRole(*note, QAccessible::Notification);
        note->setObjectName(name);
        note->setParent(&window);
        note->setGeometry(0, 0, 0, 0);
        // Orca (43) speaks a notification's name, but writes to braille only the labels inside it.
        auto* label = new QLabel(note);
        label->setTextFormat(Qt::PlainText);
    }
    // Qt's bridge (6.4) sends a changed name without the name itself; an object that appears is read afresh.
    note->hide();
    note->findChild<QLabel*>()->setText(text);
    note->show();
}

QRect ScreenPixels(const QWidget& widget, const QRectF& rect)
{
    const QScreen* screen = widget.screen();
    const qreal ratio = screen->devicePixelRatio();
    const QPointF corner = screen->geometry().topLeft();
    const QRectF pixels((rect.topLeft() - corner) * ratio + corner, rect.size() * ratio);
    const QPoint topLeft(qRound(pixels.left()), qRound(pixels.top()));
    return {topLeft, QPoint(qRound(pixels.right()), qRound(pixels.bottom())) - QPoint(1, 1)};
}

QPoint FromScreenPixels(const QWidget& widget, const QPoint& point)
{
    const QScreen* screen = widget.screen();
    const QPointF corner = screen->geometry().topLeft();
    return ((point - corner) / screen->devicePixelRatio() + corner).toPoint();
}

} // namespace zelvano
