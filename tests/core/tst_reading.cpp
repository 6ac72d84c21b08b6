#include "curve.h"
#include "reading.h"
#include "span.h"

#include <QtTest>

#include <cmath>
#include <random>

using namespace omq;

Q_DECLARE_METATYPE(omq::Cycle)

namespace {
constexpr Cycle kAllCycles[] = {Cycle::Physical,  Cycle::Emotional, Cycle::Intellectual, Cycle::Intuitive,
                                Cycle::Aesthetic, Cycle::Awareness, Cycle::Spiritual,    Cycle::Passion,
                                Cycle::Mastery,   Cycle::Wisdom};
constexpr Cycle kCombined[] = {Cycle::Passion, Cycle::Mastery, Cycle::Wisdom};
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// A cycle's value on a whole day in extended precision, from the day's
// phase: a combined cycle's the mean of its two.
long double dayValue(std::int64_t day, Cycle cycle)
{
    long double sum = 0;
    for (int part : {0, 1}) {
        const int period = cyclePeriod(cycle, part);
        sum += sinl(2 * kPi * static_cast<long double>((day % period + period) % period) / period);
    }
    return sum / 2;
}

// The value a column stands for, as the formula takes it over span days.
long double columnValue(int x, int W, std::int32_t days, Cycle cycle, int span)
{
    const long double w = W - 20, cN = 1.0L / span;
    long double sum = 0;
    for (int part : {0, 1})
        sum += sinl(((w * days) * cN + (x - 10)) * c2pi / ((w * cyclePeriod(cycle, part)) * cN));
    return sum / 2;
}
} // namespace

class TestReading : public QObject {
    Q_OBJECT

private slots:
    void dayAtColumn_data();
    void dayAtColumn();
    void firstColumnOfEachDay_data();
    void firstColumnOfEachDay();
    void dayAtColumnOverSpans_data();
    void dayAtColumnOverSpans();
    void firstColumnOfEachDayOverSpans_data();
    void firstColumnOfEachDayOverSpans();
    void cyclePercent_data();
    void cyclePercent();
    void criticalDays_data();
    void criticalDays();
    void criticalDaysOverSpans_data();
    void criticalDaysOverSpans();
    void combinedPercent_data();
    void combinedPercent();
    void combinedSignIsExact_data();
    void combinedSignIsExact();
    void combinedCriticalDays_data();
    void combinedCriticalDays();
    void daysToCriticalDay_data();
    void daysToCriticalDay();
    void compatibility_data();
    void compatibility();
    void combinedCompatibility_data();
    void combinedCompatibility();
    void averageLiesAmongTheCycles();
    void averageOfChosenCycles();
    void quickRowsFollowTheExactOnes();
    void quickRowsOverSpansFollowTheExactOnes();
    void browseShift_data();
    void browseShift();
    void shiftedDayCount_data();
    void shiftedDayCount();
};

void TestReading::dayAtColumn_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("day");
    // Design size: w = 394, a day is 13.13 columns.
    QTest::newRow("first column") << 414 << 10 << 0;
    QTest::newRow("left of the plot") << 414 << 3 << 0;
    QTest::newRow("last column of day 0") << 414 << 23 << 0;
    QTest::newRow("first column of day 1") << 414 << 24 << 1;
    QTest::newRow("last column before the end") << 414 << 403 << 29;
    QTest::newRow("last column is day 30, shown as 29") << 414 << 404 << 29;
    QTest::newRow("right of the plot") << 414 << 413 << 29;
    QTest::newRow("no plot width") << 20 << 15 << 0;
    QTest::newRow("widest box, middle") << 16384 << 10 + 16364 / 2 << 15;
    QTest::newRow("narrow box, 1 column a day") << 50 << 12 << 2;
}

void TestReading::dayAtColumn()
{
    QFETCH(int, W);
    QFETCH(int, x);
    QFETCH(int, day);
    QCOMPARE(omq::dayAtColumn(x, W), day);
}

void TestReading::firstColumnOfEachDay_data()
{
    QTest::addColumn<int>("W");
    for (int W : {50, 51, 100, 414, 1000, 1920, 16384})
        QTest::newRow(qPrintable(QString("W %1").arg(W))) << W;
}

