// The span of months a plan covers, the command line's months and times,
// and RFC 4180 records.
#include "datevalue.h"
#include "errors.h"
#include "planning.h"
#include "reading.h"

#include <QtTest>

using namespace omq;

namespace {
// Tables of inputs and expected results are run through the month span, the two text parsers and
// the CSV record writer, row by row. Dates enter as day numbers and the resulting last day is
// turned back into year-month-day text before it is compared. The two parser tables hold refused
// input beside accepted input, marked by a number no accepted text can give, so one test body
// checks both the returned value and the thrown Error. No state passes from one test to another.
qint64 date(int y, int m, int d)
{
    return dayNumber(y, m, d);
}

// Comparing text instead of day numbers lets a failed row show two readable dates.
QString dateText(qint64 value)
{
    const Ymd ymd = decodeDate(DateValue(value));
    return QString::asprintf("%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
}
} // namespace

// Qt Test finds these slots by name and pairs each X_data with X, calling X once per row. A new
// table has to keep that naming, and its column names and types must match the QFETCH lines.
class TestPlanning : public QObject {
    Q_OBJECT

private slots:
    void span_data();
    void span();
    void spanOutsideTheCalendar();
    void months_data();
    void months();
    void clockTime_data();
    void clockTime();
    void csv_data();
    void csv();
};

void TestPlanning::span_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("last");
    QTest::newRow("a month from the 1st") << date(2024, 5, 1) << 1 << "2024-05-31";
    QTest::newRow("three months from the 1st") << date(2024, 5, 1) << 3 << "2024-07-31";
    // The span ends the day before the same day of the month comes round: 15 May plus one month is
    // 15 June, so 14 June is the last day.
    QTest::newRow("mid-month") << date(2024, 5, 15) << 1 << "2024-06-14";
    QTest::newRow("across the year") << date(2024, 11, 20) << 3 << "2025-02-19";
    QTest::newRow("twelve months") << date(2024, 2, 29) << 12 << "2025-02-28";
    // February has no 31st, so the span ends on the month's last day itself, with no further day
    // taken off. The 30th does the same, but 29 February exists in 2024, so a start on 29 January
    // ends on the 28th.
    QTest::newRow("31 January, a leap February") << date(2024, 1, 31) << 1 << "2024-02-29";
    QTest::newRow("30 January, a leap February") << date(2024, 1, 30) << 1 << "2024-02-29";
    QTest::newRow("29 January, a leap February") << date(2024, 1, 29) << 1 << "2024-02-28";
    QTest::newRow("31 January, a common February") << date(2023, 1, 31) << 1 << "2023-02-28";
    QTest::newRow("31 March to April") << date(2024, 3, 31) << 1 << "2024-04-30";
    QTest::newRow("100 years") << date(2024, 5, 1) << 1200 << "2124-04-30";
    QTest::newRow("the first day") << date(1601, 1, 1) << 1 << "1601-01-31";
    // The calendar ends in 9999: the span with it.
    QTest::newRow("ends on the last day") << date(9999, 12, 1) << 1 << "9999-12-31";
    QTest::newRow("cut at the last day") << date(9999, 12, 1) << 3 << "9999-12-31";
    QTest::newRow("from the last day") << date(9999, 12, 31) << 1200 << "9999-12-31";
    // Uncut, this would end on 14 January 10000.
    QTest::newRow("a month past the end") << date(9999, 11, 15) << 2 << "9999-12-31";
}

void TestPlanning::span()
{
    QFETCH(qint64, first);
    QFETCH(int, months);
    QFETCH(QString, last);
    QCOMPARE(dateText(spanLastDay(first, months)), last);
}

void TestPlanning::spanOutsideTheCalendar()
{
    // A start one day outside either limit is an error, unlike an end past the calendar, which is
    // cut.
    for (qint64 first : {kFirstStartDay - 1, kLastStartDay + 1}) {
        try {
            spanLastDay(first, 1);
            QFAIL(qPrintable(QString("no error for %1").arg(first)));
        } catch (const Error &e) {
            QCOMPARE(QString::fromStdString(e.message()), QString(msg::DaysOutOfRange));
        }
    }
}

void TestPlanning::months_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("months"); // 0: refused
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("12") << "12" << 12;
    QTest::newRow("1200") << "1200" << 1200;
    // Read as decimal: a leading zero does not make it octal, which would give 10.
    QTest::newRow("leading zero") << "012" << 12;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1201") << "1201" << 0;
    // Twenty nines do not fit in 64 bits, so this must be refused without wrapping round to a
    // number in range.
    QTest::newRow("far too many") << "99999999999999999999" << 0;
    QTest::newRow("zeros only") << "0000" << 0;
    QTest::newRow("negative") << "-3" << 0;
    QTest::newRow("plus sign") << "+3" << 0;
    QTest::newRow("space") << " 3" << 0;
    QTest::newRow("fraction") << "1.5" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("word") << "twelve" << 0;
}

