/*
 * Checks the core's integer parsing, its numeric constants, the rows of its cycle curves and the
 * printed size. The curve tests turn a box, a day count and a column into a row along separate
 * paths that must agree: the fast row functions, the core's reference curveRow or cycleRow, and a
 * direct evaluation in extended precision made here. Where GCC's quadruple precision is at hand,
 * it judges the constants, the extended sine and the reference itself. The random tests draw from
 * fixed seeds, so a failure comes back on the next run. Several tests read curvePointCounts before
 * and after their work, and only the difference tells how often the fast sine had to give way.
 */
#include "curve.h"
#include "errors.h"
#include "inttext.h"
#include "printsize.h"
#include "span.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#if defined(__GNUC__) && !defined(__clang__)
#include <quadmath.h>
#endif

using namespace omq;

// Lets a Cycle travel in a QVariant, which addColumn<Cycle> and QFETCH need. The macro specialises
// a template of Qt's, so it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(omq::Cycle)

namespace {
// Unoptimised and sanitizer builds compare a fifth as many random points.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr int kShare = 5;
#else
// The random tests divide their loop counts by this: 5000000 points stay 5000000 here and become
// 1000000 with a share of 5.
constexpr int kShare = 1;
#endif

// The tallest paint box a widget can have, and its half height.
constexpr int kTallest = 16777215;

// The formula's angle, written out: 1/span in place of c30.
long double formulaAngle(int x, int W, std::int32_t days, int period, int span = 30)
{
    // Taken in 64 bits so that w * days and w * period are 64-bit products: with W 1020, 1000 *
    // 2147483647 is far past 32 bits. W must be above 20, or the divisor below is zero.
    const std::int64_t w = W - 20;
    // Rounded once and then used both above and below the fraction line. Cancelling it by hand
    // would give the same angle on paper but other rounding, and the rows are compared exactly.
    const long double cN = 1.0L / span;
    // Columns start at x 10 and w of them make one span. With W 414, x 207, day 0 and period 23
    // this is 197 * 2 pi / (394 * 23 / 30), or 15/23 of a turn; its sine is about -0.817, which
    // times a half height of 92 gives -75.16.
    return (static_cast<long double>(w * days) * cN + static_cast<long double>(x - 10)) * c2pi
           / (static_cast<long double>(w * period) * cN);
}

// sin(a) of the formula, to build heights around it.
long double formulaSine(int x, int W, std::int32_t days, int period, int span = 30)
{
    return sinl(formulaAngle(x, W, days, period, span));
}

// A cycle's value in extended precision, evaluated directly: the sine, or
// the mean of a combined cycle's two (their sum halved).
long double formulaValue(int x, int W, std::int32_t days, Cycle cycle, int span)
{
    // For a plain cycle the value is one sine, with no sum or halving to add a rounding step.
    if (!isCombined(cycle))
        return formulaSine(x, W, days, cyclePeriod(cycle), span);
    // Halving is exact in binary, so beyond the two sines only their sum is rounded.
    return (formulaSine(x, W, days, cyclePeriod(cycle, 0), span) + formulaSine(x, W, days, cyclePeriod(cycle, 1), span))
           / 2;
}

// Its row: the value times the half height, cut toward zero.
int formulaRow(int x, int W, int H, std::int32_t days, Cycle cycle, int span)
{
    // Integer division: heights 184 and 185 share the half height 92 and so the same rows. The
    // tests that build heights from a half height use this.
    const int h = H / 2;
    // The cast drops the fraction on both sides of the axis, so 86.69 moves the row up by 86 and
    // -75.16 moves it down by 75. Each value strictly between -1 and 1 lands on the axis row h
    // itself.
    return h - static_cast<int>(formulaValue(x, W, days, cycle, span) * static_cast<long double>(h));
}

// Names a point by its whole input, so that a failure of a random test can be repeated as a single
// case.
QString pointText(int x, int W, int H, std::int32_t days, int period)
{
    return QString("x %1 W %2 H %3 days %4 period %5").arg(x).arg(W).arg(H).arg(days).arg(period);
}

// The cycle's name and the span replace the period here, since a combined cycle has two periods.
QString pointText(int x, int W, int H, std::int32_t days, Cycle cycle, int span)
{
    return QString("x %1 W %2 H %3 days %4 %5 over %6 days")
        .arg(x).arg(W).arg(H).arg(days).arg(cycleInfo(cycle).name).arg(span);
}

// The fast row of one column against the formula's.
bool sameRow(int x, int W, int H, std::int32_t days, int period, QString &failure)
{
    // A row lies between 0 and 2 * (H / 2), so -1 cannot be one: a call that wrote nothing would
    // show up as a mismatch.
    int fast = -1;
    // First and last column are both x, so exactly one row is written through the pointer.
    omq::curveRows(W, H, days, period, x, x, &fast);
    const int formula = curveRow(x, W, H, days, period);
    if (fast == formula)
        return true;
    // The text goes back to the caller because Qt Test's QFAIL returns without a value and cannot
    // stand in a function that returns bool. It is set only on a mismatch.
    failure = pointText(x, W, H, days, period) + QString(": row %1, formula %2").arg(fast).arg(formula);
    return false;
}

// The same for any cycle and span, against the core's reference and the
// direct evaluation both.
bool sameRow(int x, int W, int H, std::int32_t days, Cycle cycle, int span, QString &failure)
{
    int fast = -1;
    // The two fast paths have separate entry points: combinedRows takes both periods of a combined
    // cycle, curveRows the single period of a plain one.
    if (isCombined(cycle))
        omq::combinedRows(W, H, days, cyclePeriod(cycle, 0), cyclePeriod(cycle, 1), x, x, &fast, span);
    else
        omq::curveRows(W, H, days, cyclePeriod(cycle), x, x, &fast, span);
    const int reference = cycleRow(x, W, H, days, cycle, span);
    const int direct = formulaRow(x, W, H, days, cycle, span);
    // Two comparisons tie the three rows together. The failure text prints each of them, which
    // tells whether the fast path, the core's reference or the evaluation in this program stands
    // apart.
    if (fast == reference && reference == direct)
        return true;
    failure = pointText(x, W, H, days, cycle, span)
              + QString(": row %1, reference %2, direct %3").arg(fast).arg(reference).arg(direct);
    return false;
}

// The order matters: extendedSineAccuracy draws from the first seven entries alone and asks each
// for a single period, so the combined cycles have to stay at the end.
constexpr Cycle kAllCycles[] = {Cycle::Physical,  Cycle::Emotional, Cycle::Intellectual, Cycle::Intuitive,
                                Cycle::Aesthetic, Cycle::Awareness, Cycle::Spiritual,    Cycle::Passion,
                                Cycle::Mastery,   Cycle::Wisdom};

// Day counts as the random tests take them: everyday ones, the ends of the
// 32 bits, and any.
std::int32_t randomDays(std::mt19937_64 &random)
{
    // The smallest value is written as a sum because 2147483648 does not fit an int. Both limits
    // are 64-bit, so the offsets added below cannot overflow before the cast.
    const std::int64_t min = -2147483647 - 1, max = 2147483647;
    // One draw picks the kind of day count and a second one the value, so the ends of the range
    // come up in about half the draws although they are a tiny part of the 32 bits.
    switch (random() % 4) {
    // From -40000 to 80000 with both ends included, hence 120001 values.
    case 0: return static_cast<std::int32_t>(-40000 + std::int64_t(random() % 120001));
    case 1: return static_cast<std::int32_t>(max - std::int64_t(random() % 1000001));
    case 2: return static_cast<std::int32_t>(min + std::int64_t(random() % 1000001));
    // Narrowing keeps the low 32 bits of the draw, so the whole range of day counts can occur,
    // negative ones included.
    default: return static_cast<std::int32_t>(random());
    }
}
} // namespace

