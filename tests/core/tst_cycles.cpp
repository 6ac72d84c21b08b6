/*
 * Checks the cycle table, the sets of cycles, the chart spans and the day ticks. Names and spans
 * go through their parsers, with the full text of the error compared for each refused input. Where
 * the range is small it is covered whole: every set that is not empty is written and parsed back,
 * and for spans other than 30 days the ticks at each width from 21 to 2100 are compared with ticks
 * rebuilt here from columnOfDay. The tests share no state and can run in any order.
 */
#include "curve.h"
#include "cycles.h"
#include "datevalue.h"
#include "errors.h"
#include "reading.h"
#include "span.h"

#include <QtTest>

using namespace omq;

// Lets both types be columns of a test table, whose cells pass through Qt's meta-type system. The
// macro specialises a Qt template, so it stands outside any namespace and takes the full name.
Q_DECLARE_METATYPE(omq::CycleSet)
Q_DECLARE_METATYPE(omq::TickStep)

namespace {
// The message of the error that f throws, or "<none>".
template <class F>
QString errorOf(F f)
{
    try {
        f();
    } catch (const Error &e) {
        return QString::fromStdString(e.message());
    }
    return "<none>";
}

// Brings the columns into the type the tables use, so that QCOMPARE can report the first index
// that differs.
QList<int> listOf(const std::vector<int> &v)
{
    return QList<int>(v.begin(), v.end());
}

// QCOMPARE compares C strings by their text and prints them, so a wrong step shows as a name.
// There is no default case, which lets a compiler warn when a step is added to the enum but not
// here.
const char *stepName(TickStep step)
{
    switch (step) {
    case TickStep::Fixed: return "fixed";
    case TickStep::Day: return "day";
    case TickStep::Week: return "week";
    case TickStep::Month: return "month";
    }
    return "?";
}
} // namespace

class TestCycles : public QObject {
    Q_OBJECT

private slots:
    void cycleTable();
    void cycleSet();
    void parseCycles_data();
    void parseCycles();
    void cyclesTextReadsBack();
    void parseSpan_data();
    void parseSpan();
    void spanLabelDays_data();
    void spanLabelDays();
    void dayTicks_data();
    void dayTicks();
    void dayTicksTakeTheFinestReadableStep_data();
    void dayTicksTakeTheFinestReadableStep();
};

void TestCycles::cycleTable()
{
    // The command line's names, in menu order.
    QStringList names;
    for (const CycleInfo &info : kCycles)
        names << info.name;
    QCOMPARE(names.join(','),
             QString("physical,emotional,intellectual,intuitive,aesthetic,awareness,spiritual,passion,mastery,wisdom"));
    // A cycle's place in the table is its enum value. Code may then turn an index into a Cycle
    // with a cast, as the next loop does; a row put in elsewhere breaks that.
    for (int i = 0; i < kCycleCount; ++i)
        QCOMPARE(int(kCycles[i].cycle), i);
    // The primary cycles are the chart's three of old.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(cyclePeriod(Cycle(i)), kPeriods[i]);
    const QList<int> secondary{cyclePeriod(Cycle::Intuitive), cyclePeriod(Cycle::Aesthetic),
                               cyclePeriod(Cycle::Awareness), cyclePeriod(Cycle::Spiritual)};
    QCOMPARE(secondary, (QList<int>{38, 43, 48, 53}));
    // Combined cycles and their two cycles' periods.
    const std::pair<Cycle, QList<int>> combined[] = {
        {Cycle::Passion, {23, 28}}, {Cycle::Mastery, {23, 33}}, {Cycle::Wisdom, {28, 33}}};
    for (const auto &[cycle, periods] : combined) {
        QVERIFY(isCombined(cycle));
        QCOMPARE((QList<int>{cyclePeriod(cycle, 0), cyclePeriod(cycle, 1)}), periods);
        // The two parts of a combined cycle are plain cycles themselves, so looking up a part
        // never leads on to another pair.
        QVERIFY(!isCombined(cycleInfo(cycle).first) && !isCombined(cycleInfo(cycle).second));
    }
    QVERIFY(!isCombined(Cycle::Spiritual));
    // Asked for a second period, a plain cycle answers with its only one.
    QCOMPARE(cyclePeriod(Cycle::Spiritual, 1), 53);
}

