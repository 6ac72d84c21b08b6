// Reading a chart: the options of the chart's menu (values under the
// pointer, today, critical days, the average, colour-blind colours,
// comparing two charts), browsing through time with the keyboard, what a
// screen reader is told, and the settings file that keeps the options.
#include "Application.h"
#include "ChartExport.h"
#include "ChartPainter.h"
#include "Childwin.h"
#include "Locale.h"
#include "Main.h"
#include "PictureChecks.h"
#include "Preferences.h"
#include "TestKit.h"
#include "curve.h"
#include "datevalue.h"

#include <QActionGroup>
#include <QClipboard>
#include <QToolTip>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {
const double k1May2024 = 45413;
const QRgb kWhite = qRgb(255, 255, 255);

// Today, as the tests pin it.
double pinnedToday = k1May2024;
double pinned() { return pinnedToday; }

QString statusText() { return MainForm->findChild<QStatusBar *>("StatusBar")->currentMessage(); }

// The pointer to a place, and the hint rule run as when the queue runs empty.
void hover(QWidget *w, const QPoint &at)
{
    QTest::mouseMove(w, at);
    Application->Hints()->idle();
}

// The paint box alone, as its paint handler draws it (no labels).
QImage boxOf(TMDIChild *chart)
{
    return chart->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void setOption(TMDIChild *chart, const char *item, bool on)
{
    auto *action = chart->findChild<QAction *>(item);
    Q_ASSERT(action);
    if (action->isChecked() != on)
        action->trigger();
    settleRepaints();
}

// A cycle's value by the formula: round(100 sin(2 pi day / P)).
int percentOf(std::int64_t day, int period)
{
    return int(std::lround(100 * sinl(2 * 3.141592653589793238462643383279502884L * (long double)day / period)));
}

QString signedText(int percent)
{
    return percent > 0 ? QString("+%1").arg(percent) : QString::number(percent);
}

QString valuesOf(double date, std::int64_t day)
{
    return QString("%1   Physical %2%   Emotional %3%   Intellectual %4%")
        .arg(omq::shortDateText(date), signedText(percentOf(day, 23)), signedText(percentOf(day, 28)),
             signedText(percentOf(day, 33)));
}

// Critical by the rule: the sine is 0 on the day or changes its sign by the
// next. Whole periods of a sine that is 0 are told by the day itself.
bool criticalByRule(std::int64_t day, int period)
{
    const auto sign = [period](std::int64_t d) {
        const std::int64_t r = ((d % period) + period) % period;
        if (r == 0 || 2 * r == period)
            return 0;
        const long double s = sinl(2 * 3.141592653589793238462643383279502884L * (long double)r / period);
        return s > 0 ? 1 : -1;
    };
    return sign(day) == 0 || sign(day) * sign(day + 1) < 0;
}

// The first column of day k: where (x - 10) * 30 / (W - 20) reaches k.
int firstColumnOf(int k, int W)
{
    int x = 10;
    while ((x - 10) * 30 / (W - 20) < k)
        ++x;
    return x;
}

bool isCurvePixel(QRgb c, bool colourBlind = false)
{
    for (const QColor &colour : colourBlind ? omq::kColourBlindCurveColours : omq::kCurveColours)
        if (c == colour.rgb())
            return true;
    return false;
}

const char *const kOptionItems[] = {"ShowValuesItem", "ShowTodayItem", "ShowCriticalItem", "ShowAverageItem",
                                    "ColourBlindItem", "SmoothCurvesItem"};
constexpr int kOptionItemCount = int(std::size(kOptionItems));
} // namespace

class TestChartOptions : public QObject {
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

    void menuItems_data();
    void menuItems();
    void optionOnThenOff_data();
    void optionOnThenOff();
    void todayLine_data();
    void todayLine();
    void criticalMarks_data();
    void criticalMarks();
    void averageCurve_data();
    void averageCurve();
    void colourBlindColours();
    void valuesUnderPointer_data();
    void valuesUnderPointer();
    void compareMenuListsTheOtherCharts();
    void comparison_data();
    void comparison();
    void comparisonEndsWithTheComparedWindow();
    void compareItemsAreRadioItems();
    void noTipOverTheValues();
    void browsingKeys_data();
    void browsingKeys();
    void browsingThenSave();
    void activeChartTakesTheKeys();
    void accessibleTexts_data();
    void accessibleTexts();
    void optionsApplyToEveryWindow();
    void optionsPersistAcrossARestart();
    void vectorsCarryTheOptions();
    void marksAtHighDensity_data();
    void marksAtHighDensity();
    void escapeLeavesNoMenuHint();

private:
    std::unique_ptr<ProgramInFreshFolder> env_;
};

void TestChartOptions::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::newRow("values") << "ShowValuesItem" << "&Values Under Pointer"
                            << "Mark the day under the pointer and show its date and values in the status bar";
    QTest::newRow("today") << "ShowTodayItem" << "&Today" << "Mark today with a line when it lies within the chart";
    QTest::newRow("critical") << "ShowCriticalItem" << "C&ritical Days"
                              << "Mark on the axis the days on which a cycle crosses zero";
    QTest::newRow("average") << "ShowAverageItem" << "&Average" << "Draw the mean of the three cycles as a fourth curve";
    QTest::newRow("colour-blind") << "ColourBlindItem" << "Colour-&Blind Colours"
                                  << "Draw the curves in colours that colour-blind eyes tell apart";
    QTest::newRow("smooth") << "SmoothCurvesItem" << "&Smooth Curves"
                            << "Draw every curve as one smooth line through the exact values";
}

void TestChartOptions::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
    auto *action = chart->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->statusTip(), tip);
    QVERIFY(action->isCheckable());
    // Off with no settings file.
    QVERIFY(!action->isChecked());
    // In the one chart menu, after Print Chart and a line, in this order,
    // then another line, the Cycles and Days Shown submenus, a line and the
    // Compare With submenu.
    const QList<QAction *> items = chart->ChartMenu()->actions();
    const qsizetype at = items.indexOf(chart->PrintChartItem);
    QVERIFY(at >= 0 && at + kOptionItemCount + 6 < items.size());
    QVERIFY(items[at + 1]->isSeparator());
    for (int i = 0; i < kOptionItemCount; ++i)
        QCOMPARE(items[at + 2 + i]->objectName(), QString(kOptionItems[i]));
    QVERIFY(items[at + kOptionItemCount + 2]->isSeparator());
    QVERIFY(items[at + kOptionItemCount + 3]->menu());
    QCOMPARE(items[at + kOptionItemCount + 3]->menu()->objectName(), QString("CyclesMenu"));
    QVERIFY(items[at + kOptionItemCount + 4]->menu());
    QCOMPARE(items[at + kOptionItemCount + 4]->menu()->objectName(), QString("SpanMenu"));
    QVERIFY(items[at + kOptionItemCount + 5]->isSeparator());
    QMenu *compare = items[at + kOptionItemCount + 6]->menu();
    QVERIFY(compare);
    QCOMPARE(compare, chart->CompareMenu());
    QCOMPARE(compare->objectName(), QString("CompareMenu"));
    QCOMPARE(compare->title(), QString("Co&mpare With"));
    QVERIFY(!compare->statusTip().isEmpty());
}

