/*
 * Checks day numbers, short date patterns, and the small text helpers for messages and hints
 * against fixed tables. A slot ending in _data fills a table, and Qt Test then runs the slot of
 * the same name once for each row, where QFETCH reads the columns by name. Dates are doubles that
 * count days from 30 December 1899. A locale's pattern becomes a ShortDateFormat, whose format()
 * and parse() are tested apart and then against each other. The slots share no state, so they can
 * run alone or in any order.
 */
#include "datevalue.h"
#include "errors.h"
#include "hint.h"
#include "shortdate.h"

#include <QtTest>

using namespace omq;

// Qt Test finds the tests through the meta-object, so a new one runs only if it is declared under
// private slots. The name must match its table's name without _data, or the rows are not used.
class TestShortDate : public QObject {
    Q_OBJECT

private slots:
    void dateValues_data();
    void dateValues();
    void decodeOutsideRange();
    void localePatterns_data();
    void localePatterns();
    void format_data();
    void format();
    void parse_data();
    void parse();
    void parseErrors_data();
    void parseErrors();
    void formatParseRoundTrip();
    void errorPeriod_data();
    void errorPeriod();
    void errorStopOfALanguage_data();
    void errorStopOfALanguage();
    void hintParts_data();
    void hintParts();
};

void TestShortDate::dateValues_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("value");
    QTest::newRow("epoch") << 1899 << 12 << 30 << 0.0;
    QTest::newRow("day before epoch") << 1899 << 12 << 29 << -1.0;
    QTest::newRow("birth default") << 1969 << 1 << 16 << 25219.0;
    QTest::newRow("y2k") << 2000 << 1 << 1 << 36526.0;
    QTest::newRow("leap day 2000") << 2000 << 2 << 29 << 36585.0;
    // 1 January 1900 is day 2, so 1 February is 33 and, with 28 days in February, 1 March is 61.
    // Counting 1900 as a leap year would give 62.
    QTest::newRow("1900 not leap") << 1900 << 3 << 1 << 61.0;
    // The Gregorian leap year rules are carried back to year 1, with no switch to the Julian
    // calendar.
    QTest::newRow("first of year 1") << 1 << 1 << 1 << -693593.0;
    QTest::newRow("last of 9999") << 9999 << 12 << 31 << 2958465.0;
    QTest::newRow("2024 example") << 2024 << 5 << 1 << 45413.0;
}

// Checks both directions for each row, then again with a time of day. Before the epoch the
// fraction counts away from zero: -1.75 is still 29 December 1899, so decodeDate must cut toward
// zero. Rounding down would reach -2, the 28th.
void TestShortDate::dateValues()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, value);
    // QCOMPARE allows doubles a relative difference of about 1e-12. Even at 2958465 that is a few
    // millionths of a day, so a date off by one day cannot pass.
    QCOMPARE(encodeDate(year, month, day), value);
    const Ymd d = decodeDate(value);
    QCOMPARE(d.year, year);
    QCOMPARE(d.month, month);
    QCOMPARE(d.day, day);
    // The time of day plays no part.
    QCOMPARE(decodeDate(value + (value < 0 ? -0.75 : 0.75)).day, day);
}

void TestShortDate::decodeOutsideRange()
{
    // Start date + 29 days may pass the end of 9999; labels still need it.
    const Ymd d = decodeDate(2958465.0 + 29);
    // 2958465 is 31 December 9999, so one day more is 1 January 10000 and 29 days more is the
    // 29th.
    QCOMPARE(d.year, 10000);
    QCOMPARE(d.month, 1);
    QCOMPARE(d.day, 29);
    // encodeDate is stricter than decodeDate: it refuses a day that the month lacks and a year
    // above 9999. The date decoded above therefore cannot be encoded again.
    QVERIFY_THROWS_EXCEPTION(Error, encodeDate(2023, 2, 29));
    QVERIFY_THROWS_EXCEPTION(Error, encodeDate(10000, 1, 1));
}