void TestReading::firstColumnOfEachDay()
{
    QFETCH(int, W);
    // Where the plot has a column for every day, columnOfDay names the first
    // column of that day: its own day is d and the column before is d - 1.
    for (int d = 0; d < 30; ++d) {
        const int x = columnOfDay(d, W);
        QCOMPARE(omq::dayAtColumn(x, W), d);
        if (d > 0)
            QCOMPARE(omq::dayAtColumn(x - 1, W), d - 1);
    }
    QCOMPARE(columnOfDay(0, W), 10);
}

void TestReading::dayAtColumnOverSpans_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("day");
    // 394 columns: a day of 7 is 56.29 columns, one of 365 is 1.08.
    QTest::newRow("7 days, last column of day 0") << 414 << 7 << 66 << 0;
    QTest::newRow("7 days, first column of day 1") << 414 << 7 << 67 << 1;
    QTest::newRow("7 days, last column is day 7, shown as 6") << 414 << 7 << 404 << 6;
    QTest::newRow("365 days, second column") << 414 << 365 << 11 << 0;
    QTest::newRow("365 days, third column skips a day") << 414 << 365 << 12 << 1;
    QTest::newRow("365 days, column before the last") << 414 << 365 << 403 << 364;
    QTest::newRow("365 days, left of the plot") << 414 << 365 << 3 << 0;
    QTest::newRow("365 days, right of the plot") << 414 << 365 << 413 << 364;
    QTest::newRow("365 days, one column") << 21 << 365 << 10 << 0;
    QTest::newRow("365 days, one column and its end") << 21 << 365 << 11 << 364;
    QTest::newRow("90 days, no plot") << 20 << 90 << 15 << 0;
    QTest::newRow("365 days, far right") << 16384 << 365 << 2147483647 << 364;
    QTest::newRow("365 days, far left") << 16384 << 365 << int(-2147483647 - 1) << 0;
    QTest::newRow("60 days, widest box, middle") << 16384 << 60 << 10 + 16364 / 2 << 30;
}

void TestReading::dayAtColumnOverSpans()
{
    QFETCH(int, W);
    QFETCH(int, span);
    QFETCH(int, x);
    QFETCH(int, day);
    QCOMPARE(omq::dayAtColumn(x, W, span), day);
}

void TestReading::firstColumnOfEachDayOverSpans_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("span");
    for (int span : kSpans)
        for (int W : {21, 22, 50, 100, 385, 414, 1920, 16384})
            QTest::newRow(qPrintable(QString("%1 days, W %2").arg(span).arg(W))) << W << span;
}

void TestReading::firstColumnOfEachDayOverSpans()
{
    QFETCH(int, W);
    QFETCH(int, span);
    // columnOfDay names the first column whose day is d or later: the one
    // before shows an earlier day. Where days are wider than a column, its
    // day is d itself.
    for (int d = 0; d < span; ++d) {
        const int x = columnOfDay(d, W, span);
        QVERIFY(x >= 10 && x <= W - 10);
        if (W - 20 >= span)
            QCOMPARE(omq::dayAtColumn(x, W, span), d);
        else
            QVERIFY(omq::dayAtColumn(x, W, span) >= d);
        if (d > 0 && x > 10)
            QVERIFY(omq::dayAtColumn(x - 1, W, span) < d);
    }
    QCOMPARE(columnOfDay(0, W, span), 10);
    // Days beyond the span stand at its ends.
    QCOMPARE(columnOfDay(-5, W, span), 10);
    QCOMPARE(columnOfDay(span + 3, W, span), columnOfDay(span - 1, W, span));
    QCOMPARE(columnOfDay(2147483647, W, span), columnOfDay(span - 1, W, span));
}

