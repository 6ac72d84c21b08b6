/*
 * Checks how picture names, sizes, scales and dates are parsed, and how cycle curves become knots
 * joined by cubic segments. The parsing tests run from tables where an empty, zero or false entry
 * marks a refused input; for those rows the exact error text is compared through errorOf. The knot
 * tests rebuild the curve in long double with trueRow, compare the knots' positions and slopes
 * with it, and sample between the knots with onSegment. QtTest calls a slot once per row of its
 * _data slot, so the column names and types in both must agree.
 */
#include "curve.h"
#include "curvepath.h"
#include "datevalue.h"
#include "errors.h"
#include "picturefile.h"
#include "span.h"

#include <QtTest>

#include <cmath>

using namespace omq;

Q_DECLARE_METATYPE(omq::Cycle)

namespace {
// The message of the error that f throws, or "<none>".
QString errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Error &e) {
        return QString::fromStdString(e.message());
    }
    return "<none>";
}

// The curve formula as written, in extended precision: the row, before
// truncation, that column x (a real number) stands for.
long double trueRow(long double x, int W, int H, std::int32_t days, int period, int span = 30)
{
    const long double w = W - 20;
    // Both operands are ints, so an odd H drops half a row: 101 gives 50, not 50.5. The
    // comparisons below compute their h in the same way.
    const long double h = H / 2;
    const long double cN = 1.0L / span;
    // Multiplied out, a is 2 pi * (days + (x - 10) * span / w) / period, so column 10 stands for
    // day days and column W - 10 for day days + span. With W 414, H 184, days 0, period 28 and
    // span 30, day 7 lies at x = 10 + 394 * 7 / 30, about 101.9; a quarter period has passed, the
    // sine is 1 and the row is 0.
    const long double a = ((x - 10) + (w * days) * cN) * c2pi / ((w * period) * cN);
    return h - sinl(a) * h;
}

// A cubic segment between two knots with their slopes, at t in [0, 1].
QPointF onSegment(const CurveKnot &a, const CurveKnot &b, double t)
{
    // The slopes are in rows per column, so the inner control points go a third of the way along
    // each tangent to give a Bezier curve with those end slopes. Their x values are evenly spaced,
    // which makes x linear in t: the point at t has x = a.x + d * t.
    const double d = b.x - a.x;
    const QPointF p0(a.x, a.y), p1(a.x + d / 3, a.y + a.slope * d / 3), p2(b.x - d / 3, b.y - b.slope * d / 3), p3(b.x, b.y);
    // The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}
// Knots against the row function they stand for: evenly spaced from the
// centre of column 10 to that of W - 10, no more than pi/16 of the fastest
// period apart, on the curve with its slope, and the cubic segments between
// them within 4e-6 of the amplitude. The slope is checked against a
// difference over 2e columns. Empty when all is well.
template <class Row>
QString knotsFault(const std::vector<CurveKnot> &knots, int W, int H, int fastest, int span, long double e, Row row)
{
    // Faults come back as text because QVERIFY and QCOMPARE leave the function they stand in with
    // a plain return, which does not fit a function that returns a QString. The caller does the
    // QVERIFY2 and adds the cycle's name.
    const double h = H / 2;
    if (knots.size() < 2 || knots.front().x != 10.5 || knots.back().x != W - 9.5)
        return QString("%1 knots from %2 to %3").arg(knots.size()).arg(knots.front().x).arg(knots.back().x);
    const double step = knots[1].x - knots[0].x;
    // step * span / (W - 20) is the distance between knots in days, and pi/16 is 1/32 of a period.
    // For W 414, span 30 and period 23 the limit is 23 / 32 = 0.71875 days, about 9.44 columns, so
    // at least 42 segments are needed.
    if (step * span / (W - 20) * 2 * M_PI / fastest > M_PI / 16 + 1e-12)
        return QString("knots %1 columns apart").arg(step);
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const CurveKnot &k = knots[i];
        // Measured from the first knot, not from the previous one, so that small errors in the
        // spacing cannot add up unseen along the curve.
        if (std::fabs((k.x - knots[0].x) - step * double(i)) >= 1e-9 * W)
            return QString("knot %1 at %2").arg(i).arg(k.x);
        // Knots use coordinates in which a pixel's centre lies half a unit past its index, while
        // row takes and gives plain indices. Hence 0.5 comes off x before the call and goes onto
        // the result.
        const double expected = double(row(k.x - 0.5L)) + 0.5;
        if (std::fabs(k.y - expected) >= 1e-9 * h + 1e-6)
            return QString("knot %1: %2 for %3").arg(i).arg(k.y, 0, 'g', 17).arg(expected, 0, 'g', 17);
        // A central difference: its error shrinks with the square of e, but too small an e leaves
        // mostly rounding noise after the subtraction. The caller picks e for that reason.
        const double numeric = double((row(k.x - 0.5L + e) - row(k.x - 0.5L - e)) / (2 * e));
        // The tolerance is absolute near a crest, where the slope is close to 0, and relative on
        // steep parts. A box 21 wide and 60 high squeezes 30 days into one column, so a period of
        // 23 reaches slopes near 246 rows per column.
        if (std::fabs(k.slope - numeric) >= 1e-5 * (1 + std::fabs(numeric)))
            return QString("slope %1: %2 for %3").arg(i).arg(k.slope).arg(numeric);
    }
    // Only the 15 inner points of each segment are sampled, since its ends are the knots already
    // checked above.
    double worst = 0;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i)
        for (int s = 1; s < 16; ++s) {
            const QPointF p = onSegment(knots[i], knots[i + 1], s / 16.0);
            worst = std::max(worst, std::fabs(p.y() - (double(row(p.x() - 0.5L)) + 0.5)));
        }
    // A cubic that matches a sine's values and slopes at both ends is off by at most step^4 / 384
    // of the amplitude. A step of pi/16 radians gives about 3.87e-6, just under the limit of 4e-6,
    // so knots set noticeably wider apart would fail here. For H 184 the limit is about 0.00037
    // pixels.
    if (worst > 4e-6 * h + 1e-9)
        return QString("%1 pixels off").arg(worst);
    return {};
}

} // namespace