void TestChartOptions::optionOnThenOff_data()
{
    QTest::addColumn<QString>("item");
    for (const char *item : kOptionItems)
        QTest::newRow(item) << item;
}

// Each option changes the picture when on, and leaves it exactly as it was
// once off again.
void TestChartOptions::optionOnThenOff()
{
    QFETCH(QString, item);
    pinnedToday = k1May2024 + 12;
    TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
    settleRepaints();
    const QPoint over(150, 40);
    hover(chart->PaintBox1, over);
    settleRepaints();
    const QImage before = boxOf(chart);
    setOption(chart, qPrintable(item), true);
    hover(chart->PaintBox1, over);
    settleRepaints();
    QVERIFY2(boxOf(chart) != before, "the option changed nothing");
    setOption(chart, qPrintable(item), false);
    hover(chart->PaintBox1, over);
    settleRepaints();
    const QImage after = boxOf(chart);
    QVERIFY2(after == before, qPrintable(firstDifference(after, before)));
}

void TestChartOptions::todayLine_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("offset"); // of today from the start date
    QTest::newRow("first day") << QSize(414, 184) << 0;
    QTest::newRow("eighth day") << QSize(414, 184) << 7;
    QTest::newRow("last day") << QSize(414, 184) << 29;
    QTest::newRow("a day before the chart") << QSize(414, 184) << -1;
    QTest::newRow("a day after the chart") << QSize(414, 184) << 30;
    QTest::newRow("wide, day 13") << QSize(1003, 301) << 13;
    QTest::newRow("one column a day, day 20") << QSize(50, 120) << 20;
}

void TestChartOptions::todayLine()
{
    QFETCH(QSize, box);
    QFETCH(int, offset);
    pinnedToday = k1May2024 + offset;
    auto chart = shownChart(box, 20194, k1May2024, "Ann");
    const QImage off = boxOf(chart.get());
    setOption(chart.get(), "ShowTodayItem", true);
    const QImage on = boxOf(chart.get());
    QImage expected = off;
    if (offset >= 0 && offset < 30) {
        // A line at the day's first column, as high as the vertical axis,
        // beneath the curves; above the axis a triangle, 7 pixels wide,
        // points down onto it, so that today shows on the axis too.
        const int x = firstColumnOf(offset, box.width());
        for (int y = 5; y < box.height() - 5; ++y)
            if (!isCurvePixel(off.pixel(x, y)))
                expected.setPixel(x, y, qRgb(255, 0, 0));
        for (int i = 0; i < 4; ++i)
            for (int dx = -(3 - i); dx <= 3 - i; ++dx)
                if (!isCurvePixel(off.pixel(x + dx, 1 + i)))
                    expected.setPixel(x + dx, 1 + i, qRgb(255, 0, 0));
    }
    QVERIFY2(on == expected, qPrintable(firstDifference(on, expected)));
}

void TestChartOptions::criticalMarks_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QList<int>>("physical");
    QTest::addColumn<QList<int>>("emotional");
    QTest::addColumn<QList<int>>("intellectual");
    QTest::newRow("born on the first day") << 0 << QList<int>{0, 11, 23} << QList<int>{0, 14, 28} << QList<int>{0, 16};
    QTest::newRow("10000 days") << 10000 << QList<int>{5, 16, 28} << QList<int>{10, 24} << QList<int>{15};
    QTest::newRow("born on the sixth day: three at once") << -5 << QList<int>{5, 16, 28} << QList<int>{5, 19}
                                                           << QList<int>{5, 21};
}

void TestChartOptions::criticalMarks()
{
    QFETCH(int, days);
    QFETCH(QList<int>, physical);
    QFETCH(QList<int>, emotional);
    QFETCH(QList<int>, intellectual);
    const std::array<QList<int>, 3> critical = {physical, emotional, intellectual};
    // The rows agree with the rule as written.
    for (std::size_t c = 0; c < 3; ++c)
        for (int k = 0; k < 30; ++k)
            QCOMPARE(critical[c].contains(k), criticalByRule(std::int64_t(days) + k, omq::kPeriods[c]));
    const QSize box(414, 184);
    auto chart = shownChart(box, days, k1May2024, "Ann");
    const QImage off = boxOf(chart.get());
    setOption(chart.get(), "ShowCriticalItem", true);
    const QImage on = boxOf(chart.get());
    // A triangle of 4 rows, 7 pixels wide at the top, its point on the row
    // above the axis, at the day's first column, in the cycle's colour;
    // another cycle's on the same day stands on top of it.
    QImage expected = off;
    const int h = box.height() / 2;
    for (int k = 0; k < 30; ++k) {
        int level = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            if (!critical[c].contains(k))
                continue;
            const int x = firstColumnOf(k, box.width()), tip = h - 1 - 5 * level++;
            for (int i = 0; i < 4; ++i)
                for (int dx = -i; dx <= i; ++dx)
                    if (!isCurvePixel(off.pixel(x + dx, tip - i)))
                        expected.setPixel(x + dx, tip - i, omq::kCurveColours[c].rgb());
        }
    }
    QVERIFY2(on == expected, qPrintable(firstDifference(on, expected)));
}

void TestChartOptions::averageCurve_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("days");
    QTest::newRow("design size") << QSize(414, 184) << 20194;
    QTest::newRow("born on the first day") << QSize(414, 184) << 0;
    QTest::newRow("odd height, before birth") << QSize(300, 101) << -400;
}

