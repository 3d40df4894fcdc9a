#include "tests/support/UnexpectedBoxGuard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "tests/support/ModalBoxProbe.h"

namespace zelvano {

UnexpectedBoxGuard::UnexpectedBoxGuard()
{
    qApp->installEventFilter(this);
}

UnexpectedBoxGuard::~UnexpectedBoxGuard()
{
    qApp->removeEventFilter(this);
}

bool UnexpectedBoxGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType() || expecting_ > 0) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || !widget->isModal()) {
        return false;
    }
    const ModalBoxProbe::Box box = ModalBoxProbe::Describe(widget);
    const QByteArray message =
        ("A box that no test expects: " + box.caption + " | " + box.texts.join(QStringLiteral(" | ")))
            .toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    QPointer<QWidget> shown(widget);
    QTimer::singleShot(0, widget, [shown] {
        if (shown != nullptr) {
            ModalBoxProbe::Dismiss(shown);
        }
    });
    return false;
}

} // namespace zelvano
