#include "Placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstring>

#if defined(OMQ_HAVE_XCB) && QT_CONFIG(xcb)
#include <cstdlib>
#include <xcb/xcb.h>
#define OMQ_ASK_X_SERVER 1
#endif

namespace {
// On Wayland the compositor places every window: a program chooses sizes only.
bool programPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

#ifdef OMQ_ASK_X_SERVER
xcb_connection_t *xConnection()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

// The client area as the X server has it now. Qt's own idea of it can stay
// behind for good when a window manager answers two requests out of order.
std::optional<QRect> serverClientRect(const QWidget *window)
{
#ifdef OMQ_ASK_X_SERVER
    xcb_connection_t *c = xConnection();
    if (!c || !window->internalWinId())
        return std::nullopt;
    const auto id = xcb_window_t(window->internalWinId());
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry)
        return std::nullopt;
    xcb_translate_coordinates_reply_t *at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, geometry->root, 0, 0), nullptr);
    std::optional<QRect> rect;
    if (at) {
        const qreal dpr = window->devicePixelRatioF();
        rect = QRect(qRound(at->dst_x / dpr), qRound(at->dst_y / dpr), qRound(geometry->width / dpr),
                     qRound(geometry->height / dpr));
    }
    std::free(at);
    std::free(geometry);
    return rect;
#else
    Q_UNUSED(window);
    return std::nullopt;
#endif
}

// Asks the window system for this client area, whatever Qt believes the
// window has now (it sends nothing for a rectangle it thinks is there).
void requestClientRect(QWidget *window, const QRect &client)
{
#ifdef OMQ_ASK_X_SERVER
    if (xcb_connection_t *c = xConnection(); c && window->internalWinId()) {
        const qreal dpr = window->devicePixelRatioF();
        const quint32 values[] = {quint32(qRound(client.x() * dpr)), quint32(qRound(client.y() * dpr)),
                                  quint32(qRound(client.width() * dpr)), quint32(qRound(client.height() * dpr))};
        xcb_configure_window(c, xcb_window_t(window->internalWinId()),
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        xcb_flush(c);
        return;
    }
#endif
    if (QWindow *handle = window->windowHandle())
        handle->setGeometry(client);
    else
        window->setGeometry(client);
}
} // namespace

TOuterPlacement::TOuterPlacement(QWidget *window, QSize outerSize, Later later)
    : QObject(window), window_(window), outerSize_(outerSize), later_(later)
{
    astray_.setSingleShot(true);
    astray_.setInterval(150);
    connect(&astray_, &QTimer::timeout, this, &TOuterPlacement::placeAgainIfAstray);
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
    // (code 28) with the window at bytes 4 to 7. A ConfigureNotify (22,
    // the same bytes) that Qt takes for no change, after a request made past
    // Qt, is the only news that the window got there. Looked at once Qt has
    // read it.
    if (!following_ || eventType != "xcb_generic_event_t")
        return false;
    const auto *bytes = static_cast<const unsigned char *>(message);
    if ((bytes[0] & 0x7f) != 28 && (bytes[0] & 0x7f) != 22)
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
            replaced_ = 0;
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
    if (const std::optional<QRect> client = serverClientRect(window_))
        return client->marginsAdded(frame());
    return outerAsQtSaw();
}

// The outer rectangle as the window system's events have told it so far.
QRect TOuterPlacement::outerAsQtSaw() const
{
    const QWindow *handle = window_->windowHandle();
    return handle ? handle->frameGeometry() : window_->frameGeometry();
}

void TOuterPlacement::place(bool again)
{
    placing_ = true;
    const QMargins m = frame();
    const QSize border(m.left() + m.right(), m.top() + m.bottom());
    const QSize clientSize = outerSize_.isValid() ? outerSize_ - border : window_->size();
    const QSize size = clientSize + border;
    if (!programPlacesWindows()) {
        // Nothing to follow: the size is applied again only when the frame
        // (the decoration Qt draws there) changes.
        target_ = QRect(QPoint(), size);
        placedWith_ = m;
        clientPlaced_ = clientSize;
        settled_ = true;
        window_->resize(clientSize);
        placing_ = false;
        return;
    }
    QPoint topLeft = corner_;
    if (centred_) {
        const QScreen *screen = window_->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), size);
        topLeft = area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    }
    target_ = QRect(topLeft, size);
    placedWith_ = m;
    clientPlaced_ = clientSize;
    settled_ = false;
    // The client area's place, by the frame known now, in one request: the
    // window manager keeps the client where it is asked to be (a position
    // given with the frame would depend on when the window manager reads
    // the window's hints).
    const QRect client(topLeft + QPoint(m.left(), m.top()), clientSize);
    if (again)
        requestClientRect(window_, client);
    else
        window_->setGeometry(client);
    placing_ = false;
}

void TOuterPlacement::placeAgainIfAstray()
{
    if (!following_ || settled_ || !window_->isVisible() || frame() != placedWith_)
        return;
    if (outer() == target_) {
        // There since the last event.
        settled_ = true;
        return;
    }
    if (replaced_ >= 5)
        return;
    ++replaced_;
    place(true);
    astray_.start();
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
    } else if (!programPlacesWindows()) {
        // Where the window stands is not ours to know; a new size is the user's.
        if (resized && window_->size() != clientPlaced_)
            following_ = false;
    } else if (outerAsQtSaw() == target_ || outer() == target_) {
        // There, as this event tells or as the window stands now: the user
        // may already have moved it on while this event waited.
        settled_ = true;
    } else if (settled_) {
        // Moved or resized by the user, through the window manager.
        following_ = false;
    } else {
        // Not there yet. A window manager framing a window can apply an
        // earlier request after a later one and leave it astray: once the
        // window has stood still for a moment, ask again (a few times at
        // most, never fighting a window manager that wants it elsewhere).
        astray_.start();
    }
}
