#include "curve.h"
#include "datevalue.h"
#include "errors.h"
#include "events.h"
#include "reading.h"

#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

using namespace omq;

namespace {
qint64 date(int y, int m, int d)
{
    return dayNumber(y, m, d);
}

QString dateText(qint64 value)
{
    const Ymd ymd = decodeDate(DateValue(value));
    return QString::asprintf("%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
}

// One event as a line: "2024-05-15 Peak E 100 100 -76".
QString eventText(const DayEvent &e)
{
    static const char *const kinds[] = {"Critical", "Double", "Triple", "Peak", "Low", "AllHigh", "AllLow"};
    QString cycles;
    for (int i = 0; i < 3; ++i)
        if (e.cycles >> i & 1)
            cycles += "PEI"[i];
    return QString("%1 %2 %3 %4 %5 %6")
        .arg(dateText(e.date), kinds[int(e.kind)], cycles)
        .arg(e.percent[0])
        .arg(e.percent[1])
        .arg(e.percent[2]);
}

QStringList eventTexts(const std::vector<DayEvent> &events)
{
    QStringList lines;
    for (const DayEvent &e : events)
        lines << eventText(e);
    return lines;
}

// A whole number of all three periods: a birth date moved by it leaves
// every day's events as they were.
constexpr qint64 kAllCycles = 23 * 28 * 33;

// The limits as QtTest's tables take them.
constexpr qint64 kFirst = kFirstStartDay;
constexpr qint64 kLast = kLastStartDay;

// One letter per cycle, by index: the primary ones, then intuitive,
// aesthetic, awareness, spiritual, passion, mastery, wisdom.
const char kLetters[] = "PEItawsomd";

QString lettersOf(CycleMask cycles)
{
    QString letters;
    for (int i = 0; i < kCycleCount; ++i)
        if (cycles >> i & 1)
            letters += kLetters[i];
    return letters;
}

// An event of a set of cycles as a line: the day of life, the kind, the
// cycles named and the values of the set's cycles, "9 Peak t 100".
QString setEventText(const DayEvent &e, CycleSet set, qint64 birth)
{
    static const char *const kinds[] = {"Critical", "Double", "Triple", "Peak", "Low", "AllHigh", "AllLow"};
    QStringList values;
    for (Cycle c : set.list())
        values << QString::number(e.percent[int(c)]);
    return QString("%1 %2 %3 %4").arg(e.date - birth).arg(kinds[int(e.kind)], lettersOf(e.cycles), values.join(' '));
}

// An event with every value: "2024-05-15 Peak t 100 100 -76 ...".
QString fullEventText(const DayEvent &e)
{
    static const char *const kinds[] = {"Critical", "Double", "Triple", "Peak", "Low", "AllHigh", "AllLow"};
    QString text = QString("%1 %2 %3").arg(dateText(e.date), kinds[int(e.kind)], lettersOf(e.cycles));
    for (int value : e.percent)
        text += ' ' + QString::number(value);
    return text;
}

CycleSet setOf(const char *letters)
{
    CycleSet set;
    for (const char *l = letters; *l; ++l)
        set = set.with(Cycle(std::strchr(kLetters, *l) - kLetters));
    return set;
}

// A whole number of every period, a combined cycle's two included.
constexpr qint64 kEveryCycle = 16LL * 3 * 7 * 11 * 19 * 23 * 43 * 53;
} // namespace

class TestEvents : public QObject {
    Q_OBJECT

private slots:
    void knownDays_data();
    void knownDays();
    void phases_data();
    void phases();
    void rangeEnds_data();
    void rangeEnds();
    void limits_data();
    void limits();
    void farBirthDates();
    void againstTheFormula_data();
    void againstTheFormula();
    void otherCycles_data();
    void otherCycles();
    void otherCyclesAgainstTheRules_data();
    void otherCyclesAgainstTheRules();
    void otherCyclesFarBirthDates();
};

void TestEvents::knownDays_data()
{
    QTest::addColumn<qint64>("birth");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<QStringList>("events");

    // Born 1990-02-28 (date value 32932); 2024-05-01 is day 12481 of life.
    // Phases (day mod 23, 28, 33) on 2024-05-01: 15, 21, 7. Checked by hand:
    //  05-01: 21 = 3*28/4, sin(2pi 21/28) = -1: the emotional low;
    //         sin(2pi 15/23) = -0.8170 -> -82, sin(2pi 7/33) = 0.9718 -> 97.
    //  05-02: phase 8 of 33, nearest 33/4 = 8.25: sin(2pi 8/33) = 0.9989, the
    //         intellectual peak (7: 0.9718, 9: 0.9898 are lower).
    //  05-08: phase 0 of 28: sine 0, the emotional critical day.
    //  05-10: phase 16 of 33: sin(2pi 16/33) = +0.0951, next day 17:
    //         -0.0951, the sign turns: intellectual critical.
    //  05-15: phase 6 of 23 (sin 0.9977, nearest 23/4 = 5.75) and 7 of 28
    //         (sin 1): two peaks, physical first.
    //  05-20: phase 11 of 23: sin(2pi 11/23) = +0.1362, day 12: -0.1362.
    //  05-22: phase 14 of 28: sine 0, emotional critical; and 28 of 33:
    //         sin(2pi 28/33) = -0.8146 -> -81.
    QTest::newRow("1990-02-28, May 2024")
        << date(1990, 2, 28) << date(2024, 5, 1) << date(2024, 5, 31)
        << QStringList{
               "2024-05-01 Low E -82 -100 97",    "2024-05-02 Peak I -94 -97 100",
               "2024-05-03 Low P -100 -90 99",    "2024-05-08 Critical E -27 0 46",
               "2024-05-09 Critical P 0 22 28",   "2024-05-10 Critical I 27 43 10",
               "2024-05-15 Peak P 100 100 -76",   "2024-05-15 Peak E 100 100 -76",
               "2024-05-19 Low I 40 62 -100",     "2024-05-20 Critical P 14 43 -97",
               "2024-05-22 Critical E -40 0 -81", "2024-05-26 Low P -100 -78 -19",
               "2024-05-27 Critical I -98 -90 0", "2024-05-29 Low E -73 -100 37",
           };
    // 2024-01-01 is day 12360. Checked by hand:
    //  01-03 (12362; phases 11, 14, 20): physical crosses (0.1362 to
    //         -0.1362) and emotional is 0: one double critical day.
    //  01-08 (16, 19, 25): sin(2pi 16/23) = -0.9423, sin(2pi 19/28) =
    //         -0.9010, sin(2pi 25/33) = -0.9989: all three at -80 % or
    //         below; 25 is nearest 3*33/4 = 24.75, the intellectual low.
    //  01-11 (19, 22, 28): -0.8879, -0.9749, -0.8146: still all low.
    //  01-12 (20, 23, 29): -0.7308 -> -73: no longer.
    //  01-21 (6, 4, 5): emotional sin(2pi 4/28) = 0.7818 -> 78: not all high.
    //  01-22 (7, 5, 6): 0.9423, 0.9010, 0.9096: all high.
    QTest::newRow("1990-02-28, January 2024")
        << date(1990, 2, 28) << date(2024, 1, 1) << date(2024, 1, 31)
        << QStringList{
               "2024-01-03 Double PE 14 0 -62",       "2024-01-08 Low I -94 -90 -100",
               "2024-01-08 AllLow PEI -94 -90 -100",  "2024-01-09 Low P -100 -97 -97",
               "2024-01-09 AllLow PEI -100 -97 -97",  "2024-01-10 Low E -98 -100 -91",
               "2024-01-10 AllLow PEI -98 -100 -91",  "2024-01-11 AllLow PEI -89 -97 -81",
               "2024-01-15 Critical P 0 -43 -19",     "2024-01-16 Critical I 27 -22 0",
               "2024-01-17 Critical E 52 0 19",       "2024-01-21 Peak P 100 78 81",
               "2024-01-22 AllHigh PEI 94 90 91",     "2024-01-23 AllHigh PEI 82 97 97",
               "2024-01-24 Peak E 63 100 100",        "2024-01-24 Peak I 63 100 100",
               "2024-01-26 Critical P 14 90 95",      "2024-01-31 Critical E -94 0 28",
           };
    // Before the birth date the days count backwards: 1999-12-15 is day
    // -17, phases 6, 11, 16: the physical peak and, with -17 = -33 + 16, the
    // intellectual crossing (sin(2pi 16/33) > 0 > sin(2pi 17/33)). The birth
    // day itself is day 0 of every cycle: all three sines are 0.
    QTest::newRow("the weeks before birth")
        << date(2000, 1, 1) << date(1999, 12, 10) << date(2000, 1, 1)
        << QStringList{
               "1999-12-11 Peak E 52 100 76",          "1999-12-15 Critical I 100 62 10",
               "1999-12-15 Peak P 100 62 10",          "1999-12-18 Critical E 63 0 -46",
               "1999-12-20 Critical P 14 -43 -76",     "1999-12-24 Low I -82 -97 -100",
               "1999-12-24 AllLow PEI -82 -97 -100",   "1999-12-25 Low E -94 -100 -97",
               "1999-12-25 AllLow PEI -94 -100 -97",   "1999-12-26 Low P -100 -97 -91",
               "1999-12-26 AllLow PEI -100 -97 -91",   "1999-12-27 AllLow PEI -98 -90 -81",
               "2000-01-01 Triple PEI 0 0 0",
           };
    // Day 644 = 23 * 28: one double event. 644 mod 33 = 17, after the
    // crossing: sin(2pi 17/33) = -0.0951 -> -10.
    QTest::newRow("physical and emotional on one day")
        << date(2000, 1, 1) << date(2000, 1, 1) + 644 << date(2000, 1, 1) + 644
        << QStringList{"2001-10-06 Double PE 0 0 -10"};
    // Day 21252 = 23 * 28 * 33: all three start again.
    QTest::newRow("all three again") << date(2000, 1, 1) << date(2000, 1, 1) + kAllCycles
                                     << date(2000, 1, 1) + kAllCycles << QStringList{"2058-03-09 Triple PEI 0 0 0"};
    QTest::newRow("a quiet day") << date(1990, 2, 28) << date(2024, 5, 4) << date(2024, 5, 7) << QStringList{};
}

void TestEvents::knownDays()
{
    QFETCH(qint64, birth);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(QStringList, events);
    QCOMPARE(eventTexts(dayEvents(birth, first, last)), events);
}

void TestEvents::phases_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("peak");
    QTest::addColumn<int>("low");
    QTest::newRow("physical: 5.75 and 17.25") << 23 << 6 << 17;
    QTest::newRow("emotional: 7 and 21") << 28 << 7 << 21;
    QTest::newRow("intellectual: 8.25 and 24.75") << 33 << 8 << 25;
    // 22 / 4 = 5.5: days 5 and 6 have the same sine; the earlier counts.
    QTest::newRow("tie at 5.5 and 16.5") << 22 << 5 << 16;
    QTest::newRow("tie at 7.5 and 22.5") << 30 << 7 << 22;
    QTest::newRow("tie at 2.5 and 7.5") << 10 << 2 << 7;
    QTest::newRow("tie at 1.5 and 4.5") << 6 << 1 << 4;
    QTest::newRow("3: 0.75 and 2.25") << 3 << 1 << 2;
    QTest::newRow("one day: phase 0") << 1 << 0 << 0;
}

