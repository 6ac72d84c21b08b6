/*
 * Checks what a chart looks like on screen, in SVG and in PDF. shownChart() makes a visible
 * window, expectedOf() takes its size, days and labels, and svgProblems() or pdfProblems()
 * compares an exported picture with them. Those two stop at the first mismatch and return it as
 * text; an empty string means none was found. SVG is checked by geometry against the curve
 * formula, PDF through the poppler tools and a rendered page. onScreen(), nonWhiteBounds() and
 * firstDifference() work on pixels instead.
 */
#include "PictureChecks.h"

#include "Childwin.h"
#include "curve.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {
// The curve formula as written, before truncation: the row of column x.
long double trueRow(long double x, const QSize &box, std::int32_t days, int period)
{
    // Ten pixels stay free on each side of the curve.
    const long double w = box.width() - 20;
    // An integer division, so a box 301 high has its middle at row 150; svgProblems() computes its
    // h the same way.
    const long double h = box.height() / 2;
    // At x = 10 the first term vanishes and the angle comes down to days * c2pi / period, the
    // phase on the starting day. Moving right adds to it in proportion to the column.
    const long double a = ((x - 10) + (w * days) * omq::c30) * omq::c2pi / ((w * period) * omq::c30);
    // Rows grow downwards: a sine of 1 gives row 0, 0 the middle row and -1 row 2h.
    return h - sinl(a) * h;
}

struct SvgText {
    QString fill;
    double x, y;
    QString text;
};
struct SvgPath {
    QString stroke;
    QString d;
};
struct SvgRect {
    QString fill;
    QRectF rect;
};
// What svgProblems() needs from an SVG. The lists keep document order, which matters for the
// paths, as they are matched to the cycles by index.
struct SvgContents {
    QString error;
    QString width, height, viewBox;
    int images = 0;
    QList<SvgPath> paths;
    QList<QLineF> lines;
    QList<SvgText> texts;
    QList<SvgRect> rects;
};

SvgContents readSvg(const QByteArray &svg)
{
    SvgContents out;
    QXmlStreamReader xml(svg);
    // Painting attributes are inherited from the enclosing groups.
    QList<QXmlStreamAttributes> stack;
    // Searches from the innermost element outwards, so the nearest setting wins. The element's own
    // attributes are already on the stack when this is called and take precedence over its groups.
    const auto inherited = [&](const QString &name) {
        for (auto it = stack.crbegin(); it != stack.crend(); ++it)
            if (it->hasAttribute(name))
                return it->value(name).toString();
        return QString();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            // Each start element pushes one entry and its end removes it. An element whose end is
            // consumed elsewhere must be popped by hand, as text is below.
            stack.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        stack.append(xml.attributes());
        const QString name = xml.name().toString();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == "svg") {
            out.width = a.value("width").toString();
            out.height = a.value("height").toString();
            out.viewBox = a.value("viewBox").toString();
        } else if (name == "image") {
            ++out.images;
        } else if (name == "path") {
            out.paths.append({inherited("stroke"), a.value("d").toString()});
        } else if (name == "polyline" || name == "line") {
            QList<double> n;
            if (name == "line") {
                n = {a.value("x1").toDouble(), a.value("y1").toDouble(), a.value("x2").toDouble(), a.value("y2").toDouble()};
            } else {
                for (const QString &v : a.value("points").toString().split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts))
                    n.append(v.toDouble());
            }
            // Four numbers are two points, so a polyline with one segment counts as a line.
            // Polylines with more points are left out of the list.
            if (n.size() == 4)
                out.lines.append(QLineF(n[0], n[1], n[2], n[3]));
        } else if (name == "rect") {
            out.rects.append({inherited("fill"), QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
                                                        a.value("width").toDouble(), a.value("height").toDouble())});
        } else if (name == "text") {
            const double x = a.value("x").toDouble(), y = a.value("y").toDouble();
            const QString fill = inherited("fill");
            out.texts.append({fill, x, y, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
            stack.removeLast(); // readElementText consumed its end
        }
    }
    if (xml.hasError())
        out.error = QString("XML error at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return out;
}

// The end points of the segments of a path "M x,y C x,y x,y x,y ...", and
// the number of cubic segments.
QList<QPointF> pathPoints(const QString &d, int *cubics)
{
    QList<QPointF> points;
    *cubics = 0;
    // A token is a single letter or a number; the spaces and commas between them are skipped. The
    // exponent belongs to the number, so the e in "1e-05" is not taken for a command.
    static const QRegularExpression token("[A-Za-z]|-?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?");
    QStringList tokens;
    for (auto it = token.globalMatch(d); it.hasNext();)
        tokens.append(it.next().captured());
    // Each branch advances past its command and numbers, and the index checks make a command cut
    // short end in the last branch. "M1,2 C3,4 5,6 7,8" gives the points (1,2) and (7,8) and one
    // cubic segment.
    for (qsizetype i = 0; i < tokens.size();) {
        const QString t = tokens[i];
        if (t == "M" && i + 2 < tokens.size()) {
            points.append(QPointF(tokens[i + 1].toDouble(), tokens[i + 2].toDouble()));
            i += 3;
        } else if (t == "C" && i + 6 < tokens.size()) {
            // The first four numbers after C are control points, which need not lie on the curve;
            // the last two are the segment's end.
            points.append(QPointF(tokens[i + 5].toDouble(), tokens[i + 6].toDouble()));
            ++*cubics;
            i += 7;
        } else {
            // The empty list makes svgProblems() report the curve, since it asks for at least two
            // points.
            return {}; // a command this check does not expect
        }
    }
    return points;
}

bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

bool hasLine(const QList<QLineF> &lines, const QLineF &want)
{
    // The direction in which a line was drawn does not matter: the second half of the test
    // compares with the ends swapped.
    for (const QLineF &l : lines)
        if ((near(l.x1(), want.x1(), 1e-3) && near(l.y1(), want.y1(), 1e-3) && near(l.x2(), want.x2(), 1e-3)
             && near(l.y2(), want.y2(), 1e-3))
            || (near(l.x1(), want.x2(), 1e-3) && near(l.y1(), want.y2(), 1e-3) && near(l.x2(), want.x1(), 1e-3)
                && near(l.y2(), want.y1(), 1e-3)))
            return true;
    return false;
}
} // namespace