// The private slots are what QtTest finds and runs through the meta-object, and a slot named with
// the suffix _data fills the table for the slot without it. A new test must therefore be declared
// here, not just defined below.
class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void pictureType_data();
    void pictureType();
    void pictureSize_data();
    void pictureSize();
    void pictureScale_data();
    void pictureScale();
    void scaledSize_data();
    void scaledSize();
    void isoDate_data();
    void isoDate();
    void cycleValues();
    void knotsLieOnTheCurve_data();
    void knotsLieOnTheCurve();
    // The average is checked on the same boxes and day counts as the single curves, so a row added
    // to that table runs in both tests.
    void averageKnotsLieOnTheAverage_data() { knotsLieOnTheCurve_data(); }
    void averageKnotsLieOnTheAverage();
    void cycleKnotsOverSpans_data();
    void cycleKnotsOverSpans();
    void narrowBoxesHaveNoKnots();
};

void TestPicture::pictureType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type"); // empty: refused
    QTest::newRow("png") << "chart.png" << "png";
    QTest::newRow("upper case") << "CHART.PNG" << "png";
    QTest::newRow("svg after dots") << "a.b.c.svg" << "svg";
    QTest::newRow("pdf mixed case") << "out.Pdf" << "pdf";
    QTest::newRow("in a folder with a dot") << "my.svg/chart.pdf" << "pdf";
    // The dot belongs to the folder, and the file itself is just "out". A search for the last dot
    // in the whole name would wrongly find an extension here.
    QTest::newRow("folder named like a picture") << "chart.png/out" << "";
    QTest::newRow("no extension") << "chart" << "";
    QTest::newRow("other picture type") << "chart.jpg" << "";
    QTest::newRow("extension not last") << "chart.png.bak" << "";
    QTest::newRow("only an extension") << ".png" << "";
    QTest::newRow("trailing dot") << "chart." << "";
    QTest::newRow("empty") << "" << "";
}

void TestPicture::pictureType()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    if (type.isEmpty()) {
        // The full wording is compared, so a change to the message in the parser needs the same
        // change here. The same holds for the other refusal checks below.
        QCOMPARE(errorOf([&] { pictureTypeOf(name.toStdString()); }),
                 QString("'%1' has no picture type: end its name in .png, .svg or .pdf").arg(name));
        return;
    }
    QCOMPARE(QString(extensionOf(pictureTypeOf(name.toStdString()))), type);
}

