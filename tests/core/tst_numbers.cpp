#include "curve.h"
#include "errors.h"
#include "inttext.h"
#include "printsize.h"

#include <QtTest>

#include <cfloat>
#include <cstring>

using namespace omq;

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void integerText_data();
    void integerText();
    void integerRoundTrip();
    void constantImages();
    void curveRows_data();
    void curveRows();
    void curveHugeDayCount();
    void curveNarrowBoxes_data();
    void curveNarrowBoxes();
    void printedSize_data();
    void printedSize();
};

void TestNumbers::integerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "20194" << true << 20194;
    QTest::newRow("two leading blanks") << "  20194" << true << 20194;
    QTest::newRow("trailing blank") << "20194 " << false << 0;
    QTest::newRow("hex FF") << "$FF" << true << 255;
    QTest::newRow("hex lower") << "$ff" << true << 255;
    QTest::newRow("hex all ones") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex leading zeros") << "$0000000000FF" << true << 255;
    QTest::newRow("hex too wide") << "$100000000" << false << 0;
    QTest::newRow("hex empty") << "$" << false << 0;
    QTest::newRow("hex signed") << "-$FF" << false << 0;
    QTest::newRow("hex blank before digits") << "$ FF" << false << 0;
    QTest::newRow("minus five") << "-5" << true << -5;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("max") << "2147483647" << true << 2147483647;
    QTest::newRow("over max") << "2147483648" << false << 0;
    QTest::newRow("min") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("under min") << "-2147483649" << false << 0;
    QTest::newRow("leading zeros") << "-0000012" << true << -12;
    QTest::newRow("huge with zeros") << "00000000000000000000001" << true << 1;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("blank after sign") << "- 5" << false << 0;
    QTest::newRow("tab") << "\t5" << false << 0;
    QTest::newRow("0x") << "0x10" << false << 0;
    QTest::newRow("decimal point") << "1.0" << false << 0;
    QTest::newRow("CR kept") << "5\r" << false << 0;
}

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
        parseInteger(s);
        QFAIL("accepted");
    } catch (const Error &e) {
        QCOMPARE(QString::fromStdString(e.message()), "'" + text + "' is not a valid integer value");
        // What the window layer translates: the pattern, then the text in it.
        QCOMPARE(e.pattern(), std::string(msg::InvalidInteger));
        QVERIFY(e.hasArgument());
        QCOMPARE(e.argument(), s);
    }
}

void TestNumbers::integerRoundTrip()
{
    for (std::int64_t v : {0LL, 1LL, -1LL, 20194LL, 2147483647LL, -2147483648LL}) {
        const auto i = static_cast<std::int32_t>(v);
        QCOMPARE(parseInteger(omq::integerText(i)), i);
    }
    QCOMPARE(QString::fromStdString(omq::integerText(-2147483647 - 1)), QString("-2147483648"));
}

void TestNumbers::constantImages()
{
    if (LDBL_MANT_DIG != 64)
        QSKIP("long double has no 64-bit significand here");
    const unsigned char c30Image[10] = {0x89, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0xFA, 0x3F};
    const unsigned char c2piImage[10] = {0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x01, 0x40};
    QCOMPARE(std::memcmp(&c30, c30Image, 10), 0);
    QCOMPARE(std::memcmp(&c2pi, c2piImage, 10), 0);
    // They are the nearest values to 1/30 and 2 pi.
    QCOMPARE(c30, 1.0L / 30);
    QCOMPARE(c2pi, 2 * 3.14159265358979323846264338327950288L);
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
    QTest::newRow("86.69 is cut, not rounded") << 414 << 184 << 0 << 23 << 404 << 6;
    QTest::newRow("-75.16 is cut toward zero") << 414 << 184 << 0 << 23 << 207 << 167;
    QTest::newRow("10000 physical x 10") << 414 << 184 << 10000 << 23 << 10 << 182;
    QTest::newRow("10000 emotional x 10") << 414 << 184 << 10000 << 28 << 10 << 21;
    QTest::newRow("10000 intellectual x 10") << 414 << 184 << 10000 << 33 << 10 << 75;
    QTest::newRow("10000 physical x 404") << 414 << 184 << 10000 << 23 << 404 << 45;
    QTest::newRow("10000 emotional x 404") << 414 << 184 << 10000 << 28 << 404 << 3;
    QTest::newRow("10000 intellectual x 404") << 414 << 184 << 10000 << 33 << 404 << 126;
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
    QCOMPARE(curveRow(x, W, H, daysAlive, period), row);
    const auto rows = omq::curveRows(W, H, daysAlive, period);
    QCOMPARE(rows.size(), std::size_t(W - 19));
    QCOMPARE(rows[static_cast<std::size_t>(x - 10)], row);
}

void TestNumbers::curveHugeDayCount()
{
    // w * DaysAlive passes 32 bits and must stay exact: the curve shows the
    // cycle value of the true day count, which a 32-bit product would lose.
    const int W = 1020, H = 400, h = H / 2;
    for (std::int32_t days : {3000000, 2147483647, -2147483647 - 1}) {
        for (int period : kPeriods) {
            const auto rows = omq::curveRows(W, H, days, period);
            QCOMPARE(rows.size(), std::size_t(W - 19));
            // Day offset 0 at x 10, day offset 30 at x W - 10.
            for (int x : {10, W - 10}) {
                const int d = (x - 10) * 30 / (W - 20);
                const long double phase = static_cast<long double>(((std::int64_t(days) + d) % period + period) % period);
                const long double v = sinl(phase * 2 * 3.14159265358979323846264338327950288L / period) * h;
                const int expected = h - static_cast<int>(v);
                QVERIFY2(std::abs(rows[static_cast<std::size_t>(x - 10)] - expected) <= 1,
                         qPrintable(QString("days %1 period %2 x %3: %4 vs %5").arg(days).arg(period).arg(x)
                                        .arg(rows[static_cast<std::size_t>(x - 10)]).arg(expected)));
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
    QTest::newRow("20, zero plot width") << 20 << false;
    QTest::newRow("21") << 21 << true;
}

void TestNumbers::curveNarrowBoxes()
{
    QFETCH(int, W);
    QFETCH(bool, points);
    QCOMPARE(hasCurvePoints(W), points);
    QCOMPARE(omq::curveRows(W, 100, 0, 23).empty(), !points);
}

void TestNumbers::printedSize_data()
{
    QTest::addColumn<int>("PW");
    QTest::addColumn<int>("PH");
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("portrait") << 4800 << 6600 << 526 << 361 << 3600 << 2471;
    QTest::newRow("landscape") << 6600 << 4800 << 526 << 361 << 5245 << 3600;
    QTest::newRow("square follows landscape") << 4000 << 4000 << 526 << 361 << 4371 << 3000;
    QTest::newRow("tie to even up") << 4958 << 7000 << 526 << 361 << 3718 << 2552;
    QTest::newRow("tie to even down") << 4798 << 7000 << 526 << 361 << 3598 << 2470;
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

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