void TestReading::cyclePercent_data()
{
    QTest::addColumn<qint64>("day");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("percent");
    QTest::newRow("birth day") << qint64(0) << 23 << 0;
    QTest::newRow("quarter of 28: top") << qint64(7) << 28 << 100;
    QTest::newRow("three quarters of 28: bottom") << qint64(21) << 28 << -100;
    QTest::newRow("half of 28: zero, not -0") << qint64(14) << 28 << 0;
    QTest::newRow("day 1 of 23 (26.98)") << qint64(1) << 23 << 27;
    QTest::newRow("day 3 of 28 (62.35)") << qint64(3) << 28 << 62;
    QTest::newRow("day 11 of 33 (86.60)") << qint64(11) << 33 << 87;
    QTest::newRow("before birth, -5 of 23 (-97.91)") << qint64(-5) << 23 << -98;
    QTest::newRow("largest day count (18.93)") << qint64(2147483647) << 33 << 19;
    QTest::newRow("smallest day count (-99.77)") << qint64(-2147483648LL) << 23 << -100;
    QTest::newRow("beyond 32 bits") << qint64(2147483647) + 29 << 28 << omq::cyclePercent(2147483647 + 29LL - 28, 28);
}

void TestReading::cyclePercent()
{
    QFETCH(qint64, day);
    QFETCH(int, period);
    QFETCH(int, percent);
    QCOMPARE(omq::cyclePercent(day, period), percent);
}

void TestReading::criticalDays_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QList<int>>("critical"); // phases within one period
    // Odd periods cross zero downward between two days; even ones land on it.
    QTest::newRow("physical") << 23 << QList<int>{0, 11};
    QTest::newRow("emotional") << 28 << QList<int>{0, 14};
    QTest::newRow("intellectual") << 33 << QList<int>{0, 16};
}

void TestReading::criticalDays()
{
    QFETCH(int, period);
    QFETCH(QList<int>, critical);
    for (qint64 base : {qint64(0), qint64(period) * 1000, qint64(period) * -3, qint64(2147483647) / period * period,
                        qint64(-2147483648LL) / period * period - period}) {
        QList<int> found;
        for (int r = 0; r < period; ++r)
            if (isCriticalDay(base + r, period))
                found.append(r);
        QCOMPARE(found, critical);
        // A chart's 30 days at once, starting on each day of the period.
        for (int r = 0; r < period; ++r) {
            const std::uint32_t days = omq::criticalDays(base + r, period);
            QCOMPARE(days >> 30, 0u);
            for (int k = 0; k < 30; ++k)
                QVERIFY2(bool(days >> k & 1) == isCriticalDay(base + r + k, period),
                         qPrintable(QString("day %1 + %2").arg(base + r).arg(k)));
        }
    }
    // The exact signs agree with the sine wherever it is not 0.
    for (int r = 0; r < period; ++r) {
        const double s = std::sin(2 * 3.14159265358979323846 * r / period);
        if (std::fabs(s) > 1e-9)
            QCOMPARE(cycleSign(r, period), s > 0 ? 1 : -1);
        else
            QCOMPARE(cycleSign(r, period), 0);
    }
}

void TestReading::criticalDaysOverSpans_data()
{
    QTest::addColumn<int>("period");
    for (Cycle cycle : kAllCycles)
        if (!isCombined(cycle))
            QTest::newRow(cycleInfo(cycle).name) << cyclePeriod(cycle);
}

// Any number of days at once: each the critical day rule of its own day;
// the first 30 as the 30 days' mask has them.
void TestReading::criticalDaysOverSpans()
{
    QFETCH(int, period);
    for (qint64 day : {qint64(0), qint64(-1), qint64(20194), qint64(-20194), qint64(2147483647) - 364,
                       qint64(2147483647), qint64(-2147483648LL), qint64(2147483647) * 3}) {
        for (int span : kSpans) {
            const std::vector<bool> days = omq::criticalDays(day, period, span);
            QCOMPARE(int(days.size()), span);
            for (int k = 0; k < span; ++k)
                QVERIFY2(days[std::size_t(k)] == isCriticalDay(day + k, period),
                         qPrintable(QString("day %1 + %2 of %3").arg(day).arg(k).arg(span)));
            // By the cycle's name the same.
            for (Cycle cycle : kAllCycles)
                if (!isCombined(cycle) && cyclePeriod(cycle) == period)
                    QCOMPARE(omq::criticalDays(day, cycle, span), days);
        }
        const std::uint32_t mask = omq::criticalDays(day, period);
        const std::vector<bool> thirty = omq::criticalDays(day, period, 30);
        for (int k = 0; k < 30; ++k)
            QCOMPARE(bool(mask >> k & 1), bool(thirty[std::size_t(k)]));
    }
    QVERIFY(omq::criticalDays(0, period, 0).empty());
}