void TestPicture::pictureSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width"); // 0: refused
    QTest::addColumn<int>("height");
    QTest::newRow("design size") << "414x184" << 414 << 184;
    QTest::newRow("capital X") << "1000X500" << 1000 << 500;
    // The curve spans W - 20 columns, so 21 is the first width that leaves it one.
    QTest::newRow("smallest") << "21x1" << 21 << 1;
    QTest::newRow("largest") << "16384x16384" << 16384 << 16384;
    QTest::newRow("leading zeros") << "0414x0184" << 414 << 184;
    QTest::newRow("20 wide: no curve") << "20x100" << 0 << 0;
    QTest::newRow("no height") << "21x0" << 0 << 0;
    QTest::newRow("too wide") << "16385x10" << 0 << 0;
    QTest::newRow("too high") << "100x16385" << 0 << 0;
    // Twenty nines exceed even an unsigned 64-bit integer, so this row checks that a number too
    // big to convert is refused and does not wrap round to a small one.
    QTest::newRow("far too wide") << "99999999999999999999x10" << 0 << 0;
    QTest::newRow("width missing") << "x184" << 0 << 0;
    QTest::newRow("height missing") << "414x" << 0 << 0;
    QTest::newRow("other separator") << "414*184" << 0 << 0;
    QTest::newRow("two separators") << "414x184x2" << 0 << 0;
    QTest::newRow("blank before") << " 414x184" << 0 << 0;
    QTest::newRow("blank after") << "414x184 " << 0 << 0;
    QTest::newRow("sign") << "+414x184" << 0 << 0;
    QTest::newRow("negative") << "-414x184" << 0 << 0;
    QTest::newRow("one number") << "414" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TestPicture::pictureSize()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    if (width == 0) {
        QCOMPARE(errorOf([&] { parsePictureSize(text.toStdString()); }),
                 QString("'%1' is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384")
                     .arg(text));
        return;
    }
    const PictureSize size = parsePictureSize(text.toStdString());
    QCOMPARE(size.width, width);
    QCOMPARE(size.height, height);
}

void TestPicture::pictureScale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("scale"); // 0: refused
    QTest::newRow("1") << "1" << 1.0;
    QTest::newRow("2") << "2" << 2.0;
    QTest::newRow("4") << "4" << 4.0;
    QTest::newRow("1.5") << "1.5" << 1.5;
    QTest::newRow("1.25") << "1.25" << 1.25;
    QTest::newRow("4.0") << "4.0" << 4.0;
    QTest::newRow("leading zero") << "02" << 2.0;
    QTest::newRow("0") << "0" << 0.0;
    QTest::newRow("below 1") << "0.99" << 0.0;
    QTest::newRow("5") << "5" << 0.0;
    QTest::newRow("just above 4") << "4.001" << 0.0;
    QTest::newRow("word") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("NaN") << "NaN" << 0.0;
    QTest::newRow("infinity") << "inf" << 0.0;
    QTest::newRow("unit") << "2x" << 0.0;
    QTest::newRow("comma") << "1,5" << 0.0;
    // The value would be 2, which is in range; it is the notation that is refused. The same goes
    // for "+2" above or below a plain "2".
    QTest::newRow("exponent") << "2e0" << 0.0;
    QTest::newRow("sign") << "+2" << 0.0;
    QTest::newRow("negative") << "-2" << 0.0;
    QTest::newRow("point first") << ".5" << 0.0;
    QTest::newRow("point last") << "2." << 0.0;
    QTest::newRow("two points") << "1.2.5" << 0.0;
    QTest::newRow("blank after") << "2 " << 0.0;
    // A 2 followed by 400 zeros is beyond the largest double, about 1.8e308.
    QTest::newRow("very long") << "2" + QString(400, '0') << 0.0;
}

void TestPicture::pictureScale()
{
    QFETCH(QString, text);
    QFETCH(double, scale);
    // 0 can mark a refusal because valid scales start at 1. The row with the text "0" expects an
    // error too.
    if (scale == 0) {
        QCOMPARE(errorOf([&] { parsePictureScale(text.toStdString()); }),
                 QString("'%1' is not a valid scale: give a number from 1 to 4, such as 2 or 1.5").arg(text));
        return;
    }
    QCOMPARE(parsePictureScale(text.toStdString()), scale);
}