void TestCycles::cycleSet()
{
    const CycleSet primary = CycleSet::primary();
    // Bits 0, 1 and 2 for the first three cycles: 1 + 2 + 4.
    QCOMPARE(primary.bits(), 7u);
    QCOMPARE(primary.size(), 3);
    QVERIFY(primary.contains(Cycle::Intellectual) && !primary.contains(Cycle::Intuitive));
    QCOMPARE(CycleSet::all().size(), kCycleCount);
    // Ten cycles fill ten bits: 2 to the tenth less one.
    QCOMPARE(CycleSet::all().bits(), 1023u);
    // Bits beyond the ten cycles are dropped, so a stored number cannot
    // name a cycle that does not exist.
    QCOMPARE(CycleSet::fromBits(0xFFFFFFFFu), CycleSet::all());
    // Bit 9 is the last in use, so bit 10 alone leaves an empty set.
    QCOMPARE(CycleSet::fromBits(1u << 10), CycleSet());
    QVERIFY(CycleSet().empty());
    // primary is const, so with and without hand back changed copies. Adding a member or removing
    // a stranger, as in the next two checks, changes nothing.
    QCOMPARE(primary.with(Cycle::Wisdom).without(Cycle::Physical),
             (CycleSet{Cycle::Emotional, Cycle::Intellectual, Cycle::Wisdom}));
    QCOMPARE(primary.with(Cycle::Physical), primary);
    QCOMPARE(primary.without(Cycle::Wisdom), primary);
    // Listed in menu order, whatever the order given.
    const std::vector<Cycle> listed = CycleSet{Cycle::Wisdom, Cycle::Physical, Cycle::Spiritual}.list();
    QCOMPARE(listed, (std::vector<Cycle>{Cycle::Physical, Cycle::Spiritual, Cycle::Wisdom}));
    QVERIFY(CycleSet().list().empty());
}

void TestCycles::parseCycles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CycleSet>("cycles");
    QTest::addColumn<QString>("refused"); // the name quoted in the message, or empty
    // An empty set in the cycles column marks a text that must be refused; the refused column then
    // holds the name the message quotes.
    const CycleSet none;
    QTest::newRow("one") << "physical" << CycleSet{Cycle::Physical} << "";
    QTest::newRow("the primary three") << "physical,emotional,intellectual" << CycleSet::primary() << "";
    QTest::newRow("all ten")
        << "physical,emotional,intellectual,intuitive,aesthetic,awareness,spiritual,passion,mastery,wisdom"
        << CycleSet::all() << "";
    QTest::newRow("any order") << "wisdom,intuitive" << CycleSet{Cycle::Intuitive, Cycle::Wisdom} << "";
    QTest::newRow("any case") << "Passion,MASTERY" << CycleSet{Cycle::Passion, Cycle::Mastery} << "";
    QTest::newRow("blanks around names") << " aesthetic ,\tawareness\t" << CycleSet{Cycle::Aesthetic, Cycle::Awareness}
                                         << "";
    QTest::newRow("twice counts once") << "spiritual,spiritual" << CycleSet{Cycle::Spiritual} << "";
    QTest::newRow("empty list") << "" << none << "";
    QTest::newRow("blanks only") << "  " << none << "";
    // A comma always parts two names, so one at the end leaves an empty name, and that is refused
    // instead of skipped.
    QTest::newRow("trailing comma") << "physical," << none << "";
    QTest::newRow("leading comma") << ",physical" << none << "";
    QTest::newRow("empty between commas") << "physical,,emotional" << none << "";
    // One bad name refuses the whole list, although the first name is good.
    QTest::newRow("unknown name") << "physical,average" << none << "average";
    // Names match only in full, so neither a beginning nor a longer word will do.
    QTest::newRow("a name's beginning") << "physic" << none << "physic";
    QTest::newRow("a name and more") << "physicals" << none << "physicals";
    // Only the comma separates, so the whole text counts as one name and is quoted as such.
    QTest::newRow("blank for a comma") << "physical emotional" << none << "physical emotional";
    QTest::newRow("semicolon for a comma") << "physical;emotional" << none << "physical;emotional";
    // Blanks and tabs are trimmed from a name, a line break is not, and the message carries it
    // unchanged.
    QTest::newRow("a line break is no blank") << "physical\n" << none << "physical\n";
    QTest::newRow("not ASCII") << "ph\u00fdsical" << none << "ph\u00fdsical";
}