void TestReading::combinedPercent_data()
{
    QTest::addColumn<Cycle>("cycle");
    QTest::addColumn<qint64>("day");
    QTest::addColumn<int>("percent");
    // 100 (sin(2 pi day / P1) + sin(2 pi day / P2)) / 2.
    QTest::newRow("passion, birth day") << Cycle::Passion << qint64(0) << 0;
    QTest::newRow("passion, day 1 (24.62)") << Cycle::Passion << qint64(1) << 25;
    QTest::newRow("passion, 10000 (-9.86)") << Cycle::Passion << qint64(10000) << -10;
    QTest::newRow("passion, day 483: 1/2") << Cycle::Passion << qint64(483) << 50;
    QTest::newRow("mastery, -5 (-89.68)") << Cycle::Mastery << qint64(-5) << -90;
    QTest::newRow("mastery, largest (58.42)") << Cycle::Mastery << qint64(2147483647) << 58;
    QTest::newRow("mastery, smallest (-68.47)") << Cycle::Mastery << qint64(-2147483648LL) << -68;
    QTest::newRow("wisdom, 10000 (48.55)") << Cycle::Wisdom << qint64(10000) << 49;
    QTest::newRow("wisdom, largest (-1.66)") << Cycle::Wisdom << qint64(2147483647) << -2;
    QTest::newRow("wisdom, day 231: 1/2") << Cycle::Wisdom << qint64(231) << 50;
    QTest::newRow("a cycle of one period as before") << Cycle::Intellectual << qint64(11) << 87;
    QTest::newRow("a secondary cycle, a quarter of 48") << Cycle::Awareness << qint64(12) << 100;
}

void TestReading::combinedPercent()
{
    QFETCH(Cycle, cycle);
    QFETCH(qint64, day);
    QFETCH(int, percent);
    QCOMPARE(omq::cyclePercent(day, cycle), percent);
}

void TestReading::combinedSignIsExact_data()
{
    QTest::addColumn<Cycle>("cycle");
    for (Cycle cycle : kCombined)
        QTest::newRow(cycleInfo(cycle).name) << cycle;
}

// The sign from whole numbers against the sum of the two sines: they agree
// wherever the sum is not 0, and the sum is 0 (but for rounding) exactly
// where the sign is.
void TestReading::combinedSignIsExact()
{
    QFETCH(Cycle, cycle);
    const qint64 repeat = qint64(cyclePeriod(cycle, 0)) * cyclePeriod(cycle, 1);
    int zeros = 0;
    for (qint64 base : {qint64(0), -repeat, qint64(2147483647) - repeat, qint64(-2147483648LL)}) {
        for (qint64 day = base; day < base + repeat; ++day) {
            const long double sum = dayValue(day, cycle);
            const int sign = cycleSign(day, cycle);
            if (std::fabs(sum) < 1e-15L) {
                QCOMPARE(sign, 0);
                ++zeros;
            } else {
                QVERIFY2(std::fabs(sum) > 1e-6L, qPrintable(QString::number(double(sum))));
                QCOMPARE(sign, sum > 0 ? 1 : -1);
            }
        }
    }
    // Where the sum is 0: on the days whole periods of both, at least.
    QVERIFY(zeros >= 4);
}

void TestReading::combinedCriticalDays_data()
{
    combinedSignIsExact_data();
}