void TestPicture::scaledSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("scaled"); // empty: refused
    QTest::newRow("design size at 2") << QSize(414, 184) << 2.0 << QSize(828, 368);
    QTest::newRow("design size at 1.5") << QSize(414, 184) << 1.5 << QSize(621, 276);
    // Halves round up, as Qt sizes a grab.
    QTest::newRow("odd size at 1.5") << QSize(415, 1) << 1.5 << QSize(623, 2);
    QTest::newRow("largest at 1") << QSize(16384, 16384) << 1.0 << QSize(16384, 16384);
    QTest::newRow("largest at 4") << QSize(4096, 21) << 4.0 << QSize(16384, 84);
    // 4097 * 4 = 16388, past the limit of 16384. The default QSize is -1 by -1, which isEmpty()
    // reports as empty.
    QTest::newRow("a pixel too wide at 4") << QSize(4097, 21) << 4.0 << QSize();
    // 10923 * 1.5 = 16384.5, which rounds up to 16385. The limit applies after rounding, so this
    // is refused by a single pixel.
    QTest::newRow("too high at 1.5") << QSize(100, 10923) << 1.5 << QSize();
}

void TestPicture::scaledSize()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(QSize, scaled);
    const PictureSize given{size.width(), size.height()};
    if (scaled.isEmpty()) {
        // lround takes halves away from zero, so the size in the message is the rounded one:
        // 4097x21 at 4 is reported as 16388x84.
        const QString wide = QString("%1x%2").arg(std::lround(size.width() * scale)).arg(std::lround(size.height() * scale));
        QCOMPARE(errorOf([&] { scaledPictureSize(given, scale); }),
                 "At this scale the picture would be " + wide
                     + " pixels: give a smaller size or scale, up to 16384 pixels a side");
        return;
    }
    const PictureSize result = scaledPictureSize(given, scale);
    QCOMPARE(QSize(result.width, result.height), scaled);
}

void TestPicture::isoDate_data()
{
    QTest::addColumn<QString>("text");
    // A separate flag is needed because 0 is a valid result, the value of 1899-12-30. In refused
    // rows the value column is not read.
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("16 January 1969") << "1969-01-16" << true << 25219.0;
    QTest::newRow("day zero") << "1899-12-30" << true << 0.0;
    QTest::newRow("1 January 2000") << "2000-01-01" << true << 36526.0;
    // 2000 is divisible by 400 and so has a 29 February, 59 days after 1 January: 36526 + 59 =
    // 36585. 1900 is divisible by 100 but not by 400, hence its refusal below.
    QTest::newRow("leap day 2000") << "2000-02-29" << true << 36585.0;
    // The years the data entry dialog takes.
    QTest::newRow("first day") << "1601-01-01" << true << -109205.0;
    QTest::newRow("the day before") << "1600-12-31" << false << 0.0;
    QTest::newRow("year 1") << "0001-01-01" << false << 0.0;
    QTest::newRow("last day") << "9999-12-31" << true << 2958465.0;
    QTest::newRow("30 February") << "1990-02-30" << false << 0.0;
    QTest::newRow("no leap day 1900") << "1900-02-29" << false << 0.0;
    QTest::newRow("year 0") << "0000-01-01" << false << 0.0;
    QTest::newRow("month 13") << "1990-13-01" << false << 0.0;
    QTest::newRow("month 0") << "1990-00-10" << false << 0.0;
    QTest::newRow("day 0") << "1990-01-00" << false << 0.0;
    QTest::newRow("one-digit month") << "1990-2-28" << false << 0.0;
    QTest::newRow("two-digit year") << "90-02-28" << false << 0.0;
    QTest::newRow("slashes") << "1990/02/28" << false << 0.0;
    QTest::newRow("day first") << "28-02-1990" << false << 0.0;
    QTest::newRow("blank before") << " 1990-02-28" << false << 0.0;
    QTest::newRow("trailing text") << "1990-02-28x" << false << 0.0;
    QTest::newRow("time of day") << "1990-02-28T10:00" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestPicture::isoDate()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    if (!ok) {
        QCOMPARE(errorOf([&] { parseIsoDate(text.toStdString()); }), QString("'%1' is not a valid date").arg(text));
        return;
    }
    QCOMPARE(parseIsoDate(text.toStdString()), value);
}

