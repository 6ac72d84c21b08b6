#include "Printing.h"

#include "errors.h"
#include "printsize.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace omq {

QImage captureWindow(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    QImage capture;
    if (QScreen *screen = window->screen()) {
        // Screen coordinates of this screen's virtual desktop.
        capture = screen->grabWindow(0, frame.x() - screen->geometry().x(), frame.y() - screen->geometry().y(),
                                     frame.width(), frame.height())
                      .toImage();
    }
    if (capture.isNull() || capture.size() != frame.size())
        capture = window->grab().toImage();
    return capture.convertToFormat(QImage::Format_RGB32);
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
    printer.setDocName(QString());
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