void TestReading::combinedCriticalDays()
{
    QFETCH(Cycle, cycle);
    const int repeat = cyclePeriod(cycle, 0) * cyclePeriod(cycle, 1);
    int longest = 0;
    for (qint64 base : {qint64(0), qint64(-20194), qint64(2147483647) - 400, qint64(-2147483648LL)}) {
        for (qint64 day = base; day < base + repeat; ++day) {
            // Critical: the mean crosses zero that day or lands on it.
            const int now = cycleSign(day, cycle), next = cycleSign(day + 1, cycle);
            QCOMPARE(isCriticalDay(day, cycle), now == 0 || now * next < 0);
            const int ahead = omq::daysToCriticalDay(day, cycle);
            QVERIFY(ahead >= 0 && ahead < repeat);
            QVERIFY(isCriticalDay(day + ahead, cycle));
            for (int k = 0; k < ahead; ++k)
                QVERIFY(!isCriticalDay(day + k, cycle));
            longest = std::max(longest, ahead);
        }
        for (int span : kSpans) {
            const std::vector<bool> days = omq::criticalDays(base, cycle, span);
            QCOMPARE(int(days.size()), span);
            for (int k = 0; k < span; ++k)
                QCOMPARE(bool(days[std::size_t(k)]), isCriticalDay(base + k, cycle));
        }
    }
    // Birth day: both cycles start at 0.
    QVERIFY(isCriticalDay(0, cycle));
    qInfo("%s: critical days at most %d days apart", cycleInfo(cycle).name, longest + 1);
    // A cycle of one period as before.
    QCOMPARE(omq::criticalDays(5, Cycle::Aesthetic, 60), omq::criticalDays(5, 43, 60));
    QCOMPARE(omq::daysToCriticalDay(1, Cycle::Physical), omq::daysToCriticalDay(1, 23));
}

void TestReading::daysToCriticalDay_data()
{
    QTest::addColumn<qint64>("day");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("days");
    QTest::newRow("on a critical day") << qint64(23 * 4) << 23 << 0;
    QTest::newRow("day after the zero") << qint64(1) << 23 << 10;
    QTest::newRow("last day of the period") << qint64(22) << 23 << 1;
    QTest::newRow("emotional, before the half") << qint64(13) << 28 << 1;
    QTest::newRow("emotional, after the half") << qint64(15) << 28 << 13;
    QTest::newRow("before birth") << qint64(-1) << 33 << 1;
    QTest::newRow("intellectual, one after the crossing") << qint64(17) << 33 << 16;
}

void TestReading::daysToCriticalDay()
{
    QFETCH(qint64, day);
    QFETCH(int, period);
    QFETCH(int, days);
    QCOMPARE(omq::daysToCriticalDay(day, period), days);
    QVERIFY(isCriticalDay(day + days, period));
}

void TestReading::compatibility_data()
{
    QTest::addColumn<qint64>("delta");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("percent");
    QTest::newRow("same birthday") << qint64(0) << 23 << 100;
    QTest::newRow("half a period apart") << qint64(14) << 28 << 0;
    QTest::newRow("a quarter of 28 (70.71)") << qint64(7) << 28 << 71;
    QTest::newRow("a third of 33 (50)") << qint64(11) << 33 << 50;
    QTest::newRow("a whole period") << qint64(23) << 23 << 100;
    QTest::newRow("23 days on 28 (84.67)") << qint64(23) << 28 << 85;
    QTest::newRow("23 days on 33 (58.01)") << qint64(23) << 33 << 58;
    QTest::newRow("sign does not matter") << qint64(-7) << 28 << 71;
    QTest::newRow("many periods apart") << qint64(28) * 500 + 7 << 28 << 71;
}

void TestReading::compatibility()
{
    QFETCH(qint64, delta);
    QFETCH(int, period);
    QFETCH(int, percent);
    QCOMPARE(compatibilityPercent(delta, period), percent);
}

void TestReading::combinedCompatibility_data()
{
    QTest::addColumn<Cycle>("cycle");
    QTest::addColumn<qint64>("delta");
    QTest::addColumn<int>("percent");
    // 100 (|cos(pi delta / P1)| + |cos(pi delta / P2)|) / 2.
    QTest::newRow("passion, same birthday") << Cycle::Passion << qint64(0) << 100;
    QTest::newRow("passion, 7 days (64.19)") << Cycle::Passion << qint64(7) << 64;
    QTest::newRow("passion, 14 days (16.74)") << Cycle::Passion << qint64(14) << 17;
    QTest::newRow("passion, sign does not matter") << Cycle::Passion << qint64(-7) << 64;
    QTest::newRow("mastery, 23 days (79.00)") << Cycle::Mastery << qint64(23) << 79;
    QTest::newRow("mastery, 1000 days (32.41)") << Cycle::Mastery << qint64(1000) << 32;
    QTest::newRow("wisdom, 14 days (11.79)") << Cycle::Wisdom << qint64(14) << 12;
    QTest::newRow("wisdom, 1000 days (60.18)") << Cycle::Wisdom << qint64(1000) << 60;
    QTest::newRow("a cycle of one period as before") << Cycle::Emotional << qint64(7) << 71;
}