void TestPicture::cycleValues()
{
    const double pi = 3.14159265358979323846;
    // 10000 days: 18 days into the physical period of 23.
    QCOMPARE(cycleValue(10000, 0, 23), std::sin(2 * pi * 18 / 23));
    QCOMPARE(cycleValue(0, 0, 28), 0.0);
    // The second argument counts in days on top of the first: 7 days of 28 are a quarter period,
    // where the sine is 1. Seven days back gives -1 in the next check.
    QVERIFY(std::fabs(cycleValue(0, 7, 28) - 1) < 1e-15);
    QVERIFY(std::fabs(cycleValue(-7, 0, 28) + 1) < 1e-15);
    // Whole periods apart, any day count gives the same value, also where
    // the day count times 2 pi would lose the fraction in a double.
    for (int period : kPeriods) {
        // This is 5 more than a multiple of the period, near the top of the int range. Taking off
        // one more period leaves room for the + 5: for 33 the largest multiple is 2147483646, and
        // adding 5 to that would overflow. For 23 the result is 2147483624.
        const std::int32_t far = 2147483647 - 2147483647 % period - period + 5;
        QCOMPARE(cycleValue(far, 0.25, period), cycleValue(5, 0.25, period));
        const std::int32_t farBack = -2147483647 + 2147483647 % period + 5;
        QCOMPARE(cycleValue(farBack, 0.25, period), cycleValue(5, 0.25, period));
    }
}

void TestPicture::knotsLieOnTheCurve_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("days");
    QTest::newRow("design size, born today") << 414 << 184 << 0;
    QTest::newRow("design size, 10000 days") << 414 << 184 << 10000;
    QTest::newRow("design size, -5 days") << 414 << 184 << -5;
    QTest::newRow("odd height") << 300 << 101 << 12345;
    QTest::newRow("21 wide") << 21 << 60 << 7;
    QTest::newRow("3,000,000 days at 1020") << 1020 << 400 << 3000000;
    QTest::newRow("largest picture") << 16384 << 16384 << 20194;
}

void TestPicture::knotsLieOnTheCurve()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, days);
    const double h = H / 2;
    for (int period : kPeriods) {
        const std::vector<CurveKnot> knots = curveKnots(W, H, days, period);
        QVERIFY(knots.size() >= 2);
        // From the centre of column 10 to that of column W - 10, evenly.
        QCOMPARE(knots.front().x, 10.5);
        QCOMPARE(knots.back().x, W - 9.5);
        const double step = knots[1].x - knots[0].x;
        // No more than pi/16 of the cycle between two knots.
        QVERIFY(step * 30 / (W - 20) * 2 * M_PI / period <= M_PI / 16 + 1e-12);
        for (std::size_t i = 0; i < knots.size(); ++i) {
            const CurveKnot &k = knots[i];
            // The tolerance grows with W, as rounding in the x values does.
            QVERIFY(std::fabs((k.x - knots[0].x) - step * double(i)) < 1e-9 * W);
            // On the curve of the formula, half a pixel down to the pixel centres.
            const double expected = double(trueRow(k.x - 0.5L, W, H, days, period)) + 0.5;
            QVERIFY2(std::fabs(k.y - expected) < 1e-9 * h + 1e-6,
                     qPrintable(QString("knot %1: %2 for %3").arg(i).arg(k.y, 0, 'g', 17).arg(expected, 0, 'g', 17)));
            // The slope, against a small difference of the formula.
            const long double e = 1e-6L;
            const double numeric = double((trueRow(k.x - 0.5L + e, W, H, days, period)
                                           - trueRow(k.x - 0.5L - e, W, H, days, period)) / (2 * e));
            QVERIFY2(std::fabs(k.slope - numeric) < 1e-5 * (1 + std::fabs(numeric)),
                     qPrintable(QString("slope %1: %2 for %3").arg(i).arg(k.slope).arg(numeric)));
        }
        // Between knots the cubic segments stay within 4e-6 of the amplitude.
        double worst = 0;
        for (std::size_t i = 0; i + 1 < knots.size(); ++i)
            for (int s = 1; s < 16; ++s) {
                const QPointF p = onSegment(knots[i], knots[i + 1], s / 16.0);
                worst = std::max(worst, std::fabs(p.y() - (double(trueRow(p.x() - 0.5L, W, H, days, period)) + 0.5)));
            }
        QVERIFY2(worst <= 4e-6 * h + 1e-9, qPrintable(QString("%1 pixels off").arg(worst)));
        // Where a knot falls on a whole column, the pixel curve cuts the same
        // value toward the axis.
        for (const CurveKnot &k : knots) {
            const double column = k.x - 0.5;
            if (column != std::floor(column))
                continue;
            // The height above the axis in rows, negative below it, with the half-pixel shift
            // taken out. With h = 92, a v of 3.7 gives row 92 - 3 = 89 and a v of -3.7 gives row
            // 95.
            const double v = h + 0.5 - k.y;
            // Close to a whole number, a tiny rounding difference decides which way truncation
            // goes, and the two rows could differ by one without either being wrong. Days 0 at
            // column 10 is such a case, with v = 0.
            if (std::fabs(v - std::round(v)) < 1e-6)
                continue; // too close to a whole row to tell
            QCOMPARE(curveRow(int(column), W, H, days, period), int(h) - int(std::trunc(v)));
        }
    }
}