std::unique_ptr<TMDIChild> shownChart(const QSize &box, std::int32_t days, double start, const QString &name,
                                      std::optional<ChartView> view)
{
    auto chart = std::make_unique<TMDIChild>();
    // Without a view the chart keeps the one it was constructed with.
    if (view)
        chart->SetView(view->cycles, view->span);
    // The data is set before show(), so the first paint already uses it.
    chart->DaysAlive = days;
    chart->PersonName = name;
    chart->StartDate = start;
    // The window is made 4 pixels larger than the paint box both ways. The size check below warns
    // if that no longer gives the wanted box.
    chart->resize(box + QSize(4, 4));
    chart->show();
    if (!QTest::qWaitForWindowExposed(chart.get()))
        qWarning("chart window not exposed");
    settleRepaints();
    if (chart->PaintBox1->size() != box)
        qWarning("paint box is not %dx%d", box.width(), box.height());
    return chart;
}

void settleRepaints()
{
    // Handling one event can post another, so a single pass might leave repaints waiting. Six
    // rounds with short pauses let such chains run out.
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}

QImage onScreen(TMDIChild *chart)
{
    QWidget *window = chart->window();
    QPaintDevice *device = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
    // The pixels can be read directly only if the backing store is a QImage. With another kind of
    // paint device, or no backing store, the result is a null image.
    if (!device || device->devType() != QInternal::Image)
        return {};
    const QImage &store = *static_cast<QImage *>(device);
    // The paint box's place in widget coordinates is used as image pixels, which fits a device
    // pixel ratio of 1.
    const QRect box(chart->PaintBox1->mapTo(window, QPoint(0, 0)), chart->PaintBox1->size());
    // copy() takes the pixels out of the store, so later repaints do not change the returned
    // image.
    return store.copy(box).convertToFormat(QImage::Format_RGB32);
}

QRect nonWhiteBounds(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    QRect r;
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        // The mask ignores the top byte, which carries no colour in this format. Coloured pixels
        // at (3,4) and (10,6) give a rectangle at (3,4) of 8 x 3; an all-white image gives a null
        // one.
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xffffff) != 0xffffff)
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QString("size %1x%2 vs %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    // Both go to the same format first, so images that differ only in how they store their pixels
    // compare equal. The scan runs row by row, which makes the reported pixel the topmost, and the
    // leftmost in its row.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row))
                return QString("(%1,%2): %3 vs %4")
                    .arg(col)
                    .arg(row)
                    .arg(x.pixel(col, row), 8, 16)
                    .arg(y.pixel(col, row), 8, 16);
    return {};
}

