#include "ChartPainter.h"

#include "ChartStrokes.h"
#include "CurvePixels.h"
#include "Locale.h"
#include "curve.h"
#include "curvepath.h"
#include "datevalue.h"
#include "reading.h"
#include "span.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace omq {

const std::array<QColor, 3> kCurveColours = {QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 0, 255)};
// From Okabe and Ito's palette for colour-blind readers.
const std::array<QColor, 3> kColourBlindCurveColours = {QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00),
                                                        QColor(0xCC, 0x79, 0xA7)};

const std::array<QColor, 3> &curveColours(const ChartOptions &options)
{
    return options.colourBlind ? kColourBlindCurveColours : kCurveColours;
}

QColor cycleColour(Cycle cycle, const ChartOptions &options)
{
    const int i = static_cast<int>(cycle);
    if (i < 3)
        return curveColours(options)[std::size_t(i)];
    // Dark and mid tones that stand apart from the primary colours, the
    // average's, today's and the pointer's on white; for colour-blind eyes
    // Okabe and Ito's sky blue, then tones of Tol's palettes.
    static const QColor normal[kCycleCount - 3] = {
        QColor(0, 150, 150), QColor(150, 0, 0),   QColor(128, 128, 0), QColor(100, 0, 170),
        QColor(255, 90, 160), QColor(0, 100, 0), QColor(110, 70, 20)};
    static const QColor colourBlind[kCycleCount - 3] = {
        QColor(0x56, 0xB4, 0xE9), QColor(0x88, 0x22, 0x55), QColor(0x99, 0x99, 0x33), QColor(0x33, 0x22, 0x88),
        QColor(0xEE, 0x33, 0x77), QColor(0x11, 0x77, 0x33), QColor(0x6D, 0x4C, 0x1F)};
    return (options.colourBlind ? colourBlind : normal)[i - 3];
}

QColor averageColour(const ChartOptions &options)
{
    // Orange beside blue, lime and fuchsia; the palette's bluish green
    // beside its blue, orange and reddish purple.
    return options.colourBlind ? QColor(0x00, 0x9E, 0x73) : QColor(255, 128, 0);
}

QColor todayColour(const ChartOptions &options)
{
    return options.colourBlind ? QColor(0xD5, 0x5E, 0x00) : QColor(255, 0, 0);
}

QColor pointerColour()
{
    return QColor(160, 160, 160);
}

QColor compareColour(const QColor &curve)
{
    return QColor((curve.red() + 256) / 2, (curve.green() + 256) / 2, (curve.blue() + 256) / 2);
}

namespace {
// The pixels of a horizontal or vertical line from the start point up to,
// not including, the end point, as the platform's line drawing sets them.
QRect lineCover(int x0, int y0, int x1, int y1)
{
    if (x0 == x1 && y0 != y1) {
        const int top = y0 < y1 ? y0 : y1 + 1;
        return QRect(x0, top, 1, y0 < y1 ? y1 - y0 : y0 - y1);
    }
    if (y0 == y1 && x0 != x1) {
        const int left = x0 < x1 ? x0 : x1 + 1;
        return QRect(left, y0, x0 < x1 ? x1 - x0 : x0 - x1, 1);
    }
    return {};
}

void lineTo(QPainter &canvas, int x0, int y0, int x1, int y1)
{
    const QRect cover = lineCover(x0, y0, x1, y1);
    if (!cover.isEmpty())
        canvas.fillRect(cover, Qt::black);
}

// The same line as a vector: one pixel wide along the middle of the pixels
// it covers, with flat ends, so that it covers exactly those pixels.
void vectorLineTo(QPainter &canvas, int x0, int y0, int x1, int y1)
{
    const QRectF cover = lineCover(x0, y0, x1, y1);
    if (cover.isEmpty())
        return;
    const QPointF c = cover.center();
    if (x0 == x1)
        canvas.drawLine(QLineF(c.x(), cover.top(), c.x(), cover.top() + cover.height()));
    else
        canvas.drawLine(QLineF(cover.left(), c.y(), cover.left() + cover.width(), c.y()));
}

// The columns of the day ticks: the 30-day chart's own at 30 days, else
// the tick rule's for the span.
std::vector<int> tickColumns(int W, const ChartData &data, const ChartOptions &options)
{
    return dayTicks(W, options.span, wholeDays(data.StartDate)).columns;
}

void drawAxesWith(QPainter &canvas, int W, int H, const std::vector<int> &ticks,
                  void (*line)(QPainter &, int, int, int, int))
{
    line(canvas, 10, H / 2, W - 10, H / 2);
    line(canvas, 10, 5, 10, H - 5);
    for (int x : ticks)
        line(canvas, x, H / 2 + 5, x, H / 2 - 5);
}

// The same lines in whole device pixels (fillSnapped), all at once.
void drawSnappedAxes(QPainter &canvas, int W, int H, const std::vector<int> &ticks)
{
    std::vector<QRect> covers{lineCover(10, H / 2, W - 10, H / 2), lineCover(10, 5, 10, H - 5)};
    for (int x : ticks)
        covers.push_back(lineCover(x, H / 2 + 5, x, H / 2 - 5));
    fillSnapped(canvas, covers, Qt::black);
}

// A curve as one path of cubic segments through its knots.
void drawKnotPath(QPainter &canvas, const std::vector<CurveKnot> &knots, const QPen &pen)
{
    if (knots.empty())
        return;
    QPainterPath path(QPointF(knots[0].x, knots[0].y));
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const CurveKnot &a = knots[i - 1], &b = knots[i];
        const double third = (b.x - a.x) / 3;
        path.cubicTo(a.x + third, a.y + a.slope * third, b.x - third, b.y - b.slope * third, b.x, b.y);
    }
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawPath(path);
}