void TestPicture::averageKnotsLieOnTheAverage()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, days);
    const double h = H / 2;
    // The mean of the three rows of the formula, before truncation.
    const auto averageRow = [&](long double x) {
        long double sum = 0;
        for (int period : kPeriods)
            sum += trueRow(x, W, H, days, period);
        // Dividing by 3 relies on kPeriods holding exactly three periods.
        return sum / 3;
    };
    const std::vector<CurveKnot> knots = averageKnots(W, H, days);
    // As many as the fastest cycle needs, over the same columns.
    QCOMPARE(knots.size(), curveKnots(W, H, days, kPeriods[0]).size());
    QCOMPARE(knots.front().x, 10.5);
    QCOMPARE(knots.back().x, W - 9.5);
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const CurveKnot &k = knots[i];
        const double expected = double(averageRow(k.x - 0.5L)) + 0.5;
        QVERIFY2(std::fabs(k.y - expected) < 1e-9 * h + 1e-6,
                 qPrintable(QString("knot %1: %2 for %3").arg(i).arg(k.y, 0, 'g', 17).arg(expected, 0, 'g', 17)));
        const long double e = 1e-6L;
        const double numeric = double((averageRow(k.x - 0.5L + e) - averageRow(k.x - 0.5L - e)) / (2 * e));
        QVERIFY2(std::fabs(k.slope - numeric) < 1e-5 * (1 + std::fabs(numeric)),
                 qPrintable(QString("slope %1: %2 for %3").arg(i).arg(k.slope).arg(numeric)));
    }
    // The slower sines bend less between knots spaced for the fastest one, so their mean keeps
    // within the same bound as a single curve.
    double worst = 0;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i)
        for (int s = 1; s < 16; ++s) {
            const QPointF p = onSegment(knots[i], knots[i + 1], s / 16.0);
            worst = std::max(worst, std::fabs(p.y() - (double(averageRow(p.x() - 0.5L)) + 0.5)));
        }
    QVERIFY2(worst <= 4e-6 * h + 1e-9, qPrintable(QString("%1 pixels off").arg(worst)));
}

void TestPicture::cycleKnotsOverSpans_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("span");
    for (int span : kSpans) {
        QTest::newRow(qPrintable(QString("design size, %1 days").arg(span))) << 414 << 184 << 20194 << span;
        QTest::newRow(qPrintable(QString("21 wide, %1 days").arg(span))) << 21 << 60 << -7 << span;
    }
    QTest::newRow("1920, largest day count, 365 days") << 1920 << 1080 << 2147483647 << 365;
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
    // int.
    QTest::newRow("1920, smallest day count, 7 days") << 1920 << 1080 << int(-2147483647 - 1) << 7;
}

