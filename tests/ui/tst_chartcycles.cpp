// More cycles and other spans: the secondary and combined curves by their
// formula, the day ticks by their rule, the Cycles and Days Shown menus and
// their keys, the legend that wraps, and the reading aids that follow the
// cycles shown.
#include "Application.h"
#include "ChartExport.h"
#include "ChartPainter.h"
#include "ChartReading.h"
#include "Childwin.h"
#include "CompareLegend.h"
#include "Locale.h"
#include "PictureChecks.h"
#include "Preferences.h"
#include "TestKit.h"
#include "cycles.h"
#include "datevalue.h"
#include "reading.h"
#include "span.h"

#include <QMenu>
#include <QPainter>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

namespace {
// A day serial where whole numbers are midnights, so adding n to it gives the nth day after 1 May
// 2024. The tests build their start dates and expected labels this way.
const double k1May2024 = 45413;
const QRgb kBlack = qRgb(0, 0, 0);

// The day the tests take as today: 4 May 2024, three days into a chart that starts on 1 May.
// readingFollowsTheCycles counts on that offset of 3.
double pinned() { return k1May2024 + 3; }

// The formula written out on its own, in extended precision: column x of a
// W-wide box stands for (w DaysAlive / N + (x - 10)) / (w P / N) periods,
// w = W - 20, N the span; a combined cycle is the mean of its two sines;
// the row is H div 2 less the value times H div 2, cut toward zero.
int formulaRow(int x, int W, int H, std::int32_t days, omq::Cycle cycle, int span)
{
    const long double twoPi = 6.283185307179586476925286766559L;
    const long double cN = 1.0L / span;
    // 64 bits wide, because w times days outgrows 32 bits: for the row "wisdom far" it is 1900 *
    // 2000000000 = 3.8e12.
    const long long w = W - 20;
    // The span cancels at the left edge. With W = 414, span 30, 10000 days and period 38, column
    // 10 stands for 10000 / 38 = 263.16 periods. Column 404 adds 394 / (394 * 38 / 30) = 0.79 of a
    // period, which is 30 / 38.
    const auto angle = [&](int period) {
        return ((static_cast<long double>(w * days) * cN + static_cast<long double>(x - 10)) * twoPi)
            / (static_cast<long double>(w * period) * cN);
    };
    // A combined cycle names its two parts in first and second, and their periods are looked up.
    // Its own period is not read here.
    const omq::CycleInfo &info = omq::cycleInfo(cycle);
    const long double value = omq::isCombined(cycle)
        ? (sinl(angle(omq::cycleInfo(info.first).period)) + sinl(angle(omq::cycleInfo(info.second).period))) / 2
        : sinl(angle(info.period));
    // Integer division comes first, so an odd height of 333 gives 166 for both the axis row and
    // the amplitude. Rounding the half differently would shift the whole curve by a row.
    const long double half = H / 2;
    return H / 2 - static_cast<int>(value * half);
}

// Draws a chart straight into an image, without a window or preferences, so the result depends on
// the arguments alone. The name is left empty.
QImage drawn(const QSize &box, std::int32_t days, double start, const omq::ChartOptions &options)
{
    QImage img(box, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background must be filled before pixels can be
    // compared by colour.
    img.fill(Qt::white);
    QPainter canvas(&img);
    omq::drawChart(canvas, box, {days, QString(), start}, {}, options);
    return img;
}

// Picks a chart menu item by its object name, as a user's click would, and lets the repaints
// finish so the caller can read the new state at once. A missing item fails the test but returns
// only from this helper, so the calling test runs on to its next check.
void trigger(TMDIChild *chart, const char *item)
{
    chart->ChartMenu();
    auto *action = chart->findChild<QAction *>(item);
    QVERIFY2(action, item);
    action->trigger();
    settleRepaints();
}

// The primary cycles have fixed labels in the window. The others are looked up by the cycle's name
// plus "Legend", and the result is null while the window has no such label, so callers must allow
// for that.
TLabel *legendOf(TMDIChild *chart, omq::Cycle cycle)
{
    switch (cycle) {
    case omq::Cycle::Physical: return chart->shape1;
    case omq::Cycle::Emotional: return chart->shape2;
    case omq::Cycle::Intellectual: return chart->shape3;
    default: return chart->findChild<TLabel *>(QString::fromLatin1(omq::cycleInfo(cycle).name) + "Legend");
    }
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies rows to the one it
// is named after. init and cleanup run around each row too, so no row sees preferences or windows
// left by another.
class TestChartCycles : public QObject {
    Q_OBJECT

private slots:
    // Texts formed through the default locale would otherwise change with the machine the tests
    // run on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init()
    {
        // The hook is static and shared by the chart windows, so it is set before the program
        // starts and anything that asks for the day while starting already gets the pinned one.
        TMDIChild::Today = pinned;
        env_ = std::make_unique<ProgramInFreshFolder>();
    }
    void cleanup()
    {
        // The program goes first, while the day is still pinned. Only then is the real clock put
        // back.
        env_.reset();
        TMDIChild::Today = omq::today;
    }

    void curvesByTheFormula_data();
    void curvesByTheFormula();
    void ticksByTheRule_data();
    void ticksByTheRule();
    void criticalDaysOfTheCyclesShown();
    void coloursApart_data();
    void coloursApart();
    void menusKeepTheChoice();
    void spanKeys();
    void unreadableChoices_data();
    void unreadableChoices();
    void legendWraps();
    void readingFollowsTheCycles();
    void picturesFollowTheWindow();

private:
    // Held by pointer because the test object outlives the single tests, while the program must be
    // built and torn down around each of them.
    std::unique_ptr<ProgramInFreshFolder> env_;
};

void TestChartCycles::curvesByTheFormula_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("cycle");
    // The cycle travels as an int and is cast back in the test, so the enum need not be registered
    // as a meta type.
    const auto row = [](const char *name, QSize box, int days, int span, omq::Cycle cycle) {
        QTest::newRow(name) << box << days << span << static_cast<int>(cycle);
    };
    row("intuitive 30", QSize(414, 184), 10000, 30, omq::Cycle::Intuitive);
    row("aesthetic 7", QSize(640, 300), 12345, 7, omq::Cycle::Aesthetic);
    row("awareness 365", QSize(300, 150), 20000, 365, omq::Cycle::Awareness);
    // The chart starts 40 days before birth, so the phase is negative at first. With 60 days over
    // 394 columns, birth falls near column 10 + 394 * 40 / 60 = 272, and the curve must run
    // through it without a break.
    row("spiritual unborn", QSize(414, 184), -40, 60, omq::Cycle::Spiritual);
    row("physical 180", QSize(1024, 333), 31000, 180, omq::Cycle::Physical);
    row("passion 30", QSize(414, 184), 10000, 30, omq::Cycle::Passion);
    row("mastery 90", QSize(800, 401), 54321, 90, omq::Cycle::Mastery);
    row("wisdom 14", QSize(199, 97), 777, 14, omq::Cycle::Wisdom);
    // Close to the top of a 32-bit day count and about the hardest case for precision: the sine's
    // argument is huge, yet the row must still match exactly.
    row("wisdom far", QSize(1920, 1080), 2000000000, 365, omq::Cycle::Wisdom);
}

void TestChartCycles::curvesByTheFormula()
{
    QFETCH(QSize, box);
    QFETCH(int, days);
    QFETCH(int, span);
    QFETCH(int, cycle);
    omq::ChartOptions options;
    const auto c = static_cast<omq::Cycle>(cycle);
    // One cycle alone, so a pixel in its colour can only belong to the curve under test.
    options.cycles = {c};
    options.span = span;
    const QImage img = drawn(box, days, k1May2024, options);
    const QRgb colour = omq::cycleColour(c, options).rgb();
    const int W = box.width(), H = box.height();
    // Both ends count: 414 wide gives columns 10 to 404, that is 395 points. The last one stands
    // for the moment a full span after the start.
    for (int x = 10; x <= W - 10; ++x) {
        const int row = formulaRow(x, W, H, days, c, span);
        for (int y = 0; y < H; ++y) {
            // One pixel per column, where the formula puts it; the axes may
            // cover it.
            const QRgb p = img.pixel(x, y);
            if (y == row)
                QVERIFY2(p == colour || p == kBlack, qPrintable(QStringLiteral("column %1 row %2").arg(x).arg(y)));
            else
                QVERIFY2(p != colour, qPrintable(QStringLiteral("column %1: row %2, not %3").arg(x).arg(y).arg(row)));
        }
    }
}

void TestChartCycles::ticksByTheRule_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("step");
    QTest::newRow("week, wide") << 414 << 7 << int(omq::TickStep::Day);
    QTest::newRow("30 days") << 414 << 30 << int(omq::TickStep::Fixed);
    QTest::newRow("60 days, design") << 414 << 60 << int(omq::TickStep::Day);
    QTest::newRow("90 days, design") << 414 << 90 << int(omq::TickStep::Week);
    QTest::newRow("180 days, design") << 414 << 180 << int(omq::TickStep::Week);
    QTest::newRow("180 days, narrow") << 120 << 180 << int(omq::TickStep::Month);
    QTest::newRow("365 days, design") << 414 << 365 << int(omq::TickStep::Week);
    QTest::newRow("365 days, narrow") << 200 << 365 << int(omq::TickStep::Month);
    QTest::newRow("365 days, very wide") << 4000 << 365 << int(omq::TickStep::Day);
    QTest::newRow("14 days, narrow") << 60 << 14 << int(omq::TickStep::Week);
}

void TestChartCycles::ticksByTheRule()
{
    QFETCH(int, W);
    QFETCH(int, span);
    QFETCH(int, step);
    const int H = 184;
    const double start = k1May2024 + 17; // the 18th: months do not start on the first day
    omq::ChartOptions options;
    // With no cycles there is no curve that could cover a tick in the rows probed below.
    options.cycles = {};
    options.span = span;
    const omq::DayTicks ticks = omq::dayTicks(W, span, omq::wholeDays(start));
    QCOMPARE(int(ticks.step), step);
    const QImage img = drawn(QSize(W, H), 10000, start, options);
    // Above the horizontal axis, right of the vertical one, only ticks are
    // black.
    QSet<int> painted, expected;
    // Row H / 2 - 3 is 89 here, above the axis row 92 and within the ticks, which start at row 88.
    // The scan runs to the image's edge, so a stray tick in the right margin is caught as well.
    for (int x = 11; x < W; ++x)
        if (img.pixel(x, H / 2 - 3) == kBlack)
            painted.insert(x);
    for (int x : ticks.columns)
        if (x > 10)
            expected.insert(x);
    // Two empty sets would compare equal, so this makes sure there is something to compare.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(painted, expected);
    // Whole ticks: from 4 rows above the axis to 5 below.
    for (int x : std::as_const(expected)) {
        QCOMPARE(img.pixel(x, H / 2 - 4), kBlack);
        QCOMPARE(img.pixel(x, H / 2 + 5), kBlack);
        QVERIFY(img.pixel(x, H / 2 - 5) != kBlack);
    }
}

void TestChartCycles::criticalDaysOfTheCyclesShown()
{
    // Every critical day of the cycles shown, and none of the others, has
    // its triangle on the axis in the cycle's colour.
    omq::ChartOptions options;
    options.criticalDays = true;
    options.span = 90;
    options.cycles = {omq::Cycle::Spiritual, omq::Cycle::Wisdom};
    // 980 columns for 90 days set neighbouring days about 11 columns apart.
    const QSize box(1000, 200);
    const std::int32_t days = 16000;
    const QImage img = drawn(box, days, k1May2024, options);
    int marks = 0;
    for (int k = 0; k < options.span; ++k) {
        const int x = omq::columnOfDay(k, box.width(), options.span);
        // Follows the order of list(), which is also the order of the marks upward from the axis.
        // With the axis at row 100, the first tip is at row 99 and a second on the same day at row
        // 94.
        QList<QRgb> stack;
        for (omq::Cycle c : options.cycles.list())
            if (omq::isCriticalDay(std::int64_t(days) + k, c))
                stack.append(omq::cycleColour(c, options).rgb());
        // The tips stand 5 rows apart from the row above the axis up.
        for (int level = 0; level < stack.size(); ++level)
            QCOMPARE(img.pixel(x, box.height() / 2 - 1 - 5 * level), stack[level]);
        if (stack.isEmpty())
            QVERIFY(img.pixel(x, box.height() / 2 - 1) != omq::cycleColour(omq::Cycle::Spiritual, options).rgb());
        marks += int(stack.size());
    }
    // Keeps the loop from passing on a stretch with hardly any critical days.
    QVERIFY(marks > 2);
}

void TestChartCycles::coloursApart_data()
{
    QTest::addColumn<bool>("colourBlind");
    QTest::newRow("usual") << false;
    QTest::newRow("colour-blind") << true;
}

void TestChartCycles::coloursApart()
{
    // Every cycle's colour stands apart from the others', the average's,
    // today's, the axes' and the background.
    QFETCH(bool, colourBlind);
    omq::ChartOptions options;
    options.colourBlind = colourBlind;
    QList<QPair<QString, QColor>> colours;
    for (const omq::CycleInfo &info : omq::kCycles)
        colours.append({info.name, omq::cycleColour(info.cycle, options)});
    // The first three entries of kCycles must be the primary cycles, in the order curveColours
    // gives them. Reordering the table breaks this.
    for (std::size_t i = 0; i < 3; ++i)
        QCOMPARE(colours[qsizetype(i)].second, omq::curveColours(options)[i]);
    // Taken before the other colours are appended. The outer loop stops here, so each cycle is
    // compared with the later cycles and with the extras, but the extras are not compared with
    // each other.
    const qsizetype cycles = colours.size();
    colours.append({"average", omq::averageColour(options)});
    colours.append({"today", omq::todayColour(options)});
    colours.append({"black", Qt::black});
    colours.append({"white", Qt::white});
    for (qsizetype i = 0; i < cycles; ++i)
        for (qsizetype j = i + 1; j < colours.size(); ++j) {
            const QColor a = colours[i].second, b = colours[j].second;
            // Straight distance in RGB. A difference of 60 in one channel is enough, and so is 35
            // in all three (60.6), while 34 in all three (58.9) is not.
            const double apart = std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
            QVERIFY2(apart >= 60, qPrintable(QStringLiteral("%1 and %2: %3").arg(colours[i].first, colours[j].first).arg(apart)));
        }
}

void TestChartCycles::menusKeepTheChoice()
{
    TMDIChild *chart = openDrawnChart("Ann", 10000, k1May2024);
    chart->ChartMenu();
    QMenu *cycles = chart->findChild<QMenu *>("CyclesMenu");
    QMenu *span = chart->findChild<QMenu *>("SpanMenu");
    QVERIFY(cycles && span);
    QVERIFY(chart->ChartMenu()->actions().contains(cycles->menuAction()));
    QVERIFY(chart->ChartMenu()->actions().contains(span->menuAction()));
    // Checked as the chart shows them: the primary cycles over 30 days.
    for (const omq::CycleInfo &info : omq::kCycles) {
        // Item names are the cycle's name with a capital first letter plus "Item", so renaming a
        // cycle in the table renames its menu item too.
        QString name = QString::fromLatin1(info.name);
        name[0] = name[0].toUpper();
        auto *item = cycles->findChild<QAction *>(name + "Item");
        QVERIFY2(item && item->isCheckable(), qPrintable(name));
        QCOMPARE(item->isChecked(), omq::CycleSet::primary().contains(info.cycle));
    }
    QVERIFY(span->findChild<QAction *>("Span30Item")->isChecked());
    // A further cycle has no label yet, not even a hidden one, until it is first chosen.
    QVERIFY(!legendOf(chart, omq::Cycle::Intuitive));

    // Each item toggles its own cycle. Starting from the primary three, two are added and Physical
    // is taken out, which leaves the four in chosen.
    trigger(chart, "IntuitiveItem");
    trigger(chart, "PassionItem");
    trigger(chart, "PhysicalItem");
    trigger(chart, "Span90Item");
    const omq::CycleSet chosen{omq::Cycle::Emotional, omq::Cycle::Intellectual, omq::Cycle::Intuitive,
                               omq::Cycle::Passion};
    QCOMPARE(chart->Cycles(), chosen);
    QCOMPARE(chart->Span(), 90);
    QVERIFY(cycles->findChild<QAction *>("IntuitiveItem")->isChecked());
    QVERIFY(!cycles->findChild<QAction *>("PhysicalItem")->isChecked());
    QVERIFY(span->findChild<QAction *>("Span90Item")->isChecked());
    // The legend lists exactly the cycles shown, in the menu's order.
    QVERIFY(chart->shape1->isHidden());
    QList<TLabel *> shown;
    for (omq::Cycle c : chosen.list()) {
        TLabel *label = legendOf(chart, c);
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), omq::cycleName(c));
        QCOMPARE(label->palette().color(QPalette::WindowText), omq::cycleColour(c, chart->chartOptions()));
        if (!shown.isEmpty())
            QVERIFY(label->x() > shown.last()->x());
        shown.append(label);
    }
    // The date labels give the first, middle and last day.
    QCOMPARE(chart->Label5->text(), omq::dayMonth(k1May2024));
    // The middle is half the span after the start, 15 June. The last label is the last day shown,
    // start + span - 1 = 29 July, not the day after it.
    QCOMPARE(chart->Label6->text(), omq::dayMonth(k1May2024 + 45));
    QCOMPARE(chart->Label7->text(), omq::dayMonth(k1May2024 + 89));

    // Every chart window follows, and a new run reads the choice back.
    TMDIChild *other = openDrawnChart("Bob", 12000, k1May2024);
    QCOMPARE(other->Cycles(), chosen);
    QCOMPARE(other->Span(), 90);
    // A second object reads the stored settings, so it sees only what has already been saved.
    TPreferences again;
    QCOMPARE(again.Cycles(), chosen);
    QCOMPARE(again.Span(), 90);

    // No cycle at all: axes, ticks and labels stay.
    for (const char *item : {"EmotionalItem", "IntellectualItem", "IntuitiveItem", "PassionItem"})
        trigger(chart, item);
    QVERIFY(chart->Cycles().empty());
    // An empty choice must be stored as such and read back empty, not replaced by the primary
    // cycles.
    QCOMPARE(TPreferences().Cycles(), omq::CycleSet());
    QVERIFY(chart->Label1->isVisible() && chart->Label7->isVisible());
    const QImage img = omq::chartPicture(chart);
    // Probes the horizontal axis near its right end. The next line probes the vertical axis near
    // its top, in column 10.
    QCOMPARE(img.pixel(chart->PaintBox1->width() - 11, chart->PaintBox1->height() / 2), kBlack);
    QCOMPARE(img.pixel(10, 5), kBlack);
    for (const omq::CycleInfo &info : omq::kCycles)
        QVERIFY(!legendOf(chart, info.cycle) || legendOf(chart, info.cycle)->isHidden());
}

