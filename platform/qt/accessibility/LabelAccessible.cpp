// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/LabelAccessible.h"

#include <QTextDocument>

#include "platform/qt/accessibility/Accessibility.h"

namespace zelvano {

LabelAccessible::LabelAccessible(QLabel* label)
    : WidgetAccessible(label, label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic)
{
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
        return WidgetAccessible::text(t);
    }
    QString name = label()->text();
    if (label()->textFormat() == Qt::RichText ||
        (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(name))) {
        QTextDocument document;
        document.setHtml(name);
        name = document.toPlainText();
    }
    return label()->buddy() != nullptr ? WithoutMnemonicMarks(name) : name;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
LabelAccessible::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found = WidgetAccessible::relations(match);
    if ((match & QAccessible::Labelled) != 0 && label()->buddy() != nullptr) {
        if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(label()->buddy())) {
            found.append({named, QAccessible::Labelled});
        }
    }
    return found;
}

} // namespace zelvano