void TestChartOptions::averageCurve()
{
    QFETCH(QSize, box);
    QFETCH(int, days);
    auto chart = shownChart(box, days, k1May2024, "Ann");
    QVERIFY(chart->shape4->isHidden());
    const QImage off = boxOf(chart.get());
    setOption(chart.get(), "ShowAverageItem", true);
    const QImage on = boxOf(chart.get());
    const QRgb orange = qRgb(255, 128, 0);
    // One pixel a column, over the three curves, on the row of the mean of
    // the three values, cut toward the axis as the curves are.
    const int h = box.height() / 2;
    QImage expected = off;
    for (int x = 10; x <= box.width() - 10; ++x) {
        long double mean = 0;
        for (int period : omq::kPeriods)
            mean += sinl(2 * 3.141592653589793238462643383279502884L * (days + (x - 10) * 30.0L / (box.width() - 20))
                         / period);
        const int row = h - int(mean / 3 * h);
        QVERIFY2(on.pixel(x, row) == orange || on.pixel(x, row + (mean < 0 ? 1 : -1)) == orange,
                 qPrintable(QString("column %1 row %2").arg(x).arg(row)));
    }
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (on.pixel(x, y) != orange)
                QVERIFY2(on.pixel(x, y) == off.pixel(x, y), qPrintable(QString("(%1,%2)").arg(x).arg(y)));
    int averagePixels = 0;
    for (int x = 0; x < box.width(); ++x)
        for (int y = 0; y < box.height(); ++y)
            averagePixels += on.pixel(x, y) == orange;
    QCOMPARE(averagePixels, box.width() - 19);
    // The legend's fourth entry, in the curve's colour, after the three.
    settleRepaints();
    QVERIFY(!chart->shape4->isHidden());
    QCOMPARE(chart->shape4->text(), QString("Average"));
    QCOMPARE(chart->shape4->palette().color(QPalette::WindowText).rgb(), orange);
    QCOMPARE(chart->shape4->pos(),
             QPoint(chart->shape1->width() + chart->shape2->width() + chart->shape3->width() + 20, box.height() - 15));
    setOption(chart.get(), "ShowAverageItem", false);
    QVERIFY(chart->shape4->isHidden());
}

void TestChartOptions::colourBlindColours()
{
    auto chart = shownChart(QSize(414, 184), 20194, k1May2024, "Ann");
    const QImage off = boxOf(chart.get());
    const QString hint = chart->PaintBox1->statusTip();
    std::array<QRgb, 3> legend;
    for (int i = 0; i < 3; ++i)
        legend[std::size_t(i)] = std::array<TLabel *, 3>{chart->shape1, chart->shape2, chart->shape3}[std::size_t(i)]
                                     ->palette()
                                     .color(QPalette::WindowText)
                                     .rgb();
    setOption(chart.get(), "ColourBlindItem", true);
    const QImage on = boxOf(chart.get());
    // Every curve pixel takes its cycle's new colour; nothing else changes.
    const QRgb blue = qRgb(0x00, 0x72, 0xB2), orange = qRgb(0xE6, 0x9F, 0x00), purple = qRgb(0xCC, 0x79, 0xA7);
    const std::map<QRgb, QRgb> mapped = {{qRgb(0, 0, 255), blue}, {qRgb(0, 255, 0), orange}, {qRgb(255, 0, 255), purple}};
    int curvePixels = 0;
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x) {
            const auto it = mapped.find(off.pixel(x, y));
            const QRgb want = it == mapped.end() ? off.pixel(x, y) : it->second;
            curvePixels += it != mapped.end();
            QVERIFY2(on.pixel(x, y) == want, qPrintable(QString("(%1,%2)").arg(x).arg(y)));
        }
    QVERIFY(curvePixels > 0);
    // The legend's captions and the chart's hint follow.
    QCOMPARE(chart->shape1->palette().color(QPalette::WindowText).rgb(), blue);
    QCOMPARE(chart->shape2->palette().color(QPalette::WindowText).rgb(), orange);
    QCOMPARE(chart->shape3->palette().color(QPalette::WindowText).rgb(), purple);
    QCOMPARE(chart->PaintBox1->statusTip(), QString("Blue:Physical.  Orange:Emotional.   Purple:Intellectual."));
    // Off again: the form's colours and hint.
    setOption(chart.get(), "ColourBlindItem", false);
    QCOMPARE(chart->shape1->palette().color(QPalette::WindowText).rgb(), legend[0]);
    QCOMPARE(chart->shape2->palette().color(QPalette::WindowText).rgb(), legend[1]);
    QCOMPARE(chart->shape3->palette().color(QPalette::WindowText).rgb(), legend[2]);
    QCOMPARE(chart->PaintBox1->statusTip(), hint);
    const QImage back = boxOf(chart.get());
    QVERIFY2(back == off, qPrintable(firstDifference(back, off)));
}

void TestChartOptions::valuesUnderPointer_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("day");
    QTest::newRow("first column") << "first" << 0;
    QTest::newRow("left of the plot") << "left" << 0;
    QTest::newRow("last column of the first day") << "before boundary" << 0;
    QTest::newRow("first column of the second day") << "boundary" << 1;
    QTest::newRow("a day in the middle") << "middle" << 15;
    QTest::newRow("last column") << "last" << 29;
    QTest::newRow("right of the plot") << "right" << 29;
    QTest::newRow("over the title") << "title" << -1;
}