// Qt Test runs the private slots in the order they are declared. Before a slot it looks for one of
// the same name ending in _data, which fills a table, and then calls the test once for each row.
// The names have to match exactly for that pairing. The object holds no fields, so no test relies
// on results of an earlier one.
class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void integerText_data();
    void integerText();
    void integerRoundTrip();
    void constantImages();
    void spanConstants_data();
    void spanConstants();
    void curveRows_data();
    void curveRows();
    void cycleRowsOverSpans_data();
    void cycleRowsOverSpans();
    void curveHugeDayCount();
    void cycleRowsAtTheEnds_data();
    void cycleRowsAtTheEnds();
    void curveNarrowBoxes_data();
    void curveNarrowBoxes();
    void curveRowsMatchFormula_data();
    void curveRowsMatchFormula();
    void cycleRowsMatchFormula_data();
    void cycleRowsMatchFormula();
    void cycleTableMatchesEachCycle();
    void curveRowsNearRowBoundaries_data();
    void curveRowsNearRowBoundaries();
    void cycleRowsNearRowBoundaries_data();
    void cycleRowsNearRowBoundaries();
    void curveRowsAtExactPhases_data();
    void curveRowsAtExactPhases();
    void extendedSineAccuracy();
    void referenceRowsAgainstQuadruple();
    void printedSize_data();
    void printedSize();
};

void TestNumbers::integerText_data()
{
    // In the refused rows the value 0 is only a filler: the test compares a value just where ok is
    // true.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "20194" << true << 20194;
    QTest::newRow("two leading blanks") << "  20194" << true << 20194;
    // Blanks are accepted in front of a number but not behind it, unlike the row before.
    QTest::newRow("trailing blank") << "20194 " << false << 0;
    QTest::newRow("hex FF") << "$FF" << true << 255;
    QTest::newRow("hex lower") << "$ff" << true << 255;
    // Eight hex digits are taken as the 32 bits themselves, so all ones read as -1 and not as an
    // overflow.
    QTest::newRow("hex all ones") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex leading zeros") << "$0000000000FF" << true << 255;
    // Nine significant digits are too many, while the row before has twelve digits and passes:
    // leading zeros do not count toward the width.
    QTest::newRow("hex too wide") << "$100000000" << false << 0;
    QTest::newRow("hex empty") << "$" << false << 0;
    QTest::newRow("hex signed") << "-$FF" << false << 0;
    QTest::newRow("hex blank before digits") << "$ FF" << false << 0;
    QTest::newRow("minus five") << "-5" << true << -5;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("max") << "2147483647" << true << 2147483647;
    QTest::newRow("over max") << "2147483648" << false << 0;
    // The smallest value has no positive counterpart in 32 bits, so a parser that built the number
    // first and negated it afterwards would stumble here.
    QTest::newRow("min") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("under min") << "-2147483649" << false << 0;
    QTest::newRow("leading zeros") << "-0000012" << true << -12;
    // Twenty-three digits whose value is 1: the limit has to be on the value, not on the length of
    // the text.
    QTest::newRow("huge with zeros") << "00000000000000000000001" << true << 1;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("blank after sign") << "- 5" << false << 0;
    QTest::newRow("tab") << "\t5" << false << 0;
    QTest::newRow("0x") << "0x10" << false << 0;
    QTest::newRow("decimal point") << "1.0" << false << 0;
    // A carriage return left over from a line of text is not taken for a blank, so the number is
    // refused.
    QTest::newRow("CR kept") << "5\r" << false << 0;
}

// Rows marked ok must return the value; the others must throw omq's Error, whose message, pattern
// and argument are compared in turn. Another exception type would pass the catch by and be
// reported by Qt Test as a failure.
void TestNumbers::integerText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const std::string s = text.toStdString();
    if (ok) {
        QCOMPARE(parseInteger(s), value);
        return;
    }
    try {
        // The result is dropped because only the exception matters. If none comes, the next line
        // fails the row and leaves the function.
        parseInteger(s);
        QFAIL("accepted");
    } catch (const Error &e) {
        // The message quotes the text as it was given, leading blanks and control characters
        // included.
        QCOMPARE(QString::fromStdString(e.message()), "'" + text + "' is not a valid integer value");
        // What the window layer translates: the pattern, then the text in it.
        QCOMPARE(e.pattern(), std::string(msg::InvalidInteger));
        QVERIFY(e.hasArgument());
        QCOMPARE(e.argument(), s);
    }
}

void TestNumbers::integerRoundTrip()
{
    // Held as 64-bit numbers because -2147483648LL is a plain negation there; each one fits the
    // 32-bit cast that follows.
    for (std::int64_t v : {0LL, 1LL, -1LL, 20194LL, 2147483647LL, -2147483648LL}) {
        const auto i = static_cast<std::int32_t>(v);
        // The omq:: is needed: inside the class the slot integerText hides the function of that
        // name. The same holds for curveRows and printedSize further down.
        QCOMPARE(parseInteger(omq::integerText(i)), i);
    }
    // A round trip alone would also pass if writing and reading shared the same mistake, so the
    // hardest value is compared with its literal text too.
    QCOMPARE(QString::fromStdString(omq::integerText(-2147483647 - 1)), QString("-2147483648"));
}

void TestNumbers::constantImages()
{
    // The byte images below are in the x87 format, with its 64-bit significand. Elsewhere a long
    // double is laid out differently and the comparison would mean nothing.
    if (LDBL_MANT_DIG != 64)
        QSKIP("long double has no 64-bit significand here");
    const unsigned char c30Image[10] = {0x89, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0xFA, 0x3F};
    const unsigned char c2piImage[10] = {0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x01, 0x40};
    // Ten bytes hold the number; the rest of the long double is padding with unspecified content,
    // so comparing sizeof(long double) bytes could fail for equal values.
    QCOMPARE(std::memcmp(&c30, c30Image, 10), 0);
    QCOMPARE(std::memcmp(&c2pi, c2piImage, 10), 0);
    // They are the nearest values to 1/30 and 2 pi.
    QCOMPARE(c30, 1.0L / 30);
    // Doubling changes only the exponent, so twice the nearest value to pi is also the nearest
    // value to 2 pi.
    QCOMPARE(c2pi, 2 * 3.14159265358979323846264338327950288L);
}

void TestNumbers::spanConstants_data()
{
    QTest::addColumn<int>("span");
    // The rows come from the core's own list, so a span added to kSpans is tested without a change
    // here.
    for (int span : kSpans)
        QTest::newRow(qPrintable(QString("%1 days").arg(span))) << span;
}