void TestEvents::phases()
{
    QFETCH(int, period);
    QFETCH(int, peak);
    QFETCH(int, low);
    QCOMPARE(peakPhase(period), peak);
    QCOMPARE(lowPhase(period), low);
    // The formula agrees: no phase rises above the peak or below the low,
    // and none before them reaches them.
    const long double twoPi = 6.283185307179586476925286766559005768L;
    auto sine = [&](int r) { return sinl(twoPi * r / period); };
    for (int r = 0; r < period; ++r) {
        QVERIFY2(sine(r) <= sine(peak) + 1e-15L, qPrintable(QString("phase %1 above the peak").arg(r)));
        QVERIFY2(sine(r) >= sine(low) - 1e-15L, qPrintable(QString("phase %1 below the low").arg(r)));
        if (r < peak)
            QVERIFY(sine(r) < sine(peak) - 1e-15L);
        if (r < low)
            QVERIFY(sine(r) > sine(low) + 1e-15L);
    }
}

void TestEvents::rangeEnds_data()
{
    QTest::addColumn<qint64>("birth");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<QString>("firstEvent");
    QTest::addColumn<QString>("lastEvent");
    // 2024-05-20 is day 12500, phase 11 of 23: critical only because the
    // next day, outside the range, is negative.
    QTest::newRow("crossing on the last day")
        << date(1990, 2, 28) << date(2024, 5, 16) << date(2024, 5, 20) << "2024-05-19 Low I 40 62 -100"
        << "2024-05-20 Critical P 14 43 -97";
    QTest::newRow("events on both ends") << date(1990, 2, 28) << date(2024, 5, 1) << date(2024, 5, 29)
                                         << "2024-05-01 Low E -82 -100 97" << "2024-05-29 Low E -73 -100 37";
    // Day 11 of all three on 9999-12-31: physical crosses toward
    // 10000-01-01 (sin(2pi 11/23) = 0.1362, sin(2pi 12/23) = -0.1362); 11 of
    // 28 (0.6235) and of 33 (0.8660) are not critical.
    QTest::newRow("crossing on 9999-12-31") << kLast - 11 << kLast << kLast
                                            << "9999-12-31 Critical P 14 62 87" << "9999-12-31 Critical P 14 62 87";
    QTest::newRow("birth on 1601-01-01") << kFirst << kFirst << kFirst + 6
                                         << "1601-01-01 Triple PEI 0 0 0" << "1601-01-07 AllHigh PEI 100 97 91";
    QTest::newRow("before 1601, crossing on its first day")
        << kFirst - 11 - 23 * 1000 << kFirst << kFirst
        << "1601-01-01 Critical P 14 -90 95" << "1601-01-01 Critical P 14 -90 95";
}