void TestReading::combinedCompatibility()
{
    QFETCH(Cycle, cycle);
    QFETCH(qint64, delta);
    QFETCH(int, percent);
    QCOMPARE(compatibilityPercent(delta, cycle), percent);
}

void TestReading::averageLiesAmongTheCycles()
{
    // The mean lies between the smallest and the largest of the three values,
    // and cutting toward zero keeps that order; so the average's row lies
    // between the cycles' rows (a row apart at most, where the cycles'
    // extended precision and the average's double round differently).
    std::mt19937 random(20261215);
    for (int n = 0; n < 200; ++n) {
        const int W = std::uniform_int_distribution<int>(21, 3000)(random);
        const int H = std::uniform_int_distribution<int>(1, 3000)(random);
        const std::int32_t days = std::uniform_int_distribution<std::int32_t>(-1000000, 1000000)(random);
        std::vector<int> average(std::size_t(W - 19));
        averageRows(W, H, days, average.data());
        const auto curves = {curveRows(W, H, days, 23), curveRows(W, H, days, 28), curveRows(W, H, days, 33)};
        for (std::size_t i = 0; i < average.size(); ++i) {
            int low = INT_MAX, high = INT_MIN;
            for (const auto &rows : curves) {
                low = std::min(low, rows[i]);
                high = std::max(high, rows[i]);
            }
            QVERIFY2(average[i] >= low - 1 && average[i] <= high + 1,
                     qPrintable(QString("W %1 H %2 days %3 column %4").arg(W).arg(H).arg(days).arg(10 + i)));
        }
    }
    // Born on the chart's first day: all three start on the axis.
    std::vector<int> rows(414 - 19);
    averageRows(414, 184, 0, rows.data());
    QCOMPARE(rows.front(), 92);
}

void TestReading::quickRowsFollowTheExactOnes()
{
    // The same rows as the exact curve, except by one row where the value
    // lies on a row's edge: within 1e-9 of a pixel, or of the formula's own
    // rounding of a large angle (its extended precision keeps some 1e-19 of
    // the angle).
    std::mt19937 random(20240501);
    int differing = 0, points = 0;
    for (int n = 0; n < 300; ++n) {
        const int W = std::uniform_int_distribution<int>(21, 4000)(random);
        const int H = std::uniform_int_distribution<int>(1, 3000)(random);
        const std::int32_t days = std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(random);
        for (int period : kPeriods) {
            std::vector<int> quick(std::size_t(W - 19));
            quickCurveRows(W, H, days, period, quick.data());
            const std::vector<int> exact = curveRows(W, H, days, period);
            for (std::size_t i = 0; i < quick.size(); ++i) {
                ++points;
                if (quick[i] == exact[i])
                    continue;
                ++differing;
                const long double w = W - 20, h = H / 2;
                const long double a = ((long double)i + (w * days) * c30) * c2pi / ((w * period) * c30);
                const long double v = sinl(a) * h;
                QVERIFY2(std::abs(quick[i] - exact[i]) == 1 && fabsl(v - roundl(v)) < 1e-9L + h * fabsl(a) * 1e-17L,
                         qPrintable(QString("W %1 H %2 days %3 period %4 column %5: %6 for %7")
                                        .arg(W).arg(H).arg(days).arg(period).arg(10 + i).arg(quick[i]).arg(exact[i])));
            }
        }
    }
    QVERIFY(points > 1000000);
    QVERIFY2(differing * 10000 < points, qPrintable(QString("%1 of %2").arg(differing).arg(points)));
    // Nothing is written without a plot.
    int untouched = -7;
    quickCurveRows(20, 100, 0, 23, &untouched);
    QCOMPARE(untouched, -7);
}

