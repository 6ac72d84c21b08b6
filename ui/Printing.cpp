#include "Printing.h"

#include "PrintModule.h"
#include "errors.h"
#include "printsize.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace omq {

namespace {
// No program reads a Wayland screen: the compositor keeps its pixels.
bool screenReadable()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The screen in the window's outer rectangle; null where it cannot be read.
QImage grabScreen(QWidget *window)
{
    if (!screenReadable())
        return {};
    const QRect frame = window->frameGeometry();
    QScreen *screen = window->screen();
    if (!screen)
        return {};
    // Screen coordinates of this screen's virtual desktop.
    QImage capture = screen->grabWindow(0, frame.x() - screen->geometry().x(), frame.y() - screen->geometry().y(),
                                        frame.width(), frame.height())
                         .toImage();
    if (capture.isNull() || capture.deviceIndependentSize().toSize() != frame.size())
        return {};
    return capture.convertToFormat(QImage::Format_RGB32);
}

// Whether the capture shows, in the client area, the window as it renders
// itself now: repainted where a dialog stood, nothing of the dialog left.
// At a fractional scale the frame's width rounds either way: the client area
// is looked for a device pixel or two around where it should stand.
bool showsTheWindow(QWidget *window, const QImage &capture)
{
    const QImage rendered = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint expected = (window->geometry().topLeft() - window->frameGeometry().topLeft()) * capture.devicePixelRatio();
    const auto matches = [&](QPoint offset) {
        const QRect part = rendered.rect() & capture.rect().translated(-offset);
        if (part.width() < rendered.width() - 4 || part.height() < rendered.height() - 4)
            return false;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto *mine = reinterpret_cast<const QRgb *>(rendered.constScanLine(y));
            const auto *shown = reinterpret_cast<const QRgb *>(capture.constScanLine(y + offset.y())) + offset.x();
            if (!std::equal(mine + part.left(), mine + part.right() + 1, shown + part.left()))
                return false;
        }
        return true;
    };
    if (matches(expected))
        return true;
    const int reach = capture.devicePixelRatio() == qRound(capture.devicePixelRatio()) ? 0 : 2;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if ((dx || dy) && matches(expected + QPoint(dx, dy)))
                return true;
    return false;
}
} // namespace

QImage captureWindow(QWidget *window)
{
    const QImage capture = grabScreen(window);
    return capture.isNull() ? window->grab().toImage().convertToFormat(QImage::Format_RGB32) : capture;
}

QImage captureWindowRepainted(QWidget *window, int limitMs)
{
    // The offscreen platform shows nothing but our windows, and makes up the
    // frame's pixels.
    const bool onlyOurs = QGuiApplication::platformName() == QLatin1String("offscreen");
    QElapsedTimer clock;
    clock.start();
    if (!screenReadable()) {
        // Only the focus comes back from the compositor once a dialog has
        // gone (the window then draws itself active again); the hidden
        // dialog holds it until then. Nothing is waited for on the screen.
        // The picture is taken right after the check, with no event between
        // that could take the focus away again.
        const auto focusBack = [] {
            const QWindow *focus = QGuiApplication::focusWindow();
            return focus && focus->isVisible();
        };
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (focusBack() || clock.elapsed() >= limitMs)
                return captureWindow(window);
            QThread::msleep(5);
        }
    }
    QImage last;
    for (;;) {
        // Our windows handle their expose events and paint; the user's input
        // waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const QImage now = grabScreen(window);
        if (now.isNull())
            return captureWindow(window);
        if (onlyOurs)
            return now;
        // A window manager draws the focused window's frame apart: it takes
        // the dialog's frame away and gives the focus back.
        const bool framed = window->frameGeometry() != window->geometry();
        const bool atRest = now == last && (!framed || QGuiApplication::focusWindow()) && showsTheWindow(window, now);
        if (atRest || clock.elapsed() >= limitMs)
            return now;
        last = now;
        QThread::msleep(20);
    }
}

QImage toIndexed8(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    QList<QRgb> table;
    table.reserve(std::min<qsizetype>(counts.size(), 256));
    if (counts.size() <= 256) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            table.append(it.key());
        std::sort(table.begin(), table.end());
    } else {
        QList<QPair<qint64, QRgb>> byUse;
        byUse.reserve(counts.size());
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            byUse.append({it.value(), it.key()});
        std::partial_sort(byUse.begin(), byUse.begin() + 256, byUse.end(),
                          [](const auto &a, const auto &b) { return a.first > b.first || (a.first == b.first && a.second < b.second); });
        for (int i = 0; i < 256; ++i)
            table.append(byUse[i].second);
    }
    return rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

void printPicture(QPrinter &printer, const QImage &picture)
{
    printModule().setDocumentName(printer, QString());
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(msg::PrinterNotValid);
    // The printable area in device pixels, read once the job has begun.
    const PrintedSize size = printedSize(printer.width(), printer.height(), picture.width(), picture.height());
    // Keep the pixels as they are: no smoothing, no lossy compression.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(QRect(0, 0, size.width, size.height), picture);
    painter.end();
}

} // namespace omq