void TestEvents::rangeEnds()
{
    QFETCH(qint64, birth);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(QString, firstEvent);
    QFETCH(QString, lastEvent);
    const QStringList events = eventTexts(dayEvents(birth, first, last));
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.first(), firstEvent);
    QCOMPARE(events.last(), lastEvent);
    // The days of a range get the same events as in any longer range.
    const qint64 from = std::max(kFirst, first - 40), to = std::min(kLast, last + 40);
    QStringList inside;
    for (const DayEvent &e : dayEvents(birth, from, to))
        if (e.date >= first && e.date <= last)
            inside << eventText(e);
    QCOMPARE(events, inside);
}

void TestEvents::limits_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<QString>("message"); // empty: no error
    const QString outside = msg::DaysOutOfRange, reversed = msg::FirstDayAfterLast;
    QTest::newRow("first day of 1601") << kFirst << kFirst + 1 << QString();
    QTest::newRow("last day of 9999") << kLast - 1 << kLast << QString();
    QTest::newRow("one day") << date(2024, 2, 29) << date(2024, 2, 29) << QString();
    QTest::newRow("1600-12-31") << kFirst - 1 << kFirst + 10 << outside;
    QTest::newRow("10000-01-01") << kLast - 10 << kLast + 1 << outside;
    QTest::newRow("last before 1601") << kFirst << kFirst - 1 << outside;
    QTest::newRow("first after 9999") << kLast + 1 << kLast << outside;
    QTest::newRow("far beyond both") << qint64(LLONG_MIN) << qint64(LLONG_MAX) << outside;
    QTest::newRow("first after last") << date(2024, 5, 2) << date(2024, 5, 1) << reversed;
    QTest::newRow("reversed limits") << kLast << kFirst << reversed;
}