void TestChartOptions::valuesUnderPointer()
{
    QFETCH(QString, where);
    QFETCH(int, day);
    const std::int32_t days = 20194;
    TMDIChild *chart = openDrawnChart("Ann", days, k1May2024);
    settleRepaints();
    const int W = chart->PaintBox1->width(), H = chart->PaintBox1->height();
    // Off: the chart's own hint.
    hover(chart->PaintBox1, QPoint(W / 2, 30));
    QCOMPARE(statusText(), chart->PaintBox1->statusTip());
    setOption(chart, "ShowValuesItem", true);
    // Turned on with the pointer over the chart, the line is there at once.
    QVERIFY(boxOf(chart).pixel(firstColumnOf((W / 2 - 10) * 30 / (W - 20), W), 5) == qRgb(160, 160, 160));
    hover(MainForm->findChild<QWidget *>("OpenBtn"), QPoint(5, 5));
    settleRepaints();
    const QImage noPointer = boxOf(chart);
    QPoint at;
    QWidget *over = chart->PaintBox1;
    if (where == "first")
        at = QPoint(10, 30);
    else if (where == "left")
        at = QPoint(4, 30);
    else if (where == "before boundary")
        at = QPoint(firstColumnOf(1, W) - 1, 30);
    else if (where == "boundary")
        at = QPoint(firstColumnOf(1, W), 30);
    else if (where == "middle")
        at = QPoint(firstColumnOf(15, W) + 3, 30);
    else if (where == "last")
        at = QPoint(W - 10, 30);
    else if (where == "right")
        at = QPoint(W - 3, 30);
    else
        over = chart->Label1, at = QPoint(3, 3);
    hover(over, at);
    settleRepaints();
    if (day < 0) {
        // A label lying on the chart reads the day beneath it.
        day = (chart->PaintBox1->mapFromGlobal(chart->Label1->mapToGlobal(at)).x() - 10) * 30 / (W - 20);
    }
    QCOMPARE(statusText(), valuesOf(k1May2024 + day, std::int64_t(days) + day));
    // A thin line at the day's first column, beneath the curves.
    const QImage shown = boxOf(chart);
    const int x = firstColumnOf(day, W);
    QImage expected = noPointer;
    for (int y = 5; y < H - 5; ++y)
        if (!isCurvePixel(noPointer.pixel(x, y)))
            expected.setPixel(x, y, qRgb(160, 160, 160));
    QVERIFY2(shown == expected, qPrintable(firstDifference(shown, expected)));
    // Leaving the chart gives the status bar back to the hint rule, and the
    // line goes.
    hover(MainForm->findChild<QWidget *>("OpenBtn"), QPoint(5, 5));
    settleRepaints();
    QCOMPARE(statusText(), QString("Open a biorhythm from a file"));
    const QImage left = boxOf(chart);
    QVERIFY2(left == noPointer, qPrintable(firstDifference(left, noPointer)));
}

void TestChartOptions::compareMenuListsTheOtherCharts()
{
    TMDIChild *ann = openDrawnChart("Ann", 20194, k1May2024);
    TMDIChild *bob = openDrawnChart("Bob & Co", 10000, k1May2024);
    TMDIChild *cat = openDrawnChart("Cat", 300, k1May2024);
    QMenu *menu = ann->CompareMenu();
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction *a : menu->actions())
        texts.append(a->isSeparator() ? "-" : a->text() + (a->isChecked() ? "*" : ""));
    QCOMPARE(texts, QStringList({"None*", "-", "Bob && Co", "Cat"}));
    for (QAction *a : menu->actions())
        QVERIFY(a->isSeparator() || !a->statusTip().isEmpty());
    menu->actions().at(3)->trigger();
    QCOMPARE(ann->ComparedWith(), cat);
    emit menu->aboutToShow();
    texts.clear();
    for (QAction *a : menu->actions())
        texts.append(a->isSeparator() ? "-" : a->text() + (a->isChecked() ? "*" : ""));
    QCOMPARE(texts, QStringList({"None", "-", "Bob && Co", "Cat*"}));
    menu->actions().at(0)->trigger();
    QCOMPARE(ann->ComparedWith(), nullptr);
    // Per window: the others compare with nobody.
    QCOMPARE(bob->ComparedWith(), nullptr);
}

void TestChartOptions::comparison_data()
{
    QTest::addColumn<double>("birthA");
    QTest::addColumn<double>("birthB");
    QTest::addColumn<QList<int>>("compatibility");
    const double jan16 = omq::encodeDate(1969, 1, 16);
    QTest::newRow("same birthday") << jan16 << jan16 << QList<int>{100, 100, 100};
    QTest::newRow("23 days later") << jan16 << omq::encodeDate(1969, 2, 8) << QList<int>{100, 85, 58};
    QTest::newRow("14 days later") << jan16 << omq::encodeDate(1969, 1, 30) << QList<int>{33, 0, 24};
    QTest::newRow("a year later") << jan16 << omq::encodeDate(1970, 1, 16) << QList<int>{92, 99, 98};
    QTest::newRow("ten years earlier") << jan16 << jan16 - 3652 << QList<int>{78, 22, 50};
}