// The average of chosen cycles: the mean of their values, a combined cycle
// counting as one value, drawn as the average of the three is.
void TestReading::averageOfChosenCycles()
{
    std::mt19937 random(20240905);
    int near = 0;
    for (int n = 0; n < 300; ++n) {
        const int W = std::uniform_int_distribution<int>(21, 2000)(random);
        const int H = std::uniform_int_distribution<int>(0, 3000)(random);
        const std::int32_t days = std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(random);
        const int span = kSpans[std::uniform_int_distribution<int>(0, 6)(random)];
        const CycleSet set = CycleSet::fromBits(std::uniform_int_distribution<unsigned>(1, 1023)(random));
        std::vector<int> rows(std::size_t(W - 19), -1);
        averageRows(W, H, days, set, rows.data(), span);
        const int h = H / 2;
        for (int x = 10; x <= W - 10; ++x) {
            long double mean = 0;
            for (Cycle cycle : set.list())
                mean += columnValue(x, W, days, cycle, span);
            const long double v = mean / set.size() * h;
            const int expected = h - static_cast<int>(v);
            const int got = rows[std::size_t(x - 10)];
            if (got == expected)
                continue;
            // A row apart where the value lies on a row's edge, as for the
            // average of the three.
            ++near;
            QVERIFY2(std::abs(got - expected) == 1 && std::fabs(v - roundl(v)) < 1e-9L + h * 1e-9L,
                     qPrintable(QString("W %1 H %2 days %3 span %4 set %5 column %6: %7 for %8")
                                    .arg(W).arg(H).arg(days).arg(span).arg(set.bits()).arg(x).arg(got).arg(expected)));
        }
    }
    QVERIFY(near < 100);
    // The three primary cycles chosen: the average of old, to the bit.
    std::vector<int> three(1901), chosen(1901);
    for (int span : kSpans) {
        averageRows(1920, 1080, 20194, three.data(), span);
        averageRows(1920, 1080, 20194, CycleSet::primary(), chosen.data(), span);
        QCOMPARE(chosen, three);
    }
    // A combined cycle alone: its own quick curve.
    quickCycleRows(1920, 1080, 20194, Cycle::Mastery, three.data(), 90);
    averageRows(1920, 1080, 20194, {Cycle::Mastery}, chosen.data(), 90);
    QCOMPARE(chosen, three);
    // Nothing is written without a plot or without cycles.
    int untouched = -7;
    averageRows(20, 100, 0, CycleSet::all(), &untouched, 365);
    averageRows(414, 184, 0, CycleSet(), &untouched);
    averageRows(20, 100, 0, &untouched, 7);
    quickCycleRows(20, 100, 0, Cycle::Wisdom, &untouched, 7);
    QCOMPARE(untouched, -7);
}

// Quick rows of every cycle over every span against the exact rows: as for
// the three cycles over 30 days, a row apart only on a row's edge.
void TestReading::quickRowsOverSpansFollowTheExactOnes()
{
    std::mt19937 random(20240906);
    int differing = 0, points = 0;
    for (int n = 0; n < 200; ++n) {
        const int W = std::uniform_int_distribution<int>(21, 4000)(random);
        const int H = std::uniform_int_distribution<int>(1, 3000)(random);
        const std::int32_t days = std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(random);
        const int span = kSpans[std::uniform_int_distribution<int>(0, 6)(random)];
        const CycleRowTable exact = cycleRowTable(W, H, days, CycleSet::all(), span);
        for (Cycle cycle : kAllCycles) {
            std::vector<int> quick(std::size_t(W - 19));
            quickCycleRows(W, H, days, cycle, quick.data(), span);
            const std::vector<int> &rows = exact[std::size_t(cycle)];
            for (std::size_t i = 0; i < quick.size(); ++i) {
                ++points;
                if (quick[i] == rows[i])
                    continue;
                ++differing;
                const long double h = H / 2, v = columnValue(int(10 + i), W, days, cycle, span) * h;
                // The formula's own rounding of an angle near 2^29 is some
                // 1e-10 of a radian: 1e-17 of the angle, 2^29 at most.
                QVERIFY2(std::abs(quick[i] - rows[i]) == 1 && fabsl(v - roundl(v)) < 1e-9L + h * 1e-8L,
                         qPrintable(QString("W %1 H %2 days %3 span %4 %5 column %6: %7 for %8")
                                        .arg(W).arg(H).arg(days).arg(span).arg(cycleInfo(cycle).name).arg(10 + i)
                                        .arg(quick[i]).arg(rows[i])));
            }
        }
    }
    QVERIFY(points > 1000000);
    QVERIFY2(differing * 10000 < points, qPrintable(QString("%1 of %2").arg(differing).arg(points)));
    // At 30 days quickCycleRows is quickCurveRows for a cycle of one period.
    std::vector<int> a(395), b(395);
    quickCurveRows(414, 184, 20194, 38, a.data());
    quickCycleRows(414, 184, 20194, Cycle::Intuitive, b.data());
    QCOMPARE(a, b);
}