void TestShortDate::localePatterns_data()
{
    QTest::addColumn<QString>("qtPattern");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("order");
    QTest::newRow("en_US") << "M/d/yy" << "M/d/yy" << "/" << int(DateOrder::MDY);
    QTest::newRow("en_GB") << "dd/MM/yyyy" << "dd/MM/yyyy" << "/" << int(DateOrder::DMY);
    // The stored pattern has '/' between the fields whatever the locale uses; the real character
    // is kept apart in separator().
    QTest::newRow("de_DE") << "dd.MM.yy" << "dd/MM/yy" << "." << int(DateOrder::DMY);
    QTest::newRow("ISO") << "yyyy-MM-dd" << "yyyy/MM/dd" << "-" << int(DateOrder::YMD);
    // Blanks after a separator are dropped, so "d. M. yyyy" leaves only the dot as its separator.
    QTest::newRow("blank after dot") << "d. M. yyyy" << "d/M/yyyy" << "." << int(DateOrder::DMY);
    QTest::newRow("quoted separator") << "yyyy'.'M'.'d" << "yyyy/M/d" << "." << int(DateOrder::YMD);
    // From this row on the text is not three different numeric fields with a one-byte, non-blank
    // separator. Such a pattern is not repaired in part: the result is the whole default, M/d/yy
    // with '/'.
    QTest::newRow("C locale month name") << "d MMM yyyy" << "M/d/yy" << "/" << int(DateOrder::MDY);
    QTest::newRow("weekday") << "ddd, M/d/yy" << "M/d/yy" << "/" << int(DateOrder::MDY);
    QTest::newRow("two fields") << "M/d" << "M/d/yy" << "/" << int(DateOrder::MDY);
    QTest::newRow("blank separator") << "d M yyyy" << "M/d/yy" << "/" << int(DateOrder::MDY);
    QTest::newRow("repeated field") << "d/M/d" << "M/d/yy" << "/" << int(DateOrder::MDY);
    // The literal is split before "d" because a hex escape takes every hex digit that follows, and
    // d would become part of \x88.
    QTest::newRow("non-ASCII separator") << "yyyy\xE5\xB9\xB4M\xE6\x9C\x88" "d" << "M/d/yy" << "/" << int(DateOrder::MDY);
    QTest::newRow("empty") << "" << "M/d/yy" << "/" << int(DateOrder::MDY);
}

void TestShortDate::localePatterns()
{
    QFETCH(QString, qtPattern);
    QFETCH(QString, pattern);
    QFETCH(QString, separator);
    QFETCH(int, order);
    const auto f = ShortDateFormat::fromLocalePattern(qtPattern.toStdString());
    QCOMPARE(QString::fromStdString(f.pattern()), pattern);
    QCOMPARE(QString(QChar(f.separator())), separator);
    QCOMPARE(int(f.order()), order);
}

void TestShortDate::format_data()
{
    QTest::addColumn<QString>("qtPattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fourDigitYear");
    QTest::addColumn<QString>("text");
    // Day 25219 is 16 January 1969. A single M or d prints without padding, and yy prints the last
    // two digits only.
    QTest::newRow("US") << "M/d/yy" << 25219.0 << false << "1/16/69";
    QTest::newRow("US widened") << "M/d/yy" << 25219.0 << true << "1/16/1969";
    QTest::newRow("GB padded") << "dd/MM/yyyy" << 36526.0 << false << "01/01/2000";
    QTest::newRow("DE") << "dd.MM.yy" << 45413.0 << false << "01.05.24";
    // Widening changes the year alone: 24 becomes 2024, while day and month keep their two digits.
    QTest::newRow("DE widened") << "dd.MM.yy" << 45413.0 << true << "01.05.2024";
    QTest::newRow("ISO") << "yyyy-MM-dd" << 45413.0 << false << "2024-05-01";
    QTest::newRow("year 5 padded") << "M/d/yyyy" << encodeDate(5, 3, 4) << false << "3/4/0005";
    QTest::newRow("epoch") << "M/d/yyyy" << 0.0 << false << "12/30/1899";
    // The fraction is cut and not rounded, so 25219.99 is still the 16th and not the 17th.
    QTest::newRow("time of day dropped") << "M/d/yyyy" << 25219.99 << false << "1/16/1969";
}

void TestShortDate::format()
{
    QFETCH(QString, qtPattern);
    QFETCH(double, value);
    QFETCH(bool, fourDigitYear);
    QFETCH(QString, text);
    auto f = ShortDateFormat::fromLocalePattern(qtPattern.toStdString());
    if (fourDigitYear)
        f = f.withFourDigitYear();
    QCOMPARE(QString::fromStdString(f.format(value)), text);
}