void TestChartCycles::spanKeys()
{
    TMDIChild *chart = openDrawnChart("Ann", 10000, k1May2024);
    chart->setFocus();
    QCOMPARE(chart->Span(), 30);
    QTest::keyClick(chart, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(chart->Span(), 60);
    // From 60 down to 30 and then 14. The second press carries the keypad modifier, which must
    // make no difference.
    QTest::keyClick(chart, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(chart, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(chart->Span(), 14);
    QTest::keyClick(chart, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(chart, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(chart->Span(), 7); // the shortest stays
    // Page Down and Up move by the span.
    QTest::keyClick(chart, Qt::Key_PageDown);
    QCOMPARE(chart->StartDate, k1May2024 + 7);
    QCOMPARE(chart->DaysAlive, 10007);
    // Two pages back from 8 May: one returns to the start, the other goes a week before it.
    QTest::keyClick(chart, Qt::Key_PageUp);
    QTest::keyClick(chart, Qt::Key_PageUp);
    QCOMPARE(chart->StartDate, k1May2024 - 7);
    // Ctrl and the wheel: toward the user shows more days. (A real wheel
    // over the paint box comes up to the window; a sent one would not.)
    const QPointF at(chart->PaintBox1->width() / 2.0, chart->PaintBox1->height() / 2.0);
    // A wheel notch is 120 units. From 7 days, six notches lead over 14, 30, 60, 90 and 180 to
    // 365, and the seventh checks that the longest span stays.
    for (int i = 0; i < 7; ++i) {
        QWheelEvent wheel(at, chart->PaintBox1->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart, &wheel);
    }
    QCOMPARE(chart->Span(), 365);
    QWheelEvent back(at, chart->PaintBox1->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart, &back);
    QCOMPARE(chart->Span(), 180);
    settleRepaints();
    QCOMPARE(chart->Label7->text(), omq::dayMonth(chart->StartDate + 179));
    // A wheel without Ctrl changes nothing.
    QWheelEvent plain(at, chart->PaintBox1->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart, &plain);
    QCOMPARE(chart->Span(), 180);
    // A window whose view is fixed (an export) keeps it.
    chart->SetView(omq::CycleSet::primary(), 7);
    QTest::keyClick(chart, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(chart->Span(), 7);
    QCOMPARE(Application->Preferences().Span(), 180);
}

void TestChartCycles::unreadableChoices_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<unsigned>("cycles");
    QTest::addColumn<int>("span");
    const unsigned primary = omq::CycleSet::primary().bits();
    // One unknown name drops the whole list, so the result is the primary cycles and not physical
    // alone. The span is judged separately and still read as 60.
    QTest::newRow("unknown cycle") << QByteArray("[Chart]\nCycles=physical,moody\nSpan=60\n") << primary << 60;
    QTest::newRow("no such span") << QByteArray("[Chart]\nSpan=31\n") << primary << 30;
    // The quotes keep the blank in the value, and a span with a blank in it falls back to 30.
    QTest::newRow("span with a blank") << QByteArray("[Chart]\nSpan=\" 60\"\n") << primary << 30;
    // A key that is present but empty means no cycles. A missing key, as in the row before last,
    // means the primary ones.
    QTest::newRow("none at all") << QByteArray("[Chart]\nCycles=\n") << 0u << 30;
    QTest::newRow("one") << QByteArray("[Chart]\nCycles=wisdom\nSpan=365\n")
                         << omq::CycleSet{omq::Cycle::Wisdom}.bits() << 365;
}

void TestChartCycles::unreadableChoices()
{
    QFETCH(QByteArray, file);
    QFETCH(unsigned, cycles);
    QFETCH(int, span);
    // The folder may not exist yet in a fresh run, and the file has to be in place before the
    // preferences object below is built.
    QDir().mkpath(QFileInfo(TPreferences::FileName()).path());
    writeBytes(TPreferences::FileName(), file);
    TPreferences preferences;
    QCOMPARE(preferences.Cycles().bits(), cycles);
    QCOMPARE(preferences.Span(), span);
    // Read, never rewritten.
    QCOMPARE(fileBytes(TPreferences::FileName()), file);
}

void TestChartCycles::legendWraps()
{
    TMDIChild *chart = openDrawnChart("Ann", 10000, k1May2024);
    // Changed with Ann's window already open, so it also has to pick up the new entries while it
    // is showing.
    Application->Preferences().SetCycles(omq::CycleSet::all());
    Application->Preferences().Set(TPreferences::ShowAverage, true);
    TMDIChild *bob = openDrawnChart("Bob", 12345, k1May2024);
    // The birth dates are set to agree with the days alive given to each window: 12345 and 10000
    // days before 1 May 2024.
    bob->BirthDate = k1May2024 - 12345;
    chart->BirthDate = k1May2024 - 10000;
    chart->CompareWith(bob);
    // The labels must have their final places before the geometry is read below.
    chart->settleLabels();
    settleRepaints();
    QList<QWidget *> captions;
    for (const omq::CycleInfo &info : omq::kCycles)
        captions.append(legendOf(chart, info.cycle));
    captions.append(chart->shape4);
    captions.append(chart->findChild<QWidget *>("CompareLegend"));
    const QRect box = chart->PaintBox1->geometry();
    QSet<int> rows;
    for (QWidget *w : std::as_const(captions)) {
        QVERIFY(w && w->isVisible());
        QVERIFY2(box.contains(w->geometry()), qPrintable(w->objectName()));
        rows.insert(w->y());
    }
    // The first entries on the bottom row, the rest on rows above it.
    QVERIFY(rows.size() >= 2);
    // shape1 marks the lowest row. Since y grows downward, rows added by wrapping must have a
    // smaller y.
    for (int y : std::as_const(rows))
        QVERIFY(y <= chart->shape1->y());
    const QList<QWidget *> others{chart->Label1, chart->Label2, chart->Label4, chart->Label5, chart->Label6, chart->Label7};
    for (qsizetype i = 0; i < captions.size(); ++i) {
        // Starting at i + 1 checks each pair once and keeps a caption from being compared with
        // itself.
        for (qsizetype j = i + 1; j < captions.size(); ++j)
            QVERIFY2(!captions[i]->geometry().intersects(captions[j]->geometry()),
                     qPrintable(captions[i]->objectName() + " over " + captions[j]->objectName()));
        // No caption of the chart lies under a legend's, but the "-" the
        // first entry has always covered.
        for (QWidget *other : others)
            if (other != chart->Label4)
                QVERIFY2(!captions[i]->geometry().intersects(other->geometry()),
                         qPrintable(captions[i]->objectName() + " over " + other->objectName()));
    }
}

void TestChartCycles::readingFollowsTheCycles()
{
    const omq::CycleSet cycles{omq::Cycle::Intuitive, omq::Cycle::Passion};
    const double date = k1May2024;
    const std::int64_t day = 10000;
    // Intuitive's percentage is expected through its period, 38, and Passion's through the cycle
    // itself, because a combined cycle has no single period to pass.
    const QString values = omq::valuesText(date, day, cycles);
    QCOMPARE(values, QStringLiteral("%1   Intuitive %2%   Passion %3%")
                         .arg(omq::shortDateText(date), omq::signedPercent(omq::cyclePercent(day, 38)),
                              omq::signedPercent(omq::cyclePercent(day, omq::Cycle::Passion))));
    // The primary cycles keep their texts.
    QCOMPARE(omq::valuesText(date, day, omq::CycleSet::primary()), omq::valuesText(date, day));
    QCOMPARE(omq::compatibilityText("Bob", 3650, omq::CycleSet::primary()), omq::compatibilityText("Bob", 3650));
    QCOMPARE(omq::compatibilityText("Bob", 3650, cycles),
             QStringLiteral("Bob: %1% · %2%")
                 .arg(omq::compatibilityPercent(3650, 38))
                 .arg(omq::compatibilityPercent(3650, omq::Cycle::Passion)));

    // The window: its description, and the compared person's legend sample
    // in the colours of the cycles shown.
    TMDIChild *chart = openDrawnChart("Ann", 10000, k1May2024);
    TMDIChild *bob = openDrawnChart("Bob", 12345, k1May2024);
    Application->Preferences().SetCycles(cycles);
    Application->Preferences().SetSpan(7);
    Application->Preferences().Set(TPreferences::ShowToday, true);
    chart->CompareWith(bob);
    settleRepaints();
    const QString description = chart->PaintBox1->accessibleDescription();
    // Today (the pinned day) lies within the week.
    const std::int64_t today = 10000 + 3;
    QVERIFY2(description.startsWith(QStringLiteral("Today, %1: Intuitive %2%")
                                        .arg(omq::shortDateText(k1May2024 + 3),
                                             omq::signedPercent(omq::cyclePercent(today, 38)))),
             qPrintable(description));
    // The date expected for Passion is today plus the days to its next critical day, counted from
    // the pinned day and not from the chart's start.
    QVERIFY2(description.contains(QStringLiteral("Passion %1").arg(omq::shortDateText(
                 k1May2024 + 3 + omq::daysToCriticalDay(today, omq::Cycle::Passion)))),
             qPrintable(description));
    QVERIFY(!description.contains("Physical"));
    auto *legend = chart->findChild<TCompareLegend *>("CompareLegend");
    QVERIFY(legend);
    // The empty braces stand for default chart options, whose colours the sample must use, in the
    // order of the cycles shown.
    QCOMPARE(legend->Colours(), (QList<QColor>{omq::compareColour(omq::cycleColour(omq::Cycle::Intuitive, {})),
                                               omq::compareColour(omq::cycleColour(omq::Cycle::Passion, {}))}));
    const omq::ChartOptions options = chart->chartOptions();
    QCOMPARE(options.span, 7);
    // Counted from zero at the chart's first day.
    QCOMPARE(options.todayDay, 3);
}

void TestChartCycles::picturesFollowTheWindow()
{
    // Copy draws what the window shows, with every cycle over a year.
    const auto chart = shownChart(QSize(600, 300), 10000, k1May2024, "Ann");
    Application->Preferences().SetCycles(omq::CycleSet::all());
    Application->Preferences().SetSpan(365);
    Application->Preferences().Set(TPreferences::ShowCritical, true);
    chart->settleLabels();
    settleRepaints();
    const QImage window = onScreen(chart.get());
    const QImage copy = omq::chartPicture(chart.get());
    // Both sides are brought to one pixel format, so a difference in format does not count as a
    // difference in the picture. An empty string means that they match.
    QCOMPARE(firstDifference(copy.convertToFormat(QImage::Format_RGB32), window.convertToFormat(QImage::Format_RGB32)),
             QString());
    // And the curves are there: each cycle's colour somewhere.
    for (const omq::CycleInfo &info : omq::kCycles) {
        const QRgb colour = omq::cycleColour(info.cycle, chart->chartOptions()).rgb();
        bool found = false;
        for (int y = 0; y < copy.height() && !found; ++y)
            for (int x = 0; x < copy.width() && !found; ++x)
                found = copy.pixel(x, y) == colour;
        QVERIFY2(found, info.name);
    }
    // The drawing's vectors: one curve in each cycle's colour.
    const QByteArray svg = omq::chartPictureFile(chart.get(), omq::PictureType::Svg);
    for (const omq::CycleInfo &info : omq::kCycles) {
        // QColor::name() gives the form #rrggbb, which must appear letter for letter in the file's
        // stroke attribute.
        const QString stroke = QStringLiteral("stroke=\"%1\"").arg(omq::cycleColour(info.cycle, chart->chartOptions()).name());
        QVERIFY2(svg.contains(stroke.toLatin1()), qPrintable(stroke));
    }
}

// Supplies main() with the application object and runs the slots above. The moc file is included
// after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestChartCycles)
#include "tst_chartcycles.moc"
