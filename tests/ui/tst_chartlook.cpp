// How a chart looks beyond its single pixels: Smooth Curves at every scale
// and in every picture made of the chart, axes and ticks evenly wide at
// high density, today's mark where its line meets an axis, the compared
// person's legend entry, and dashes that keep their length on steep slopes.
#include "Application.h"
#include "ChartExport.h"
#include "ChartPainter.h"
#include "Childwin.h"
#include "CompareLegend.h"
#include "PictureChecks.h"
#include "Preferences.h"
#include "TestKit.h"
#include "curve.h"
#include "curvepath.h"
#include "reading.h"

#include <QClipboard>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {
const double k1May2024 = 45413;
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
constexpr long double kTwoPi = 6.283185307179586476925286766559L;

double pinnedToday = k1May2024;
double pinned() { return pinnedToday; }

void setOption(TMDIChild *chart, const char *item, bool on)
{
    auto *action = chart->findChild<QAction *>(item);
    Q_ASSERT(action);
    if (action->isChecked() != on)
        action->trigger();
    settleRepaints();
}

// The paint box drawn at a device pixel ratio, as a grab at that scale
// draws it; returned in device pixels.
QImage renderAt(TMDIChild *chart, qreal scale)
{
    const QSize box = chart->PaintBox1->size();
    QImage img(QSize(qCeil(box.width() * scale), qCeil(box.height() * scale)), QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::white);
    chart->PaintBox1->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    img.setDevicePixelRatio(1);
    return img;
}

// How much of a pure colour a pixel holds over white, 0 to 1: the channels
// the colour lacks are what it took away.
double inkOf(QRgb pixel, const QColor &colour)
{
    double taken = 0;
    int lacking = 0;
    const int channels[3][2] = {{qRed(pixel), colour.red()}, {qGreen(pixel), colour.green()}, {qBlue(pixel), colour.blue()}};
    for (const auto &[got, want] : channels) {
        if (want == 0) {
            taken += (255 - got) / 255.0;
            ++lacking;
        } else if (got < want - 40) {
            return 0; // another colour's
        }
    }
    return lacking ? taken / lacking : 0;
}

// The exact row of a cycle's value at a logical x (a pixel's centre at
// x + 0.5), as a real number: H div 2 - value * (H div 2), plus a half for the
// pixel's centre.
double exactRow(double x, int W, int H, std::int32_t days, int period)
{
    const long double day = (x - 0.5L - 10) * 30 / (W - 20);
    const long double value = sinl(kTwoPi * ((days % period) + day) / period);
    return double(H / 2 - value * (H / 2) + 0.5L);
}

bool pureCurveColour(QRgb p)
{
    for (const QColor &c : omq::kCurveColours)
        if (p == c.rgb())
            return true;
    return false;
}

// 8-connected groups of the pixels of one colour: their sizes.
QList<int> groupSizes(const QImage &img, QRgb colour)
{
    QList<int> sizes;
    std::vector<char> seenAt(std::size_t(img.width() * img.height()), 0);
    const auto seen = [&](QPoint p) -> char & { return seenAt[std::size_t(p.y() * img.width() + p.x())]; };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) != colour || seen(QPoint(x, y)))
                continue;
            int n = 0;
            QList<QPoint> stack{QPoint(x, y)};
            seen(QPoint(x, y)) = 1;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++n;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (img.rect().contains(q) && !seen(q) && img.pixel(q) == colour) {
                            seen(q) = 1;
                            stack.append(q);
                        }
                    }
            }
            sizes.append(n);
        }
    return sizes;
}
} // namespace

class TestChartLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init()
    {
        pinnedToday = k1May2024;
        TMDIChild::Today = pinned;
        env_ = std::make_unique<ProgramInFreshFolder>();
    }
    void cleanup()
    {
        env_.reset();
        TMDIChild::Today = omq::today;
    }

    void smoothCurves_data();
    void smoothCurves();
    void smoothOnScreen();
    void smoothEveryCurve();
    void smoothInEveryPicture();
    void axesEvenlyWide_data();
    void axesEvenlyWide();
    void todayOnTheAxis_data();
    void todayOnTheAxis();
    void comparedLegendEntry_data();
    void comparedLegendEntry();
    void comparedLegendInPictures();
    void dashesKeepTheirLength_data();
    void dashesKeepTheirLength();

