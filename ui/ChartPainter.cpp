#include "ChartPainter.h"

#include "Locale.h"
#include "curve.h"
#include "datevalue.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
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
//
// High-density screens: where the painter scales (the backing store and
// grabs at a device pixel ratio other than 1), a point is the block of
// device pixels that its logical pixel covers, its edges rounded as a filled
// rectangle's are, so that the curves scale as the axes and labels do. At
// scale 1 the block is the single pixel.
class CurvePixels {
public:
    CurvePixels(QPainter &canvas, const QRect &box) : canvas_(canvas)
    {
        const QTransform t = canvas.deviceTransform();
        scaled_ = t.type() > QTransform::TxTranslate;
        QPaintEngine *engine = canvas.paintEngine();
        // Straight into the image: translation, and the same positive scale
        // both ways.
        if (!engine || engine->type() != QPaintEngine::Raster || canvas.hasClipping()
            || t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0 || !engine->paintDevice()
            || engine->paintDevice()->devType() != QInternal::Image)
            return;
        auto *image = static_cast<QImage *>(engine->paintDevice());
        if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32
            && image->format() != QImage::Format_ARGB32_Premultiplied)
            return;
        scale_ = t.m11();
        origin_ = QPointF(t.dx(), t.dy());
        offset_ = QPoint(qRound(t.dx()), qRound(t.dy()));
        QRegion clip = engine->systemClip();
        if (clip.isEmpty())
            clip = QRegion(image->rect());
        clip &= (scaled_ ? block(box) : box.translated(offset_)) & image->rect();
        clip_.assign(clip.begin(), clip.end());
        image_ = image;
    }

    void set(const std::vector<int> &rows, int firstColumn, const QColor &colour)
    {
        if (!image_) {
            if (scaled_) {
                for (std::size_t i = 0; i < rows.size(); ++i)
                    canvas_.fillRect(firstColumn + int(i), rows[i], 1, 1, colour);
                return;
            }
            points_.clear();
            for (std::size_t i = 0; i < rows.size(); ++i)
                points_.emplace_back(firstColumn + int(i), rows[i]);
            canvas_.setPen(QPen(colour, 0));
            canvas_.drawPoints(points_.data(), int(points_.size()));
            return;
        }
        const QRgb rgb = colour.rgb();
        if (scaled_) {
            for (std::size_t i = 0; i < rows.size(); ++i)
                fill(block(QRect(firstColumn + int(i), rows[i], 1, 1)), rgb);
            return;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QPoint p(firstColumn + int(i) + offset_.x(), rows[i] + offset_.y());
            for (const QRect &r : clip_) {
                if (r.contains(p)) {
                    reinterpret_cast<QRgb *>(image_->scanLine(p.y()))[p.x()] = rgb;
                    break;
                }
            }
        }
    }

private:
    // The device pixels that a logical rectangle covers, as the raster
    // engine rounds the edges of a filled rectangle.
    QRect block(const QRect &r) const
    {
        const int left = qRound(r.x() * scale_ + origin_.x());
        const int top = qRound(r.y() * scale_ + origin_.y());
        const int right = qRound((r.x() + r.width()) * scale_ + origin_.x());
        const int bottom = qRound((r.y() + r.height()) * scale_ + origin_.y());
        return QRect(left, top, right - left, bottom - top);
    }

    void fill(const QRect &block, QRgb rgb)
    {
        for (const QRect &r : clip_) {
            const QRect part = block & r;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                QRgb *line = reinterpret_cast<QRgb *>(image_->scanLine(y));
                std::fill(line + part.left(), line + part.right() + 1, rgb);
            }
        }
    }

    QPainter &canvas_;
    QImage *image_ = nullptr;
    bool scaled_ = false;
    qreal scale_ = 1;
    QPointF origin_;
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
    return "Biorhythm of " + name + " from " + shortDateText(startDate);
}

QString dayMonth(double date)
{
    const Ymd d = decodeDate(date);
    return QStringLiteral("%1/%2").arg(d.day).arg(d.month);
}

} // namespace omq