void TestEvents::limits()
{
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(QString, message);
    try {
        const std::vector<DayEvent> events = dayEvents(date(1990, 2, 28), first, last);
        QVERIFY2(message.isEmpty(), "no error");
        for (const DayEvent &e : events)
            QVERIFY(e.date >= first && e.date <= last);
    } catch (const Error &e) {
        QCOMPARE(QString::fromStdString(e.message()), message);
        QCOMPARE(QString::fromStdString(e.pattern()), message);
    }
}

void TestEvents::farBirthDates()
{
    // A birth date at either end of 64 bits gives the events of one a whole
    // number of cycles away, on the days where 64-bit differences overflow.
    const qint64 birth = date(1990, 2, 28);
    const qint64 up = (LLONG_MAX - birth) / kAllCycles * kAllCycles;
    // birth - LLONG_MIN is more than 64 signed bits hold: unsigned, where it
    // is exact, and so is the way back down.
    const quint64 down = (quint64(birth) - quint64(LLONG_MIN)) / kAllCycles * kAllCycles;
    const auto below = [&](qint64 day) { return qint64(quint64(day) - down); };
    const QStringList expected = eventTexts(dayEvents(birth, kFirst, kFirst + 400));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(eventTexts(dayEvents(birth + up, kFirst, kFirst + 400)), expected);
    QCOMPARE(eventTexts(dayEvents(below(birth), kFirst, kFirst + 400)), expected);
    const QStringList late = eventTexts(dayEvents(birth, kLast - 400, kLast));
    QCOMPARE(eventTexts(dayEvents(birth + up, kLast - 400, kLast)), late);
    QCOMPARE(eventTexts(dayEvents(below(birth), kLast - 400, kLast)), late);
}

