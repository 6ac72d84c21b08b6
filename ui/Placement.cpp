#include "Placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstring>

TOuterPlacement::TOuterPlacement(QWidget *window, QSize outerSize, Later later)
    : QObject(window), window_(window), outerSize_(outerSize), later_(later)
{
    window->installEventFilter(this);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
}

TOuterPlacement::~TOuterPlacement()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool TOuterPlacement::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // X11 tells of a new frame only by a property of the window
    // (_NET_FRAME_EXTENTS), often without moving it: a PropertyNotify event
    // (code 28) with the window at bytes 4 to 7. Looked at once Qt has read it.
    if (!following_ || eventType != "xcb_generic_event_t")
        return false;
    const auto *bytes = static_cast<const unsigned char *>(message);
    if ((bytes[0] & 0x7f) != 28)
        return false;
    quint32 id = 0;
    std::memcpy(&id, bytes + 4, sizeof id);
    if (!checkPending_ && window_->internalWinId() && id == quint32(window_->internalWinId())) {
        checkPending_ = true;
        QTimer::singleShot(0, this, [this] {
            checkPending_ = false;
            check(false, true);
        });
    }
    return false;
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
            lastPlace_ = outer().topLeft();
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

// The frame as the window system knows it now.
QMargins TOuterPlacement::frame() const
{
    const QWindow *handle = window_->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QRect TOuterPlacement::outer() const
{
    const QWindow *handle = window_->windowHandle();
    return handle ? handle->frameGeometry() : window_->frameGeometry();
}

void TOuterPlacement::place()
{
    placing_ = true;
    const QMargins m = frame();
    const QSize border(m.left() + m.right(), m.top() + m.bottom());
    const QSize client = outerSize_.isValid() ? outerSize_ - border : window_->size();
    const QSize size = client + border;
    QPoint topLeft = corner_;
    if (centred_) {
        const QScreen *screen = window_->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), size);
        topLeft = area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    }
    target_ = QRect(topLeft, size);
    placedWith_ = m;
    clientPlaced_ = client;
    settled_ = false;
    // The client area's place, by the frame known now, in one request: the
    // window manager keeps the client where it is asked to be (a position
    // given with the frame would depend on when the window manager reads
    // the window's hints).
    window_->setGeometry(QRect(topLeft + QPoint(m.left(), m.top()), client));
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
    } else if (outer() == target_) {
        settled_ = true;
    } else if (settled_) {
        // Moved or resized by the user, through the window manager.
        following_ = false;
    }
}