// The current year is a column and not taken from the clock, so the rows that complete a missing
// or short year give the same result in any year.
void TestShortDate::parse_data()
{
    QTest::addColumn<QString>("qtPattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // Three numbers in each order.
    QTest::newRow("MDY") << "M/d/yyyy" << "1/16/1969" << 2026 << 1969 << 1 << 16;
    QTest::newRow("DMY") << "dd/MM/yyyy" << "16/01/1969" << 2026 << 1969 << 1 << 16;
    QTest::newRow("YMD") << "yyyy-MM-dd" << "1969-01-16" << 2026 << 1969 << 1 << 16;
    QTest::newRow("DMY dot") << "dd.MM.yy" << "16.1.1969" << 2026 << 1969 << 1 << 16;
    // Two numbers: day and month of the current year, day first only for DMY.
    QTest::newRow("two MDY") << "M/d/yy" << "2/3" << 2026 << 2026 << 2 << 3;
    QTest::newRow("two DMY") << "d/M/yy" << "2/3" << 2026 << 2026 << 3 << 2;
    QTest::newRow("two YMD is month first") << "yyyy-M-d" << "2-3" << 2026 << 2026 << 2 << 3;
    // Blanks before numbers and separators, one trailing separator, trailing blanks.
    QTest::newRow("blanks") << "M/d/yyyy" << "  1 / 16 /  1969" << 2026 << 1969 << 1 << 16;
    QTest::newRow("trailing separator") << "M/d/yyyy" << "1/16/1969/" << 2026 << 1969 << 1 << 16;
    QTest::newRow("trailing separator and blanks") << "M/d/yyyy" << "1/16/1969 /  " << 2026 << 1969 << 1 << 16;
    QTest::newRow("two numbers trailing separator") << "M/d/yy" << "2/3/" << 2026 << 2026 << 2 << 3;
    // Zeros in front do not use up the year's digits: 01969 goes through 1, 19 and 196 and first
    // reaches 1000 at its fifth digit.
    QTest::newRow("leading zeros") << "M/d/yyyy" << "001/016/01969" << 2026 << 1969 << 1 << 16;
    // Years 0 to 99 go to the current century, by value.
    QTest::newRow("yy 69") << "M/d/yy" << "1/16/69" << 2026 << 2069 << 1 << 16;
    QTest::newRow("yy 00") << "M/d/yy" << "1/1/00" << 2026 << 2000 << 1 << 1;
    // The century comes from currentYear: 1999 gives 1900 + 69 = 1969, where 2026 in the row for
    // 69 above gives 2069.
    QTest::newRow("yy in 1999") << "M/d/yy" << "1/16/69" << 1999 << 1969 << 1 << 16;
    // Typing four digits does not keep a small year: 0069 has the value 69 and moves to 2069. The
    // next row, 100, is the smallest value that stays as typed.
    QTest::newRow("four digits 0069") << "M/d/yyyy" << "1/16/0069" << 2026 << 2069 << 1 << 16;
    QTest::newRow("year 100 stays") << "M/d/yyyy" << "1/16/100" << 2026 << 100 << 1 << 16;
    QTest::newRow("year 9999") << "M/d/yyyy" << "12/31/9999" << 2026 << 9999 << 12 << 31;
    QTest::newRow("leap day") << "M/d/yyyy" << "2/29/2024" << 2026 << 2024 << 2 << 29;
    // Digits are read until the value reaches 1000: 0999 then 9 reads 9999.
    QTest::newRow("thousand rule keeps reading below 1000") << "M/d/yyyy" << "1/1/09999" << 2026 << 9999 << 1 << 1;
}

void TestShortDate::parse()
{
    QFETCH(QString, qtPattern);
    QFETCH(QString, text);
    QFETCH(int, currentYear);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    const auto f = ShortDateFormat::fromLocalePattern(qtPattern.toStdString());
    // The expected side relies on encodeDate, which dateValues ties to fixed numbers. If both
    // tests fail, look at encodeDate first.
    QCOMPARE(f.parse(text.toStdString(), currentYear), encodeDate(year, month, day));
}

void TestShortDate::parseErrors_data()
{
    QTest::addColumn<QString>("qtPattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "M/d/yyyy" << "";
    QTest::newRow("blanks only") << "M/d/yyyy" << "   ";
    QTest::newRow("one number") << "M/d/yyyy" << "16";
    // A trailing separator is allowed after two or three numbers, but it does not make up for a
    // missing second number.
    QTest::newRow("trailing blank before number missing") << "M/d/yyyy" << "1/";
    QTest::newRow("wrong separator") << "M/d/yyyy" << "16.01.1969";
    // 16 cannot be a month, and parse() does not try another order to make the date fit.
    QTest::newRow("other order") << "M/d/yyyy" << "16/1/1969";
    QTest::newRow("two trailing separators") << "M/d/yyyy" << "1/16/1969//";
    QTest::newRow("text after") << "M/d/yyyy" << "1/16/1969x";
    QTest::newRow("four numbers") << "M/d/yyyy" << "1/16/1969/5";
    QTest::newRow("sign") << "M/d/yyyy" << "+1/16/1969";
    QTest::newRow("tab is no blank") << "M/d/yyyy" << "\t1/16/1969";
    // The year is complete once its value reaches 1000, so the last 0 of 10000 is left over as
    // text after the date.
    QTest::newRow("thousand rule stops at 1000") << "M/d/yyyy" << "1/16/10000";
    QTest::newRow("five digit month") << "M/d/yyyy" << "10001/1/2000";
    QTest::newRow("Feb 30") << "M/d/yyyy" << "2/30/2000";
    QTest::newRow("Feb 29 no leap") << "M/d/yyyy" << "2/29/1900";
    QTest::newRow("month 13") << "M/d/yyyy" << "13/1/2000";
    QTest::newRow("day 0") << "M/d/yyyy" << "1/0/2000";
    QTest::newRow("year 0 in century 0") << "M/d/yyyy" << "1/1/0";
    // Blanks may stand before a number but not inside it: the day ends at 1, and 6 stands where a
    // separator is due.
    QTest::newRow("blank between digits") << "M/d/yyyy" << "1/1 6/1969";
    // The length of 10 takes in the NUL after the nine characters of the date. Without it the text
    // would end at the NUL and be a valid date.
    QTest::newRow("NUL inside") << "M/d/yyyy" << QString::fromLatin1("1/16/1969\0", 10);
}

void TestShortDate::parseErrors()
{
    QFETCH(QString, qtPattern);
    QFETCH(QString, text);
    const auto f = ShortDateFormat::fromLocalePattern(qtPattern.toStdString());
    // "year 0 in century 0" needs a current year below 100 to land on year 0.
    const int year = QByteArray(QTest::currentDataTag()).startsWith("year 0") ? 50 : 2026;
    // Built from pointer and length so that the NUL row keeps its last byte. Latin-1 gives one
    // byte for each character, so text.size() is also the byte count.
    const std::string bytes(text.toLatin1().constData(), static_cast<std::size_t>(text.size()));
    try {
        f.parse(bytes, year);
        QFAIL("parsed");
    } catch (const Error &e) {
        // The whole input must come back in the message, an embedded NUL included, so both sides
        // are compared as byte arrays.
        QCOMPARE(QByteArray::fromStdString(e.message()), QByteArray::fromStdString("'" + bytes + "' is not a valid date"));
        // Pattern and argument are also checked apart, since a caller that translates the pattern
        // needs it before the text is filled in.
        QCOMPARE(e.pattern(), std::string(msg::InvalidDate));
        QVERIFY(e.hasArgument());
        QCOMPARE(QByteArray::fromStdString(e.argument()), QByteArray::fromStdString(bytes));
    }
}

void TestShortDate::formatParseRoundTrip()
{
    // Every day of a few years, under each order, with widened years.
    for (const char *p : {"M/d/yy", "dd.MM.yy", "yyyy-MM-dd"}) {
        // The round trip needs the wide year: 1 January 1899 as 1/1/99 would be read back as 2099
        // with 2026 as the current year.
        const auto f = ShortDateFormat::fromLocalePattern(p).withFourDigitYear();
        // Runs from day -363 through 0 to 1096, so it crosses the epoch and the end of February
        // 1900. Whole doubles of this size step by 1 without rounding, so v stays exact.
        for (double v = encodeDate(1899, 1, 1); v < encodeDate(1903, 1, 1); ++v)
            QCOMPARE(f.parse(f.format(v), 2026), v);
        QCOMPARE(f.parse(f.format(encodeDate(9999, 12, 31)), 2026), encodeDate(9999, 12, 31));
    }
}

// The rows divide at the period's own place in ASCII, 46. Texts that end in '/' (47), a digit or a
// letter gain a period; those that end in a blank, '!', a quote, ')' or a period do not.
void TestShortDate::errorPeriod_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "File not found" << "File not found.";
    QTest::newRow("digit") << "I/O error 112" << "I/O error 112.";
    QTest::newRow("quote") << "'x' is not a valid date" << "'x' is not a valid date.";
    QTest::newRow("period") << "Done." << "Done.";
    QTest::newRow("bang") << "Please enter a new date!" << "Please enter a new date!";
    QTest::newRow("quote mark") << "'ab'" << "'ab'";
    QTest::newRow("paren") << "(x)" << "(x)";
    QTest::newRow("slash") << "a/" << "a/.";
    QTest::newRow("blank") << "a " << "a ";
    QTest::newRow("empty") << "" << "";
    // The last byte, A9, is negative where char is signed, but must still count as a letter that
    // gets a period.
    QTest::newRow("non-ASCII") << QString::fromUtf8("caf\xC3\xA9") << QString::fromUtf8("caf\xC3\xA9.");
}

void TestShortDate::errorPeriod()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(withPeriod(text.toStdString())), shown);
}