void TestEvents::againstTheFormula_data()
{
    QTest::addColumn<qint64>("birth");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::newRow("born 1990-02-28, every day of 1601 to 9999") << date(1990, 2, 28) << kFirst << kLast;
    QTest::newRow("born 1601-01-01, two centuries") << kFirst << kFirst << date(1800, 12, 31);
    QTest::newRow("born 9999-12-31, the centuries before") << kLast << date(9800, 1, 1) << kLast;
    QTest::newRow("born in the year 1000, far later") << date(1000, 6, 15) << date(5000, 3, 1) << date(5200, 2, 29);
}

void TestEvents::againstTheFormula()
{
    // Every day of a long range, worked out again from sin(2 pi day / P)
    // in extended precision, without phases: the peak and the low as the
    // largest and the smallest sine of each period's days, the percentages
    // rounded from the sines. Critical days come from the exact sign rule.
    QFETCH(qint64, birth);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    const long double twoPi = 6.283185307179586476925286766559005768L;
    const std::size_t days = std::size_t(last - first + 1);

    std::vector<int> percent[3];
    std::vector<char> peak[3], low[3];
    for (int i = 0; i < 3; ++i) {
        const int P = kPeriods[i];
        percent[i].resize(days);
        peak[i].assign(days, 0);
        low[i].assign(days, 0);
        // From the start of the period that holds the first day to the end
        // of the one that holds the last.
        const qint64 from = first - (((first - birth) % P) + P) % P;
        for (qint64 start = from; start <= last; start += P) {
            qint64 top = start, bottom = start;
            long double topValue = 2, bottomValue = -2;
            for (qint64 d = start; d < start + P; ++d) {
                const long double s = sinl(twoPi * static_cast<long double>(d - birth) / P);
                if (topValue > 1 || s > topValue)
                    top = d, topValue = s;
                if (bottomValue < -1 || s < bottomValue)
                    bottom = d, bottomValue = s;
                if (d >= first && d <= last)
                    percent[i][std::size_t(d - first)] = int(lroundl(100 * s));
            }
            if (top >= first && top <= last)
                peak[i][std::size_t(top - first)] = 1;
            if (bottom >= first && bottom <= last)
                low[i][std::size_t(bottom - first)] = 1;
        }
    }

    std::vector<DayEvent> expected;
    for (qint64 d = first; d <= last; ++d) {
        const std::size_t k = std::size_t(d - first);
        DayEvent e{d, EventKind::Critical, 0, {percent[0][k], percent[1][k], percent[2][k]}};
        CycleMask critical = 0;
        for (int i = 0; i < 3; ++i)
            if (isCriticalDay(d - birth, kPeriods[i]))
                critical |= 1u << i;
        if (critical) {
            const int n = (critical & 1) + (critical >> 1 & 1) + (critical >> 2 & 1);
            e.kind = n == 3 ? EventKind::TripleCritical : n == 2 ? EventKind::DoubleCritical : EventKind::Critical;
            e.cycles = critical;
            expected.push_back(e);
        }
        for (auto [marks, kind] : {std::pair{peak, EventKind::Peak}, std::pair{low, EventKind::Low}})
            for (int i = 0; i < 3; ++i)
                if (marks[i][k]) {
                    e.kind = kind;
                    e.cycles = 1u << i;
                    expected.push_back(e);
                }
        e.cycles = 7;
        if (e.percent[0] >= 80 && e.percent[1] >= 80 && e.percent[2] >= 80) {
            e.kind = EventKind::AllHigh;
            expected.push_back(e);
        }
        if (e.percent[0] <= -80 && e.percent[1] <= -80 && e.percent[2] <= -80) {
            e.kind = EventKind::AllLow;
            expected.push_back(e);
        }
    }

    const std::vector<DayEvent> events = dayEvents(birth, first, last);
    const auto same = [](const DayEvent &a, const DayEvent &b) {
        return a.date == b.date && a.kind == b.kind && a.cycles == b.cycles && a.percent[0] == b.percent[0]
               && a.percent[1] == b.percent[1] && a.percent[2] == b.percent[2];
    };
    const std::size_t n = std::min(events.size(), expected.size());
    for (std::size_t j = 0; j < n; ++j)
        if (!same(events[j], expected[j]))
            QCOMPARE(eventText(events[j]), eventText(expected[j])); // the first difference
    QCOMPARE(events.size(), expected.size());
    // Some of every kind, so that the comparison covers them all.
    for (EventKind kind : {EventKind::Critical, EventKind::DoubleCritical, EventKind::TripleCritical, EventKind::Peak,
                           EventKind::Low, EventKind::AllHigh, EventKind::AllLow})
        QVERIFY(std::any_of(events.begin(), events.end(), [kind](const DayEvent &e) { return e.kind == kind; }));
}