void TestPlanning::months()
{
    QFETCH(QString, text);
    QFETCH(int, months);
    try {
        QCOMPARE(parseMonthCount(text.toStdString()), months);
        // A parser that returned 0 for refused text would pass the comparison above; this insists
        // that refusal is by exception.
        QVERIFY(months != 0);
    } catch (const Error &e) {
        QCOMPARE(months, 0);
        QCOMPARE(QString::fromStdString(e.pattern()), QString(msg::InvalidMonths));
        // The error carries the text exactly as given, so " 3" keeps its space.
        QCOMPARE(QString::fromStdString(e.argument()), text);
    }
}

void TestPlanning::clockTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minute"); // -1: refused
    QTest::newRow("midnight") << "00:00" << 0;
    QTest::newRow("nine") << "09:00" << 540;
    // 9 * 60 + 30 = 570. The hour may have one digit, the minute may not, as "9:5" below shows.
    QTest::newRow("one-digit hour") << "9:30" << 570;
    QTest::newRow("last minute") << "23:59" << 1439;
    // It would be minute 1440, one past the last of the day.
    QTest::newRow("24:00") << "24:00" << -1;
    QTest::newRow("minute 60") << "12:60" << -1;
    QTest::newRow("one-digit minute") << "9:5" << -1;
    QTest::newRow("three-digit hour") << "009:00" << -1;
    QTest::newRow("seconds") << "09:00:00" << -1;
    QTest::newRow("no colon") << "0900" << -1;
    QTest::newRow("dot") << "09.00" << -1;
    QTest::newRow("sign") << "+9:00" << -1;
    QTest::newRow("am") << "9:00am" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("colon only") << ":" << -1;
}

void TestPlanning::clockTime()
{
    QFETCH(QString, text);
    QFETCH(int, minute);
    try {
        QCOMPARE(parseClockTime(text.toStdString()), minute);
        // Returning -1 would match a refused row, so only a throw may pass there.
        QVERIFY(minute >= 0);
    } catch (const Error &e) {
        QCOMPARE(minute, -1);
        QCOMPARE(QString::fromStdString(e.pattern()), QString(msg::InvalidAlarmTime));
        QCOMPARE(QString::fromStdString(e.argument()), text);
    }
}

void TestPlanning::csv_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("plain") << QStringList{"5/1/24", "Wed", "Peak", "+100%"} << QByteArray("5/1/24,Wed,Peak,+100%\r\n");
    QTest::newRow("one field") << QStringList{"a"} << QByteArray("a\r\n");
    // Empty fields get no quotes: three of them leave just the two separators.
    QTest::newRow("empty fields") << QStringList{"", "", ""} << QByteArray(",,\r\n");
    QTest::newRow("comma") << QStringList{"Physical, Emotional", "x"} << QByteArray("\"Physical, Emotional\",x\r\n");
    QTest::newRow("quote") << QStringList{"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\r\n");
    // One quote becomes four: the outer pair and the inner one doubled.
    QTest::newRow("quote alone") << QStringList{"\""} << QByteArray("\"\"\"\"\r\n");
    // The line feed inside the field stays as it is; only the record's own end is CR LF.
    QTest::newRow("LF") << QStringList{"one\ntwo"} << QByteArray("\"one\ntwo\"\r\n");
    QTest::newRow("CR") << QStringList{"one\rtwo"} << QByteArray("\"one\rtwo\"\r\n");
    // A space at either end is enough to have the field quoted, while one between letters is not.
    QTest::newRow("leading space") << QStringList{" a"} << QByteArray("\" a\"\r\n");
    QTest::newRow("trailing space") << QStringList{"a "} << QByteArray("\"a \"\r\n");
    QTest::newRow("inner space") << QStringList{"a b"} << QByteArray("a b\r\n");
    QTest::newRow("semicolon and tab stay") << QStringList{"a;b\tc"} << QByteArray("a;b\tc\r\n");
    QTest::newRow("UTF-8 as it is") << QStringList{"Mi\u00e9", "\u65e5"} << QString("Mi\u00e9,\u65e5\r\n").toUtf8();
}

void TestPlanning::csv()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, record);
    std::vector<std::string> list;
    // toStdString gives UTF-8, the same encoding as the expected bytes of the last row.
    for (const QString &f : fields)
        list.push_back(f.toStdString());
    QCOMPARE(QByteArray::fromStdString(csvRecord(list)), record);
}

// Runs without a GUI application, so no display is needed. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestPlanning)
#include "tst_planning.moc"