private:
    std::unique_ptr<ProgramInFreshFolder> env_;
};

void TestChartLook::smoothCurves_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// Each curve one antialiased line through the exact values, 1.5 logical
// pixels wide at any scale, with no gap however steep.
void checkSmooth(const QImage &img, int W, int H, std::int32_t days, qreal scale)
{
    int blended = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            blended += p != kWhite && p != kBlack && !pureCurveColour(p);
        }
    QVERIFY2(blended > W * 3, qPrintable(QString("only %1 blended pixels").arg(blended)));
    for (std::size_t c = 0; c < 3; ++c) {
        const int period = omq::kPeriods[c];
        const QColor colour = omq::kCurveColours[c];
        int missing = 0, off = 0, columns = 0;
        for (int X = qCeil(11 * scale); X < int((W - 10) * scale); ++X) {
            ++columns;
            const double x = X / scale + 0.5 / scale;
            const double row = exactRow(x, W, H, days, period) * scale;
            // The slope there, to know how far the line spreads down a column.
            const double slope = std::fabs(exactRow(x + 0.5, W, H, days, period) - exactRow(x - 0.5, W, H, days, period));
            const int reach = int(std::ceil((slope + 1.5) * scale)) + 1;
            double best = 0;
            int at = -1;
            for (int Y = std::max(0, int(row) - reach); Y <= std::min(img.height() - 1, int(row) + reach); ++Y) {
                const double ink = inkOf(img.pixel(X, Y), colour);
                if (ink > best)
                    best = ink, at = Y;
            }
            if (best < 0.3)
                ++missing; // a gap, or under another curve
            else if (std::fabs(at + 0.5 - row) > (slope / 2 + 1.5) * scale)
                ++off;
        }
        // Other curves cross it here and there.
        QVERIFY2(missing < columns / 20, qPrintable(QString("curve %1: %2 of %3 columns without it").arg(c).arg(missing).arg(columns)));
        QVERIFY2(off < columns / 50, qPrintable(QString("curve %1: %2 columns off its values").arg(c).arg(off)));
    }
    // The line is 1.5 logical pixels thick: down a column its ink sums to
    // 1.5 sqrt(1 + slope^2), where the physical curve lies halfway up, clear
    // of the others.
    int at = -1;
    for (int x = 20; x < W - 20 && at < 0; ++x) {
        const double row = exactRow(x + 0.5, W, H, days, omq::kPeriods[0]);
        bool clear = std::fabs(row - H / 4.0) < 1;
        for (std::size_t c = 1; c < 3; ++c)
            clear = clear && std::fabs(exactRow(x + 0.5, W, H, days, omq::kPeriods[c]) - row) > 12;
        if (clear)
            at = x;
    }
    QVERIFY(at > 0);
    const double row = exactRow(at + 0.5, W, H, days, omq::kPeriods[0]);
    const double slope = exactRow(at + 1, W, H, days, omq::kPeriods[0]) - exactRow(at, W, H, days, omq::kPeriods[0]);
    const int X = qRound((at + 0.5) * scale);
    double ink = 0;
    for (int Y = int((row - 8) * scale); Y < int((row + 8) * scale); ++Y)
        ink += inkOf(img.pixel(X, Y), omq::kCurveColours[0]);
    const double thick = 1.5 * std::sqrt(1 + slope * slope) * scale;
    QVERIFY2(std::fabs(ink - thick) < 0.15 * thick,
             qPrintable(QString("%1 device pixels of ink down column %2, not %3").arg(ink).arg(X).arg(thick)));
}

void TestChartLook::smoothCurves()
{
    QFETCH(qreal, scale);
    const QSize box(414, 184);
    const std::int32_t days = 10000;
    auto chart = shownChart(box, days, k1May2024, "Ann");
    const QImage off = renderAt(chart.get(), scale);
    setOption(chart.get(), "SmoothCurvesItem", true);
    checkSmooth(renderAt(chart.get(), scale), box.width(), box.height(), days, scale);
    if (QTest::currentTestFailed())
        return;
    // Off again: the single pixels as before.
    setOption(chart.get(), "SmoothCurvesItem", false);
    const QImage back = renderAt(chart.get(), scale);
    QVERIFY2(back == off, qPrintable(firstDifference(back, off)));
}