void TestCycles::parseCycles()
{
    QFETCH(QString, text);
    QFETCH(CycleSet, cycles);
    QFETCH(QString, refused);
    const std::string s = text.toStdString();
    if (!cycles.empty()) {
        // The omq:: is needed: inside this class the plain name finds the test slot, which takes
        // no argument. The same holds for the other slots named after what they test.
        QCOMPARE(omq::parseCycles(s), cycles);
        return;
    }
    try {
        omq::parseCycles(s);
        // Reached only if nothing was thrown. QFAIL records the failure and returns, so it does
        // not end up in the handler below.
        QFAIL("accepted");
    } catch (const Error &e) {
        QCOMPARE(QString::fromStdString(e.message()),
                 "'" + refused
                     + "' is not a cycle: give one or more of physical, emotional, intellectual, intuitive, aesthetic, "
                       "awareness, spiritual, passion, mastery and wisdom, separated by commas");
        // What the window layer translates: the pattern, then the name in it.
        QCOMPARE(e.pattern(), std::string(msg::NotACycle));
        QCOMPARE(QString::fromStdString(e.argument()), refused);
    }
}

void TestCycles::cyclesTextReadsBack()
{
    QCOMPARE(QString::fromStdString(cyclesText(CycleSet::primary())), QString("physical,emotional,intellectual"));
    // The empty set gives an empty text, which parseCycles refuses, so the loop below starts at 1.
    QCOMPARE(QString::fromStdString(cyclesText(CycleSet())), QString());
    // Every set but the empty one.
    for (unsigned bits = 1; bits < 1024; ++bits) {
        // Each number from 1 to 1023 is one distinct set of the ten cycles.
        const CycleSet set = CycleSet::fromBits(bits);
        QCOMPARE(omq::parseCycles(cyclesText(set)), set);
    }
}

void TestCycles::parseSpan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("span");
    // One accepted row for each span on offer. In the rows after these, 0 marks a text that must
    // be refused.
    for (int span : kSpans)
        QTest::newRow(qPrintable(QString::number(span))) << QString::number(span) << span;
    QTest::newRow("not offered") << "31" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-7" << 0;
    // The value alone is not enough: 030, +30 and 30 with a blank all mean 30 to a lenient reader,
    // yet only the plain digits are taken.
    QTest::newRow("leading zero") << "030" << 0;
    QTest::newRow("plus sign") << "+30" << 0;
    QTest::newRow("blank after") << "30 " << 0;
    QTest::newRow("blank before") << " 30" << 0;
    QTest::newRow("letter O") << "3O" << 0;
    QTest::newRow("empty") << "" << 0;
    // Hexadecimal 1E is 30, so a reader that knows the $ prefix would let this through.
    QTest::newRow("hex") << "$1E" << 0;
    // Begins with the valid 365, so a reader that stops early would accept it.
    QTest::newRow("a year and more digits") << "3650" << 0;
}

void TestCycles::parseSpan()
{
    QFETCH(QString, text);
    QFETCH(int, span);
    if (span) {
        QCOMPARE(omq::parseSpan(text.toStdString()), span);
        QVERIFY(isSpan(span));
        return;
    }
    // Only the quoted text varies; the spans in the message are spelled out here, so a change to
    // the list on offer has to be made here too.
    QCOMPARE(errorOf([&] { omq::parseSpan(text.toStdString()); }),
             "'" + text + "' is not a span: give 7, 14, 30, 60, 90, 180 or 365 days");
}

void TestCycles::spanLabelDays_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<QList<int>>("days");
    // First day, middle and last, counted from 0: the middle is half the span rounded down and the
    // last is the span less one, so 365 gives 182 and 364.
    QTest::newRow("30, the chart's own") << 30 << QList<int>{0, 15, 29};
    QTest::newRow("7") << 7 << QList<int>{0, 3, 6};
    QTest::newRow("14") << 14 << QList<int>{0, 7, 13};
    QTest::newRow("60") << 60 << QList<int>{0, 30, 59};
    QTest::newRow("365") << 365 << QList<int>{0, 182, 364};
}

void TestCycles::spanLabelDays()
{
    QFETCH(int, span);
    QFETCH(QList<int>, days);
    const std::array<int, 3> got = omq::spanLabelDays(span);
    QCOMPARE(QList<int>(got.begin(), got.end()), days);
}

