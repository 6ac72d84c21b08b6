#include "curve.h"
#include "reading.h"

#include <QtTest>

#include <cmath>
#include <random>

using namespace omq;

class TestReading : public QObject {
    Q_OBJECT

private slots:
    void dayAtColumn_data();
    void dayAtColumn();
    void firstColumnOfEachDay_data();
    void firstColumnOfEachDay();
    void cyclePercent_data();
    void cyclePercent();
    void criticalDays_data();
    void criticalDays();
    void daysToCriticalDay_data();
    void daysToCriticalDay();
    void compatibility_data();
    void compatibility();
    void averageLiesAmongTheCycles();
    void quickRowsFollowTheExactOnes();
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