void TestEvents::otherCycles_data()
{
    QTest::addColumn<QString>("cycles"); // letters as kLetters has them
    QTest::addColumn<qint64>("from");    // days of life
    QTest::addColumn<qint64>("to");
    QTest::addColumn<QStringList>("events");

    // Day 0: every sine is 0, a combined cycle's mean too: one event for all.
    QTest::newRow("every cycle on the birth day")
        << "PEItawsomd" << qint64(0) << qint64(0) << QStringList{"0 Triple PEItawsomd 0 0 0 0 0 0 0 0 0 0"};
    // Intuitive, 38 days: sine 0 at phases 0 and 19. 38 = 4 * 9 + 2: phases
    // 9 and 10 share the top (sin(2pi 9/38) = sin(2pi 10/38) = 0.9966), 28
    // and 29 the bottom; the earlier counts. 6 .. 13 round to 84 .. 100,
    // 5 to 74: alone, the cycle is "all high" on those days.
    QTest::newRow("intuitive alone, one period")
        << "t" << qint64(0) << qint64(37)
        << QStringList{"0 Critical t 0",    "6 AllHigh t 84",   "7 AllHigh t 92",   "8 AllHigh t 97",
                       "9 Peak t 100",      "9 AllHigh t 100",  "10 AllHigh t 100", "11 AllHigh t 97",
                       "12 AllHigh t 92",   "13 AllHigh t 84",  "19 Critical t 0",  "25 AllLow t -84",
                       "26 AllLow t -92",   "27 AllLow t -97",  "28 Low t -100",    "28 AllLow t -100",
                       "29 AllLow t -100",  "30 AllLow t -97",  "31 AllLow t -92",  "32 AllLow t -84"};
    // Passion is (sin(2pi d/23) + sin(2pi d/28)) / 2, with no peak or low
    // of its own. Day 12: -0.1362 and 0.4339, mean 0.1489 -> 15; day 13:
    // -0.3984 and 0.2225, mean -0.0879: day 12 is its critical day. Day 19:
    // -0.8879 and -0.9010, mean -0.8944: all three low.
    QTest::newRow("physical, emotional and passion, the first month")
        << "PEo" << qint64(0) << qint64(30)
        << QStringList{"0 Triple PEo 0 0 0",      "5 AllHigh PEo 98 90 94",  "6 Peak P 100 97 99",
                       "6 AllHigh PEo 100 97 99", "7 Peak E 94 100 97",      "7 AllHigh PEo 94 100 97",
                       "8 AllHigh PEo 82 97 90",  "11 Critical P 14 62 38",  "12 Critical o -14 43 15",
                       "14 Critical E -63 0 -32", "17 Low P -100 -62 -81",   "19 AllLow PEo -89 -90 -89",
                       "21 Low E -52 -100 -76",   "23 Critical P 0 -90 -45", "25 Critical o 52 -62 -5",
                       "28 Critical E 98 0 49",   "29 Peak P 100 22 61"};
    // Day 322 = 14 * 23 = 11.5 * 28: both sines 0, and so their mean.
    QTest::newRow("physical, emotional and passion on one day")
        << "PEo" << qint64(322) << qint64(322) << QStringList{"322 Triple PEo 0 0 0"};
    // Two combined cycles: a double critical day of their own on day 37,
    // passion 0.1349 and mastery 0.0295, the next day -0.0176 and -0.0012.
    QTest::newRow("passion and mastery")
        << "om" << qint64(0) << qint64(40)
        << QStringList{"0 Double om 0 0",    "5 AllHigh om 94 90",  "6 AllHigh om 99 95", "7 AllHigh om 97 96",
                       "8 AllHigh om 90 91", "12 Critical o 15 31", "13 Critical m -9 11", "25 Critical o -5 -24",
                       "27 Critical m 33 -1", "37 Double om 13 3",  "40 Critical m -28 -1"};
    QTest::newRow("no cycles") << "" << qint64(-400) << qint64(400) << QStringList{};
}

