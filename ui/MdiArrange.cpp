#include "MdiArrange.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
QList<QMdiSubWindow *> mostRecentFirst(QMdiArea *area)
{
    QList<QMdiSubWindow *> list = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    std::reverse(list.begin(), list.end());
    return list;
}
} // namespace

void tileHorizontally(QMdiArea *area)
{
    QList<QMdiSubWindow *> windows;
    int iconHeight = 0;
    for (QMdiSubWindow *w : mostRecentFirst(area)) {
        if (w->isMinimized())
            iconHeight = std::max(iconHeight, w->height());
        else if (w->isVisible())
            windows.append(w);
    }
    const int n = int(windows.size());
    if (n == 0)
        return;
    QRect r = area->viewport()->rect();
    // Leave the icons of minimised windows in sight.
    if (iconHeight > 0 && r.height() > 2 * iconHeight)
        r.setBottom(r.bottom() - iconHeight);

    // Fewer columns than rows: a grid that leans to full-width strips.
    const int columns = std::max(1, int(std::sqrt(double(n))));
    const int rows = n / columns;
    const int columnWidth = r.width() / columns;
    int index = 0;
    for (int c = 0; c < columns; ++c) {
        const int inColumn = c == columns - 1 ? n - rows * (columns - 1) : rows;
        const int rowHeight = r.height() / inColumn;
        for (int k = 0; k < inColumn; ++k, ++index) {
            QMdiSubWindow *w = windows[index];
            if (w->isMaximized())
                w->showNormal();
            w->setGeometry(r.left() + c * columnWidth, r.top() + k * rowHeight, columnWidth, rowHeight);
        }
    }
}

void arrangeIcons(QMdiArea *area)
{
    const QRect r = area->viewport()->rect();
    int x = 0;
    int y = r.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow *w : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized() || !w->isVisible())
            continue;
        const QSize s = w->size();
        if (x > 0 && x + s.width() > r.width()) {
            x = 0;
            y -= rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, s.height());
        w->move(x, y - s.height());
        x += s.width();
    }
}

UpdatesHeld::UpdatesHeld(QWidget *widget, Repaint repaint)
    : widget_(widget), wasEnabled_(widget->updatesEnabled()), repaint_(repaint)
{
    widget_->setUpdatesEnabled(false);
}

UpdatesHeld::~UpdatesHeld()
{
    if (!wasEnabled_)
        return;
    if (repaint_ == Repaint::AsOne && widget_->isVisible() && widget_->parentWidget()) {
        // A cover hidden over the widget has what lay beneath it repainted
        // as one rectangle; the controls let go below lie inside it and ask
        // for nothing more. The pointer passes through it, so that no
        // control hears the pointer leave and come back.
        QWidget cover(widget_->parentWidget());
        cover.setAttribute(Qt::WA_TransparentForMouseEvents);
        cover.setGeometry(widget_->geometry());
        cover.show();
        cover.hide();
    }
    widget_->setUpdatesEnabled(true);
}

namespace {
const char *const kStateChanged = SIGNAL(windowStateChanged(Qt::WindowStates, Qt::WindowStates));
const char *const kAreaHears = SLOT(_q_processWindowStateChanged(Qt::WindowStates, Qt::WindowStates));
} // namespace

StateChangesUnheard::StateChangesUnheard(QMdiArea *area, const QList<QWidget *> &windows) : area_(area)
{
    // A Qt whose area has no such slot would warn at each disconnect.
    if (area->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(kAreaHears + 1)) < 0)
        return;
    for (QWidget *window : windows)
        if (QObject::disconnect(window, kStateChanged, area, kAreaHears))
            unheard_.append(window);
}

StateChangesUnheard::~StateChangesUnheard()
{
    for (QWidget *window : unheard_)
        QObject::connect(window, kStateChanged, area_, kAreaHears);
}

CaptionsSetAside::CaptionsSetAside(const QList<QWidget *> &windows) : windows_(windows)
{
    for (QWidget *window : windows_) {
        const QSignalBlocker quiet(window);
        const QString caption = window->windowTitle();
        window->setWindowTitle(QString());
        // The caption goes back, but the window is not told.
        window->installEventFilter(this);
        window->setWindowTitle(caption);
        window->removeEventFilter(this);
    }
}

CaptionsSetAside::~CaptionsSetAside()
{
    restore();
}

void CaptionsSetAside::restore()
{
    for (QWidget *window : std::exchange(windows_, {})) {
        QEvent changed(QEvent::WindowTitleChange);
        QCoreApplication::sendEvent(window, &changed);
    }
}

bool CaptionsSetAside::eventFilter(QObject *, QEvent *event)
{
    return event->type() == QEvent::WindowTitleChange;
}