// cN is the nearest value to 1/N: nearer than both its neighbours, which
// lie a unit in the last place either side.
void TestNumbers::spanConstants()
{
    QFETCH(int, span);
    const long double c = spanConstant(span);
    // The 30-day span must give the very bits of c30, so that the general path and the older
    // constant form identical angles. The size stops at ten bytes to leave out x87 padding, and is
    // less where the type itself is shorter.
    if (span == 30)
        QCOMPARE(std::memcmp(&c, &c30, sizeof(long double) < 10 ? sizeof(long double) : 10), 0);
#if defined(__GNUC__) && !defined(__clang__) && LDBL_MANT_DIG == 64
    // Quadruple precision carries 113 significant bits against 64, so its own rounding is far too
    // small to change which of the neighbouring values is nearest.
    const __float128 exact = 1 / static_cast<__float128>(span);
    const __float128 off = fabsq(static_cast<__float128>(c) - exact);
    // The constant lies between 0 and 1, so stepping toward each of the two gives the neighbour
    // below and the one above.
    for (long double neighbour : {nextafterl(c, 0), nextafterl(c, 1)})
        QVERIFY(off < fabsq(static_cast<__float128>(neighbour) - exact));
#else
    // Without quadruple precision only a weaker check is left: the product with the span may miss
    // 1 by one epsilon.
    QVERIFY(std::fabs(c * span - 1) <= LDBL_EPSILON);
#endif
}

void TestNumbers::curveRows_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("daysAlive");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("row");
    // 414 x 184: the axis is row 92.
    QTest::newRow("0 starts on the axis, physical") << 414 << 184 << 0 << 23 << 10 << 92;
    QTest::newRow("0 starts on the axis, intellectual") << 414 << 184 << 0 << 33 << 10 << 92;
    QTest::newRow("0 at x 11, physical") << 414 << 184 << 0 << 23 << 11 << 91;
    QTest::newRow("0 at x 11, emotional") << 414 << 184 << 0 << 28 << 11 << 91;
    QTest::newRow("0 at x 11, intellectual") << 414 << 184 << 0 << 33 << 11 << 91;
    // Column 404 is day 30, phase 7 of 23: sin(2 pi 7 / 23) * 92 is 86.69, cut to 86, and 92 - 86
    // gives row 6. Rounding would give row 5.
    QTest::newRow("86.69 is cut, not rounded") << 414 << 184 << 0 << 23 << 404 << 6;
    QTest::newRow("-75.16 is cut toward zero") << 414 << 184 << 0 << 23 << 207 << 167;
    // 10000 is 434 * 23 + 18, so the curve starts at phase 18 of 23: the value -90.08 is cut to
    // -90, and 92 + 90 is row 182.
    QTest::newRow("10000 physical x 10") << 414 << 184 << 10000 << 23 << 10 << 182;
    QTest::newRow("10000 emotional x 10") << 414 << 184 << 10000 << 28 << 10 << 21;
    QTest::newRow("10000 intellectual x 10") << 414 << 184 << 10000 << 33 << 10 << 75;
    QTest::newRow("10000 physical x 404") << 414 << 184 << 10000 << 23 << 404 << 45;
    QTest::newRow("10000 emotional x 404") << 414 << 184 << 10000 << 28 << 404 << 3;
    QTest::newRow("10000 intellectual x 404") << 414 << 184 << 10000 << 33 << 404 << 126;
    // Day -5 has phase 18 in a period of 23, as day 10000 has, so both rows must repeat those of
    // 10000. A remainder left negative would be caught here.
    QTest::newRow("-5 physical x 10 as 10000") << 414 << 184 << -5 << 23 << 10 << 182;
    QTest::newRow("-5 physical x 404 as 10000") << 414 << 184 << -5 << 23 << 404 << 45;
}

void TestNumbers::curveRows()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, daysAlive);
    QFETCH(int, period);
    QFETCH(int, x);
    QFETCH(int, row);
    // The expected row is a number from the table, checked against the slow and the fast function
    // separately, so the two cannot pass by being wrong together.
    QCOMPARE(curveRow(x, W, H, daysAlive, period), row);
    const auto rows = omq::curveRows(W, H, daysAlive, period);
    // Columns run from 10 to W - 10 with both included: 395 of them for W 414. Entry 0 belongs to
    // x 10, hence the x - 10 below.
    QCOMPARE(rows.size(), std::size_t(W - 19));
    QCOMPARE(rows[static_cast<std::size_t>(x - 10)], row);
}

void TestNumbers::cycleRowsOverSpans_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("daysAlive");
    QTest::addColumn<Cycle>("cycle");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("row");
    // Values worked out from the day's phase, sin(2 pi phase / period) * h,
    // none near a row's edge: -36.65 at day 10000 + 1.5 of the physical cycle.
    QTest::newRow("7 days, middle") << 414 << 184 << 10000 << Cycle::Physical << 7 << 207 << 128;
    // Day 10007 has phase 2 of 23, as day 10030 has, so the row is the 45 that the 30-day table
    // gives at its last column: sin(2 pi 2 / 23) * 92 is 47.8, and 92 - 47 is 45.
    QTest::newRow("7 days, last column is day 7") << 414 << 184 << 10000 << Cycle::Physical << 7 << 404 << 45;
    QTest::newRow("365 days, last column") << 414 << 184 << 10000 << Cycle::Intellectual << 365 << 404 << 43;
    QTest::newRow("365 days, second column") << 414 << 184 << 10000 << Cycle::Intellectual << 365 << 11 << 60;
    QTest::newRow("90 days, spiritual, before birth") << 414 << 184 << -5 << Cycle::Spiritual << 90 << 300 << 16;
    QTest::newRow("14 days, aesthetic") << 1920 << 1080 << 20194 << Cycle::Aesthetic << 14 << 1000 << 1056;
    QTest::newRow("60 days, awareness") << 1920 << 1080 << 20194 << Cycle::Awareness << 60 << 1910 << 679;
    QTest::newRow("180 days, intuitive") << 1920 << 1080 << 20194 << Cycle::Intuitive << 180 << 555 << 1070;
    QTest::newRow("30 days, intuitive") << 414 << 184 << 20194 << Cycle::Intuitive << 30 << 207 << 176;
    QTest::newRow("30 days, passion") << 414 << 184 << 20194 << Cycle::Passion << 30 << 100 << 37;
    QTest::newRow("7 days, mastery, smallest day count") << 414 << 184 << int(-2147483647 - 1) << Cycle::Mastery << 7
                                                         << 10 << 154;
    QTest::newRow("365 days, mastery, largest day count") << 414 << 184 << 2147483647 << Cycle::Mastery << 365 << 404
                                                          << 44;
    // A box 21 wide has a plot width of 1 and two columns: x 10 shows the first day and x 11 the
    // day a full span later.
    QTest::newRow("21 wide, 7 days, spiritual") << 21 << 100 << int(-2147483647 - 1) << Cycle::Spiritual << 7 << 11
                                                << 99;
    QTest::newRow("21 wide, 180 days, passion") << 21 << 100 << int(-2147483647 - 1) << Cycle::Passion << 180 << 11
                                                << 79;
}