void TestReading::browseShift_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<qint64>("wanted");
    QTest::addColumn<qint64>("shift");
    const qint64 may2024 = 45413;
    QTest::newRow("a day later") << may2024 << 20194 << qint64(1) << qint64(1);
    QTest::newRow("30 days earlier") << may2024 << 20194 << qint64(-30) << qint64(-30);
    QTest::newRow("before the birth date is allowed") << may2024 << 3 << qint64(-30) << qint64(-30);
    QTest::newRow("stops at 31 December 9999") << qint64(kLastStartDay - 10) << 20194 << qint64(30) << qint64(10);
    QTest::newRow("at 31 December 9999") << qint64(kLastStartDay) << 20194 << qint64(1) << qint64(0);
    QTest::newRow("stops at 1 January 1601") << qint64(kFirstStartDay + 1) << 0 << qint64(-30) << qint64(-1);
    QTest::newRow("earlier from 1 January 1601") << qint64(kFirstStartDay) << 0 << qint64(-1) << qint64(0);
    QTest::newRow("day count stops at the largest") << may2024 << 2147483640 << qint64(30) << qint64(7);
    QTest::newRow("day count stops at the smallest") << may2024 << int(-2147483647 - 1) + 5 << qint64(-30)
                                                     << qint64(-5);
    QTest::newRow("largest day count, earlier") << may2024 << 2147483647 << qint64(-30) << qint64(-30);
    // A start outside the range (a chart file's) still moves back toward it.
    QTest::newRow("year 1 moves later") << qint64(-693593) << 0 << qint64(30) << qint64(30);
    QTest::newRow("year 1 stays, earlier") << qint64(-693593) << 0 << qint64(-1) << qint64(0);
    QTest::newRow("the nearer limit wins") << qint64(kLastStartDay - 20) << 2147483647 - 3 << qint64(30) << qint64(3);
}

void TestReading::browseShift()
{
    QFETCH(qint64, start);
    QFETCH(int, days);
    QFETCH(qint64, wanted);
    QFETCH(qint64, shift);
    QCOMPARE(omq::browseShift(start, days, wanted), shift);
}

void TestReading::shiftedDayCount_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<qint64>("shift");
    QTest::newRow("within 32 bits") << 20194 << qint64(-3650);
    QTest::newRow("to the largest") << 2147483647 - 5 << qint64(5);
    QTest::newRow("beyond the largest") << 2147483647 << qint64(1);
    QTest::newRow("far beyond the largest") << 2147483647 << qint64(3000000);
    QTest::newRow("beyond the smallest") << int(-2147483647 - 1) << qint64(-1);
    QTest::newRow("far beyond the smallest") << int(-2147483647 - 1) << qint64(-3000000);
}

void TestReading::shiftedDayCount()
{
    QFETCH(int, days);
    QFETCH(qint64, shift);
    const qint64 wanted = qint64(days) + shift;
    const std::int32_t got = omq::shiftedDayCount(days, shift);
    // Exactly the sum where it fits; else the same day of all three cycles,
    // as near to the sum as 32 bits allow.
    if (wanted >= INT32_MIN && wanted <= INT32_MAX)
        QCOMPARE(qint64(got), wanted);
    QCOMPARE((wanted - got) % (23 * 28 * 33), qint64(0));
    if (wanted > INT32_MAX)
        QVERIFY(got > INT32_MAX - 23 * 28 * 33);
    if (wanted < INT32_MIN)
        QVERIFY(got < INT32_MIN + 23 * 28 * 33);
    for (int period : kPeriods)
        QCOMPARE(omq::cyclePercent(got, period), omq::cyclePercent(wanted, period));
}

QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