// Run with QT_SCALE_FACTOR set: the window's own grab.
void TestChartLook::smoothOnScreen()
{
    auto chart = shownChart(QSize(414, 184), 10000, k1May2024, "Ann");
    setOption(chart.get(), "SmoothCurvesItem", true);
    const QImage grabbed = chart->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = grabbed.devicePixelRatio();
    QImage device = grabbed;
    device.setDevicePixelRatio(1);
    checkSmooth(device, 414, 184, 10000, scale);
}

// The average and a compared person's curves are smooth lines too, the
// compared ones dashed.
void TestChartLook::smoothEveryCurve()
{
    const QSize box(414, 184);
    auto bob = shownChart(box, 12345, k1May2024, "Bob");
    bob->BirthDate = k1May2024 - 12345;
    auto ann = shownChart(box, 20194, k1May2024, "Ann");
    ann->BirthDate = k1May2024 - 20194;
    ann->CompareWith(bob.get());
    setOption(ann.get(), "ShowAverageItem", true);
    setOption(ann.get(), "SmoothCurvesItem", true);
    for (qreal scale : {1.0, 2.0}) {
        const QImage img = renderAt(ann.get(), scale);
        const QColor orange(255, 128, 0);
        int orangeBlend = 0;
        for (int X = 0; X < img.width(); ++X)
            for (int Y = 0; Y < img.height(); ++Y) {
                const QRgb p = img.pixel(X, Y);
                orangeBlend += qRed(p) == 255 && qBlue(p) < 200 && qGreen(p) > 128 && qGreen(p) < 250 && p != orange.rgb();
            }
        QVERIFY2(orangeBlend > 50, qPrintable(QString("at %1: the average is not antialiased").arg(scale)));
        // Bob's curves: what comparing adds. Along his physical curve, where
        // no other curve comes near, dashes and gaps, the dashes antialiased.
        ann->CompareWith(nullptr);
        settleRepaints();
        const QImage alone = renderAt(ann.get(), scale);
        ann->CompareWith(bob.get());
        settleRepaints();
        const auto rowOf = [&](int c, double x, std::int32_t days) {
            return exactRow(x, box.width(), box.height(), days, omq::kPeriods[std::size_t(c)]);
        };
        const std::int32_t bobs = 20194 - 7849; // his day count on her chart's first day
        int dashes = 0, gaps = 0, blends = 0;
        for (int X = qCeil(12 * scale); X < int((box.width() - 12) * scale); ++X) {
            const double x = (X + 0.5) / scale, row = rowOf(0, x, bobs);
            bool clear = true;
            for (int c = 0; c < 3; ++c)
                clear = clear && std::fabs(rowOf(c, x, 20194) - row) > 6 && (c == 0 || std::fabs(rowOf(c, x, bobs) - row) > 6);
            clear = clear && std::fabs(rowOf(0, x + 1, bobs) - row) < 1.5; // not steep
            if (!clear)
                continue;
            bool drawn = false;
            for (int Y = std::max(0, int((row - 2) * scale)); Y <= std::min(img.height() - 1, int((row + 2) * scale)); ++Y) {
                const QRgb p = img.pixel(X, Y);
                if (p != alone.pixel(X, Y)) {
                    drawn = true;
                    blends += p != omq::compareColour(omq::kCurveColours[0]).rgb();
                }
            }
            (drawn ? dashes : gaps) += 1;
        }
        QVERIFY2(dashes > gaps && gaps >= 3 && gaps > dashes / 20,
                 qPrintable(QString("at %1: %2 columns of dashes, %3 of gaps").arg(scale).arg(dashes).arg(gaps)));
        QVERIFY2(blends > 20, qPrintable(QString("at %1: the compared curves are not antialiased").arg(scale)));
    }
}

