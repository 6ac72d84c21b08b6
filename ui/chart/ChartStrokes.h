#pragma once
// Strokes of a chart beyond its single pixels: lines kept whole device
// pixels wide at any scale, dashes measured along the curve, and the sample
// of dashes in the compared person's legend entry.
#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <functional>
#include <vector>

class QPainter;

namespace omq {

struct CurveKnot;

// A curve's knot path stroked pen logical pixels wide, in the device pixels
// of a scale (device = logical x scale + origin): for each device column
// whose centre lies on the path, the rows the line crosses there from top
// on and how much of each it covers (alpha, 0 to 255), as a band pen wide
// across the curve. With dash above 0, only along the curve's first dash
// logical pixels of every dash + gap. Cheaper than a painter's stroke by
// far, with flat ends.
void strokeCoverage(const std::vector<CurveKnot> &knots, qreal scale, QPointF origin, qreal pen, qreal dash,
                    qreal gap, const std::function<void(int x, int top, const unsigned char *alpha, int rows)> &cover);

// Fills a line one logical pixel wide (cover: the logical pixels it covers,
// one column or one row) as round(scale) device pixels across, at least
// one, wherever it lies: at 1.5 every day tick is two device pixels wide,
// not one and two by turns. Its ends are rounded as a filled rectangle's
// edges are. At scale 1 it covers exactly cover; where the painter does not
// scale both ways alike, cover as the painter fills it.
void fillSnapped(QPainter &canvas, const QRect &cover, const QColor &colour);
// The same for several lines at once.
void fillSnapped(QPainter &canvas, const std::vector<QRect> &covers, const QColor &colour);

// The points of a dashed curve given as one row per column from firstColumn
// on: each column's point, joined to the one before by a vertical run where
// the row jumps, on for dash pixels of length along the curve and off for as
// many, the first point on. Along a flat curve that is dash columns on and
// dash off; along a steep one the dashes keep their length.
std::vector<QPoint> dashedCurvePoints(const int *rows, std::size_t count, int firstColumn, int dash);

// Room that the compared person's legend entry leaves before its text for
// its sample.
constexpr int kLegendSampleRoom = 19;

// The sample: a short dash in each colour, side by side, two pixels high
// across the middle of the box's height, from its left edge.
void drawLegendSample(QPainter &canvas, const QRect &box, const QList<QColor> &colours);

} // namespace omq
