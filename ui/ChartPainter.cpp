#include "ChartPainter.h"

#include "Locale.h"
#include "curve.h"
#include "datevalue.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>

#include <vector>

namespace omq {

const std::array<QColor, 3> kCurveColours = {QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 0, 255)};

namespace {
// A horizontal or vertical line from the start point up to, not including,
// the end point, as the platform's line drawing does.
void lineTo(QPainter &canvas, int x0, int y0, int x1, int y1)
{
    if (x0 == x1 && y0 != y1) {
        const int top = y0 < y1 ? y0 : y1 + 1;
        canvas.fillRect(x0, top, 1, y0 < y1 ? y1 - y0 : y0 - y1, Qt::black);
    } else if (y0 == y1 && x0 != x1) {
        const int left = x0 < x1 ? x0 : x1 + 1;
        canvas.fillRect(left, y0, x0 < x1 ? x1 - x0 : x0 - x1, 1, Qt::black);
    }
}

// Sets the single pixels of a curve, one per column. Where the painter
// draws straight into an image of 32-bit pixels without scaling (the window's
// backing store, an image being rendered), the pixels are written directly,
// clipped to the box and to the area being painted: through QPainter each
// point costs some twenty times more, more than its sine.
class CurvePixels {
public:
    CurvePixels(QPainter &canvas, const QRect &box) : canvas_(canvas)
    {
        QPaintEngine *engine = canvas.paintEngine();
        const QTransform t = canvas.deviceTransform();
        if (!engine || engine->type() != QPaintEngine::Raster || canvas.hasClipping()
            || t.type() > QTransform::TxTranslate || !engine->paintDevice()
            || engine->paintDevice()->devType() != QInternal::Image)
            return;
        auto *image = static_cast<QImage *>(engine->paintDevice());
        if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32
            && image->format() != QImage::Format_ARGB32_Premultiplied)
            return;
        offset_ = QPoint(qRound(t.dx()), qRound(t.dy()));
        QRegion clip = engine->systemClip();
        if (clip.isEmpty())
            clip = QRegion(image->rect());
        clip &= box.translated(offset_) & image->rect();
        clip_.assign(clip.begin(), clip.end());
        // Once here rather than per pixel: scanLine() checks for sharing.
        bits_ = image->bits();
        bytesPerLine_ = image->bytesPerLine();
        image_ = image;
    }

    void set(const std::vector<int> &rows, int firstColumn, const QColor &colour)
    {
        if (!image_) {
            points_.clear();
            for (std::size_t i = 0; i < rows.size(); ++i)
                points_.emplace_back(firstColumn + int(i), rows[i]);
            canvas_.setPen(QPen(colour, 0));
            canvas_.drawPoints(points_.data(), int(points_.size()));
            return;
        }
        const QRgb rgb = colour.rgb();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int x = firstColumn + int(i) + offset_.x(), y = rows[i] + offset_.y();
            for (const QRect &r : clip_) {
                if (x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom()) {
                    reinterpret_cast<QRgb *>(bits_ + qsizetype(y) * bytesPerLine_)[x] = rgb;
                    break;
                }
            }
        }
    }

private:
    QPainter &canvas_;
    QImage *image_ = nullptr;
    uchar *bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    QPoint offset_;
    std::vector<QRect> clip_;
    std::vector<QPoint> points_;
};
} // namespace

void drawAxes(QPainter &canvas, int W, int H)
{
    lineTo(canvas, 10, H / 2, W - 10, H / 2);
    lineTo(canvas, 10, 5, 10, H - 5);
    for (int k = 0; k < 30; ++k) {
        const int x = 10 + k * (W / 30);
        lineTo(canvas, x, H / 2 + 5, x, H / 2 - 5);
    }
}

void drawCurves(QPainter &canvas, int W, int H, std::int32_t daysAlive)
{
    if (!hasCurvePoints(W))
        return;
    CurvePixels pixels(canvas, QRect(0, 0, W, H));
    std::vector<int> rows(static_cast<std::size_t>(W - 19));
    for (std::size_t c = 0; c < 3; ++c) {
        curveRows(W, H, daysAlive, kPeriods[c], rows.data());
        pixels.set(rows, 10, kCurveColours[c]);
    }
}

QString chartTitle(const QString &name, double startDate)
{
    // Both filled in one pass: a name with "%2" in it stays as it is.
    return QCoreApplication::translate("TMDIChild", "Biorhythm of %1 from %2").arg(name, shortDateText(startDate));
}

QString dayMonth(double date)
{
    const Ymd d = decodeDate(date);
    return QStringLiteral("%1/%2").arg(d.day).arg(d.month);
}

} // namespace omq