void TestNumbers::cycleRowsOverSpans()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, daysAlive);
    QFETCH(Cycle, cycle);
    QFETCH(int, span);
    QFETCH(int, x);
    QFETCH(int, row);
    // One table row covers three ways to the same number: the reference for one column, the rows
    // of one cycle, and that cycle's entry in a table of the full set.
    QCOMPARE(cycleRow(x, W, H, daysAlive, cycle, span), row);
    const auto rows = omq::cycleRows(W, H, daysAlive, cycle, span);
    QCOMPARE(rows.size(), std::size_t(W - 19));
    QCOMPARE(rows[static_cast<std::size_t>(x - 10)], row);
    const auto table = omq::cycleRowTable(W, H, daysAlive, CycleSet::all(), span);
    // The table is indexed by the cycle's enum value, and the whole vector is compared, not just
    // the column under test.
    QCOMPARE(table[static_cast<std::size_t>(cycle)], rows);
}

void TestNumbers::curveHugeDayCount()
{
    // w * DaysAlive passes 32 bits and must stay exact: the curve shows the
    // cycle value of the true day count, which a 32-bit product would lose.
    const int W = 1020, H = 400, h = H / 2;
    // An everyday number of days would keep the product within 32 bits at this width. 3000000 *
    // 1000 already passes them, and the two others are the ends of the type.
    for (std::int32_t days : {3000000, 2147483647, -2147483647 - 1}) {
        for (int period : kPeriods) {
            const auto rows = omq::curveRows(W, H, days, period);
            QCOMPARE(rows.size(), std::size_t(W - 19));
            // Day offset 0 at x 10, day offset 30 at x W - 10.
            for (int x : {10, W - 10}) {
                // The plot is 1000 wide, so the division is exact at both columns: d is 0 or 30.
                const int d = (x - 10) * 30 / (W - 20);
                // The remainder in C++ takes the sign of the day, so the period is added and the
                // remainder taken again: -5 % 23 is -5, then 18. The sum is formed in 64 bits
                // because the largest day count plus 30 no longer fits 32.
                const long double phase = static_cast<long double>(((std::int64_t(days) + d) % period + period) % period);
                const long double v = sinl(phase * 2 * 3.14159265358979323846264338327950288L / period) * h;
                const int expected = h - static_cast<int>(v);
                // One row of difference is allowed, because the angle from the reduced phase and
                // the one from the full day count round differently, and the value may lie at a
                // row's edge.
                QVERIFY2(std::abs(rows[static_cast<std::size_t>(x - 10)] - expected) <= 1,
                         qPrintable(QString("days %1 period %2 x %3: %4 vs %5").arg(days).arg(period).arg(x)
                                        .arg(rows[static_cast<std::size_t>(x - 10)]).arg(expected)));
            }
            // The sine is at most 1 in size, so a row outside 0 to 2 h would draw beyond the box.
            for (int r : rows)
                QVERIFY(r >= 0 && r <= 2 * h);
        }
    }
}

void TestNumbers::cycleRowsAtTheEnds_data()
{
    // The widths take in the two smallest plots, 1 and 2 wide, and the largest width the random
    // tests use.
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("span");
    for (int span : kSpans)
        for (int W : {21, 22, 414, 16384})
            QTest::newRow(qPrintable(QString("%1 days, W %2").arg(span).arg(W))) << W << span;
}

// The first column shows the first day, the last column the day after the
// span: at the ends of the day counts too, where the day of the last column
// passes 32 bits, and in the narrowest box.
void TestNumbers::cycleRowsAtTheEnds()
{
    QFETCH(int, W);
    QFETCH(int, span);
    const int H = 400, h = H / 2;
    // The sine from the day's phase alone, with no width or span constant in it, so it is
    // independent of the formula under test. The double remainder brings days before birth into 0
    // to period - 1.
    const auto value = [](std::int64_t day, int period) {
        const long double phase = static_cast<long double>((day % period + period) % period);
        return sinl(phase * 2 * 3.14159265358979323846264338327950288L / period);
    };
    // 2147483647 - 364 is chosen for the 365-day span: its last column is day 2147483648, the
    // first one past 32 bits.
    for (std::int32_t days : {0, -1, -20194, 2147483647, 2147483647 - 364, -2147483647 - 1, -2147483647 + 364}) {
        const CycleRowTable table = omq::cycleRowTable(W, H, days, CycleSet::all(), span);
        for (Cycle cycle : kAllCycles) {
            const std::vector<int> &rows = table[static_cast<std::size_t>(cycle)];
            QCOMPARE(rows.size(), std::size_t(W - 19));
            for (int x : {10, W - 10}) {
                // Held in 64 bits for that reason; a 32-bit sum would overflow in the last column.
                const std::int64_t day = std::int64_t(days) + (x == 10 ? 0 : span);
                // One expression serves every cycle, which needs cyclePeriod to give a plain cycle
                // the same period for both parts: the mean of two equal sines is the sine itself.
                const long double v =
                    (value(day, cyclePeriod(cycle, 0)) + value(day, cyclePeriod(cycle, 1))) / 2 * h;
                const int expected = h - static_cast<int>(v);
                const int got = rows[static_cast<std::size_t>(x - 10)];
                // A row apart at most, where v lies on a row's edge.
                QVERIFY2(std::abs(got - expected) <= (std::fabs(v - roundl(v)) < 1e-6L ? 1 : 0),
                         qPrintable(pointText(x, W, H, days, cycle, span)
                                    + QString(": row %1, from the phase %2").arg(got).arg(expected)));
            }
            for (int r : rows)
                QVERIFY(r >= 0 && r <= 2 * h);
        }
    }
}

void TestNumbers::curveNarrowBoxes_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<bool>("points");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("10") << 10 << false;
    QTest::newRow("19") << 19 << false;
    // The plot width W - 20 is zero here, and the formula would divide by it, so the core must
    // report no points instead.
    QTest::newRow("20, zero plot width") << 20 << false;
    QTest::newRow("21") << 21 << true;
}

void TestNumbers::curveNarrowBoxes()
{
    QFETCH(int, W);
    QFETCH(bool, points);
    // The predicate and the vector functions have to agree on the same limit, since a caller may
    // ask either one whether there is something to draw.
    QCOMPARE(hasCurvePoints(W), points);
    QCOMPARE(omq::curveRows(W, 100, 0, 23).empty(), !points);
    for (int span : kSpans) {
        // The narrowest box with a plot has its first and last column and nothing between them, at
        // whatever span.
        QCOMPARE(omq::curveRows(W, 100, 0, 53, span).size(), points ? std::size_t(2) : 0);
        QCOMPARE(omq::combinedRows(W, 100, 0, 23, 28, span).size(), points ? std::size_t(2) : 0);
        const CycleRowTable table = omq::cycleRowTable(W, 100, 0, CycleSet::all(), span);
        for (const std::vector<int> &rows : table)
            QCOMPARE(rows.size(), points ? std::size_t(2) : 0);
    }
    // Nothing is written without a plot.
    int untouched = -7;
    // These overloads write through a bare pointer and are handed a valid column range although
    // the box may have no plot. One int suffices, as first and last column are both 10.
    omq::combinedRows(W, 100, 0, 23, 28, 10, 10, &untouched);
    omq::curveRows(W, 100, 0, 23, 10, 10, &untouched, 365);
    // With a plot the value is overwritten, so it is compared only for the boxes without one.
    if (!points)
        QCOMPARE(untouched, -7);
}