// Copy, PNG, SVG and PDF, and the printed page, draw the same smooth curves.
void TestChartLook::smoothInEveryPicture()
{
    auto chart = shownChart(QSize(414, 184), 10000, k1May2024, "Ann");
    const QString plainSvg = QString::fromUtf8(omq::chartPictureFile(chart.get(), omq::PictureType::Svg));
    setOption(chart.get(), "SmoothCurvesItem", true);
    // Copy and PNG: the window's picture.
    QGuiApplication::clipboard()->setImage(QImage());
    chart->CopyItem->trigger();
    QVERIFY(waitFor([] { return !QGuiApplication::clipboard()->image().isNull(); }));
    QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(414, 184));
    // Labels lie over some of the curves: white them out in both.
    QImage window = renderAt(chart.get(), 1);
    const QImage png = QImage::fromData(omq::chartPictureFile(chart.get(), omq::PictureType::Png)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(png, copied);
    QPainter blank(&copied);
    for (const omq::ChartLabel &label : chart->chartLabels())
        blank.fillRect(label.box, Qt::white);
    blank.end();
    QPainter blankWindow(&window);
    for (const omq::ChartLabel &label : chart->chartLabels())
        blankWindow.fillRect(label.box, Qt::white);
    blankWindow.end();
    QVERIFY2(copied == window, qPrintable(firstDifference(copied, window)));
    checkSmooth(renderAt(chart.get(), 1), 414, 184, 10000, 1);
    // SVG: the same paths, 1.5 wide; PDF the same drawing.
    const QString svg = QString::fromUtf8(omq::chartPictureFile(chart.get(), omq::PictureType::Svg));
    const auto curves = [](const QString &text, const QString &width) {
        return int(text.count(QRegularExpression(QString("<g [^>]*stroke=\"#(0000ff|00ff00|ff00ff)\"[^>]*stroke-width=\"%1\"[^>]*stroke-linecap=\"round\"").arg(width))));
    };
    QCOMPARE(curves(svg, "1.5"), 3);
    QCOMPARE(curves(plainSvg, "1"), 3);
    QCOMPARE(curves(plainSvg, "1.5"), 0);
    const QString pdf = env_->folder.filePath("ann.pdf");
    writeBytes(pdf, omq::chartPictureFile(chart.get(), omq::PictureType::Pdf));
    const QString plainPdf = env_->folder.filePath("plain.pdf");
    setOption(chart.get(), "SmoothCurvesItem", false);
    writeBytes(plainPdf, omq::chartPictureFile(chart.get(), omq::PictureType::Pdf));
    if (!hasTool("pdftoppm"))
        QSKIP("pdftoppm (poppler-utils) is missing");
    // At 4 times the size, the blue ink of the PDF's curve is half as much
    // again as without.
    const auto blueInk = [&](const QString &file, const QString &name) {
        if (!runTool("pdftoppm", {"-r", "288", "-png", "-singlefile", file, env_->folder.filePath(name)}))
            return -1.0;
        const QImage page = QImage(env_->folder.filePath(name + ".png")).convertToFormat(QImage::Format_RGB32);
        double ink = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                ink += inkOf(page.pixel(x, y), omq::kCurveColours[0]);
        return ink;
    };
    const double smooth = blueInk(pdf, "smooth"), plain = blueInk(plainPdf, "plain");
    QVERIFY(plain > 0);
    QVERIFY2(std::fabs(smooth / plain - 1.5) < 0.15, qPrintable(QString("%1 vs %2").arg(smooth).arg(plain)));
}

