// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/FormPeer.h"

#include <algorithm>

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/accessibility/Accessibility.h"
#include "platform/qt/controls/EditPeer.h"
#include "platform/qt/controls/LabelPeer.h"

namespace zelvano {

FormPeer::FormPeer(QWidget* parent)
    : QWidget(parent)
{
    // Qt presents a plain widget's window as a filler; screen readers want a frame to read the title from.
    GiveRole(*this, QAccessible::Window);
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::WindowText);
}

void FormPeer::Show(ShowRequest request)
{
    switch (request) {
    case ShowRequest::Maximized:
        showMaximized();
        break;
    case ShowRequest::MinimizedWithoutActivation:
        // Mapped iconic, it stays in the task bar until the user restores it, and keeps its normal geometry.
        setAttribute(Qt::WA_ShowWithoutActivating);
        showMinimized();
        break;
    case ShowRequest::Normal:
        show();
        break;
    }
}

void FormPeer::RunTellingResults(const std::function<void()>& handler)
{
    const QList<EditPeer*> fields = findChildren<EditPeer*>();
    QList<const EditPeer*> set;
    QList<QMetaObject::Connection> watches;
    for (const EditPeer* field : fields) {
        watches += connect(field, &EditPeer::TextSet, this, [&set, field] { set += field; });
    }
    handler();
    for (const QMetaObject::Connection& watch : watches) {
        disconnect(watch);
    }
    QStringList told;
    const QList<LabelPeer*> labels = findChildren<LabelPeer*>();
    for (const EditPeer* field : fields) {
        if (set.contains(field)) {
            const auto label = std::find_if(labels.cbegin(), labels.cend(),
                                            [field](const LabelPeer* l) { return l->buddy() == field; });
            told +=
                (label != labels.cend() ? (*label)->text() + QLatin1Char(' ') : QString()) + field->text();
        }
    }
    if (!told.isEmpty()) {
        Announce(*this, told.join(QStringLiteral(", ")));
    }
}

void FormPeer::setOuterGeometry(const QRect& outer)
{
    outer_ = outer;
    // A top-level window's position is that of its frame.
    move(PlaceOnScreen(outer));
    FitOuterSize();
}

void FormPeer::setFontPixelSize(int pixels)
{
    QFont changed = font();
    changed.setPixelSize(pixels);
    setFont(changed);
}

bool FormPeer::event(QEvent* event)
{
    // Polish comes once, after the layout has created every control and before the window is first shown.
    if (event->type() == QEvent::Polish && scrollArea_ == nullptr) {
        PutControlsInScrollArea();
    }
    // The frame's size is known once the window manager has framed the window, which shows as a move; a
    // window first shown maximized or minimized reaches its normal state by a change of state or size.
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::WindowStateChange || type == QEvent::Resize) {
        FitOuterSize();
    }
    return QWidget::event(event);
}

bool FormPeer::focusNextPrevChild(bool next)
{
    if (!QWidget::focusNextPrevChild(next)) {
        return false;
    }
    // The scroll area brings only a line edit's caret into view, after this returns. The far corner first, so
    // that a wide control shows its start.
    const QWidget* control = focusWidget();
    if (scrollArea_ != nullptr && control != nullptr && scrollArea_->isAncestorOf(control)) {
        const QRect area(control->mapTo(scrollArea_->widget(), QPoint()), control->size());
        scrollArea_->ensureVisible(area.right() + 1, area.bottom() + 1, 0, 0);
        scrollArea_->ensureVisible(area.left(), area.top(), 0, 0);
    }
    return true;
}

void FormPeer::PutControlsInScrollArea()
{
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(new QWidget);
    // However small the user makes the window, the scroll bars fit in it.
    scrollArea_->setMinimumSize(1, 1);
    // Moved within the window, the controls keep their tab order; moved through a window, they would not.
    QRect extent;
    for (QWidget* control : controls) {
        control->setParent(scrollArea_->widget());
        control->ensurePolished();
        extent |= control->geometry();
    }
    scrollArea_->widget()->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(scrollArea_);
}

void FormPeer::FitOuterSize()
{
    if (!outer_.isValid() || windowState() != Qt::WindowNoState) {
        return;
    }
    // Once the user has resized the window, it keeps the size they chose. On a screen scaled by a fraction,
    // the size the window system reports back may be a pixel off the one asked for, and is still ours.
    const QSize off = size() - fittedSize_;
    if (fittedSize_.isValid() && (qAbs(off.width()) > 1 || qAbs(off.height()) > 1)) {
        return;
    }
    // No larger than the screen's available area, so that the scroll bars take over where the window would
    // not fit. The frame as Qt reports it, whatever it is: the client area keeps from 1 pixel to that size.
    const QSize outer = outer_.size().boundedTo(screen()->availableGeometry().size());
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const auto less = [](int size, qint64 first, qint64 second) {
        return static_cast<int>(std::clamp<qint64>(size - first - second, 1, qMax(size, 1)));
    };
    const QSize client(less(outer.width(), frame.left(), frame.right()),
                       less(outer.height(), frame.top(), frame.bottom()));
    if (client != size()) {
        resize(client);
    }
    fittedSize_ = client;
}

QPoint FormPeer::PlaceOnScreen(const QRect& outer) const
{
    const QScreen* screen = QGuiApplication::screenAt(outer.topLeft());
    const QRect available = (screen != nullptr ? screen : this->screen())->availableGeometry();
    QRect placed = outer;
    // Right and bottom in first, then left and top: a window larger than the screen keeps its title bar.
    placed.moveRight(qMin(placed.right(), available.right()));
    placed.moveBottom(qMin(placed.bottom(), available.bottom()));
    placed.moveLeft(qMax(placed.left(), available.left()));
    placed.moveTop(qMax(placed.top(), available.top()));
    return placed.topLeft();
}

} // namespace zelvano