void TestNumbers::curveRowsMatchFormula_data()
{
    QTest::addColumn<qint64>("minDays");
    QTest::addColumn<qint64>("maxDays");
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<int>("points");
    QTest::addColumn<quint64>("seed");
    const qint64 min = -2147483647 - 1, max = 2147483647;
    // The points column is a number of columns to compare, not of boxes; the test goes on drawing
    // boxes until it has reached it.
    QTest::newRow("everyday") << qint64(-40000) << qint64(80000) << 2400 << 5000000 << quint64(1);
    QTest::newRow("near the largest day count") << max - 1000000 << max << 4400 << 5000000 << quint64(2);
    QTest::newRow("near the smallest day count") << min << min + 1000000 << 4400 << 5000000 << quint64(3);
    // A half height of up to 8388607 magnifies the error of the fast sine the most, so more values
    // come too close to a row's edge to be settled by it.
    QTest::newRow("tall boxes") << min << max << kTallest << 5000000 << quint64(4);
    QTest::newRow("any day count") << min << max << 9000 << 5000000 << quint64(5);
}

// Every column of random boxes: the fast rows against the formula's, with
// widths up to 16384 and the program's three periods.
void TestNumbers::curveRowsMatchFormula()
{
    QFETCH(qint64, minDays);
    QFETCH(qint64, maxDays);
    QFETCH(int, maxHeight);
    QFETCH(int, points);
    QFETCH(quint64, seed);
    std::mt19937_64 random(seed);
    // Both ends are included. For the full range of day counts hi - lo + 1 is 2^32, which fits
    // only because the sum is made in 64 bits.
    const auto pick = [&](qint64 lo, qint64 hi) { return lo + qint64(random() % quint64(hi - lo + 1)); };
    const CurvePointCounts before = curvePointCounts();
    qint64 compared = 0;
    std::vector<int> rows, part;
    // The test runs on until enough columns are compared, and the last box is finished, so the
    // total usually goes somewhat over.
    while (compared < points / kShare) {
        // Half the boxes narrow, so that their edges come up often.
        const int W = int(random() % 2 ? pick(21, 500) : pick(21, 16384));
        const int H = int(pick(0, maxHeight));
        const auto days = static_cast<std::int32_t>(pick(minDays, maxDays));
        for (int period : kPeriods) {
            rows = omq::curveRows(W, H, days, period);
            QCOMPARE(rows.size(), std::size_t(W - 19));
            for (int x = 10; x <= W - 10; ++x) {
                const int formula = curveRow(x, W, H, days, period);
                if (rows[std::size_t(x - 10)] != formula)
                    QFAIL(qPrintable(pointText(x, W, H, days, period)
                                     + QString(": row %1, formula %2").arg(rows[std::size_t(x - 10)]).arg(formula)));
            }
            compared += W - 19;
            // A stretch of columns alone gives the same rows.
            const int first = int(pick(10, W - 10)), last = int(pick(first, W - 10));
            // The stretch has at least one column because last is drawn from first upward. The -1
            // marks entries the call fails to write.
            part.assign(std::size_t(last - first + 1), -1);
            omq::curveRows(W, H, days, period, first, last, part.data());
            // Columns must not depend on where the call starts: a fast path that carried something
            // over from the column before would differ here.
            QVERIFY(std::equal(part.begin(), part.end(), rows.begin() + (first - 10)));
        }
    }
    const CurvePointCounts after = curvePointCounts();
    // The stretches add their own points to the full boxes, so the counter must have grown by more
    // than the columns compared. This also keeps the divisor below above zero.
    QVERIFY(after.points - before.points > quint64(compared));
    // Exact rows alone would not show a fast path that hands everything over to the extended sine.
    // The rate does: fewer than one point in a thousand may go there.
    const double rate = double(after.fallbacks - before.fallbacks) / double(after.points - before.points);
    qInfo("%lld points, %.2g of them left to the extended sine", compared, rate);
    // The fast sine decides nearly all of them: otherwise it gains nothing.
    QVERIFY2(rate < 1e-3, qPrintable(QString::number(rate)));
}

void TestNumbers::cycleRowsMatchFormula_data()
{
    QTest::addColumn<Cycle>("cycle");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("points");
    QTest::addColumn<quint64>("seed");
    // Each row gets its own seed in the order of the two loops, so a new cycle or span shifts the
    // seeds of the rows after it.
    quint64 seed = 100;
    for (Cycle cycle : kAllCycles)
        for (int span : kSpans)
            QTest::newRow(qPrintable(QString("%1 over %2 days").arg(cycleInfo(cycle).name).arg(span)))
                << cycle << span << 100000 << seed++;
}

// Every column of random boxes for each cycle and span: the fast rows
// against the formula evaluated here, the core's reference at some columns.
void TestNumbers::cycleRowsMatchFormula()
{
    QFETCH(Cycle, cycle);
    QFETCH(int, span);
    QFETCH(int, points);
    QFETCH(quint64, seed);
    std::mt19937_64 random(seed);
    const auto pick = [&](qint64 lo, qint64 hi) { return lo + qint64(random() % quint64(hi - lo + 1)); };
    const CurvePointCounts before = curvePointCounts();
    qint64 compared = 0;
    std::vector<int> part;
    while (compared < points / kShare) {
        const int W = int(random() % 2 ? pick(21, 500) : pick(21, 16384));
        // One box in eight may be as tall as a widget can get; the others stay at heights of up to
        // 4400.
        const int H = int(random() % 8 ? pick(0, 4400) : pick(0, kTallest));
        const std::int32_t days = randomDays(random);
        const std::vector<int> rows = omq::cycleRows(W, H, days, cycle, span);
        QCOMPARE(rows.size(), std::size_t(W - 19));
        for (int x = 10; x <= W - 10; ++x) {
            // Computed in this program and not by the core, so a mistake shared by the core's fast
            // and reference code would still be noticed.
            const int direct = formulaRow(x, W, H, days, cycle, span);
            if (rows[std::size_t(x - 10)] != direct)
                QFAIL(qPrintable(pointText(x, W, H, days, cycle, span)
                                 + QString(": row %1, formula %2").arg(rows[std::size_t(x - 10)]).arg(direct)));
        }
        compared += W - 19;
        const int x = int(pick(10, W - 10));
        // The reference is sampled at one column a box. Its row is compared with the fast one,
        // which has just matched the direct evaluation, so the three agree there.
        QCOMPARE(cycleRow(x, W, H, days, cycle, span), rows[std::size_t(x - 10)]);
        // A stretch of columns alone gives the same rows.
        const int first = int(pick(10, W - 10)), last = int(pick(first, W - 10));
        part.assign(std::size_t(last - first + 1), -1);
        if (isCombined(cycle))
            omq::combinedRows(W, H, days, cyclePeriod(cycle, 0), cyclePeriod(cycle, 1), first, last, part.data(), span);
        else
            omq::curveRows(W, H, days, cyclePeriod(cycle), first, last, part.data(), span);
        QVERIFY(std::equal(part.begin(), part.end(), rows.begin() + (first - 10)));
    }
    const CurvePointCounts after = curvePointCounts();
    const double rate = double(after.fallbacks - before.fallbacks) / double(after.points - before.points);
    // The fast sines decide nearly all of them, at every span.
    QVERIFY2(rate < 1e-3, qPrintable(QString::number(rate)));
}