void TestEvents::otherCycles()
{
    QFETCH(QString, cycles);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(QStringList, events);
    const CycleSet set = setOf(qPrintable(cycles));
    const qint64 birth = date(2000, 1, 1);
    QStringList lines;
    for (const DayEvent &e : dayEvents(birth, birth + from, birth + to, set))
        lines << setEventText(e, set, birth);
    QCOMPARE(lines, events);
}

void TestEvents::otherCyclesAgainstTheRules_data()
{
    QTest::addColumn<QString>("cycles");
    QTest::addColumn<qint64>("birth");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<QString>("kinds"); // those the range must hold: C D T P L H W
    QTest::newRow("all ten, born 1990, 1900 to 2100")
        << "PEItawsomd" << date(1990, 2, 28) << date(1900, 1, 1) << date(2100, 12, 31) << "CDTPL";
    QTest::newRow("secondary and combined, born 1601, two centuries")
        << "Itswod" << kFirst << kFirst << date(1800, 12, 31) << "CDTPL";
    QTest::newRow("the four secondary, born in the year 1000")
        << "taws" << date(1000, 6, 15) << date(5000, 3, 1) << date(5200, 2, 29) << "CDTPLHW";
    QTest::newRow("aesthetic alone, born 9999-12-31, the centuries before")
        << "a" << kLast << date(9700, 1, 1) << kLast << "CPLHW";
    QTest::newRow("mastery alone, a thousand years")
        << "m" << date(1990, 2, 28) << kFirst << date(2600, 12, 31) << "CHW";
    QTest::newRow("the three combined") << "omd" << date(1990, 2, 28) << date(1950, 1, 1) << date(2150, 12, 31)
                                        << "CDTHW";
}

