#pragma once
// Drawing a chart, in one place: the chart window paints with it, and so
// does everything else that puts a chart on a device, so that their pixels
// cannot drift apart. Coordinates are the paint box's own.
#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include "cycles.h"
#include "span.h"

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

// What may be drawn beyond the chart itself, each off by default; with all
// of them off the chart is drawn as it always was. Days count from the
// chart's first day (0 to span - 1).
struct ChartOptions {
    CycleSet cycles = CycleSet::primary(); // the cycles drawn, in menu order
    int span = kDefaultSpan; // the days shown, one of kSpans
    int pointerDay = -1; // a thin line marks the day under the pointer
    int todayDay = -1; // a line marks today
    bool criticalDays = false; // a small triangle on the axis for each cycle's critical days
    bool average = false; // a fourth curve, the mean of the three
    bool colourBlind = false; // the curves in colours told apart with any common colour blindness
    bool compare = false; // another person's three curves, lighter and dashed
    std::int32_t compareDays = 0; // that person's day count on the chart's first day
    bool smoothCurves = false; // every curve one antialiased path through the exact values, 1.5 pixels wide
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
    // The compared person's entry: a short dashed sample in these colours
    // before the text (legendSample); none for other labels.
    QList<QColor> sample;
};

// Blue, lime and fuchsia: physical, emotional, intellectual.
extern const std::array<QColor, 3> kCurveColours;
// The same in colours that the common colour vision deficiencies still tell
// apart: blue, orange and reddish purple.
extern const std::array<QColor, 3> kColourBlindCurveColours;

// The colours of a drawing with these options.
const std::array<QColor, 3> &curveColours(const ChartOptions &options);
// Any cycle's colour, in the palette the options choose: the three
// primary cycles' as curveColours gives them.
QColor cycleColour(Cycle cycle, const ChartOptions &options);
QColor averageColour(const ChartOptions &options);
QColor todayColour(const ChartOptions &options);
QColor pointerColour();
// A compared person's curve: the cycle's colour halfway to white.
QColor compareColour(const QColor &curve);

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
// fonts scaled to the box; elsewhere the curves are single pixels, or with
// Smooth Curves the same paths antialiased, the axes and ticks then whole
// device pixels wide at any scale (fillSnapped). The chart window passes no
// labels: its labels are widgets of their own.
void drawChart(QPainter &canvas, const QSize &box, const ChartData &data, const QList<ChartLabel> &labels,
               const ChartOptions &options = {});

// Whether the painter's device draws vectors rather than pixels.
bool drawsVectors(const QPainter &canvas);

// "Biorhythm of <name> from <short date>".
QString chartTitle(const QString &name, double startDate);

// Day and month, always day first: 7 March reads 7/3.
QString dayMonth(double date);

} // namespace omq