// The rows of a set of cycles at once, their sines shared, are each cycle's
// own; the cycles outside the set have none.
void TestNumbers::cycleTableMatchesEachCycle()
{
    std::mt19937_64 random(7);
    for (int n = 0; n < 400 / kShare; ++n) {
        const int W = 21 + int(random() % 3000), H = int(random() % 3000);
        const std::int32_t days = randomDays(random);
        const int span = kSpans[random() % std::size(kSpans)];
        // The first round takes the full set, so that it is certain to be covered; the later ones
        // draw their members at random.
        const CycleSet set = n == 0 ? CycleSet::all() : CycleSet::fromBits(unsigned(random()));
        const CycleRowTable table = omq::cycleRowTable(W, H, days, set, span);
        for (Cycle cycle : kAllCycles) {
            const std::vector<int> &rows = table[static_cast<std::size_t>(cycle)];
            if (!set.contains(cycle)) {
                // An empty vector is how the table says that a cycle was not asked for, so a
                // caller must not index it without a look at the set.
                QVERIFY(rows.empty());
                continue;
            }
            // Rows made with shared sines must equal those made for the cycle alone, column by
            // column and with no tolerance.
            QVERIFY2(rows == omq::cycleRows(W, H, days, cycle, span),
                     qPrintable(QString("W %1 H %2 days %3 span %4 set %5: %6")
                                    .arg(W).arg(H).arg(days).arg(span).arg(set.bits()).arg(cycleInfo(cycle).name)));
        }
    }
    // A combined cycle alone takes its two cycles' sines without their rows.
    const CycleRowTable wisdom = omq::cycleRowTable(414, 184, 20194, {Cycle::Wisdom}, 365);
    // Periods 28 and 33 are needed for the mean, yet their cycles are not in the set, so their
    // entries have to stay empty.
    QVERIFY(wisdom[std::size_t(Cycle::Emotional)].empty() && wisdom[std::size_t(Cycle::Intellectual)].empty());
    QCOMPARE(wisdom[std::size_t(Cycle::Wisdom)], omq::combinedRows(414, 184, 20194, 28, 33, 365));
    QVERIFY(omq::cycleRowTable(414, 184, 0, CycleSet(), 30)[0].empty());
}

void TestNumbers::curveRowsNearRowBoundaries_data()
{
    QTest::addColumn<qint64>("minDays");
    QTest::addColumn<qint64>("maxDays");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("everyday") << qint64(-40000) << qint64(80000) << quint64(11);
    QTest::newRow("any day count") << qint64(-2147483647 - 1) << qint64(2147483647) << quint64(12);
}

// For random columns, the heights at which the point lies closest to a row
// boundary: v = sin(a) h is nearest an integer where h is the denominator of
// a convergent of the continued fraction of |sin(a)|.
void TestNumbers::curveRowsNearRowBoundaries()
{
    QFETCH(qint64, minDays);
    QFETCH(qint64, maxDays);
    QFETCH(quint64, seed);
    std::mt19937_64 random(seed);
    const auto pick = [&](qint64 lo, qint64 hi) { return lo + qint64(random() % quint64(hi - lo + 1)); };
    // The count goes on from earlier tests, so the start value is kept and subtracted at the end.
    const std::uint64_t fallbacksBefore = curvePointCounts().fallbacks;
    long double closest = 1;
    qint64 heights = 0, near = 0;
    QString failure;
    for (int column = 0; column < 200000 / kShare; ++column) {
        const int W = int(pick(21, 16384));
        const int x = int(pick(10, W - 10));
        const auto days = static_cast<std::int32_t>(pick(minDays, maxDays));
        const int period = kPeriods[random() % 3];
        // The sign can be dropped: the cut toward zero treats both sides alike, so a value and its
        // negative come near a row's edge at the same heights.
        const long double s = std::fabs(formulaSine(x, W, days, period));
        // Convergents p/q of s, while q stays a possible half height.
        std::int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
        // Each step takes the whole part a of the rest and forms p = a * p1 + p0 and q = a * q1 +
        // q0. For s = 0.41 the parts 0, 2, 2, 3 give 0/1, 1/2, 2/5 and 7/17: a half height of 5
        // puts the value at 2.05, and 17 puts it at 6.97, ever closer to a whole number.
        long double rest = s;
        // After the first step each whole part is at least 1, so the denominators grow no slower
        // than the Fibonacci numbers and pass the largest half height well before 64 steps.
        for (int i = 0; i < 64 && rest > 0; ++i) {
            const long double whole = std::floor(rest);
            if (whole > kTallest) // the next denominator would pass it anyway
                break;
            // The check above keeps a within kTallest, and q1 is at most 8388607, so the products
            // below stay far inside 64 bits.
            const auto a = static_cast<std::int64_t>(whole);
            const std::int64_t p = a * p1 + p0, q = a * q1 + q0;
            // The limit leaves room for the odd height too: 2 * 8388607 + 1 is 16777215, exactly
            // kTallest.
            if (q > kTallest / 2)
                break;
            p0 = p1, q0 = q1, p1 = p, q1 = q;
            if (q > 0) {
                // v near 0 is no boundary: rows change at the nonzero integers.
                const long double off = std::fabs(s * q - p);
                // Exact hits are left out of the smallest distance, which would otherwise drop to
                // 0 and say nothing about the near misses.
                if (p > 0 && off > 0)
                    closest = std::min(closest, off);
                near += p > 0 && off < 1e-9L;
                // Heights 2q and 2q + 1 both halve to q, so the choice between them tests the
                // halving without moving the value off its edge.
                const int H = int(2 * q + std::int64_t(random() % 2));
                ++heights;
                if (!sameRow(x, W, H, days, period, failure))
                    QFAIL(qPrintable(failure));
            }
            // The expansion has ended, and the next line would divide by zero.
            if (rest == whole)
                break;
            rest = 1 / (rest - whole);
        }
    }
    const std::uint64_t fallbacks = curvePointCounts().fallbacks - fallbacksBefore;
    qInfo("%lld heights, %lld of them within 1e-9 of a row boundary (closest %.3Lg), %llu left to the extended sine",
          heights, near, closest, static_cast<unsigned long long>(fallbacks));
    // The search reaches values the fast sine cannot decide.
    QVERIFY(fallbacks > 0);
}

void TestNumbers::cycleRowsNearRowBoundaries_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<quint64>("seed");
    // Each span draws from its own seed, so the rows of the table do not repeat the same columns.
    quint64 seed = 30;
    for (int span : kSpans)
        QTest::newRow(qPrintable(QString("%1 days").arg(span))) << span << seed++;
}