void TestChartLook::axesEvenlyWide_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// With Smooth Curves the axes and every day tick are the same number of
// device pixels wide, round(scale); at scale 1 exactly the pixels as before.
void TestChartLook::axesEvenlyWide()
{
    QFETCH(qreal, scale);
    const QSize box(414, 184);
    const int W = box.width(), H = box.height();
    auto chart = shownChart(box, 10000, k1May2024, "Ann");
    const QImage off = renderAt(chart.get(), scale);
    setOption(chart.get(), "SmoothCurvesItem", true);
    const QImage on = renderAt(chart.get(), scale);
    const int thick = std::max(1, qRound(scale));
    // Black runs across a line, where no curve touches it.
    const auto runAcross = [&](const QImage &img, QPoint from, QPoint step, int span) {
        int longest = 0, run = 0;
        bool clean = true;
        for (int i = 0; i < span; ++i) {
            const QRgb p = img.pixel(from + step * i);
            clean = clean && (p == kBlack || p == kWhite);
            run = p == kBlack ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return clean ? longest : -1;
    };
    QSet<int> widths, offWidths;
    int ticks = 0;
    for (int k = 1; k < 30; ++k) {
        const int x = 10 + k * (W / 30);
        // A row of the tick below the axis, scanned across it.
        const int Y = int((H / 2 + 3.5) * scale);
        const QPoint from(int((x - 2) * scale), Y);
        const int width = runAcross(on, from, QPoint(1, 0), int(5 * scale));
        if (width < 0)
            continue;
        ++ticks;
        widths.insert(width);
        const int before = runAcross(off, from, QPoint(1, 0), int(5 * scale));
        if (before >= 0)
            offWidths.insert(before);
    }
    QVERIFY2(ticks >= 20, qPrintable(QString("%1 ticks clear of the curves").arg(ticks)));
    QCOMPARE(widths, QSet<int>{thick});
    // The horizontal axis between ticks, and the vertical one below it.
    for (int k = 0; k < 29; ++k) {
        const int x = 10 + k * (W / 30) + W / 60;
        const int height = runAcross(on, QPoint(int(x * scale), int((H / 2 - 2) * scale)), QPoint(0, 1), int(5 * scale));
        if (height >= 0)
            QCOMPARE(height, thick);
    }
    for (int y : {20, 60, 130, 160}) {
        const int width = runAcross(on, QPoint(int(8 * scale), int((y + 0.5) * scale)), QPoint(1, 0), int(5 * scale));
        if (width >= 0)
            QCOMPARE(width, thick);
    }
    if (scale == 1) {
        // The same black pixels as without, but where curves cover them.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const QRgb a = off.pixel(x, y), b = on.pixel(x, y);
                if (a == kBlack && b != kBlack)
                    QVERIFY2(b != kWhite, qPrintable(QString("(%1,%2) lost").arg(x).arg(y)));
                if (b == kBlack)
                    QVERIFY2(a == kBlack || pureCurveColour(a), qPrintable(QString("(%1,%2) added").arg(x).arg(y)));
            }
    } else if (scale != 2) {
        // Without Smooth Curves the ticks keep the blocks of their logical
        // pixels, one and two device pixels by turns.
        QVERIFY(offWidths.size() > 1);
    }
}

void TestChartLook::todayOnTheAxis_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 1.5, 2.0}) {
        QTest::addRow("first day at %g", scale) << 0 << scale;
        QTest::addRow("eighth day at %g", scale) << 7 << scale;
        QTest::addRow("last day at %g", scale) << 29 << scale;
    }
    QTest::newRow("before the chart") << -1 << 1.0;
    QTest::newRow("after the chart") << 30 << 1.0;
}

// Today shows wherever it falls: a small triangle in today's colour points
// down onto the top of the vertical axis at its column, beside the line,
// also when the line lies on the vertical axis itself; in SVG too.
void TestChartLook::todayOnTheAxis()
{
    QFETCH(int, offset);
    QFETCH(qreal, scale);
    pinnedToday = k1May2024 + offset;
    const QSize box(414, 184);
    auto chart = shownChart(box, 10000, k1May2024, "Ann");
    const QImage off = renderAt(chart.get(), scale);
    setOption(chart.get(), "ShowTodayItem", true);
    const QImage on = renderAt(chart.get(), scale);
    const QRgb red = qRgb(255, 0, 0);
    const bool within = offset >= 0 && offset < 30;
    const int x = within ? omq::columnOfDay(offset, box.width()) : 0;
    // Above the axis and clear of the line: the triangle alone.
    int mark = 0, elsewhere = 0;
    for (int Y = 0; Y < int(5 * scale); ++Y)
        for (int X = 0; X < on.width(); ++X) {
            if (on.pixel(X, Y) == off.pixel(X, Y))
                continue;
            const bool inMark = within && X >= qRound((x - 3) * scale) && X < qRound((x + 4) * scale)
                                && Y >= qRound(1 * scale);
            (inMark && on.pixel(X, Y) == red ? mark : elsewhere) += 1;
        }
    QCOMPARE(elsewhere, 0);
    if (!within) {
        QCOMPARE(mark, 0);
        QVERIFY2(on == off, qPrintable(firstDifference(on, off)));
        return;
    }
    // Its rows: 7, 5, 3 and 1 logical pixels wide, in whole blocks.
    for (int i = 0; i < 4; ++i) {
        const int y = 1 + i, half = 3 - i;
        for (int lx = x - half; lx <= x + half; ++lx) {
            const QPoint centre(int((lx + 0.5) * scale), int((y + 0.5) * scale));
            QVERIFY2(on.pixel(centre) == red || pureCurveColour(on.pixel(centre)),
                     qPrintable(QString("logical (%1,%2)").arg(lx).arg(y)));
        }
        for (int lx : {x - half - 1, x + half + 1}) {
            const QPoint centre(int((lx + 0.5) * scale), int((y + 0.5) * scale));
            QVERIFY(on.pixel(centre) != red);
        }
    }
    // The line as before, beneath the mark's point.
    QVERIFY(on.pixel(int((x + 0.5) * scale), int(100.5 * scale)) == red
            || pureCurveColour(on.pixel(int((x + 0.5) * scale), int(100.5 * scale))));
    if (scale != 1)
        return;
    const QString svg = QString::fromUtf8(omq::chartPictureFile(chart.get(), omq::PictureType::Svg));
    const QRegularExpression triangle(QString("<g [^>]*fill=\"#ff0000\"[^>]*stroke=\"none\"[^>]*>\\s*<path [^>]*d=\"M%1,1 L%2,1 L%3,5")
                                          .arg(x - 3).arg(x + 4).arg(x + 0.5));
    QVERIFY2(svg.contains(triangle), qPrintable(svg.left(3000)));
}

