#include "ChartStrokes.h"

#include "curvepath.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace omq {

void fillSnapped(QPainter &canvas, const QRect &cover, const QColor &colour)
{
    fillSnapped(canvas, std::vector<QRect>{cover}, colour);
}

void fillSnapped(QPainter &canvas, const std::vector<QRect> &covers, const QColor &colour)
{
    const QTransform t = canvas.deviceTransform();
    const qreal s = t.m11();
    if (s == 1 || t.type() > QTransform::TxScale || s != t.m22() || s <= 0) {
        // At scale 1 a logical pixel is a device pixel already.
        for (const QRect &cover : covers)
            canvas.fillRect(cover, colour);
        return;
    }
    const int thick = std::max(1, qRound(s));
    // In device pixels: the world transform that undoes the device's scale.
    canvas.save();
    canvas.setWorldTransform(t.inverted() * canvas.worldTransform());
    for (const QRect &cover : covers) {
        if (cover.isEmpty())
            continue;
        const int left = qRound(cover.x() * s + t.dx()), top = qRound(cover.y() * s + t.dy());
        const int width = cover.width() == 1 ? thick : qRound((cover.x() + cover.width()) * s + t.dx()) - left;
        const int height = cover.height() == 1 ? thick : qRound((cover.y() + cover.height()) * s + t.dy()) - top;
        canvas.fillRect(QRect(left, top, width, height), colour);
    }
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
        if (std::fmod(along, period) < dash)
            points.emplace_back(x, y);
    };
    add(firstColumn, rows[0]);
    for (std::size_t i = 1; i < count; ++i) {
        const int x = firstColumn + int(i), from = rows[i - 1], to = rows[i];
        const int step = to > from ? 1 : to < from ? -1 : 0;
        // A diagonal step to the next column, then down or up its run.
        along += step ? std::sqrt(2.0) : 1.0;
        for (int y = from + step;; y += step, along += 1) {
            add(x, y);
            if (y == to)
                break;
        }
    }
    return points;
}

void strokeCoverage(const std::vector<CurveKnot> &knots, qreal scale, QPointF origin, qreal pen, qreal dash,
                    qreal gap, const std::function<void(int x, int top, const unsigned char *alpha, int rows)> &cover)
{
    if (knots.size() < 2 || scale <= 0)
        return;
    const double period = dash + gap, across = 0.5 * pen * scale;
    double along = 0; // logical length from the first column
    bool started = false;
    unsigned char alphas[256];
    const auto level = [](double part) { return static_cast<unsigned char>(std::clamp(part, 0.0, 1.0) * 255 + 0.5); };
    int X = int(std::ceil(knots.front().x * scale + origin.x() - 0.5));
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const CurveKnot &a = knots[i - 1], &b = knots[i];
        // The cubic of the path between two knots as a polynomial in t, 0 to
        // 1 across: its control points lie a third of the way across, so x
        // runs evenly along it.
        const double w = b.x - a.x, ma = w * a.slope, mb = w * b.slope;
        const double p0 = a.y, p1 = ma, p2 = 3 * (b.y - a.y) - 2 * ma - mb, p3 = 2 * (a.y - b.y) + ma + mb;
        // The columns whose centres lie on this segment; the last one's end
        // too.
        const double last = b.x * scale + origin.x() - 0.5;
        const int end = i + 1 < knots.size() ? int(std::ceil(last)) : int(std::floor(last)) + 1;
        const double perColumn = 1 / (scale * w), perX = 1 / w, toLogical = 1 / scale;
        double t = ((X + 0.5 - origin.x()) / scale - a.x) * perX;
        for (; X < end; ++X, t += perColumn) {
            const double u = std::clamp(t, 0.0, 1.0);
            const double y = p0 + u * (p1 + u * (p2 + u * p3));
            const double slope = (p1 + u * (2 * p2 + u * 3 * p3)) * perX;
            const double stretch = std::sqrt(1 + slope * slope);
            if (started)
                along += stretch * toLogical;
            started = true;
            if (dash > 0 && std::fmod(along, period) >= dash)
                continue;
            // A band pen wide across the curve is this high down the column,
            // enough to join the rows of the columns beside it: whole rows
            // inside it, its two end rows by how much of them it covers.
            const double centre = y * scale + origin.y(), half = across * stretch;
            const double from = centre - half, to = centre + half;
            const int top = int(std::floor(from));
            const int rows = std::clamp(int(std::ceil(to)) - top, 1, int(sizeof alphas));
            std::fill(alphas, alphas + rows, 255);
            if (rows == 1) {
                alphas[0] = level(to - from);
            } else {
                alphas[0] = level(top + 1 - from);
                alphas[rows - 1] = level(to - (top + rows - 1));
            }
            cover(X, top, alphas, rows);
        }
    }
}

void drawLegendSample(QPainter &canvas, const QRect &box, const QList<QColor> &colours)
{
    const int y = box.top() + box.height() / 2 - 1;
    for (qsizetype k = 0; k < colours.size(); ++k)
        canvas.fillRect(QRect(box.left() + 1 + int(k) * 6, y, 4, 2), colours[k]);
}

} // namespace omq
