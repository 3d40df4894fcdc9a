#include "platform/errorbox/CopyShortcut.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace zelvano {

void CopyShortcut::Attach(QWidget& widget, const QString& text)
{
    auto* shortcut = new QShortcut(QKeySequence::Copy, &widget);
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &widget,
                     [text] { QGuiApplication::clipboard()->setText(text); });
}

} // namespace zelvano