void TestChartLook::comparedLegendEntry_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("average");
    QTest::addColumn<QString>("row"); // "legend" or "above"
    QTest::newRow("design size") << QSize(414, 184) << "Bob" << false << "legend";
    QTest::newRow("with the average") << QSize(414, 184) << "Bob" << true << "legend";
    QTest::newRow("a long name: the row above")
        << QSize(414, 184) << "Bartholomew Alexander Montgomery-Smythe" << true << "above";
    QTest::newRow("a name longer than the chart is wide")
        << QSize(300, 184) << QString("Bartholomew Alexander Montgomery-Smythe of Little Puddington").repeated(2)
        << true << "above";
    QTest::newRow("low: no row above clear of the dates") << QSize(414, 80) << "Bartholomew Montgomery-Smythe" << true
                                                          << "legend";
}

// The compared person's name with a short dashed sample in the compared
// colours, in the legend where it covers no other caption, cut short where
// the room ends.
void TestChartLook::comparedLegendEntry()
{
    QFETCH(QSize, box);
    QFETCH(QString, name);
    QFETCH(bool, average);
    QFETCH(QString, row);
    auto bob = shownChart(QSize(414, 184), 12345, k1May2024, name);
    bob->BirthDate = k1May2024 - 12345;
    auto ann = shownChart(box, 20194, k1May2024, "Ann");
    ann->BirthDate = k1May2024 - 20194;
    setOption(ann.get(), "ShowAverageItem", average);
    auto *entry = ann->findChild<TCompareLegend *>("CompareLegend");
    QVERIFY(entry);
    QVERIFY(entry->isHidden());
    ann->CompareWith(bob.get());
    ann->settleLabels();
    settleRepaints();
    QVERIFY(entry->isVisible());
    QCOMPARE(entry->Name(), name);
    const QRect r = entry->geometry();
    const QRect panel = ann->Panel1->contentsRect();
    QVERIFY2(panel.contains(r), qPrintable(QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    // Over no other label; on the legend's row or the one above it.
    for (TLabel *other : ann->findChildren<TLabel *>()) {
        if (other == entry || other->isHidden())
            continue;
        if (other == ann->Label4 && row == "legend")
            continue; // the "-" at the left end, which the legend's row starts under already
        QVERIFY2(!r.intersects(other->geometry()), qPrintable(entry->text() + " covers " + other->text()));
    }
    QCOMPARE(r.top(), row == "legend" ? ann->shape1->y() : ann->shape1->y() - 15);
    // The whole name where it fits, else cut short with "…".
    if (entry->text() != name) {
        QVERIFY(entry->text().endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(entry->text().chopped(1)));
    }
    QCOMPARE(entry->width(), entry->sizeHint().width());
    // The sample before the name: a dash in each compared colour.
    const QImage shown = entry->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (std::size_t c = 0; c < 3; ++c) {
        const QRgb light = omq::compareColour(omq::kCurveColours[c]).rgb();
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < 19; ++x)
                n += shown.pixel(x, y) == light;
        QCOMPARE(n, 8);
    }
    // In colour-blind colours, their light forms.
    setOption(ann.get(), "ColourBlindItem", true);
    QCOMPARE(entry->Colours().value(0), omq::compareColour(omq::kColourBlindCurveColours[0]));
    // None: gone.
    ann->CompareWith(nullptr);
    QVERIFY(entry->isHidden());
}

// The copied picture shows the entry as the window does, and SVG draws it:
// the sample's three dashes and the name after them.
void TestChartLook::comparedLegendInPictures()
{
    auto bob = shownChart(QSize(414, 184), 12345, k1May2024, "Bob");
    bob->BirthDate = k1May2024 - 12345;
    auto ann = shownChart(QSize(414, 184), 20194, k1May2024, "Ann");
    ann->BirthDate = k1May2024 - 20194;
    ann->CompareWith(bob.get());
    ann->settleLabels();
    settleRepaints();
    auto *entry = ann->findChild<TCompareLegend *>("CompareLegend");
    const QRect r = entry->geometry().translated(-ann->PaintBox1->pos());
    const QImage picture = omq::chartPicture(ann.get()).convertToFormat(QImage::Format_RGB32);
    const QImage label = entry->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(picture.copy(r) == label, qPrintable(firstDifference(picture.copy(r), label)));
    const QString svg = QString::fromUtf8(omq::chartPictureFile(ann.get(), omq::PictureType::Svg));
    for (const char *colour : {"#8080ff", "#80ff80", "#ff80ff"})
        QVERIFY2(svg.contains(QRegularExpression(QString("<g [^>]*fill=\"%1\"[^>]*stroke=\"none\"").arg(colour))), colour);
    QVERIFY(svg.contains(QRegularExpression(">Bob</text>")));
}

void TestChartLook::dashesKeepTheirLength_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

// A compared person's dashes are measured along the curve: on a steep
// slope each is a short stroke of connected pixels, not a scatter of dots
// a column apart.
void TestChartLook::dashesKeepTheirLength()
{
    QFETCH(qreal, scale);
    const int W = 160, H = 600;
    omq::ChartOptions options;
    options.compare = true;
    options.compareDays = 5000;
    QImage device(QSize(int(W * scale), int(H * scale)), QImage::Format_RGB32);
    device.setDevicePixelRatio(scale);
    device.fill(Qt::white);
    {
        QPainter canvas(&device);
        omq::drawChart(canvas, QSize(W, H), {900, "Ann", k1May2024}, {}, options);
    }
    // Back to logical pixels: the centre of each block.
    QImage img(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            img.setPixel(x, y, device.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale)));
    const QRgb light = omq::compareColour(omq::kCurveColours[0]).rgb();
    // The curve's length in pixel steps, column to column.
    const std::vector<int> rows = omq::curveRows(W, H, options.compareDays, omq::kPeriods[0]);
    double length = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        length += std::max(1, std::abs(rows[i] - rows[i - 1]));
    int drawn = 0, inStrokes = 0;
    const QList<int> sizes = groupSizes(img, light);
    for (int n : sizes) {
        drawn += n;
        inStrokes += n >= 3 ? n : 0;
        // A dash is 4 pixels long: a few more where two meet at a corner.
        QVERIFY2(n <= 7, qPrintable(QString("a dash of %1 pixels").arg(n)));
    }
    // About half of the way drawn, nearly all of it in strokes; the
    // neighbouring curves cut a few.
    QVERIFY2(drawn > 0.4 * length && drawn < 0.6 * length, qPrintable(QString("%1 of %2").arg(drawn).arg(length)));
    QVERIFY2(inStrokes > 0.85 * drawn, qPrintable(QString("%1 of %2 in strokes").arg(inStrokes).arg(drawn)));
    // Each compared pixel lies on the way from the row of its column's
    // neighbour to its own.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (img.pixel(x, y) != light)
                continue;
            QVERIFY(x >= 10 && x <= W - 10);
            const int here = omq::curveRow(x, W, H, options.compareDays, omq::kPeriods[0]);
            const int before = x > 10 ? omq::curveRow(x - 1, W, H, options.compareDays, omq::kPeriods[0]) : here;
            QVERIFY2(y >= std::min(here, before) - 1 && y <= std::max(here, before) + 1,
                     qPrintable(QString("(%1,%2)").arg(x).arg(y)));
        }
}

QTEST_MAIN(TestChartLook)
#include "tst_chartlook.moc"