void TestChartOptions::comparison()
{
    QFETCH(double, birthA);
    QFETCH(double, birthB);
    QFETCH(QList<int>, compatibility);
    // The figures agree with 100 |cos(pi delta / P)|.
    for (int c = 0; c < 3; ++c)
        QCOMPARE(compatibility[c],
                 int(std::lround(100 * std::fabs(std::cos(3.14159265358979323846 * (birthA - birthB) / omq::kPeriods[c])))));
    const std::int32_t daysA = std::int32_t(k1May2024 - birthA);
    TMDIChild *bob = openDrawnChart("Bob", std::int32_t(k1May2024 - birthB), k1May2024);
    bob->BirthDate = birthB;
    TMDIChild *ann = openDrawnChart("Ann", daysA, k1May2024);
    ann->BirthDate = birthA;
    settleRepaints();
    const QImage alone = boxOf(ann);
    ann->CompareWith(bob);
    settleRepaints();
    const QImage compared = boxOf(ann);
    // Bob's three curves, halfway to white, beneath Ann's: his day count on
    // her chart's first day. Each lies on the rows of the curve formula (or
    // a row off where the value lies on a row's very edge), each column's
    // point joined to the one before where the row jumps, dashed: four
    // pixels of length along the curve drawn, four left out, from the first
    // column on (four columns where the curve lies flat).
    const int W = ann->PaintBox1->width(), H = ann->PaintBox1->height();
    const std::int32_t bobsDays = daysA + std::int32_t(birthA - birthB);
    std::array<QRgb, 3> light;
    for (std::size_t c = 0; c < 3; ++c) {
        const QColor colour = omq::kCurveColours[c];
        light[c] = qRgb((colour.red() + 256) / 2, (colour.green() + 256) / 2, (colour.blue() + 256) / 2);
    }
    const auto exactRow = [&](std::size_t c, int x) { return omq::curveRow(x, W, H, bobsDays, omq::kPeriods[c]); };
    // Columns whose every pixel lies within a dash, by length along the
    // exact rows: a diagonal step counts sqrt 2, a step down a column 1.
    std::array<std::vector<bool>, 3> inDash;
    for (std::size_t c = 0; c < 3; ++c) {
        inDash[c].assign(std::size_t(W), false);
        double along = 0;
        inDash[c][10] = true;
        for (int x = 11; x <= W - 10; ++x) {
            const int from = exactRow(c, x - 1), to = exactRow(c, x), step = (to > from) - (to < from);
            along += step ? std::sqrt(2.0) : 1.0;
            bool all = std::fmod(along, 8.0) < 4;
            for (int y = from + step; y != to; y += step) {
                along += 1;
                all = all && std::fmod(along, 8.0) < 4;
            }
            inDash[c][std::size_t(x)] = all;
        }
    }
    const auto dashed = [&](std::size_t c, int x) {
        return inDash[c][std::size_t(x - 1)] && inDash[c][std::size_t(x)] && inDash[c][std::size_t(x + 1)];
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (compared.pixel(x, y) == alone.pixel(x, y))
                continue;
            const auto c = std::size_t(std::find(light.begin(), light.end(), compared.pixel(x, y)) - light.begin());
            QVERIFY2(c < 3 && x >= 10 && x <= W - 10, qPrintable(QString("(%1,%2)").arg(x).arg(y)));
            const int before = x > 10 ? exactRow(c, x - 1) : exactRow(c, x);
            QVERIFY2(y >= std::min(before, exactRow(c, x)) - 1 && y <= std::max(before, exactRow(c, x)) + 1,
                     qPrintable(QString("(%1,%2)").arg(x).arg(y)));
        }
    // Where nothing drawn later covers it, each column of a dash shows the
    // curve.
    int shown = 0, inDashes = 0;
    for (std::size_t c = 0; c < 3; ++c)
        for (int x = 11; x < W - 10; ++x) {
            if (!dashed(c, x))
                continue;
            ++inDashes;
            const int y = exactRow(c, x);
            if (y >= H)
                continue;
            const QRgb there = compared.pixel(x, y);
            if (isCurvePixel(there) || (c < 2 && there == light[2]) || (c < 1 && there == light[1]))
                continue;
            ++shown;
            QVERIFY2(there == light[c] || (y > 0 && compared.pixel(x, y - 1) == light[c])
                         || (y + 1 < H && compared.pixel(x, y + 1) == light[c]),
                     qPrintable(QString("cycle %1 column %2").arg(c).arg(x)));
        }
    if (birthA == birthB) {
        // Beneath the same curves: only where a run joins two rows, beside them.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (std::size_t c = 0; c < 3; ++c)
                    if (compared.pixel(x, y) != alone.pixel(x, y) && compared.pixel(x, y) == light[c])
                        QVERIFY2(y != exactRow(c, x), qPrintable(QString("(%1,%2)").arg(x).arg(y)));
    } else {
        // Enough columns checked: a dash's middle columns, most of them clear.
        QVERIFY(inDashes > W / 4 && shown > inDashes / 2);
    }
    // The status bar over the chart and the description give each cycle's
    // compatibility.
    // In short there, physical, emotional and intellectual, so that it fits
    // beside the day's values; in full in the description.
    const QString figures = QString("Bob: %1% · %2% · %3%")
                                .arg(compatibility[0])
                                .arg(compatibility[1])
                                .arg(compatibility[2]);
    hover(ann->PaintBox1, QPoint(100, 30));
    QCOMPARE(statusText(), figures);
    QVERIFY2(ann->PaintBox1->accessibleDescription().endsWith(
                 QString("Compatibility with Bob: Physical %1%, Emotional %2%, Intellectual %3%.")
                     .arg(compatibility[0])
                     .arg(compatibility[1])
                     .arg(compatibility[2])),
             qPrintable(ann->PaintBox1->accessibleDescription()));
    // With the values on, both: the day's values first.
    setOption(ann, "ShowValuesItem", true);
    hover(ann->PaintBox1, QPoint(10, 30));
    QCOMPARE(statusText(), valuesOf(k1May2024, daysA) + "   " + figures);
    QVERIFY(QFontMetrics(MainForm->findChild<QStatusBar *>("StatusBar")->font()).horizontalAdvance(statusText())
            < MainForm->findChild<QStatusBar *>("StatusBar")->contentsRect().width() - 8);
}

void TestChartOptions::compareItemsAreRadioItems()
{
    TMDIChild *bob = openDrawnChart("Bob", 10000, k1May2024);
    TMDIChild *cat = openDrawnChart("Cat", 300, k1May2024);
    TMDIChild *ann = openDrawnChart("Ann", 20194, k1May2024);
    const auto items = [&] {
        QMenu *menu = ann->CompareMenu();
        emit menu->aboutToShow();
        QList<QAction *> checkable;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                checkable.append(a);
        return checkable;
    };
    QList<QAction *> shown = items();
    QCOMPARE(shown.size(), 3);
    // One exclusive group: drawn as radio items, one of them on.
    QActionGroup *group = shown[0]->actionGroup();
    QVERIFY(group);
    QVERIFY(group->isExclusive());
    for (QAction *a : shown)
        QCOMPARE(a->actionGroup(), group);
    QCOMPARE(group->checkedAction(), shown[0]);
    shown[2]->trigger();
    QCOMPARE(ann->ComparedWith(), cat);
    shown = items();
    QCOMPARE(shown[0]->actionGroup()->checkedAction(), shown[2]);
    // Choosing the chosen one again keeps it: a radio item does not turn off.
    shown[2]->trigger();
    QVERIFY(shown[2]->isChecked());
    QCOMPARE(ann->ComparedWith(), cat);
    shown[1]->trigger();
    QCOMPARE(ann->ComparedWith(), bob);
    shown = items();
    shown[0]->trigger();
    QCOMPARE(ann->ComparedWith(), nullptr);
}

void TestChartOptions::noTipOverTheValues()
{
    TMDIChild *ann = openDrawnChart("Ann", 20194, k1May2024);
    const QString tip = ann->PaintBox1->toolTip();
    QVERIFY(!tip.isEmpty());
    setOption(ann, "ShowValuesItem", true);
    // Qt shows a widget's tip on the tool tip event; with none, none shows.
    QCOMPARE(ann->PaintBox1->toolTip(), QString());
    QHelpEvent help(QEvent::ToolTip, QPoint(100, 30), ann->PaintBox1->mapToGlobal(QPoint(100, 30)));
    QApplication::sendEvent(ann->PaintBox1, &help);
    QVERIFY(!QToolTip::isVisible());
    hover(ann->PaintBox1, QPoint(100, 30));
    QVERIFY(statusText().contains("Physical"));
    setOption(ann, "ColourBlindItem", true);
    QCOMPARE(ann->PaintBox1->toolTip(), QString());
    setOption(ann, "ShowValuesItem", false);
    QCOMPARE(ann->PaintBox1->toolTip(), QString("Blue:Physical.  Orange:Emotional.   Purple:Intellectual."));
    setOption(ann, "ColourBlindItem", false);
    QCOMPARE(ann->PaintBox1->toolTip(), tip);
}