ExpectedChart expectedOf(TMDIChild *chart)
{
    chart->settleLabels();
    return {chart->PaintBox1->size(), chart->DaysAlive, chart->chartLabels()};
}

QString svgProblems(const QByteArray &svg, const ExpectedChart &chart)
{
    const SvgContents s = readSvg(svg);
    if (!s.error.isEmpty())
        return s.error;
    // This check is skipped when xmllint is not installed, while pdfProblems() treats a missing
    // tool as a problem.
    if (hasTool("xmllint")) {
        QTemporaryDir dir;
        QFile file(dir.filePath("chart.svg"));
        if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size())
            return "cannot write the SVG aside";
        // Closing flushes the buffered data, so that xmllint, a separate process, reads the whole
        // file.
        file.close();
        if (!runTool("xmllint", {"--noout", file.fileName()}))
            return "xmllint refuses the SVG";
    }
    const int W = chart.box.width(), H = chart.box.height(), h = H / 2;
    // A pixel of the box is a point: 25.4 / 72 millimetres.
    if (s.viewBox != QString("0 0 %1 %2").arg(W).arg(H))
        return "viewBox " + s.viewBox;
    // chopped(2) takes off the unit before the number is read. A box 720 wide must give 254 mm.
    if (!near(s.width.chopped(2).toDouble(), W * 25.4 / 72, 1e-3) || !s.width.endsWith("mm")
        || !near(s.height.chopped(2).toDouble(), H * 25.4 / 72, 1e-3))
        return QString("size %1 x %2").arg(s.width, s.height);
    if (s.images != 0)
        return "a raster image inside";

    // Axes and ticks: lines along the middle of the pixels they cover.
    if (!hasLine(s.lines, QLineF(10, h + 0.5, W - 10, h + 0.5)))
        return "no horizontal axis";
    if (!hasLine(s.lines, QLineF(10.5, 5, 10.5, H - 5)))
        return "no vertical axis";
    // The spacing is a whole number of pixels. For a width of 640 it is 21, so the last tick
    // stands at 619.5, short of the axis end at 630.
    for (int k = 0; k < 30; ++k) {
        const double x = 10 + k * (W / 30) + 0.5;
        if (!hasLine(s.lines, QLineF(x, h - 4, x, h + 6)))
            return QString("no tick %1").arg(k);
    }

    // The curves: one path each, in order and colour, through the formula.
    const QStringList colours{"#0000ff", "#00ff00", "#ff00ff"};
    // A path beyond the three curves is a failure too; axes and ticks have to arrive as lines.
    if (s.paths.size() != 3)
        return QString("%1 paths").arg(s.paths.size());
    for (int c = 0; c < 3; ++c) {
        if (s.paths[c].stroke != colours[c])
            return QString("curve %1 drawn in %2").arg(c).arg(s.paths[c].stroke);
        int cubics = 0;
        const QList<QPointF> points = pathPoints(s.paths[c].d, &cubics);
        // Smooth: many cubic segments, from column 10 to column W - 10.
        if (points.size() < 2 || cubics < 20)
            return QString("curve %1: %2 points, %3 cubic segments").arg(c).arg(points.size()).arg(cubics);
        // Half a pixel is added to the column at both ends: column 10 is 10.5 and column W - 10 is
        // W - 9.5.
        if (!near(points.first().x(), 10.5, 1e-3) || !near(points.last().x(), W - 9.5, 1e-2))
            return QString("curve %1 runs from %2 to %3").arg(c).arg(points.first().x()).arg(points.last().x());
        for (const QPointF &p : points) {
            const int period = omq::kPeriods[c];
            // The formula works in columns and rows, the file in pixel middles: half a pixel comes
            // off x before the formula and goes onto its result.
            const double expected = double(trueRow(p.x() - 0.5L, chart.box, chart.days, period)) + 0.5;
            // The writer keeps six significant digits, of x too, where the
            // curve may be steep.
            const long double e = 1e-4L;
            // The steepness at this point as a central difference: the change in row over a span
            // of 2e columns.
            const double slope = double((trueRow(p.x() - 0.5L + e, chart.box, chart.days, period)
                                         - trueRow(p.x() - 0.5L - e, chart.box, chart.days, period)) / (2 * e));
            // Rounding x shifts the expected y by the slope times the rounding error, so steep
            // places get more room. With a 640 x 400 box, x = 600 and a slope of 2, the allowance
            // is 1e-5 * (640 + 1200) + 0.001, about 0.019.
            const double tolerance = 1e-5 * (std::max(W, H) + std::fabs(slope) * p.x()) + 1e-3;
            if (!near(p.y(), expected, tolerance))
                return QString("curve %1 at x %2: y %3, formula %4").arg(c).arg(p.x()).arg(p.y()).arg(expected);
        }
    }

    // Labels: a white box each, its text over it in its colour; characters
    // that XML refuses are left out.
    for (omq::ChartLabel label : chart.labels) {
        // The loop takes its label by value so that this can edit the text and leave the expected
        // chart as it was. Line breaks go as well; the tab is the one control character below 0x20
        // that stays.
        label.text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
        bool box = false;
        for (const SvgRect &r : s.rects)
            box = box || (r.fill == "#ffffff" && r.rect == QRectF(label.box));
        if (!box)
            return QString("no white box for \"%1\"").arg(label.text);
        bool text = false;
        // Position, text and colour must agree in one and the same element. QRect::bottom() is the
        // last row inside, hence the + 1 for the lower edge: a box at (100,50) of 40 x 16 accepts
        // x from 99 to 103 and y above 50 up to 66.
        for (const SvgText &t : s.texts)
            text = text
                || (t.text == label.text && t.fill == label.colour.name() && t.x >= label.box.left() - 1
                    && t.x <= label.box.left() + 3 && t.y > label.box.top() && t.y <= label.box.bottom() + 1);
        if (!text)
            return QString("no text \"%1\" in %2 at %3,%4").arg(label.text, label.colour.name()).arg(label.box.left()).arg(label.box.top());
    }
    return {};
}

