/*
 * Fills rectangles aligned to device pixels, works out the points of a dashed curve and paints a
 * row of colour samples. The functions share no state and need no order of calls. The dashed curve
 * is only returned as points, for the caller to draw.
 */
#include "ChartStrokes.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace omq {

void fillSnapped(QPainter &canvas, const QRect &cover, const QColor &colour)
{
    if (cover.isEmpty())
        return;
    const QTransform t = canvas.deviceTransform();
    const qreal s = t.m11();
    if (t.type() > QTransform::TxScale || s != t.m22() || s <= 0) {
        canvas.fillRect(cover, colour);
        return;
    }
    // A side one pixel long takes this thickness, not its rounded edges, so that lines match
    // wherever they fall: at scale 1.5 without offset, rounding gives 2 device pixels at x 0 but 1
    // at x 1.
    const int thick = std::max(1, qRound(s));
    const int left = qRound(cover.x() * s + t.dx()), top = qRound(cover.y() * s + t.dy());
    const int width = cover.width() == 1 ? thick : qRound((cover.x() + cover.width()) * s + t.dx()) - left;
    const int height = cover.height() == 1 ? thick : qRound((cover.y() + cover.height()) * s + t.dy()) - top;
    // In device pixels: the world transform that undoes the device's scale.
    canvas.save();
    canvas.setWorldTransform(t.inverted() * canvas.worldTransform());
    canvas.fillRect(QRect(left, top, width, height), colour);
    canvas.restore();
}

std::vector<QPoint> dashedCurvePoints(const int *rows, std::size_t count, int firstColumn, int dash)
{
    std::vector<QPoint> points;
    if (!count || dash <= 0)
        return points;
    const double period = 2.0 * dash;
    double along = 0; // length from the first point
    const auto add = [&](int x, int y) {
        // With dash 4, lengths from 0 up to 4 are kept, from 4 up to 8 skipped.
        if (std::fmod(along, period) < dash)
            points.emplace_back(x, y);
    };
    add(firstColumn, rows[0]);
    for (std::size_t i = 1; i < count; ++i) {
        const int x = firstColumn + int(i), from = rows[i - 1], to = rows[i];
        const int step = to > from ? 1 : to < from ? -1 : 0;
        // A diagonal step to the next column, then down or up its run.
        along += step ? std::sqrt(2.0) : 1.0;
        // From row 10 to 13 this visits 11, 12 and 13; a level step visits its one row.
        for (int y = from + step;; y += step, along += 1) {
            add(x, y);
            if (y == to)
                break;
        }
    }
    return points;
}

void drawLegendSample(QPainter &canvas, const QRect &box, const QList<QColor> &colours)
{
    const int y = box.top() + box.height() / 2 - 1;
    for (qsizetype k = 0; k < colours.size(); ++k)
        canvas.fillRect(QRect(box.left() + 1 + int(k) * 6, y, 4, 2), colours[k]);
}

} // namespace omq
