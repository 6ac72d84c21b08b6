#pragma once
// What a chart's picture and files must hold, checked from outside: the
// pixels a chart window shows, and SVG and PDF files read back with an XML
// reader and with poppler's tools.
#include "ChartPainter.h"

#include <QImage>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class TMDIChild;

// A chart window of its own whose paint box is exactly box, shown on the
// (offscreen) screen, with its labels at rest; with a view, its cycles and
// span fixed before it is shown.
struct ChartView {
    omq::CycleSet cycles;
    int span;
};
std::unique_ptr<TMDIChild> shownChart(const QSize &box, std::int32_t days, double start, const QString &name,
                                      std::optional<ChartView> view = std::nullopt);
// Lets the repaints that label changes cause run to their end.
void settleRepaints();

// What a shown chart window shows in its paint box: its backing store there.
QImage onScreen(TMDIChild *chart);

// The smallest rectangle holding every pixel that is not white.
QRect nonWhiteBounds(const QImage &image);

// The first differing pixel, for a readable failure; empty when equal.
QString firstDifference(const QImage &a, const QImage &b);

// What a file of the chart must hold.
struct ExpectedChart {
    QSize box;
    std::int32_t days = 0;
    QList<omq::ChartLabel> labels; // as the window lays them out
};
ExpectedChart expectedOf(TMDIChild *chart);

// Empty when the SVG holds the chart: valid XML of the box's size in points,
// no raster image, axes and ticks as lines over the pixels they cover on
// screen, each curve one smooth path through the exact cycle values in its
// colour, and each label's text in its colour at its place, on a white box.
QString svgProblems(const QByteArray &svg, const ExpectedChart &chart);

// Empty when the PDF is one page of the box's size in points with no raster
// image, whose text holds every label's text and whose curves show in their
// colours.
QString pdfProblems(const QString &pdf, const ExpectedChart &chart);

// Runs a tool; true when it ran and succeeded. Its standard output goes to output.
bool runTool(const QString &program, const QStringList &arguments, QString *output = nullptr);
bool hasTool(const QString &program);