QString pdfProblems(const QString &pdf, const ExpectedChart &chart)
{
    for (const char *tool : {"pdfinfo", "pdfimages", "pdftotext", "pdftoppm"})
        if (!hasTool(tool))
            return QString("%1 is missing (poppler-utils)").arg(tool);
    QString info, images, text;
    if (!runTool("pdfinfo", {pdf}, &info) || !runTool("pdfimages", {"-list", pdf}, &images)
        || !runTool("pdftotext", {pdf, "-"}, &text))
        return "poppler cannot read the PDF";
    // The line end after the 1 keeps a count such as 12 from matching.
    if (!info.contains(QRegularExpression("Pages:\\s+1\\n")))
        return "not one page: " + info;
    // One pixel of the box is one point of the page, so a 640 x 400 box must be reported as 640 x
    // 400 pts.
    if (!info.contains(QRegularExpression(QString("Page size:\\s+%1 x %2 pts").arg(chart.box.width()).arg(chart.box.height()))))
        return "page size: " + info;
    const QStringList imageLines = images.split('\n', Qt::SkipEmptyParts);
    if (imageLines.size() != 2) // the two heading lines
        return "raster images inside: " + imageLines.join(" | ");
    // Every label the page holds whole; the page cuts the others, as the
    // window's paint box does.
    for (const omq::ChartLabel &label : chart.labels)
        if (QRect(QPoint(0, 0), chart.box).contains(label.box) && !text.contains(label.text))
            return QString("no text \"%1\" in \"%2\"").arg(label.text, text);
    // The curves in their colours: at four times the size, the middle of
    // each line shows the pure colour.
    QTemporaryDir dir;
    // The -singlefile option writes page.png without a page number in its name, which is the name
    // loaded next.
    if (!runTool("pdftoppm", {"-png", "-r", "288", "-singlefile", pdf, dir.filePath("page")}))
        return "pdftoppm failed";
    const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    for (const QColor &colour : omq::kCurveColours) {
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                n += page.pixel(x, y) == colour.rgb();
        // A width of 640 gives curves spanning about 2480 columns at this size, against the 640
        // pure pixels asked for. That leaves room for blended edges and for places where another
        // curve or a label covers the line. A page image that fails to load has no pixels and is
        // reported here as well.
        if (n < chart.box.width())
            return QString("%1 pixels of %2").arg(n).arg(colour.name());
    }
    return {};
}

bool runTool(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess p;
    p.start(program, arguments);
    // A program that cannot be started, takes over a minute, crashes or exits non-zero gives
    // false, and the output is then left untouched.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput());
    return true;
}

bool hasTool(const QString &program)
{
    // Searches the PATH, where QProcess also looks for a program given by bare name.
    return !QStandardPaths::findExecutable(program).isEmpty();
}
