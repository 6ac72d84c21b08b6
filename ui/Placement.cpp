#include "Placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

TOuterPlacement::TOuterPlacement(QWidget *window, QSize outerSize, Later later)
    : QObject(window), window_(window), outerSize_(outerSize), later_(later)
{
    window->installEventFilter(this);
}

bool TOuterPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Before the window is mapped; a restore from the task bar is the
        // window system's own.
        if (!event->spontaneous()) {
            centred_ = !lastPlace_ || later_ == CentreEveryTime;
            corner_ = lastPlace_.value_or(QPoint());
            following_ = true;
            place();
        }
        break;
    case QEvent::Hide:
        if (!event->spontaneous() && target_.isValid()) {
            lastPlace_ = window_->frameGeometry().topLeft();
            following_ = false;
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        check(event->type() == QEvent::Resize, event->spontaneous());
        break;
    default:
        break;
    }
    return false;
}

QMargins TOuterPlacement::frame() const
{
    const QRect outer = window_->frameGeometry();
    const QRect client = window_->geometry();
    return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                    outer.bottom() - client.bottom());
}

void TOuterPlacement::place()
{
    placing_ = true;
    const QMargins m = frame();
    const QSize border(m.left() + m.right(), m.top() + m.bottom());
    if (outerSize_.isValid())
        window_->resize(outerSize_ - border);
    const QSize outer = window_->size() + border;
    QPoint topLeft = corner_;
    if (centred_) {
        const QScreen *screen = window_->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), outer);
        topLeft = area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    }
    target_ = QRect(topLeft, outer);
    placedWith_ = m;
    clientPlaced_ = window_->size();
    settled_ = false;
    // A top-level window's position is that of its frame.
    window_->move(topLeft);
    placing_ = false;
}

void TOuterPlacement::check(bool resized, bool fromWindowSystem)
{
    if (placing_ || !following_ || !window_->isVisible())
        return;
    if (!fromWindowSystem) {
        // The window sized itself (a message box fits its text as it shows).
        if (resized && !outerSize_.isValid() && window_->size() != clientPlaced_)
            place();
        return;
    }
    if (frame() != placedWith_) {
        // The window manager has framed the window, or changed the frame.
        place();
    } else if (window_->frameGeometry() == target_) {
        settled_ = true;
    } else if (settled_) {
        // Moved or resized by the user, through the window manager.
        following_ = false;
    }
}