void TestCycles::dayTicks_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("span");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<TickStep>("step");
    QTest::addColumn<QList<int>>("columns"); // all of them, or the first and last with count
    QTest::addColumn<int>("count");
    const qint64 may2024 = dayNumber(2024, 5, 1);
    // 30 days: the form's ticks at 10 + k (W div 30), whatever the width.
    QTest::newRow("30 days, design size") << 414 << 30 << may2024 << TickStep::Fixed << QList<int>{10, 23, 387} << 30;
    // 1920 div 30 is 64, so the second tick stands at 10 + 64 = 74 and the last at 10 + 29 * 64 =
    // 1866.
    QTest::newRow("30 days, 1920") << 1920 << 30 << may2024 << TickStep::Fixed << QList<int>{10, 74, 1866} << 30;
    QTest::newRow("30 days, 59 wide") << 59 << 30 << may2024 << TickStep::Fixed << QList<int>{10, 11, 39} << 30;
    // 21 div 30 is 0, so all the ticks fall on column 10. The 30-day form keeps the repeats; the
    // other spans list a shared column once.
    QTest::newRow("30 days, 21 wide: all on 10") << 21 << 30 << may2024 << TickStep::Fixed << QList<int>{10, 10, 10}
                                                  << 30;
    QTest::newRow("30 days, no plot") << 20 << 30 << may2024 << TickStep::Fixed << QList<int>{10, 10, 10} << 30;
    // Other spans: a tick on each day's first column.
    QTest::newRow("7 days, design size") << 414 << 7 << may2024 << TickStep::Day
                                         << QList<int>{10, 67, 123, 179, 236, 292, 348} << 7;
    QTest::newRow("90 days, exactly 5 apart") << 470 << 90 << may2024 << TickStep::Day << QList<int>{10, 15, 455}
                                              << 90;
    // The plot has W - 20 columns, and day d starts at 10 + d * (W - 20) / span, rounded up. With
    // 449 columns, day 1 gives 4.99, so 5, and day 89 gives 444.01, so 445: the rounding keeps
    // every gap at 5.
    QTest::newRow("90 days, 449 columns: still 5 apart") << 469 << 90 << may2024 << TickStep::Day
                                                         << QList<int>{10, 15, 455} << 90;
    // With 444 columns, day 14 starts 70 columns in and day 15 at 74. A single gap of 4 is enough
    // to give up daily ticks for the whole plot.
    QTest::newRow("90 days, one day 4 apart: weeks") << 464 << 90 << may2024 << TickStep::Week
                                                     << QList<int>{10, 45, 425} << 13;
    QTest::newRow("365 days, design size: weeks") << 414 << 365 << may2024 << TickStep::Week
                                                  << QList<int>{10, 18, 403} << 53;
    QTest::newRow("365 days, 200 wide: months") << 200 << 365 << may2024 << TickStep::Month
                                                << QList<int>{10, 26, 41, 56, 71, 86, 101, 116, 131, 147, 160, 176}
                                                << 12;
    // Month ticks stand on the first of a month, not on the first day shown: 1 January is day 17,
    // which is 8.5 columns in, rounded up to 9, so column 19.
    QTest::newRow("60 days over the new year") << 50 << 60 << qint64(dayNumber(2024, 12, 15)) << TickStep::Month
                                               << QList<int>{19, 34} << 2;
    // The next first of a month, 1 April, would be day 60, just past the last day, 59. In the
    // common year below it is day 59 and gets a third tick.
    QTest::newRow("leap year: 1 March on day 29") << 50 << 60 << qint64(dayNumber(2024, 2, 1)) << TickStep::Month
                                                  << QList<int>{10, 25} << 2;
    QTest::newRow("common year: 1 March on day 28") << 50 << 60 << qint64(dayNumber(2023, 2, 1)) << TickStep::Month
                                                    << QList<int>{10, 24, 40} << 3;
    // The ticks go on past the last date with a four-digit year: the second one is 1 January
    // 10000.
    QTest::newRow("to the year 10000") << 200 << 365 << qint64(dayNumber(9999, 12, 1)) << TickStep::Month
                                       << QList<int>{10, 26, 176} << 12;
    // The narrowest plot, a column wide.
    QTest::newRow("7 days, 21 wide: one week") << 21 << 7 << may2024 << TickStep::Week << QList<int>{10} << 1;
    // The week ticks would stand on columns 10 and 11, too close, so months are used. The 7-day
    // row above has just one week tick, and so no gap that could be too small.
    QTest::newRow("14 days, 21 wide: the first of May") << 21 << 14 << may2024 << TickStep::Month << QList<int>{10}
                                                        << 1;
    QTest::newRow("14 days, 21 wide: the first of June")
        << 21 << 14 << qint64(dayNumber(2024, 5, 20)) << TickStep::Month << QList<int>{11} << 1;
    // The step is still Month although no first of a month falls in the span, so the list is
    // empty.
    QTest::newRow("14 days, 21 wide: no first of a month")
        << 21 << 14 << qint64(dayNumber(2024, 5, 2)) << TickStep::Month << QList<int>{} << 0;
    QTest::newRow("365 days, 21 wide: months share a column")
        << 21 << 365 << may2024 << TickStep::Month << QList<int>{10, 11} << 2;
    QTest::newRow("60 days, no plot") << 20 << 60 << may2024 << TickStep::Day << QList<int>{} << 0;
}