// As above, for every cycle over each span: the heights that put a column's
// value (a combined cycle's mean included) next to a row's edge.
void TestNumbers::cycleRowsNearRowBoundaries()
{
    QFETCH(int, span);
    QFETCH(quint64, seed);
    std::mt19937_64 random(seed);
    const std::uint64_t fallbacksBefore = curvePointCounts().fallbacks;
    qint64 heights = 0;
    QString failure;
    for (int column = 0; column < 25000 / kShare; ++column) {
        const int W = 21 + int(random() % 16364);
        // There are W - 19 columns, so x runs from 10 to W - 10 with both included.
        const int x = 10 + int(random() % std::uint64_t(W - 19));
        const std::int32_t days = randomDays(random);
        const Cycle cycle = kAllCycles[random() % std::size(kAllCycles)];
        // The expansion below works on this value whatever it is made of, so for a combined cycle
        // it finds the heights that bring the mean to an edge, not those of either sine.
        const long double s = std::fabs(formulaValue(x, W, days, cycle, span));
        std::int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
        long double rest = s;
        for (int i = 0; i < 64 && rest > 0; ++i) {
            const long double whole = std::floor(rest);
            if (whole > kTallest)
                break;
            const auto a = static_cast<std::int64_t>(whole);
            const std::int64_t p = a * p1 + p0, q = a * q1 + q0;
            if (q > kTallest / 2)
                break;
            // The same steps as in curveRowsNearRowBoundaries: the last two convergents move
            // along, and the new denominator is the next half height to try.
            p0 = p1, q0 = q1, p1 = p, q1 = q;
            if (q > 0) {
                const int H = int(2 * q + std::int64_t(random() % 2));
                ++heights;
                // This overload also compares with the direct evaluation, so each height is
                // checked three ways.
                if (!sameRow(x, W, H, days, cycle, span, failure))
                    QFAIL(qPrintable(failure));
            }
            if (rest == whole)
                break;
            rest = 1 / (rest - whole);
        }
    }
    const std::uint64_t fallbacks = curvePointCounts().fallbacks - fallbacksBefore;
    qInfo("%lld heights, %llu left to the extended sine", heights, static_cast<unsigned long long>(fallbacks));
    // If no point fell back to the extended sine, the heights would no longer reach the cases this
    // test is for.
    QVERIFY(fallbacks > 0);
}

void TestNumbers::curveRowsAtExactPhases_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("days");
    QTest::addColumn<Cycle>("cycle");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("half");
    const Cycle physical = Cycle::Physical, emotional = Cycle::Emotional, intellectual = Cycle::Intellectual;
    // Day (days + span (x - 10) / (W - 20)) an exact quarter or twelfth of the
    // period: the sine is 1, -1 or 1/2, -1/2 but for rounding.
    QTest::newRow("a quarter of 28") << 414 << 10 << 7 << emotional << 30 << false;
    QTest::newRow("three quarters of 28") << 414 << 10 << 21 << emotional << 30 << false;
    QTest::newRow("a quarter of 28, negative") << 414 << 10 << -21 << emotional << 30 << false;
    // 2147483639 is 76695844 * 28 + 7, a quarter of the period at the very end of the day counts.
    QTest::newRow("a quarter of 28, largest") << 1020 << 10 << 2147483639 << emotional << 30 << false;
    QTest::newRow("a quarter of 28, smallest") << 1020 << 10 << -2147483625 << emotional << 30 << false;
    QTest::newRow("a quarter of 28, later column") << 80 << 24 << 0 << emotional << 30 << false;
    // The plot is 40 wide, so one column is 30/40 of a day: 5 + 0.75 is 5.75, a quarter of 23.
    QTest::newRow("a quarter of 23, 5.75") << 60 << 11 << 5 << physical << 30 << false;
    QTest::newRow("a quarter of 33, 8.25") << 140 << 11 << 8 << intellectual << 30 << false;
    QTest::newRow("a twelfth of 33, 2.75") << 60 << 11 << 2 << intellectual << 30 << true;
    QTest::newRow("five twelfths of 28, 11.67") << 65 << 11 << 11 << emotional << 30 << true;
    QTest::newRow("seven twelfths of 23, 13.42") << 92 << 11 << 13 << physical << 30 << true;
    // The secondary cycles over other spans.
    QTest::newRow("a quarter of 48 at day 12 of 365") << 385 << 22 << 0 << Cycle::Awareness << 365 << false;
    // 2147483616 is a multiple of 48, and a plot 365 wide over 365 days moves one day a column, so
    // x 22 is day 12, a quarter of the period.
    QTest::newRow("a quarter of 48 over 365, largest") << 385 << 22 << 2147483616 << Cycle::Awareness << 365 << false;
    QTest::newRow("a twelfth of 48 at day 4 of 7") << 27 << 14 << 0 << Cycle::Awareness << 7 << true;
    QTest::newRow("a quarter of 38, 9.5 over 14") << 48 << 11 << 9 << Cycle::Intuitive << 14 << false;
    QTest::newRow("three quarters of 43, 32.25 over 60") << 260 << 11 << 32 << Cycle::Aesthetic << 60 << false;
    QTest::newRow("a twelfth of 38, 3.17 over 90") << 560 << 11 << 3 << Cycle::Intuitive << 90 << true;
    QTest::newRow("a quarter of 53, 13.25 over 180") << 740 << 11 << 13 << Cycle::Spiritual << 180 << false;
    // Adding 2147483648 % 53 to the smallest day count reaches a multiple of 53. Thirteen more
    // days, and the quarter day that one column makes here (180/720), give phase 13.25.
    QTest::newRow("a quarter of 53, smallest, over 180")
        << 740 << 11 << int(-2147483648LL + 2147483648LL % 53 + 13) << Cycle::Spiritual << 180 << false;
    // A combined cycle's mean at 1/2: one cycle at its top, the other at 0.
    QTest::newRow("wisdom at day 231, 28 at its top, 33 at 0") << 414 << 10 << 231 << Cycle::Wisdom << 30 << true;
    QTest::newRow("wisdom at day -693") << 414 << 10 << -693 << Cycle::Wisdom << 30 << true;
    // The last column is day 20194 + 365 = 20559, which is 623 * 33 and leaves 7 in a period of
    // 28: one sine at 0, the other at 1, the mean 1/2.
    QTest::newRow("wisdom at the last column of 365 days") << 414 << 404 << 20194 << Cycle::Wisdom << 365 << true;
    QTest::newRow("passion at day 483, 28 at its top, 23 at 0") << 414 << 10 << 483 << Cycle::Passion << 7 << true;
}

// At these points v lies within rounding of h or h/2, so the extended sine's
// own rounding decides the row: every height must still match.
void TestNumbers::curveRowsAtExactPhases()
{
    QFETCH(int, W);
    QFETCH(int, x);
    QFETCH(int, days);
    QFETCH(Cycle, cycle);
    QFETCH(int, span);
    QFETCH(bool, half);
    const long double s = formulaValue(x, W, days, cycle, span);
    // Guards the table itself: a row whose numbers miss the intended phase would test ordinary
    // points and pass without notice.
    QVERIFY2(std::fabs(std::fabs(s) - (half ? 0.5L : 1.0L)) < 1e-15L, qPrintable(QString::number(double(s), 'g', 20)));
    const std::uint64_t fallbacksBefore = curvePointCounts().fallbacks;
    QString failure;
    // Two ranges of heights: from 0 to 4999, and the top 5001 up to kTallest, where the rounding
    // of the sine is magnified the most.
    std::vector<int> heights;
    for (int H = 0; H < 5000; ++H)
        heights.push_back(H);
    for (int H = kTallest - 5000; H <= kTallest; ++H)
        heights.push_back(H);
    for (int H : heights)
        if (!sameRow(x, W, H, days, cycle, span, failure))
            QFAIL(qPrintable(failure));
    // If the fast sine had settled every height here, it would have claimed a certainty it cannot
    // have at such points.
    QVERIFY(curvePointCounts().fallbacks > fallbacksBefore);
}

