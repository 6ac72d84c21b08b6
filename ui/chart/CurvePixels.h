#pragma once
// Curves and small marks set straight into the window's image where the
// painter allows it, through the painter elsewhere.
#include "curvepath.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <vector>

namespace omq {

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
    CurvePixels(QPainter &canvas, const QRect &box);

    // The points of a curve, one per column from firstColumn on; with dash
    // above 0 a dashed curve, its dashes dash pixels long along the curve
    // (dashedCurvePoints).
    void set(const std::vector<int> &rows, int firstColumn, const QColor &colour, int dash = 0);

    // A curve's path antialiased (strokeCoverage), each pixel blended as the
    // painter blends a translucent colour over it, so that a picture drawn
    // through the painter (a pixmap) has the same pixels. False where the
    // painter does not scale both ways alike: the caller strokes the path.
    bool stroke(const std::vector<CurveKnot> &knots, const QColor &colour, qreal pen, qreal dash, qreal gap);

    // A filled rectangle, as the painter would fill it.
    void rect(const QRect &r, const QColor &colour);

private:
    // A pixel under a premultiplied colour: the painter's own sum for a
    // solid translucent fill.
    static QRgb blended(QRgb over, QRgb under);

    // The device pixels that a logical rectangle covers, as the raster
    // engine rounds the edges of a filled rectangle.
    QRect block(const QRect &r) const;

    void fill(const QRect &block, QRgb rgb);

    QPainter &canvas_;
    QImage *image_ = nullptr;
    uchar *bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    bool scaled_ = false;
    qreal scale_ = 1;
    QPointF origin_;
    QPoint offset_;
    std::vector<QRect> clip_;
    std::vector<QPoint> points_;
};

} // namespace omq
