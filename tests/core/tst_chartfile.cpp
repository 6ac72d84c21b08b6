// Save, then open: the record comes back exactly, for every name a line can
// hold, every date a record can hold and every day count.
#include "chartfile.h"
#include "datevalue.h"
#include "errors.h"
#include "inttext.h"
#include "textfile.h"

#include <QtTest>

#include <climits>
#include <fstream>
#include <random>

using namespace omq;
namespace fs = std::filesystem;

namespace {
// The range of dates a record can hold: a year below 100 read from a file is
// put in the current century, so none is ever read.
const DateValue kFirstDate = encodeDate(100, 1, 1);
const DateValue kLastDate = encodeDate(9999, 12, 31);
constexpr int kCurrentYear = 2026;

// The bytes a line cannot hold: CR ends it, Ctrl-Z ends the file.
bool lineCanHold(char c)
{
    return c != 13 && c != 26;
}

std::string readAll(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QByteArray show(const ChartRecord &r)
{
    return QByteArray::fromStdString(r.PersonName).toHex() + ' ' + QByteArray::number(r.BirthDate, 'f', 1) + ' '
        + QByteArray::number(r.StartDate, 'f', 1) + ' ' + QByteArray::number(r.DaysAlive);
}

// A folder whose files need not reach a disk, where there is one.
QString scratchParent()
{
    return QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}
} // namespace

class TestChartFile : public QObject {
    Q_OBJECT

private slots:
    void saveThenOpen_data();
    void saveThenOpen();
    void everyDateReadsBack_data();
    void everyDateReadsBack();
    void everyDayCountReadsBack();
};

void TestChartFile::saveThenOpen_data()
{
    QTest::addColumn<QString>("pattern"); // the system's short date pattern
    QTest::newRow("M/d/yy") << "M/d/yy";
    QTest::newRow("dd.MM.yy") << "dd.MM.yy";
    QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd";
}

void TestChartFile::saveThenOpen()
{
    // Records written as Save writes them (four-digit years) and read as
    // Open reads them (the system's pattern), through real files.
    QFETCH(QString, pattern);
    const ShortDateFormat format = ShortDateFormat::fromLocalePattern(pattern.toStdString());
    QTemporaryDir dir(scratchParent() + "/omq-chartfile-XXXXXX");
    QVERIFY(dir.isValid());
    const fs::path path = dir.filePath("c.omq").toStdString();

    std::mt19937 gen(1969);
    std::uniform_int_distribution<int> byte(0, 255), shortLength(0, 40), anyLength(0, 2000);
    std::uniform_int_distribution<std::int64_t> day{std::int64_t(kFirstDate), std::int64_t(kLastDate)};
    std::uniform_int_distribution<std::int32_t> days(INT32_MIN, INT32_MAX);
    std::vector<ChartRecord> records;
    // The edges first: every byte a line can hold, a name at the length
    // limit, the first and last dates and day counts.
    ChartRecord edge;
    for (int c = 0; c < 256; ++c)
        if (lineCanHold(char(c)))
            edge.PersonName += char(c);
    edge.BirthDate = kFirstDate;
    edge.StartDate = kLastDate;
    edge.DaysAlive = INT32_MIN;
    records.push_back(edge);
    edge.PersonName = std::string(TextReader::kMaxLineLength, '\xff');
    edge.BirthDate = kLastDate;
    edge.StartDate = kFirstDate;
    edge.DaysAlive = INT32_MAX;
    records.push_back(edge);
    edge.PersonName.clear();
    edge.DaysAlive = 0;
    records.push_back(edge);
    for (int i = 0; i < 2000; ++i) {
        ChartRecord r;
        const int length = i % 4 ? shortLength(gen) : anyLength(gen);
        while (int(r.PersonName.size()) < length) {
            const char c = char(byte(gen));
            if (lineCanHold(c))
                r.PersonName += c;
        }
        r.BirthDate = DateValue(day(gen));
        r.StartDate = DateValue(day(gen));
        r.DaysAlive = days(gen);
        records.push_back(r);
    }

    for (const ChartRecord &saved : records) {
        {
            TextWriter file(path);
            writeChart(file, saved, format.withFourDigitYear());
            file.close();
        }
        ChartRecord opened;
        TextReader file(path);
        readChart(file, format, kCurrentYear, opened);
        file.close();
        if (opened.PersonName != saved.PersonName || opened.BirthDate != saved.BirthDate
            || opened.StartDate != saved.StartDate || opened.DaysAlive != saved.DaysAlive)
            QFAIL(qPrintable("saved  " + show(saved) + "\nopened " + show(opened)));
        // The same bytes read from memory give the same.
        ChartRecord fromMemory;
        TextReader memory = TextReader::fromBytes(readAll(path));
        readChart(memory, format, kCurrentYear, fromMemory);
        QCOMPARE(show(fromMemory), show(opened));
    }
}

void TestChartFile::everyDateReadsBack_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("step"); // in days
    QTest::newRow("M/d/yy, every day") << "M/d/yy" << 1;
    // The same code in another order: every eleventh day meets every
    // weekday, day of the month and month.
    QTest::newRow("dd.MM.yy") << "dd.MM.yy" << 11;
    QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd" << 11;
}

void TestChartFile::everyDateReadsBack()
{
    // Every day from the year 100 to the year 9999, as the date lines carry it.
    QFETCH(QString, pattern);
    QFETCH(int, step);
    const ShortDateFormat read = ShortDateFormat::fromLocalePattern(pattern.toStdString());
    const ShortDateFormat write = read.withFourDigitYear();
    for (DateValue d = kFirstDate; d <= kLastDate; d += step) {
        const std::string text = write.format(d);
        DateValue back = -1e9;
        try {
            back = read.parse(text, kCurrentYear);
        } catch (const Error &) {
        }
        if (back != d)
            QFAIL(qPrintable(QStringLiteral("%1 written as '%2' reads as %3").arg(d).arg(QString::fromStdString(text)).arg(back)));
    }
}

void TestChartFile::everyDayCountReadsBack()
{
    // Day counts: the edges, every power of two and its neighbours, and a
    // million at random.
    std::vector<std::int32_t> counts{INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
    for (int bit = 0; bit < 31; ++bit)
        for (std::int64_t v : {(std::int64_t(1) << bit) - 1, std::int64_t(1) << bit, (std::int64_t(1) << bit) + 1})
            for (std::int64_t s : {v, -v})
                if (s >= INT32_MIN && s <= INT32_MAX)
                    counts.push_back(std::int32_t(s));
    std::mt19937 gen(20194);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 1000000; ++i)
        counts.push_back(any(gen));
    for (std::int32_t n : counts) {
        const std::string text = integerText(n);
        if (parseInteger(text) != n)
            QFAIL(qPrintable(QStringLiteral("%1 written as '%2'").arg(n).arg(QString::fromStdString(text))));
    }
}

QTEST_GUILESS_MAIN(TestChartFile)
#include "tst_chartfile.moc"