void TestEvents::otherCyclesAgainstTheRules()
{
    // Every day worked out again from the rules: critical days from the
    // exact sign rule, a combined cycle's included; values rounded from the
    // sines in extended precision; peaks and lows as the largest and
    // smallest sine of each period of a cycle of one period (none for a
    // combined one), the earlier of two equal ones.
    QFETCH(QString, cycles);
    QFETCH(qint64, birth);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(QString, kinds);
    const CycleSet set = setOf(qPrintable(cycles));
    const long double twoPi = 6.283185307179586476925286766559005768L;
    const auto sine = [&](qint64 day, int period) {
        return sinl(twoPi * static_cast<long double>(((day % period) + period) % period) / period);
    };
    const auto value = [&](qint64 day, Cycle c) {
        return isCombined(c) ? (sine(day, cyclePeriod(c, 0)) + sine(day, cyclePeriod(c, 1))) / 2
                             : sine(day, cyclePeriod(c));
    };
    const std::size_t days = std::size_t(last - first + 1);
    std::vector<char> peak[kCycleCount], low[kCycleCount];
    for (Cycle c : set.list()) {
        const int i = int(c);
        peak[i].assign(days, 0);
        low[i].assign(days, 0);
        if (isCombined(c))
            continue;
        const int P = cyclePeriod(c);
        const qint64 from = first - (((first - birth) % P) + P) % P;
        for (qint64 start = from; start <= last; start += P) {
            qint64 top = start, bottom = start;
            for (qint64 d = start + 1; d < start + P; ++d) {
                // Equal sines may differ in their last bits: the earlier stays.
                if (value(d - birth, c) > value(top - birth, c) + 1e-12L)
                    top = d;
                if (value(d - birth, c) < value(bottom - birth, c) - 1e-12L)
                    bottom = d;
            }
            if (top >= first && top <= last)
                peak[i][std::size_t(top - first)] = 1;
            if (bottom >= first && bottom <= last)
                low[i][std::size_t(bottom - first)] = 1;
        }
    }

    std::vector<DayEvent> expected;
    for (qint64 d = first; d <= last; ++d) {
        const std::size_t k = std::size_t(d - first);
        DayEvent e{d, EventKind::Critical, 0, {}};
        for (int i = 0; i < kCycleCount; ++i)
            e.percent[i] = int(lroundl(100 * value(d - birth, Cycle(i))));
        CycleMask critical = 0;
        bool high = true, deep = true;
        for (Cycle c : set.list()) {
            if (isCriticalDay(d - birth, c))
                critical |= 1u << int(c);
            high = high && e.percent[int(c)] >= 80;
            deep = deep && e.percent[int(c)] <= -80;
        }
        if (critical) {
            const int n = lettersOf(critical).size();
            e.kind = n >= 3 ? EventKind::TripleCritical : n == 2 ? EventKind::DoubleCritical : EventKind::Critical;
            e.cycles = critical;
            expected.push_back(e);
        }
        for (auto [marks, kind] : {std::pair{peak, EventKind::Peak}, std::pair{low, EventKind::Low}})
            for (Cycle c : set.list())
                if (marks[int(c)][k]) {
                    e.kind = kind;
                    e.cycles = 1u << int(c);
                    expected.push_back(e);
                }
        e.cycles = set.bits();
        if (high) {
            e.kind = EventKind::AllHigh;
            expected.push_back(e);
        }
        if (deep) {
            e.kind = EventKind::AllLow;
            expected.push_back(e);
        }
    }

    const std::vector<DayEvent> events = dayEvents(birth, first, last, set);
    const auto same = [](const DayEvent &a, const DayEvent &b) {
        return a.date == b.date && a.kind == b.kind && a.cycles == b.cycles
               && std::equal(std::begin(a.percent), std::end(a.percent), std::begin(b.percent));
    };
    const std::size_t n = std::min(events.size(), expected.size());
    for (std::size_t j = 0; j < n; ++j)
        if (!same(events[j], expected[j]))
            QCOMPARE(fullEventText(events[j]), fullEventText(expected[j])); // the first difference
    QCOMPARE(events.size(), expected.size());
    // The kinds the range holds, so that the comparison covers them.
    static const EventKind kKinds[] = {EventKind::Critical, EventKind::DoubleCritical, EventKind::TripleCritical,
                                       EventKind::Peak,     EventKind::Low,            EventKind::AllHigh,
                                       EventKind::AllLow};
    for (int k = 0; k < 7; ++k)
        if (kinds.contains(QChar("CDTPLHW"[k])))
            QVERIFY2(std::any_of(events.begin(), events.end(), [k](const DayEvent &e) { return e.kind == kKinds[k]; }),
                     qPrintable(QString("no %1").arg("CDTPLHW"[k])));
}

void TestEvents::otherCyclesFarBirthDates()
{
    // As farBirthDates, for every cycle: a birth date a whole number of all
    // periods away gives the same events.
    const CycleSet every = CycleSet::all();
    const qint64 birth = date(1990, 2, 28);
    const qint64 up = (LLONG_MAX - birth) / kEveryCycle * kEveryCycle;
    const quint64 down = (quint64(birth) - quint64(LLONG_MIN)) / kEveryCycle * kEveryCycle;
    const qint64 below = qint64(quint64(birth) - down);
    const auto texts = [&](qint64 born, qint64 first, qint64 last) {
        QStringList lines;
        for (const DayEvent &e : dayEvents(born, first, last, every))
            lines << fullEventText(e);
        return lines;
    };
    for (const auto &[first, last] : {std::pair{kFirst, kFirst + 400}, std::pair{kLast - 400, kLast}}) {
        const QStringList expected = texts(birth, first, last);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(texts(birth + up, first, last), expected);
        QCOMPARE(texts(below, first, last), expected);
    }
}

QTEST_GUILESS_MAIN(TestEvents)
#include "tst_events.moc"
