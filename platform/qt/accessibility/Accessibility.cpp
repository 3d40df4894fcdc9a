// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/Accessibility.h"

#include <QDialogButtonBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVariant>
#include <QWidget>
#include <QtMath>

#include "platform/qt/accessibility/ButtonAccessible.h"
#include "platform/qt/accessibility/LabelAccessible.h"
#include "platform/qt/accessibility/MenuAccessible.h"
#include "platform/qt/accessibility/WidgetAccessible.h"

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
        return new WidgetAccessible(static_cast<QWidget*>(object),
                                    static_cast<QAccessible::Role>(role.toInt()));
    }
    const Create create = creatorsByClass->value(className);
    return create != nullptr ? create(object) : nullptr;
}

} // namespace

void GiveStockInterfaces()
{
    // Each class by its own name: Qt's own interfaces are asked for after these, class by class.
    GiveInterface("QLabel", [](QObject* label) -> QAccessibleInterface* {
        return new LabelAccessible(static_cast<QLabel*>(label));
    });
    GiveInterface("QPushButton", [](QObject* button) -> QAccessibleInterface* {
        return new ButtonAccessible(static_cast<QPushButton*>(button));
    });
    GiveInterface("QMenu", [](QObject* menu) -> QAccessibleInterface* {
        return new MenuAccessible(static_cast<QMenu*>(menu));
    });
    const auto plain = [](QObject* widget) -> QAccessibleInterface* {
        return new WidgetAccessible(static_cast<QWidget*>(widget));
    };
    GiveInterface("QWidget", plain);
    GiveInterface("QScrollArea", plain);
    GiveInterface("QDialogButtonBox", [](QObject* box) -> QAccessibleInterface* {
        return new WidgetAccessible(static_cast<QWidget*>(box), QAccessible::Grouping);
    });
}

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
    if (QAccessible::isActive()) {
        ShowAnnouncement(window, text);
    }
}

void ShowAnnouncement(QWidget& window, const QString& text)
{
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

QString WithoutMnemonicMarks(QString text)
{
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at < text.size(); at = text.indexOf(u'&', at + 1)) {
        text.remove(at, 1);
    }
    return text;
}

QPoint FromScreenPixels(const QWidget& widget, const QPoint& point)
{
    const QScreen* screen = widget.screen();
    const QPoint corner = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    // The Qt pixel whose box, as ScreenPixels rounds its edges, holds the screen's pixel: the last one to
    // start before the pixel's middle. Rounding the point instead gives a box's last screen pixel to its
    // neighbour.
    const auto back = [ratio](int pixels) { return qCeil((pixels + 0.5) / ratio) - 1; };
    const QPoint offset = point - corner;
    return corner + QPoint(back(offset.x()), back(offset.y()));
}

} // namespace zelvano
