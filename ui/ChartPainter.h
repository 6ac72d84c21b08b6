#pragma once
// Drawing a chart, in one place: the chart window paints with it, and so
// does everything else that puts a chart on a device, so that their pixels
// cannot drift apart. Coordinates are the paint box's own.
#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

class QPainter;
class QSize;

namespace omq {

// What a chart is drawn from: the fields of a chart window's record that
// the drawing reads.
struct ChartData {
    std::int32_t DaysAlive = 0;
    QString PersonName;
    double StartDate = 0;
};

// Switches for what may be drawn beyond the chart itself, each off by
// default; with all of them off the chart is drawn as it always was. None
// exist yet.
struct ChartOptions {
};

// A label lying over the chart: an opaque box of its background colour with
// its text, as the chart window shows it.
struct ChartLabel {
    QRect box; // in the paint box's coordinates
    QString text;
    QFont font;
    qreal pixelSize = 0; // of the font, in the window's pixels
    QColor colour;
    QColor background;
    Qt::Alignment alignment;
};

// Blue, lime and fuchsia: physical, emotional, intellectual.
extern const std::array<QColor, 3> kCurveColours;

// The horizontal and vertical axes and the 30 day ticks of a W x H box.
void drawAxes(QPainter &canvas, int W, int H);

// The three curves, one pixel per column, in the order physical,
// emotional, intellectual.
void drawCurves(QPainter &canvas, int W, int H, std::int32_t daysAlive);

// The whole chart in a box of the given size: axes and ticks, the three
// curves, then the labels over them in the order given. On a device that
// draws vectors (PDF, SVG, a printer) the axes and ticks are lines covering
// the pixels that they cover on screen, each curve is one smooth path
// through the exact values of the cycle, and the labels are text in their
// fonts scaled to the box; elsewhere the curves are single pixels. The
// chart window passes no labels: its labels are widgets of their own.
void drawChart(QPainter &canvas, const QSize &box, const ChartData &data, const QList<ChartLabel> &labels,
               const ChartOptions &options = {});

// Whether the painter's device draws vectors rather than pixels.
bool drawsVectors(const QPainter &canvas);

// "Biorhythm of <name> from <short date>".
QString chartTitle(const QString &name, double startDate);

// Day and month, always day first: 7 March reads 7/3.
QString dayMonth(double date);

} // namespace omq