void TestCycles::dayTicks()
{
    QFETCH(int, W);
    QFETCH(int, span);
    QFETCH(qint64, start);
    QFETCH(TickStep, step);
    QFETCH(QList<int>, columns);
    QFETCH(int, count);
    const DayTicks ticks = omq::dayTicks(W, span, start);
    QCOMPARE(stepName(ticks.step), stepName(step));
    const QList<int> got = listOf(ticks.columns);
    // Checked before the columns, so that the last() below is not called on an empty list.
    QCOMPARE(got.size(), count);
    // A row with as many columns as ticks lists them all. Rows with none or one tick always do, so
    // the other branch has at least two to look at.
    if (columns.size() == count) {
        QCOMPARE(got, columns);
    } else {
        // The first two and the last.
        QCOMPARE(got.mid(0, 2), columns.mid(0, 2));
        QCOMPARE(got.last(), columns.last());
    }
}

void TestCycles::dayTicksTakeTheFinestReadableStep_data()
{
    QTest::addColumn<int>("span");
    // 30 days is left out because it has its fixed ticks, which follow neither the spacing nor the
    // merging tested here.
    for (int span : kSpans)
        if (span != 30)
            QTest::newRow(qPrintable(QString("%1 days").arg(span))) << span;
}

// At every width: the ticks stand on the first columns of their days, in
// order, at least 5 pixels apart unless a month apart, and no finer step
// would have kept them so.
void TestCycles::dayTicksTakeTheFinestReadableStep()
{
    QFETCH(int, span);
    // Starts in the middle of a month, so the first day is no month tick, and the longest span
    // runs across 29 February 2024.
    const qint64 start = dayNumber(2023, 11, 17);
    // Tells whether ticks every so many days would all keep their distance at width W. With only
    // one tick, as for weeks in a 7-day span, the loop does not run and the answer is yes.
    const auto spaced = [&](int W, int every) {
        for (int d = every; d < span; d += every)
            if (columnOfDay(d, W, span) - columnOfDay(d - every, W, span) < kTickSpacing)
                return false;
        return true;
    };
    // 21 is the first width that leaves the plot a column.
    for (int W = 21; W <= 2100; ++W) {
        const DayTicks ticks = omq::dayTicks(W, span, start);
        std::vector<int> expected;
        for (int d = 0; d < span; ++d) {
            const Ymd date = decodeDate(double(start + d));
            const bool ticked = ticks.step == TickStep::Day ? true
                                : ticks.step == TickStep::Week ? d % 7 == 0
                                                               : date.day == 1;
            const int x = columnOfDay(d, W, span);
            // Days come in rising order, so days that share a column follow one another and
            // comparing with the last entry is enough.
            if (ticked && (expected.empty() || expected.back() != x))
                expected.push_back(x);
        }
        QVERIFY2(ticks.columns == expected, qPrintable(QString("W %1: %2 ticks").arg(W).arg(stepName(ticks.step))));
        // Months may stand closer than the spacing, as there is no coarser step to turn to, but
        // two ticks never share a column.
        for (std::size_t i = 1; i < ticks.columns.size(); ++i)
            QVERIFY(ticks.columns[i] - ticks.columns[i - 1] >= (ticks.step == TickStep::Month ? 1 : kTickSpacing));
        // Compared as equal truths, so it works both ways: days are used whenever they fit and
        // only then. The next check does the same for weeks, which leaves months for when neither
        // fits.
        QCOMPARE(ticks.step == TickStep::Day, spaced(W, 1));
        if (ticks.step != TickStep::Day)
            QCOMPARE(ticks.step == TickStep::Week, spaced(W, 7));
    }
}

// Runs under QCoreApplication, so no display is needed. The class with Q_OBJECT is declared in a
// .cpp, so its moc output has to be included here, after the class.
QTEST_GUILESS_MAIN(TestCycles)
#include "tst_cycles.moc"
