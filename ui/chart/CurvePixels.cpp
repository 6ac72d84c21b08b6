/*
 * Draws a chart's curves and rectangles by writing straight into the pixels of a 32-bit image, or
 * through the painter where that isn't possible. The constructor decides once, from the painter's
 * engine, clip and transform, and a null image_ stands for the painter's way from then on. The
 * transform, clip and image memory it saw are kept, so they must stay as they are while the object
 * is in use. Callers pass logical coordinates; offset_, or block() under a scale, turns them into
 * device pixels.
 */
#include "CurvePixels.h"

#include "ChartStrokes.h"

#include <QPaintEngine>

#include <algorithm>
#include <array>

namespace omq {

CurvePixels::CurvePixels(QPainter &canvas, const QRect &box) : canvas_(canvas)
{
    const QTransform t = canvas.deviceTransform();
    // Set ahead of the early returns, because set() needs it on the painter's way too.
    scaled_ = t.type() > QTransform::TxTranslate;
    // A clip set on the painter is not part of systemClip(), which bounds the direct writes, so
    // such a painter does the drawing itself.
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
    // block() uses scale_ and origin_, so they are set first. The cut to the image's rectangle
    // keeps the direct writes inside its memory: they check against clip_ and nothing else.
    clip &= (scaled_ ? block(box) : box.translated(offset_)) & image->rect();
    clip_.assign(clip.begin(), clip.end());
    // Once here rather than per pixel: scanLine() checks for sharing.
    bits_ = image->bits();
    bytesPerLine_ = image->bytesPerLine();
    // Last, since a set image_ tells the other methods that the fields above are ready.
    image_ = image;
}

void CurvePixels::set(const std::vector<int> &rows, int firstColumn, const QColor &colour, int dash)
{
    const std::vector<QPoint> dashed =
        dash > 0 ? dashedCurvePoints(rows.data(), rows.size(), firstColumn, dash) : std::vector<QPoint>();
    const auto forEach = [&](auto &&point) {
        if (dash > 0) {
            for (const QPoint &p : dashed)
                point(p.x(), p.y());
            return;
        }
        for (std::size_t i = 0; i < rows.size(); ++i)
            point(firstColumn + int(i), rows[i]);
    };
    if (!image_) {
        if (scaled_) {
            // A filled logical pixel grows with the scale, where the cosmetic pen below would mark
            // a single device pixel.
            forEach([&](int x, int y) { canvas_.fillRect(x, y, 1, 1, colour); });
            return;
        }
        points_.clear();
        forEach([&](int x, int y) { points_.emplace_back(x, y); });
        canvas_.setPen(QPen(colour, 0));
        canvas_.drawPoints(points_.data(), int(points_.size()));
        return;
    }
    const QRgb rgb = colour.rgb();
    if (scaled_) {
        forEach([&](int x, int y) { fill(block(QRect(x, y, 1, 1)), rgb); });
        return;
    }
    forEach([&](int x, int y) {
        x += offset_.x();
        y += offset_.y();
        // A region's rectangles don't overlap, so the first one that holds the point is the only
        // one.
        for (const QRect &r : clip_) {
            if (x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom()) {
                reinterpret_cast<QRgb *>(bits_ + qsizetype(y) * bytesPerLine_)[x] = rgb;
                break;
            }
        }
    });
}

// The coverage takes the place of the colour's own alpha on both ways. False means that nothing
// was drawn, because the transform turns, shears or scales unevenly. An ARGB32 image goes through
// the painter, as its pixels aren't premultiplied and blended() needs them so.
bool CurvePixels::stroke(const std::vector<CurveKnot> &knots, const QColor &colour, qreal pen, qreal dash, qreal gap)
{
    if (image_ && image_->format() != QImage::Format_ARGB32) {
        // The colour over nothing at each alpha, premultiplied as the
        // painter takes a translucent QColor.
        std::array<QRgb, 256> over;
        for (int a = 0; a < 256; ++a)
            over[std::size_t(a)] = qPremultiply(QRgba64::fromRgba(quint8(colour.red()), quint8(colour.green()),
                                                                  quint8(colour.blue()), quint8(a)))
                                       .toArgb32();
        strokeCoverage(knots, scale_, origin_, pen, dash, gap, [&](int x, int top, const uchar *alpha, int rows) {
            // No break after a hit, unlike in set(): one column's run of rows can pass through
            // several rectangles, one below another.
            for (const QRect &r : clip_) {
                if (x < r.left() || x > r.right())
                    continue;
                for (int y = std::max(top, r.top()); y <= std::min(top + rows - 1, r.bottom()); ++y) {
                    const uchar a = alpha[y - top];
                    if (!a)
                        continue;
                    QRgb &pixel = reinterpret_cast<QRgb *>(bits_ + qsizetype(y) * bytesPerLine_)[x];
                    pixel = a == 255 ? over[255] : blended(over[a], pixel);
                }
            }
        });
        return true;
    }
    // Taken afresh, since the constructor leaves scale_ and origin_ unfilled when it turns direct
    // writing down early.
    const QTransform t = canvas_.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0)
        return false;
    // In device pixels.
    canvas_.save();
    canvas_.setWorldTransform(t.inverted() * canvas_.worldTransform());
    QColor translucent = colour;
    strokeCoverage(knots, t.m11(), QPointF(t.dx(), t.dy()), pen, dash, gap,
                   [&](int x, int top, const uchar *alpha, int rows) {
                       for (int i = 0; i < rows; ++i) {
                           if (!alpha[i])
                               continue;
                           translucent.setAlpha(alpha[i]);
                           canvas_.fillRect(QRect(x, top + i, 1, 1), translucent);
                       }
                   });
    canvas_.restore();
    return true;
}

void CurvePixels::rect(const QRect &r, const QColor &colour)
{
    if (!image_)
        canvas_.fillRect(r, colour);
    else
        fill(scaled_ ? block(r) : r.translated(offset_), colour.rgb());
}

// Source-over for premultiplied pixels: over + under * (255 - alpha) / 255, two channels at a time
// in 16-bit lanes. (v + (v >> 8) + 128) >> 8 divides by 255 with rounding, and v is at most 65025,
// so no lane carries into the next. With alpha 128 over a channel of 255, v = 255 * 127 = 32385
// gives 127; an opaque pixel's alpha thus stays 128 + 127 = 255.
QRgb CurvePixels::blended(QRgb over, QRgb under)
{
    const uint rest = 255 - qAlpha(over);
    uint rb = (under & 0xff00ff) * rest;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint ag = ((under >> 8) & 0xff00ff) * rest;
    // Not shifted back down: alpha and green belong in the high byte of each lane.
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return over + (ag | rb);
}

QRect CurvePixels::block(const QRect &r) const
{
    const int left = qRound(r.x() * scale_ + origin_.x());
    const int top = qRound(r.y() * scale_ + origin_.y());
    const int right = qRound((r.x() + r.width()) * scale_ + origin_.x());
    const int bottom = qRound((r.y() + r.height()) * scale_ + origin_.y());
    return QRect(left, top, right - left, bottom - top);
}

void CurvePixels::fill(const QRect &block, QRgb rgb)
{
    for (const QRect &r : clip_) {
        // Where the two don't meet, part is an empty QRect with its bottom above its top, and the
        // loop doesn't run.
        const QRect part = block & r;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(bits_ + qsizetype(y) * bytesPerLine_);
            std::fill(line + part.left(), line + part.right() + 1, rgb);
        }
    }
}

} // namespace omq