// The fast rows assume the extended sine within 2^-60 of the true sine;
// quadruple precision checks it, over the angles the formula can form.
void TestNumbers::extendedSineAccuracy()
{
#if defined(__GNUC__) && !defined(__clang__) && LDBL_MANT_DIG == 64
    std::mt19937_64 random(21);
    __float128 worst = 0;
    long double worstAngle = 0;
    for (int i = 0; i < 400000 / kShare; ++i) {
        long double a;
        // Odd rounds take angles as the formula forms them. Even rounds take arbitrary ones, so
        // the bound does not rest on the pattern of the formula's angles.
        if (i % 2) {
            // Every period and span.
            const int W = 21 + int(random() % 16364);
            const auto days = static_cast<std::int32_t>(random());
            const int x = 10 + int(random() % std::uint64_t(W - 19));
            // Only the first seven entries of kAllCycles, which have a single period each.
            const int period = cyclePeriod(kAllCycles[random() % 7]);
            a = formulaAngle(x, W, days, period, kSpans[random() % std::size(kSpans)]);
        } else {
            // Any significand, magnitudes from 2^-8 to 2^30.
            a = std::ldexp(static_cast<long double>(random() | (1ULL << 63)), -71 + int(random() % 39));
            if (random() % 2)
                a = -a;
        }
        // The quadruple sine is given the already rounded angle, so the difference is the error of
        // sinl alone, without that of forming the angle.
        const __float128 error = fabsq(static_cast<__float128>(sinl(a)) - sinq(static_cast<__float128>(a)));
        if (error > worst)
            worst = error, worstAngle = a;
    }
    // In units of 2^-64 the bound of 2^-60 checked next reads as 16.
    qInfo("largest error of the extended sine: %.3g units of 2^-64, at %.21Lg", double(worst * static_cast<__float128>(0x1p64L)), worstAngle);
    QVERIFY2(worst <= static_cast<__float128>(0x1p-60L), qPrintable(QString::number(double(worst * static_cast<__float128>(0x1p64L)))));
#else
    QSKIP("needs an x87 long double and GCC's quadruple precision");
#endif
}

// The reference rows are the true rows of the formula's angles: their
// sines, and a combined cycle's mean, taken in quadruple precision and cut
// toward zero give the same rows, except where the value lies within the
// extended steps' rounding (2^-59 (h + 1) at most) of a row's edge.
void TestNumbers::referenceRowsAgainstQuadruple()
{
#if defined(__GNUC__) && !defined(__clang__) && LDBL_MANT_DIG == 64
    std::mt19937_64 random(23);
    const int points = 200000 / kShare;
    int close = 0;
    for (int i = 0; i < points; ++i) {
        const int W = 21 + int(random() % 16364);
        // Half the heights are everyday ones of up to 4400, the other half go up to kTallest.
        const int H = int(random() % 2 ? random() % 4401 : random() % (kTallest + 1));
        const int x = 10 + int(random() % std::uint64_t(W - 19));
        const std::int32_t days = randomDays(random);
        const int span = kSpans[random() % std::size(kSpans)];
        const Cycle cycle = kAllCycles[random() % std::size(kAllCycles)];
        const int h = H / 2;
        // Both parts are taken for every cycle. A plain one has the same period twice, and the
        // mean leaves its sine as it is.
        const __float128 s1 = sinq(static_cast<__float128>(formulaAngle(x, W, days, cyclePeriod(cycle, 0), span)));
        const __float128 s2 = sinq(static_cast<__float128>(formulaAngle(x, W, days, cyclePeriod(cycle, 1), span)));
        const __float128 v = (s1 + s2) / 2 * h;
        const __float128 nearest = roundq(v);
        // Points this close to a row's edge are counted and passed over, with twice the margin of
        // the bound above. Around 0 nothing is passed over: the cut gives 0 on either side, so the
        // row is certain.
        if (nearest != 0 && fabsq(v - nearest) < static_cast<__float128>(0x1p-58L) * (h + 1)) {
            ++close;
            continue;
        }
        const int expected = h - static_cast<int>(truncq(v));
        const int reference = cycleRow(x, W, H, days, cycle, span);
        if (reference != expected)
            QFAIL(qPrintable(pointText(x, W, H, days, cycle, span)
                             + QString(": row %1, in quadruple precision %2").arg(reference).arg(expected)));
    }
    // Keeps the exception rare: if one point in a thousand or more were passed over, the
    // comparison would have lost its meaning.
    QVERIFY2(close * 1000 < points, qPrintable(QString::number(close)));
#else
    QSKIP("needs an x87 long double and GCC's quadruple precision");
#endif
}

void TestNumbers::printedSize_data()
{
    QTest::addColumn<int>("PW");
    QTest::addColumn<int>("PH");
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // A page taller than wide fixes the width at three quarters of its own, 3600 of 4800, and the
    // height follows the window: 3600 * 361 / 526 is 2470.7, rounded to 2471.
    QTest::newRow("portrait") << 4800 << 6600 << 526 << 361 << 3600 << 2471;
    // A page wider than tall fixes the height instead: 3600 is three quarters of 4800, and 3600 *
    // 526 / 361 is 5245.4, rounded to 5245.
    QTest::newRow("landscape") << 6600 << 4800 << 526 << 361 << 5245 << 3600;
    // With equal sides the height is the one fixed, at 3000.
    QTest::newRow("square follows landscape") << 4000 << 4000 << 526 << 361 << 4371 << 3000;
    QTest::newRow("tie to even up") << 4958 << 7000 << 526 << 361 << 3718 << 2552;
    // Three quarters of 4798 is 3598.5, and the tie goes to the even 3598; rounding halves up
    // would give 3599.
    QTest::newRow("tie to even down") << 4798 << 7000 << 526 << 361 << 3598 << 2470;
    // The height is not limited to the page: 3594 * 800 / 100 is 28752 on a page of 6851, and the
    // width keeps its three quarters.
    QTest::newRow("tall window on portrait overflows") << 4792 << 6851 << 100 << 800 << 3594 << 28752;
    QTest::newRow("A4 600 dpi") << 4792 << 6851 << 526 << 361 << 3594 << 2467;
}

void TestNumbers::printedSize()
{
    QFETCH(int, PW);
    QFETCH(int, PH);
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, width);
    QFETCH(int, height);
    const auto s = omq::printedSize(PW, PH, W, H);
    QCOMPARE(s.width, width);
    QCOMPARE(s.height, height);
}

// Makes a main that runs the slots with a QCoreApplication, so no display is needed. The moc
// output is included after it because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