void TestChartOptions::comparisonEndsWithTheComparedWindow()
{
    TMDIChild *bob = openDrawnChart("Bob", 10000, k1May2024);
    bob->BirthDate = k1May2024 - 10000;
    TMDIChild *ann = openDrawnChart("Ann", 20194, k1May2024);
    ann->BirthDate = k1May2024 - 20194;
    settleRepaints();
    const QImage alone = boxOf(ann);
    ann->CompareWith(bob);
    settleRepaints();
    QVERIFY(boxOf(ann) != alone);
    bob->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(waitFor([&] { return ann->ComparedWith() == nullptr; }));
    settleRepaints();
    const QImage after = boxOf(ann);
    QVERIFY2(after == alone, qPrintable(firstDifference(after, alone)));
    QVERIFY(!ann->PaintBox1->accessibleDescription().contains("Compatibility"));
}

void TestChartOptions::browsingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("birth");
    QTest::addColumn<double>("today");
    QTest::addColumn<int>("shift");
    const double birth = k1May2024 - 20194;
    const double last = omq::encodeDate(9999, 12, 31), first = omq::encodeDate(1601, 1, 1);
    QTest::newRow("right: a day later") << int(Qt::Key_Right) << k1May2024 << 20194 << birth << k1May2024 << 1;
    QTest::newRow("left: a day earlier") << int(Qt::Key_Left) << k1May2024 << 20194 << birth << k1May2024 << -1;
    QTest::newRow("page down: 30 days later") << int(Qt::Key_PageDown) << k1May2024 << 20194 << birth << k1May2024
                                              << 30;
    QTest::newRow("page up: 30 days earlier") << int(Qt::Key_PageUp) << k1May2024 << 20194 << birth << k1May2024
                                              << -30;
    QTest::newRow("home: to today") << int(Qt::Key_Home) << k1May2024 << 20194 << birth << k1May2024 + 100 << 100;
    QTest::newRow("home: today lies earlier") << int(Qt::Key_Home) << k1May2024 << 20194 << birth << k1May2024 - 45
                                              << -45;
    QTest::newRow("home: not born yet, to today all the same")
        << int(Qt::Key_Home) << k1May2024 + 400 << 300 << k1May2024 + 100 << k1May2024 << -400;
    QTest::newRow("home: a day count of its own, from a file")
        << int(Qt::Key_Home) << k1May2024 << 7 << birth << k1May2024 + 3 << 3;
    QTest::newRow("page down stops at 9999") << int(Qt::Key_PageDown) << last - 10 << 20194 << birth << k1May2024
                                             << 10;
    QTest::newRow("right at 31 December 9999") << int(Qt::Key_Right) << last << 20194 << birth << k1May2024 << 0;
    QTest::newRow("left at 1 January 1601") << int(Qt::Key_Left) << first << 0 << first << k1May2024 << 0;
    QTest::newRow("page down stops at the largest day count")
        << int(Qt::Key_PageDown) << k1May2024 << 2147483647 - 4 << birth << k1May2024 << 4;
    QTest::newRow("page up stops at the smallest day count")
        << int(Qt::Key_PageUp) << k1May2024 << int(-2147483647 - 1) + 2 << birth << k1May2024 << -2;
}

