#include "platform/controls/TForm.h"

#include <algorithm>

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/accessibility/Accessibility.h"

namespace zelvano {

namespace {

// Scrolls as little as brings the span from start of that length into a view
// of that size, where it fits.
void ScrollToShow(QScrollBar& bar, int start, int length, int view)
{
    if (length <= view) {
        bar.setValue(std::clamp(bar.value(), start + length - view, start));
    }
}

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent)
{
    // Qt presents a plain widget's window as a filler, where screen readers look for a frame to read
    // the title and present the window.
    Accessibility::GiveRole(*this, QAccessible::Window);
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::WindowText);
}

void TForm::setOuterGeometry(const QRect& outer)
{
    outer_ = outer;
    // A top-level window's position is that of its frame.
    move(PlaceOnScreen(outer));
    FitOuterSize();
}

void TForm::setFontPixelSize(int pixels)
{
    QFont changed = font();
    changed.setPixelSize(pixels);
    setFont(changed);
}

bool TForm::event(QEvent* event)
{
    // Polish comes once, after the layout has created every control and
    // before the window is first shown.
    if (event->type() == QEvent::Polish && scrollArea_ == nullptr) {
        PutControlsInScrollArea();
    }
    // A window first shown maximized or minimized gets its frame before it is
    // ever in its normal state; restoring it changes its state and maybe its
    // size, but need not move it.
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize) {
        FitOuterSize();
    }
    return QWidget::event(event);
}

bool TForm::focusNextPrevChild(bool next)
{
    if (!QWidget::focusNextPrevChild(next)) {
        return false;
    }
    // The scroll area brings only a line edit's caret into view, after this
    // returns; in view whole, the caret is in view too.
    const QWidget* control = focusWidget();
    if (scrollArea_ != nullptr && control != nullptr && scrollArea_->isAncestorOf(control)) {
        const QRect area(control->mapTo(scrollArea_->widget(), QPoint()), control->size());
        const QSize view = scrollArea_->viewport()->size();
        ScrollToShow(*scrollArea_->horizontalScrollBar(), area.left(), area.width(), view.width());
        ScrollToShow(*scrollArea_->verticalScrollBar(), area.top(), area.height(), view.height());
    }
    return true;
}

void TForm::moveEvent(QMoveEvent* event)
{
    // The frame's size is only known once the window manager has framed the
    // window, which shows as a move of the client area.
    FitOuterSize();
    QWidget::moveEvent(event);
}

void TForm::PutControlsInScrollArea()
{
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Re-parenting keeps each control's place but not the order in which
    // Tab visits them, so that is noted first and restored after.
    QList<QWidget*> tabOrder;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w->parentWidget() == this && (w->focusPolicy() & Qt::TabFocus) != 0) {
            tabOrder.append(w);
        }
    }

    auto* client = new QWidget;
    QRect extent;
    for (QWidget* control : controls) {
        control->setParent(client);
        control->ensurePolished();
        extent |= control->geometry();
    }
    client->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    for (qsizetype i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(client);
    // However small the user makes the window, the scroll bars fit in it.
    scrollArea_->setMinimumSize(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(scrollArea_);
}

void TForm::FitOuterSize()
{
    if (!outer_.isValid() || windowState() != Qt::WindowNoState) {
        return;
    }
    // Once the user has resized the window, it keeps the size they chose. On
    // a screen scaled by a fraction, the size the window system reports back
    // may be a pixel off the one asked for, and is still ours.
    const QSize off = size() - fittedSize_;
    if (fittedSize_.isValid() && (qAbs(off.width()) > 1 || qAbs(off.height()) > 1)) {
        return;
    }
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QSize client = outer_.size().shrunkBy(frame);
    if (client != size()) {
        resize(client);
    }
    fittedSize_ = client;
}

QPoint TForm::PlaceOnScreen(const QRect& outer) const
{
    const QScreen* screen = QGuiApplication::screenAt(outer.topLeft());
    if (screen == nullptr) {
        screen = this->screen();
    }
    if (screen == nullptr) {
        return outer.topLeft();
    }
    const QRect available = screen->availableGeometry();
    QRect placed = outer;
    // Right and bottom edge in first, then left and top, so that a window
    // larger than the screen keeps its title bar and left edge reachable.
    placed.moveRight(qMin(placed.right(), available.right()));
    placed.moveBottom(qMin(placed.bottom(), available.bottom()));
    placed.moveLeft(qMax(placed.left(), available.left()));
    placed.moveTop(qMax(placed.top(), available.top()));
    return placed.topLeft();
}

} // namespace zelvano