void TestShortDate::errorStopOfALanguage_data()
{
    // Japanese and Chinese end a sentence with an ideographic full stop.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // fromUtf8 reads these literals correctly only if the compiler stores narrow strings as UTF-8.
    // This stop then takes three bytes.
    const QString stop = QString::fromUtf8("\u3002");
    QTest::newRow("ideographs") << QString::fromUtf8("\u5370\u5237\u4E2D") << QString::fromUtf8("\u5370\u5237\u4E2D") + stop;
    QTest::newRow("digit") << QString::fromUtf8("I/O \u9519\u8BEF 112") << QString::fromUtf8("I/O \u9519\u8BEF 112") + stop;
    // The stop must be recognised as a whole: its last byte is above the ASCII period and, looked
    // at alone, would call for a second stop.
    QTest::newRow("own stop not doubled") << QString::fromUtf8("\u5370\u5237") + stop << QString::fromUtf8("\u5370\u5237") + stop;
    QTest::newRow("bang") << QString::fromUtf8("\u5370!") << QString::fromUtf8("\u5370!");
    QTest::newRow("empty") << "" << "";
}

void TestShortDate::errorStopOfALanguage()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(withPeriod(text.toStdString(), QString::fromUtf8("\u3002").toStdString())), shown);
}

void TestShortDate::hintParts_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortPart");
    QTest::addColumn<QString>("longPart");
    QTest::newRow("both") << "Open|Open a biorhythm from a file" << "Open" << "Open a biorhythm from a file";
    // Without a bar the whole text serves as both parts. With a bar and nothing after it, as in
    // "a|" below, the long part is empty and does not fall back to the short one.
    QTest::newRow("no bar") << "Blue:Physical.  Green:Emotional." << "Blue:Physical.  Green:Emotional."
                            << "Blue:Physical.  Green:Emotional.";
    QTest::newRow("two bars") << "a|b|c" << "a" << "b|c";
    QTest::newRow("empty long") << "a|" << "a" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestShortDate::hintParts()
{
    QFETCH(QString, hint);
    QFETCH(QString, shortPart);
    QFETCH(QString, longPart);
    // One string serves both calls and outlives them, so results that merely refer to it stay
    // valid until they are copied.
    const std::string text = hint.toStdString();
    QCOMPARE(QString::fromStdString(std::string(shortHint(text))), shortPart);
    QCOMPARE(QString::fromStdString(std::string(longHint(text))), longPart);
}

// Makes a main() without a GUI application, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestShortDate)
#include "tst_shortdate.moc"