// Pen width of the curves drawn as paths with Smooth Curves on.
constexpr qreal kSmoothPen = 1.5;

void drawCurvePaths(QPainter &canvas, int W, int H, std::int32_t daysAlive, const ChartOptions &options)
{
    const qreal pen = options.smoothCurves ? kSmoothPen : 1;
    const std::vector<Cycle> cycles = options.cycles.list();
    if (options.compare)
        for (Cycle c : cycles)
            drawKnotPath(canvas, cycleKnots(W, H, options.compareDays, c, options.span),
                         QPen(compareColour(cycleColour(c, options)), pen, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
    for (Cycle c : cycles)
        drawKnotPath(canvas, cycleKnots(W, H, daysAlive, c, options.span),
                     QPen(cycleColour(c, options), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (options.average && !cycles.empty())
        drawKnotPath(canvas, averageKnots(W, H, daysAlive, options.cycles, options.span),
                     QPen(averageColour(options), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// An opaque label: its box, then its text in its font, sized in the box's
// pixels whatever the device's resolution.
void drawLabel(QPainter &canvas, const ChartLabel &label)
{
    canvas.fillRect(label.box, label.background);
    QRect text = label.box;
    if (!label.sample.isEmpty()) {
        drawLegendSample(canvas, label.box, label.sample);
        text.setLeft(text.left() + kLegendSampleRoom);
    }
    QFont font = label.font;
    font.setPointSizeF(label.pixelSize * 72 / canvas.device()->logicalDpiY());
    canvas.setFont(font);
    canvas.setPen(label.colour);
    canvas.drawText(QRectF(text), int(label.alignment) | Qt::TextSingleLine, label.text);
}

// A vertical line at the first column of a day, as high as the vertical
// axis; snapped to whole device pixels as the axes are with Smooth Curves.
void drawDayLine(QPainter &canvas, CurvePixels *pixels, int W, int H, int span, int day, const QColor &colour,
                 bool snap)
{
    const int x = columnOfDay(day, W, span);
    if (!pixels) {
        canvas.setPen(QPen(colour, 1, Qt::SolidLine, Qt::FlatCap));
        vectorLineTo(canvas, x, 5, x, H - 5);
        return;
    }
    const QRect cover = lineCover(x, 5, x, H - 5);
    if (cover.isEmpty())
        return;
    if (snap)
        fillSnapped(canvas, cover, colour);
    else
        pixels->rect(cover, colour);
}

// A small triangle pointing down onto the top of the vertical axis at
// today's column, so that today shows also where its line falls on an axis
// (a chart made today): 7 pixels wide, its point on the row above the axis.
void drawTodayMark(QPainter &canvas, CurvePixels *pixels, int W, int span, int day, const QColor &colour)
{
    const int x = columnOfDay(day, W, span);
    constexpr int tip = 4;
    if (!pixels) {
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(colour);
        const QPointF corners[3] = {{x - 3.0, tip - 3.0}, {x + 4.0, tip - 3.0}, {x + 0.5, tip + 1.0}};
        canvas.drawPolygon(corners, 3);
        return;
    }
    for (int i = 0; i < 4; ++i)
        pixels->rect(QRect(x - i, tip - i, 2 * i + 1, 1), colour);
}

// Rows a critical day's triangle takes, and the step to the next one above
// it where cycles share the day.
constexpr int kMarkRows = 4;
constexpr int kMarkStep = kMarkRows + 1;

// Small triangles pointing down onto the axis at the first column of each
// critical day, in the cycle's colour: 7 pixels wide, unlike the 1-pixel
// black day ticks.
void drawCriticalMarks(QPainter &canvas, CurvePixels *pixels, int W, int H, std::int32_t daysAlive,
                       const ChartOptions &options)
{
    const int h = H / 2;
    const std::vector<Cycle> cycles = options.cycles.list();
    std::vector<std::vector<bool>> critical;
    for (Cycle c : cycles)
        critical.push_back(criticalDays(daysAlive, c, options.span));
    for (int k = 0; k < options.span; ++k) {
        const int x = columnOfDay(k, W, options.span);
        int level = 0;
        for (std::size_t c = 0; c < cycles.size(); ++c) {
            if (!critical[c][std::size_t(k)])
                continue;
            const int tip = h - 1 - kMarkStep * level++; // the row of its point
            const QColor colour = cycleColour(cycles[c], options);
            if (!pixels) {
                canvas.setPen(Qt::NoPen);
                canvas.setBrush(colour);
                const QPointF corners[3] = {{x - 3.0, tip - 3.0}, {x + 4.0, tip - 3.0}, {x + 0.5, tip + 1.0}};
                canvas.drawPolygon(corners, 3);
            } else {
                for (int i = 0; i < kMarkRows; ++i)
                    pixels->rect(QRect(x - i, tip - i, 2 * i + 1, 1), colour);
            }
        }
    }
}

// What the options add beneath the curves: the pointer's and today's lines
// and the critical days' marks; as vectors without pixels.
void drawMarks(QPainter &canvas, CurvePixels *pixels, int W, int H, std::int32_t daysAlive, const ChartOptions &options)
{
    if (!hasCurvePoints(W))
        return;
    const int span = options.span;
    if (options.pointerDay >= 0 && options.pointerDay < span)
        drawDayLine(canvas, pixels, W, H, span, options.pointerDay, pointerColour(), options.smoothCurves);
    if (options.todayDay >= 0 && options.todayDay < span) {
        drawDayLine(canvas, pixels, W, H, span, options.todayDay, todayColour(options), options.smoothCurves);
        drawTodayMark(canvas, pixels, W, span, options.todayDay, todayColour(options));
    }
    if (options.criticalDays)
        drawCriticalMarks(canvas, pixels, W, H, daysAlive, options);
}

} // namespace

void drawAxes(QPainter &canvas, int W, int H)
{
    drawAxesWith(canvas, W, H, tickColumns(W, {}, {}), lineTo);
}

namespace {
// Columns in each dash of a compared person's curves, and in each gap.
constexpr int kCompareDash = 4;

// The curves of single pixels: a compared person's first, then the three
// cycles, then their average over them.
void drawCurvePixels(CurvePixels &pixels, int W, int H, std::int32_t daysAlive, const ChartOptions &options)
{
    if (!hasCurvePoints(W))
        return;
    std::vector<int> rows(static_cast<std::size_t>(W - 19));
    const std::vector<Cycle> cycles = options.cycles.list();
    const int span = options.span;
    if (options.compare) {
        for (Cycle c : cycles) {
            // Lighter, dashed and beneath the exact curves: the quick sine
            // will do.
            quickCycleRows(W, H, options.compareDays, c, rows.data(), span);
            pixels.set(rows, 10, compareColour(cycleColour(c, options)), kCompareDash);
        }
    }
    // Each cycle's sines once, however many combined cycles share them.
    const CycleRowTable table = cycleRowTable(W, H, daysAlive, options.cycles, span);
    for (Cycle c : cycles)
        pixels.set(table[std::size_t(c)], 10, cycleColour(c, options));
    if (options.average && !cycles.empty()) {
        averageRows(W, H, daysAlive, options.cycles, rows.data(), span);
        pixels.set(rows, 10, averageColour(options));
    }
}
} // namespace

namespace {
// The curves as antialiased paths with Smooth Curves, in the order of the
// single pixels: a compared person's, dashed as a painter dashes a pen, the
// three cycles, then their average.
void drawCurveStrokes(QPainter &canvas, CurvePixels &pixels, int W, int H, std::int32_t daysAlive,
                      const ChartOptions &options)
{
    const auto stroke = [&](const std::vector<CurveKnot> &knots, const QColor &colour, bool dashed) {
        if (pixels.stroke(knots, colour, kSmoothPen, dashed ? 4 * kSmoothPen : 0, dashed ? 2 * kSmoothPen : 0))
            return;
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
        drawKnotPath(canvas, knots,
                     QPen(colour, kSmoothPen, dashed ? Qt::DashLine : Qt::SolidLine, dashed ? Qt::FlatCap : Qt::RoundCap,
                          Qt::RoundJoin));
        canvas.restore();
    };
    const std::vector<Cycle> cycles = options.cycles.list();
    if (options.compare)
        for (Cycle c : cycles)
            stroke(cycleKnots(W, H, options.compareDays, c, options.span), compareColour(cycleColour(c, options)), true);
    for (Cycle c : cycles)
        stroke(cycleKnots(W, H, daysAlive, c, options.span), cycleColour(c, options), false);
    if (options.average && !cycles.empty())
        stroke(averageKnots(W, H, daysAlive, options.cycles, options.span), averageColour(options), false);
}
} // namespace

void drawCurves(QPainter &canvas, int W, int H, std::int32_t daysAlive)
{
    CurvePixels pixels(canvas, QRect(0, 0, W, H));
    drawCurvePixels(pixels, W, H, daysAlive, {});
}

bool drawsVectors(const QPainter &canvas)
{
    const QPaintEngine *engine = canvas.paintEngine();
    if (!engine)
        return false;
    switch (engine->type()) {
    case QPaintEngine::Pdf:
    case QPaintEngine::SVG:
    case QPaintEngine::Picture:
    case QPaintEngine::MacPrinter:
    case QPaintEngine::Windows:
        return true;
    default:
        return false;
    }
}

void drawChart(QPainter &canvas, const QSize &box, const ChartData &data, const QList<ChartLabel> &labels,
               const ChartOptions &options)
{
    const int W = box.width();
    const int H = box.height();
    if (!drawsVectors(canvas)) {
        const std::vector<int> ticks = tickColumns(W, data, options);
        if (options.smoothCurves)
            drawSnappedAxes(canvas, W, H, ticks);
        else
            drawAxesWith(canvas, W, H, ticks, lineTo);
        CurvePixels pixels(canvas, QRect(0, 0, W, H));
        drawMarks(canvas, &pixels, W, H, data.DaysAlive, options);
        if (options.smoothCurves) {
            canvas.save();
            canvas.setClipRect(QRect(QPoint(0, 0), box), Qt::IntersectClip);
            drawCurveStrokes(canvas, pixels, W, H, data.DaysAlive, options);
            canvas.restore();
        } else {
            drawCurvePixels(pixels, W, H, data.DaysAlive, options);
        }
        for (const ChartLabel &label : labels)
            drawLabel(canvas, label);
        return;
    }
    canvas.save();
    canvas.setClipRect(QRect(QPoint(0, 0), box), Qt::IntersectClip);
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    drawAxesWith(canvas, W, H, tickColumns(W, data, options), vectorLineTo);
    drawMarks(canvas, nullptr, W, H, data.DaysAlive, options);
    drawCurvePaths(canvas, W, H, data.DaysAlive, options);
    for (const ChartLabel &label : labels)
        drawLabel(canvas, label);
    canvas.restore();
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