void TestChartOptions::browsingKeys()
{
    QFETCH(int, key);
    QFETCH(double, start);
    QFETCH(int, days);
    QFETCH(double, birth);
    QFETCH(double, today);
    QFETCH(int, shift);
    pinnedToday = today;
    TMDIChild *chart = openDrawnChart("Ann", days, start);
    chart->BirthDate = birth;
    const QString caption = chart->windowTitle();
    QVERIFY(waitFor([&] { return chart->hasFocus(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(chart->StartDate, start + shift);
    QCOMPARE(qint64(chart->DaysAlive), qint64(days) + shift);
    QCOMPARE(chart->BirthDate, birth);
    QCOMPARE(chart->windowTitle(), caption);
    // The title and the date labels follow, and the curves with them.
    QVERIFY(waitFor([&] { return chart->Label1->text() == omq::chartTitle("Ann", start + shift); }));
    QCOMPARE(chart->Label5->text(), omq::dayMonth(start + shift));
    QCOMPARE(chart->Label6->text(), omq::dayMonth(start + shift + 15));
    QCOMPARE(chart->Label7->text(), omq::dayMonth(start + shift + 29));
    settleRepaints();
    const QImage shown = boxOf(chart);
    const int W = chart->PaintBox1->width(), H = chart->PaintBox1->height();
    for (int x : {10, W / 2, W - 10})
        QVERIFY(isCurvePixel(shown.pixel(x, omq::curveRow(x, W, H, chart->DaysAlive, 33))));
}

void TestChartOptions::browsingThenSave()
{
    TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
    chart->BirthDate = k1May2024 - 20194;
    QVERIFY(waitFor([&] { return chart->hasFocus(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    const QString file = env_->folder.filePath("moved.omq");
    MainForm->SaveChartFile(file);
    // The moved start and day count, the same birth date; four-digit years.
    QCOMPARE(fileBytes(file), QByteArray("Ann\r\n1/16/1969\r\n5/30/2024\r\n20223\r\n"));
}

// The chart of the active window has the focus, so that its keys work
// without a click first: after New, after another window was active, and
// after choosing it from the Window menu.
void TestChartOptions::activeChartTakesTheKeys()
{
    auto *area = MainForm->findChild<QMdiArea *>("MDIClient");
    const auto frameOf = [](TMDIChild *chart) { return qobject_cast<QMdiSubWindow *>(chart->parentWidget()); };
    TMDIChild *ann = openDrawnChart("Ann", 20194, k1May2024);
    TMDIChild *bob = openDrawnChart("Bob", 10000, k1May2024);
    QVERIFY(waitFor([&] { return bob->hasFocus(); }));
    area->setActiveSubWindow(frameOf(ann));
    QVERIFY(waitFor([&] { return ann->hasFocus(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(ann->DaysAlive, 20195);
    QCOMPARE(bob->DaysAlive, 10000);
    // A click on the other window's caption, the two side by side.
    MainForm->findChild<QAction *>("WindowTileItem")->trigger();
    settleRepaints();
    QWidget *bobsFrame = frameOf(bob);
    QTest::mouseClick(MainForm->windowHandle(), Qt::LeftButton, {},
                      bobsFrame->mapTo(MainForm, QPoint(bobsFrame->width() / 2, 6)));
    QVERIFY(waitFor([&] { return bob->hasFocus(); }));
    // The next window, also while maximised.
    frameOf(bob)->showMaximized();
    area->activateNextSubWindow();
    QVERIFY(waitFor([&] { return ann->hasFocus(); }));
    // From the Window menu.
    auto *windows = MainForm->findChild<QMenu *>("Window1");
    emit windows->aboutToShow();
    for (QAction *a : windows->actions())
        if (a->text().endsWith("Bob"))
            a->trigger();
    QVERIFY(waitFor([&] { return bob->hasFocus(); }));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(waitFor([] { return !QGuiApplication::clipboard()->image().isNull(); }));
}

void TestChartOptions::accessibleTexts_data()
{
    QTest::addColumn<int>("offset"); // of today from the start
    QTest::addColumn<QString>("which");
    QTest::newRow("today on the chart") << 6 << "Today";
    QTest::newRow("today is the first day") << 0 << "Today";
    QTest::newRow("today before the chart") << -3 << "First day";
    QTest::newRow("today after the chart") << 30 << "First day";
}

void TestChartOptions::accessibleTexts()
{
    QFETCH(int, offset);
    QFETCH(QString, which);
    pinnedToday = k1May2024 + offset;
    const std::int32_t days = 20194;
    TMDIChild *chart = openDrawnChart("Ann", days, k1May2024);
    settleRepaints();
    QCOMPARE(chart->PaintBox1->accessibleName(), chart->Label1->text());
    const int k = offset >= 0 && offset < 30 ? offset : 0;
    const std::int64_t day = days + k;
    QStringList next;
    for (int period : omq::kPeriods) {
        int ahead = 0;
        while (!criticalByRule(day + ahead, period))
            ++ahead;
        next.append(omq::shortDateText(k1May2024 + k + ahead));
    }
    const QString expected = QString("%1, %2: Physical %3%, Emotional %4%, Intellectual %5%. "
                                     "Next critical days: Physical %6, Emotional %7, Intellectual %8.")
                                 .arg(which, omq::shortDateText(k1May2024 + k), signedText(percentOf(day, 23)),
                                      signedText(percentOf(day, 28)), signedText(percentOf(day, 33)), next[0], next[1],
                                      next[2]);
    QCOMPARE(chart->PaintBox1->accessibleDescription(), expected);
    // Browsing tells the new days.
    QTest::keyClick(chart, Qt::Key_PageDown);
    settleRepaints();
    QCOMPARE(chart->PaintBox1->accessibleName(), omq::chartTitle("Ann", k1May2024 + 30));
    QVERIFY(chart->PaintBox1->accessibleDescription() != expected);
}

void TestChartOptions::optionsApplyToEveryWindow()
{
    TMDIChild *ann = openDrawnChart("Ann", 20194, k1May2024);
    TMDIChild *bob = openDrawnChart("Bob", 10000, k1May2024);
    settleRepaints();
    const QImage bobBefore = boxOf(bob);
    setOption(ann, "ShowCriticalItem", true);
    QVERIFY(bob->ShowCriticalItem->isChecked());
    QVERIFY(boxOf(bob) != bobBefore);
    // A window opened later starts with it.
    TMDIChild *cat = openDrawnChart("Cat", 300, k1May2024);
    QVERIFY(cat->ShowCriticalItem->isChecked());
    QVERIFY(!cat->ShowTodayItem->isChecked());
    setOption(cat, "ShowCriticalItem", false);
    QVERIFY(!ann->ShowCriticalItem->isChecked());
    const QImage bobAfter = boxOf(bob);
    QVERIFY2(bobAfter == bobBefore, qPrintable(firstDifference(bobAfter, bobBefore)));
}

void TestChartOptions::optionsPersistAcrossARestart()
{
    env_.reset();
    QTemporaryDir config;
    FreshFolder folder;
    const QString file = config.filePath("omq/omq.conf");
    {
        ProgramFixture program(true, config.path());
        QCOMPARE(TPreferences::FileName(), file);
        TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
        // Nothing is written until something changes.
        QVERIFY(!QFile::exists(file));
        setOption(chart, "ShowTodayItem", true);
        setOption(chart, "ColourBlindItem", true);
        setOption(chart, "ShowAverageItem", true);
        setOption(chart, "ShowAverageItem", false);
        // Written at once, as an INI file.
        QVERIFY(QFile::exists(file));
        const QSettings settings(file, QSettings::IniFormat);
        QCOMPARE(settings.value("Chart/Today").toBool(), true);
        QCOMPARE(settings.value("Chart/ColourBlindColours").toBool(), true);
        QCOMPARE(settings.value("Chart/Average").toBool(), false);
        // omq.ini is not the place.
        QVERIFY(!QFile::exists(folder.filePath("omq.ini")));
    }
    ProgramFixture program(true, config.path());
    TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
    QVERIFY(chart->ShowTodayItem->isChecked());
    QVERIFY(chart->ColourBlindItem->isChecked());
    QVERIFY(!chart->ShowAverageItem->isChecked());
    QVERIFY(!chart->ShowValuesItem->isChecked());
    QVERIFY(!chart->ShowCriticalItem->isChecked());
    settleRepaints();
    const QImage shown = boxOf(chart);
    const int W = chart->PaintBox1->width(), H = chart->PaintBox1->height();
    QCOMPARE(shown.pixel(10, omq::curveRow(10, W, H, 20194, 23)), qRgb(0x00, 0x72, 0xB2));
    QCOMPARE(shown.pixel(firstColumnOf(0, W), 6), qRgb(0xD5, 0x5E, 0x00));
}

// SVG and PDF draw what the window draws: the same options, as vectors.
void TestChartOptions::vectorsCarryTheOptions()
{
    pinnedToday = k1May2024 + 7;
    TMDIChild *bob = openDrawnChart("Bob", 10000, k1May2024);
    bob->BirthDate = k1May2024 - 10000;
    TMDIChild *ann = openDrawnChart("Ann", -5, k1May2024);
    ann->BirthDate = k1May2024 + 5;
    const QString plain = QString::fromUtf8(omq::chartPictureFile(ann, omq::PictureType::Svg));
    for (const char *item : {"ShowTodayItem", "ShowCriticalItem", "ShowAverageItem", "ColourBlindItem"})
        setOption(ann, item, true);
    ann->CompareWith(bob);
    settleRepaints();
    const QString svg = QString::fromUtf8(omq::chartPictureFile(ann, omq::PictureType::Svg));
    const auto groups = [&](const QString &text, const QString &attributes) {
        return int(text.count(QRegularExpression("<g [^>]*" + attributes)));
    };
    QVERIFY(!svg.contains("<image"));
    // The curves in the palette for colour-blind eyes, none in the usual one.
    for (const char *colour : {"#0072b2", "#e69f00", "#cc79a7"})
        QVERIFY2(groups(svg, QString("stroke=\"%1\"[^>]*stroke-linecap=\"round\"").arg(colour)) == 1, colour);
    QCOMPARE(groups(svg, "stroke=\"#0000ff\""), 0);
    QCOMPARE(groups(plain, "stroke=\"#0000ff\"[^>]*stroke-linecap=\"round\""), 1);
    // The average and its legend entry.
    QCOMPARE(groups(svg, "stroke=\"#009e73\"[^>]*stroke-linecap=\"round\""), 1);
    QVERIFY(svg.contains(QRegularExpression("<text fill=\"#009e73\"[^>]*>Average<")));
    // Bob's curves dashed, each in its cycle's colour halfway to white.
    for (const char *colour : {"#80b9d9", "#f3cf80", "#e6bcd3"})
        QVERIFY2(groups(svg, QString("stroke=\"%1\"[^>]*stroke-dasharray").arg(colour)) == 1, colour);
    // Today's line.
    QCOMPARE(groups(svg, "stroke=\"#d55e00\"[^>]*stroke-linecap=\"butt\""), 1);
    // A filled triangle for each critical day: born on day 5, the physical
    // cycle has three, the others two each.
    QCOMPARE(groups(svg, "fill=\"#0072b2\"[^>]*stroke=\"none\""), 3);
    QCOMPARE(groups(svg, "fill=\"#e69f00\"[^>]*stroke=\"none\""), 2);
    QCOMPARE(groups(svg, "fill=\"#cc79a7\"[^>]*stroke=\"none\""), 2);
    // None of it in the plain chart.
    for (const char *colour : {"#009e73", "#d55e00", "#80b9d9"})
        QVERIFY2(!plain.contains(colour), colour);
    // The PDF shows the same colours.
    const QString pdf = env_->folder.filePath("ann.pdf");
    writeBytes(pdf, omq::chartPictureFile(ann, omq::PictureType::Pdf));
    if (!hasTool("pdftoppm"))
        QSKIP("pdftoppm (poppler-utils) is missing");
    QVERIFY(runTool("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, env_->folder.filePath("ann")}));
    const QImage page(env_->folder.filePath("ann.png"));
    QVERIFY(!page.isNull());
    const auto near = [&](QRgb want) {
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb p = page.pixel(x, y);
                if (qAbs(qRed(p) - qRed(want)) < 12 && qAbs(qGreen(p) - qGreen(want)) < 12 && qAbs(qBlue(p) - qBlue(want)) < 12)
                    return true;
            }
        return false;
    };
    for (QRgb colour : {qRgb(0x00, 0x9E, 0x73), qRgb(0xD5, 0x5E, 0x00), qRgb(0x00, 0x72, 0xB2)})
        QVERIFY2(near(colour), qPrintable(QString::number(colour, 16)));
}

void TestChartOptions::marksAtHighDensity_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// Lines and triangles fill whole logical pixels: a solid band of device
// pixels, no dotted line.
void TestChartOptions::marksAtHighDensity()
{
    QFETCH(qreal, ratio);
    pinnedToday = k1May2024 + 7;
    const QSize box(414, 184);
    auto chart = shownChart(box, 0, k1May2024, "Ann");
    setOption(chart.get(), "ShowTodayItem", true);
    setOption(chart.get(), "ShowCriticalItem", true);
    QImage img(box * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::white);
    chart->PaintBox1->render(&img);
    const QRgb red = qRgb(255, 0, 0);
    const int x = firstColumnOf(7, box.width());
    // Every device row of the line has a red pixel within the logical column.
    int band = 0;
    for (int dx = int(std::floor(x * ratio)); dx < int(std::ceil((x + 1) * ratio)); ++dx) {
        int red_rows = 0;
        for (int y = int(std::ceil(6 * ratio)); y < int((box.height() - 6) * ratio); ++y)
            red_rows += img.pixel(dx, y) == red || isCurvePixel(img.pixel(dx, y));
        band += red_rows == int((box.height() - 6) * ratio) - int(std::ceil(6 * ratio));
    }
    QVERIFY2(band >= 1, qPrintable(QString("no solid device column for the line at %1").arg(x)));
    // The physical triangle of day 11: its top row solid across 7 logical pixels.
    const int t = firstColumnOf(11, box.width());
    const int top = int(std::ceil((box.height() / 2 - 4) * ratio));
    for (int dx = int(std::ceil((t - 3) * ratio)); dx < int((t + 4) * ratio); ++dx)
        QVERIFY2(img.pixel(dx, top) == qRgb(0, 0, 255) || isCurvePixel(img.pixel(dx, top)),
                 qPrintable(QString("gap at device column %1").arg(dx)));
}

// The chart's menu follows the hint rule as the main menus do: its items'
// hints while open; once closed without a choice, not the last item's hint
// but what lies under the pointer.
void TestChartOptions::escapeLeavesNoMenuHint()
{
    TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
    QVERIFY(waitFor([&] { return chart->hasFocus(); }));
    QTest::keyClick(chart, Qt::Key_Menu);
    QMenu *menu = chart->ChartMenu();
    QVERIFY(waitFor([&] { return QApplication::activePopupWidget() == menu; }));
    // Today highlighted from the keyboard, the pointer resting on the chart
    // beside the menu.
    while (menu->activeAction() != chart->ShowTodayItem)
        QTest::keyClick(menu, Qt::Key_Down);
    QVERIFY(waitFor([&] { return statusText() == chart->ShowTodayItem->statusTip(); }));
    QTest::mouseMove(menu, menu->mapFromGlobal(chart->PaintBox1->mapToGlobal(QPoint(20, 20))));
    QCOMPARE(statusText(), chart->ShowTodayItem->statusTip());
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(waitFor([] { return !QApplication::activePopupWidget(); }));
    QVERIFY2(waitFor([&] { return statusText() == chart->PaintBox1->statusTip(); }), qPrintable(statusText()));
}

QTEST_MAIN(TestChartOptions)
#include "tst_chartoptions.moc"