// Every cycle's knots, a combined one's on the mean of its two curves; the
// average of the three and of all ten.
void TestPicture::cycleKnotsOverSpans()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, days);
    QFETCH(int, span);
    // The formula's angle near 5e8 radians keeps some 3e-11 of a radian: a
    // difference over wider steps sees through that rounding.
    const long double e = 1e-6L * (1 + std::abs(std::int64_t(days)) / 1e6L);
    const auto meanRow = [&](const std::vector<std::pair<int, long double>> &parts) {
        // The inner lambda captures by value, so it holds its own copy of parts and does not
        // depend on the list passed to meanRow. The weights are relative, since the sum is divided
        // by their total.
        return [=](long double x) {
            long double sum = 0, weights = 0;
            for (const auto &[period, weight] : parts) {
                sum += weight * trueRow(x, W, H, days, period, span);
                weights += weight;
            }
            return sum / weights;
        };
    };
    for (int i = 0; i < kCycleCount; ++i) {
        const Cycle cycle = Cycle(i);
        const int p1 = cyclePeriod(cycle, 0), p2 = cyclePeriod(cycle, 1);
        // The faster of the two periods sets the spacing limit, as the slower one turns through a
        // smaller angle between the same knots. When p1 and p2 are equal, the mean is simply that
        // one curve.
        const QString fault = knotsFault(cycleKnots(W, H, days, cycle, span), W, H, std::min(p1, p2), span, e,
                                         meanRow({{p1, 1}, {p2, 1}}));
        QVERIFY2(fault.isEmpty(), qPrintable(QString(cycleInfo(cycle).name) + ": " + fault));
        if (!isCombined(cycle))
            QCOMPARE(cycleKnots(W, H, days, cycle, span).size(), curveKnots(W, H, days, p1, span).size());
    }
    // In the check of all ten below, a cycle counts 1 and a combined one gives 1/2 to each of its
    // two periods. 23, 28 and 33 each get 1 + 1/2 + 1/2 = 2, the other four periods 1 each, and
    // the weights add up to 10.
    QString fault = knotsFault(averageKnots(W, H, days, span), W, H, 23, span, e, meanRow({{23, 1}, {28, 1}, {33, 1}}));
    QVERIFY2(fault.isEmpty(), qPrintable("average: " + fault));
    // All ten: the combined cycles' halves add to their cycles' weights.
    fault = knotsFault(averageKnots(W, H, days, CycleSet::all(), span), W, H, 23, span, e,
                       meanRow({{23, 2}, {28, 2}, {33, 2}, {38, 1}, {43, 1}, {48, 1}, {53, 1}}));
    QVERIFY2(fault.isEmpty(), qPrintable("average of ten: " + fault));
    // The slower cycles alone need fewer knots.
    const CycleSet slow{Cycle::Awareness, Cycle::Spiritual};
    fault = knotsFault(averageKnots(W, H, days, slow, span), W, H, 48, span, e, meanRow({{48, 1}, {53, 1}}));
    QVERIFY2(fault.isEmpty(), qPrintable("average of two: " + fault));
    // knotsFault only limits how far apart knots may be, so too many of them would pass it. This
    // check shows that the spacing follows the chosen cycles: the limit is 48 / 32 = 1.5 days
    // here, against 0.71875 for a period of 23.
    QVERIFY(averageKnots(W, H, days, slow, span).size() < averageKnots(W, H, days, span).size());
}

void TestPicture::narrowBoxesHaveNoKnots()
{
    // At a width of 20 the curve has W - 20 = 0 columns, and the result is an empty list instead
    // of a division by zero.
    QVERIFY(averageKnots(20, 100, 0).empty());
    QVERIFY(averageKnots(20, 100, 0, CycleSet::all(), 365).empty());
    // The box is wide enough here; the list is empty because the set has no cycles to average.
    QVERIFY(averageKnots(414, 184, 0, CycleSet(), 365).empty());
    QVERIFY(cycleKnots(20, 100, 0, Cycle::Passion, 7).empty());
    for (int W : {0, 5, 19, 20})
        QVERIFY(curveKnots(W, 100, 0, 23).empty());
    // The narrowest curve runs from the centre of column 10 to that of column 11, as 21 - 9.5 =
    // 11.5.
    QCOMPARE(curveKnots(21, 100, 0, 23).front().x, 10.5);
    QCOMPARE(curveKnots(21, 100, 0, 23).back().x, 11.5);
}

// Starts the tests with a QCoreApplication, so no display is needed; QPointF and QSize come from
// QtCore. The moc file is included after it because the Q_OBJECT class is defined in a source
// file, not in a header.
QTEST_GUILESS_MAIN(TestPicture)
#include "tst_picture.moc"
