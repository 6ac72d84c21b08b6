#pragma once
// Drawing a chart, in one place: the chart window paints with it, and so
// does everything else that puts a chart on a device, so that their pixels
// cannot drift apart. Coordinates are the paint box's own.
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

class QPainter;

namespace omq {

// Blue, lime and fuchsia: physical, emotional, intellectual.
extern const std::array<QColor, 3> kCurveColours;

// The horizontal and vertical axes and the 30 day ticks of a W x H box.
void drawAxes(QPainter &canvas, int W, int H);

// The three curves, one pixel per column, in the order physical,
// emotional, intellectual.
void drawCurves(QPainter &canvas, int W, int H, std::int32_t daysAlive);

// "Biorhythm of <name> from <short date>".
QString chartTitle(const QString &name, double startDate);

// Day and month, always day first: 7 March reads 7/3.
QString dayMonth(double date);

} // namespace omq
