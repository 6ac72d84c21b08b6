/*
 * Checks the iCalendar export from its smallest parts up to files that other programs read.
 * Table-driven tests pin text escaping, line folding and alarm durations, and fixed strings pin
 * the UIDs. Whole files are then compared byte by byte, filled with hostile bytes and pushed to
 * the limits of the date range. Last, Python's icalendar and khal read exported files, and what
 * they report is compared with the events that went in; these two tests are skipped where the tool
 * is not installed. The helpers at the top build events and the words expected for them, so both
 * sides of a comparison come from the same list.
 */
#include "datevalue.h"
#include "events.h"
#include "icalendar.h"
#include "reading.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <random>
#include <stdexcept>

using namespace omq;

namespace {
// Day numbers rise by one a day, which the tests use: date(1, 1, 1) - 1 is the day before the
// first.
qint64 date(int y, int m, int d)
{
    return dayNumber(y, m, d);
}

// Keeps the length, so bytes after a NUL are not lost.
std::string bytes(const QByteArray &a)
{
    return a.toStdString();
}

// The year is padded to four digits, 0001-01-01 for the first day, as Python's isoformat and the
// khal date format below write it.
QString isoDate(qint64 value)
{
    const Ymd ymd = decodeDate(DateValue(value));
    return QString::asprintf("%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
}

// The percentages are zero; they play no part in the UID, as uids() checks.
DayEvent dayEvent(qint64 day, EventKind kind, CycleMask cycles)
{
    return DayEvent{day, kind, cycles, {0, 0, 0}};
}

// The enum's value is the index, so the words must stand in the order of EventKind, and a new kind
// needs a word here.
QString kindWord(EventKind kind)
{
    static const char *const words[] = {"Critical", "Double", "Triple", "Peak", "Low", "AllHigh", "AllLow"};
    return words[int(kind)];
}

// Bit 0 gives P, bit 1 E and bit 2 I, so a mask of 5 gives "PI". Higher bits are ignored, so this
// suits events of the first three cycles only.
QString cycleLetters(CycleMask cycles)
{
    QString letters;
    for (int i = 0; i < 3; ++i)
        if (cycles >> i & 1)
            letters += "PEI"[i];
    return letters;
}

// Entries with a summary "<kind> <cycles>" and the given bytes after it.
std::vector<CalendarEntry> entries(const std::vector<DayEvent> &events, const QByteArray &summaryTail,
                                   const QByteArray &description, const std::vector<std::string> &categories)
{
    std::vector<CalendarEntry> list;
    // The order of the events is kept, since readByPythonIcalendar pairs written and read events
    // by position. The tail is added as raw bytes after the UTF-8 part, so it may hold invalid
    // bytes on purpose.
    for (const DayEvent &e : events)
        list.push_back({e, bytes((kindWord(e.kind) + " " + cycleLetters(e.cycles)).toUtf8() + summaryTail),
                        bytes(description), categories});
    return list;
}

// A short write counts as failure. The file is closed on return, before another program is started
// to read it.
bool writeFile(const QString &path, const std::string &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data.data(), qint64(data.size())) == qint64(data.size());
}

// The system's Python, where Debian's python3-icalendar lives (a python3
// earlier on PATH may be another one).
const char *const kPython = "/usr/bin/python3";

// Every event of an iCalendar file as Python's icalendar library reads it.
const char *const kPythonReader = R"(
import icalendar, json, sys
data = open(sys.argv[1], 'rb').read()
data.decode('utf-8')  # strict: the file must be valid UTF-8
cal = icalendar.Calendar.from_ical(data)
out = {'name': str(cal.get('x-wr-calname', '')), 'version': str(cal.get('version')),
       'calscale': str(cal.get('calscale')), 'events': []}
for ev in cal.walk('VEVENT'):
    end = ev.decoded('dtend').isoformat() if 'dtend' in ev else None
    cats = ev.get('categories')
    alarms = [{'trigger': a.decoded('trigger').total_seconds(), 'action': str(a.get('action')),
               'description': str(a.get('description'))} for a in ev.walk('VALARM')]
    out['events'].append({'uid': str(ev.get('uid')), 'start': ev.decoded('dtstart').isoformat(), 'end': end,
                          'allday': ev.get('dtstart').params.get('VALUE'), 'summary': str(ev.get('summary')),
                          'description': str(ev.get('description', '')),
                          'categories': [str(c) for c in cats.cats] if cats is not None else [],
                          'transp': str(ev.get('transp')), 'alarms': alarms})
print(json.dumps(out))
)";
} // namespace

// Slots with a _data partner run once per row, the others once.
class TestICalendar : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void folding_data();
    void folding();
    void foldingAnyText();
    void uids();
    void trigger_data();
    void trigger();
    void wholeFile();
    void hostileTextsStayValid();
    void limits();
    void readByPythonIcalendar();
    void importedByKhal();
};

// Each row gives raw input bytes and the escaped value expected for them. Line breaks become a
// backslash and n, control characters other than TAB vanish, and malformed UTF-8 becomes U+FFFD,
// the bytes EF BF BD.
void TestICalendar::text_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << QByteArray("Ann Smith") << QByteArray("Ann Smith");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("backslash, semicolon, comma") << QByteArray("a\\b;c,d") << QByteArray("a\\\\b\\;c\\,d");
    QTest::newRow("colon and quote stay") << QByteArray("a:\"b\"") << QByteArray("a:\"b\"");
    QTest::newRow("LF") << QByteArray("one\ntwo") << QByteArray("one\\ntwo");
    QTest::newRow("CRLF is one break") << QByteArray("one\r\ntwo") << QByteArray("one\\ntwo");
    QTest::newRow("lone CR") << QByteArray("one\rtwo") << QByteArray("one\\ntwo");
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QByteArray("a\\n\\nb");
    // The length 9 is given because the text holds a NUL, where the constructor would otherwise
    // stop. The literal is split because a hex escape would swallow a following letter such as c.
    QTest::newRow("NUL, BEL, ESC, DEL left out") << QByteArray("a\0b\x07" "c\x1B" "d\x7F" "e", 9) << QByteArray("abcde");
    QTest::newRow("TAB stays") << QByteArray("a\tb") << QByteArray("a\tb");
    // Both bytes of the character must go; dropping just one would leave broken UTF-8.
    QTest::newRow("C1 control U+0085 left out") << QByteArray("a\xC2\x85" "b") << QByteArray("ab");
    // First character above the C1 range, which ends at U+009F.
    QTest::newRow("U+00A0 stays") << QByteArray("a\xC2\xA0" "b") << QByteArray("a\xC2\xA0" "b");
    QTest::newRow("UTF-8 kept") << QByteArray("M\xC3\xBCller \xE6\x97\xA5 \xF0\x9F\x98\x80")
                                << QByteArray("M\xC3\xBCller \xE6\x97\xA5 \xF0\x9F\x98\x80");
    QTest::newRow("Latin-1 byte") << QByteArray("M\xFCller") << QByteArray("M\xEF\xBF\xBDller");
    QTest::newRow("stray continuation") << QByteArray("a\x80" "b") << QByteArray("a\xEF\xBF\xBD" "b");
    // E6 announces three bytes and 97 is a valid second one, so the two together count as one
    // broken character and give one replacement.
    QTest::newRow("cut off at the end") << QByteArray("a\xE6\x97") << QByteArray("a\xEF\xBF\xBD");
    // Three bytes of a four-byte character give one replacement, and the letter that ends the
    // sequence must survive.
    QTest::newRow("cut off before ASCII") << QByteArray("\xF0\x9F\x98" "a") << QByteArray("\xEF\xBF\xBD" "a");
    // The comma is not part of the broken character, so it still has to be escaped.
    QTest::newRow("cut off before a comma") << QByteArray("\xE6," ) << QByteArray("\xEF\xBF\xBD\\,");
    // C0 never starts a character; AF alone is a stray continuation.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD");
    // After E0 the second byte must be A0 or higher. 80 does not fit, so E0 stands alone and the
    // other two bytes are strays: three replacements.
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF")
                                          << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // After ED the second byte may be at most 9F, which keeps out the surrogates, so A0 does not
    // continue it and each byte is replaced by itself.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // After F4 the second byte may be at most 8F; 90 would pass U+10FFFF, so all four bytes are
    // replaced one by one.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80")
                                     << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    QTest::newRow("U+10FFFF stays") << QByteArray("\xF4\x8F\xBF\xBF") << QByteArray("\xF4\x8F\xBF\xBF");
    QTest::newRow("FE FF") << QByteArray("\xFE\xFF") << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD");
    // An overlong NUL must not be decoded to a NUL and dropped; its two bytes are two errors.
    QTest::newRow("overlong NUL")
        << QByteArray("a\xC0\x80" "b") << QByteArray("a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

void TestICalendar::text()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(calendarText(bytes.toStdString())), text);
}

// A line may hold 75 octets, its CRLF not counted. A continuation starts with a space that does
// count, which leaves it 74 octets of content.
void TestICalendar::folding_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("folded");
    const QByteArray a74(74, 'a'), a75(75, 'a');
    const QByteArray e = "\xC3\xA9", ri = "\xE6\x97\xA5", smile = "\xF0\x9F\x98\x80";
    QTest::newRow("short") << QByteArray("VERSION:2.0") << QByteArray("VERSION:2.0\r\n");
    // An empty line still gets its line end.
    QTest::newRow("empty") << QByteArray() << QByteArray("\r\n");
    QTest::newRow("exactly 75") << a75 << a75 + "\r\n";
    QTest::newRow("76") << a75 + "b" << a75 + "\r\n b\r\n";
    // The second piece holds 74 octets after its space.
    QTest::newRow("75 + 74") << a75 + a74 << a75 + "\r\n " + a74 + "\r\n";
    // 150 octets split into 75, 74 and 1.
    QTest::newRow("75 + 75") << a75 + a75 << a75 + "\r\n " + a74 + "\r\n a\r\n";
    // 73 + 2 is exactly 75, so the character stays.
    QTest::newRow("two octets ending at 75") << QByteArray(73, 'a') + e << QByteArray(73, 'a') + e + "\r\n";
    // 74 + 2 would be 76, so the whole character moves on and the first line ends one octet short.
    QTest::newRow("two octets across 75") << a74 + e << a74 + "\r\n " + e + "\r\n";
    // 73 + 3 is 76: the line ends at 73 rather than cut the character.
    QTest::newRow("three octets across 75") << QByteArray(73, 'a') + ri + "b"
                                            << QByteArray(73, 'a') + "\r\n " + ri + "b\r\n";
    QTest::newRow("four octets across 75") << QByteArray(72, 'a') + smile
                                           << QByteArray(72, 'a') + "\r\n " + smile + "\r\n";
    QTest::newRow("four octets ending at 75") << QByteArray(71, 'a') + smile << QByteArray(71, 'a') + smile + "\r\n";
    // 25 characters of 3 octets fill the first 75; the next piece takes 24
    // (72 octets) since the 25th would need 75 after the space.
    QTest::newRow("all three-octet characters") << ri.repeated(50)
                                                << ri.repeated(25) + "\r\n " + ri.repeated(24) + "\r\n " + ri + "\r\n";
    // The space and 72 letters make 73 octets, and 4 more would be 77. The limit must therefore
    // hold for continuation lines with their space included.
    QTest::newRow("four octets across the second piece's end")
        << a75 + QByteArray(72, 'b') + smile << a75 + "\r\n " + QByteArray(72, 'b') + "\r\n " + smile + "\r\n";
}

void TestICalendar::folding()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, folded);
    QCOMPARE(QByteArray::fromStdString(foldedLine(line.toStdString())), folded);
}

void TestICalendar::foldingAnyText()
{
    // Lines of characters of every width: each piece at most 75 octets,
    // none cut inside a character, each as full as the next character
    // allows, and unfolding gives the line back.
    const QByteArray widths[] = {"a", "\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"};
    // The fixed seed gives the same lines on every run, so a failure can be repeated.
    std::mt19937 random(22);
    for (int run = 0; run < 2000; ++run) {
        QByteArray line;
        // 0 to 119 characters, at most 476 octets, so that empty lines, unfolded lines and lines
        // with several folds all can occur.
        const int length = int(random() % 120);
        for (int k = 0; k < length; ++k)
            line += widths[random() % 4];
        const QByteArray folded = QByteArray::fromStdString(foldedLine(line.toStdString()));
        QVERIFY(folded.endsWith("\r\n"));
        // The final CRLF is taken off first, or the split would yield an empty last piece. None of
        // the characters used holds an LF, so each LF found here comes from folding.
        const QList<QByteArray> pieces = folded.chopped(2).split('\n');
        QByteArray unfolded;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            QByteArray piece = pieces[i];
            if (i + 1 < pieces.size()) {
                QVERIFY(piece.endsWith('\r'));
                piece.chop(1);
            }
            // Measured without the CR but with the leading space, as the limit counts it.
            QVERIFY2(piece.size() <= 75, piece.constData());
            if (i > 0) {
                QVERIFY(piece.startsWith(' '));
                piece.remove(0, 1);
                // A continuation with nothing after its space would be a wasted fold.
                QVERIFY(!piece.isEmpty());
            }
            // Bytes of the form 10xxxxxx occur only inside a character. A cut character would
            // leave such a byte at the start of the following piece, so looking at the starts is
            // enough.
            QVERIFY2(piece.isEmpty() || (uchar(piece[0]) & 0xC0) != 0x80, "cut inside a character");
            if (i + 1 < pieces.size()) {
                // The next character did not fit.
                const uchar next = uchar(pieces[i + 1][1]);
                // The lead byte tells the width: C3 is below E0 and means 2 octets, E6 is below F0
                // and means 3. Index 1 above steps over the continuation's space.
                const int width = next < 0x80 ? 1 : next < 0xE0 ? 2 : next < 0xF0 ? 3 : 4;
                // pieces[i] still has its CR and its leading space, unlike the edited copy, so one
                // is taken off for the CR alone. After 74 letters a two-octet character gives 74 +
                // 2 = 76, so the fold was due.
                QVERIFY(pieces[i].size() - 1 + width > 75);
            }
            unfolded += piece;
        }
        QCOMPARE(unfolded, line);
    }
}

// A UID is made of the event's day, its kind, its cycle letters and a hash of the person. The test
// pins exact values, then checks that different input gives different UIDs.
void TestICalendar::uids()
{
    const qint64 birth = date(1990, 2, 28);
    const DayEvent peak = dayEvent(date(2024, 5, 15), EventKind::Peak, 1);
    // These must never change: a calendar that imported an earlier export
    // would get every event twice. The hex digits are FNV-1a 64 of the name's
    // length (8 bytes, little-endian), its bytes and the birth date (8 bytes,
    // little-endian), worked out apart from the program.
    QCOMPARE(QString::fromStdString(eventUid("Ann", birth, peak)), "20240515-peak-p-5a3dbd380a19b589@omq");
    // The name holds a raw Latin-1 byte, which enters the hash as it is. Mask 5 sets bits 0 and 2,
    // hence the letters "pi".
    QCOMPARE(QString::fromStdString(eventUid("M\xFC" "ller, Jo", date(1601, 1, 1),
                                             dayEvent(date(9999, 12, 31), EventKind::DoubleCritical, 5))),
             "99991231-double-pi-2fd724c623867289@omq");
    // Only the event's fields count, not its percentages.
    DayEvent other = peak;
    other.percent[0] = 100;
    QCOMPARE(eventUid("Ann", birth, other), eventUid("Ann", birth, peak));

    // Any other person or event: another UID.
    const std::vector<std::pair<std::string, qint64>> people = {
        {"Ann", birth},          {"Ann", birth + 1},    {"Anna", birth},        {"ann", birth},
        {"Ann ", birth},         {"", birth},           {std::string("Ann\0", 4), birth},
        {"M\xFCller", birth},    {"M\xEF\xBF\xBDller", birth}, // a bad byte is not its replacement
    };
    // Each event differs from the others in its day, kind or cycles. With the nine people above
    // that makes 90 UIDs, all of which must be distinct.
    const std::vector<DayEvent> events = {
        peak,
        dayEvent(date(2024, 5, 16), EventKind::Peak, 1),
        dayEvent(date(2024, 5, 15), EventKind::Peak, 2),
        dayEvent(date(2024, 5, 15), EventKind::Low, 1),
        dayEvent(date(2024, 5, 15), EventKind::Critical, 1),
        dayEvent(date(2024, 5, 15), EventKind::DoubleCritical, 3),
        dayEvent(date(2024, 5, 15), EventKind::DoubleCritical, 5),
        dayEvent(date(2024, 5, 15), EventKind::TripleCritical, 7),
        dayEvent(date(2024, 5, 15), EventKind::AllHigh, 7),
        dayEvent(date(2024, 5, 15), EventKind::AllLow, 7),
    };
    // Shared by both loops below, so that a clash between two people is found as well as one
    // between two events.
    QSet<QString> seen;
    for (const auto &[name, born] : people)
        for (const DayEvent &e : events) {
            const QString uid = QString::fromStdString(eventUid(name, born, e));
            QVERIFY2(!seen.contains(uid), qPrintable(uid));
            seen.insert(uid);
            // Eight digits of date, the kind in small letters, one to three cycle letters and 16
            // hex digits. Names never show, so no odd character from one can get into a UID.
            QVERIFY2(QRegularExpression("^[0-9]{8}-[a-z]+-[pei]{1,3}-[0-9a-f]{16}@omq$").match(uid).hasMatch(),
                     qPrintable(uid));
        }
    // A whole century of one person's events, each its own.
    seen.clear();
    // A set drops duplicates, so its size equals the number of events only if no two share a UID.
    for (const DayEvent &e : dayEvents(birth, date(2000, 1, 1), date(2099, 12, 31)))
        seen.insert(QString::fromStdString(eventUid("Ann", birth, e)));
    QCOMPARE(qsizetype(seen.size()), qsizetype(dayEvents(birth, date(2000, 1, 1), date(2099, 12, 31)).size()));

    // The other cycles a letter each, after the first three.
    const auto uidOf = [&](EventKind kind, std::initializer_list<Cycle> cycles) {
        // Goes through CycleSet to get the mask, so the test does not depend on which bit a cycle
        // has.
        return QString::fromStdString(eventUid("Ann", birth, dayEvent(date(2024, 5, 15), kind, CycleSet(cycles).bits())));
    };
    // The hex part is the one pinned for Ann above, because neither the kind nor the cycles enter
    // the hash. Adding cycles thus leaves UIDs of earlier exports as they were.
    QCOMPARE(uidOf(EventKind::Peak, {Cycle::Intuitive}), QString("20240515-peak-t-5a3dbd380a19b589@omq"));
    QCOMPARE(uidOf(EventKind::TripleCritical, {Cycle::Physical, Cycle::Aesthetic, Cycle::Awareness, Cycle::Spiritual}),
             QString("20240515-triple-paws-5a3dbd380a19b589@omq"));
    QCOMPARE(uidOf(EventKind::DoubleCritical, {Cycle::Passion, Cycle::Mastery}),
             QString("20240515-double-om-5a3dbd380a19b589@omq"));
    QCOMPARE(uidOf(EventKind::Critical, {Cycle::Wisdom}), QString("20240515-critical-d-5a3dbd380a19b589@omq"));
    // A century of every cycle's events, each its own.
    seen.clear();
    // Kept in a variable because this list is both walked and counted.
    const std::vector<DayEvent> every = dayEvents(birth, date(2000, 1, 1), date(2099, 12, 31), CycleSet::all());
    for (const DayEvent &e : every)
        seen.insert(QString::fromStdString(eventUid("Ann", birth, e)));
    QCOMPARE(qsizetype(seen.size()), qsizetype(every.size()));
}

// The valid minutes run from 0 to 1439. An empty duration marks a row whose minute must be
// refused.
void TestICalendar::trigger_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("duration");
    // A duration needs at least one part, so zero is written as seconds.
    QTest::newRow("midnight") << 0 << "PT0S";
    QTest::newRow("09:00") << 9 * 60 << "PT9H";
    // 570 minutes are 9 hours and 30 minutes; in the rows around it a part that is zero is left
    // out.
    QTest::newRow("09:30") << 9 * 60 + 30 << "PT9H30M";
    QTest::newRow("00:05") << 5 << "PT5M";
    QTest::newRow("23:59") << 23 * 60 + 59 << "PT23H59M";
    QTest::newRow("before the day") << -1 << QString();
    QTest::newRow("24:00") << 24 * 60 << QString();
}

void TestICalendar::trigger()
{
    QFETCH(int, minute);
    QFETCH(QString, duration);
    if (duration.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, triggerDuration(minute));
        // The list is empty, so the alarm minute must be checked even when no event would use it.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, calendarFile("Ann", 0, {}, 0, minute));
    } else {
        QCOMPARE(QString::fromStdString(triggerDuration(minute)), duration);
    }
}

// Compares a complete file byte by byte, which fixes the order of the properties, the line ends
// and the properties left out when there is nothing to say.
void TestICalendar::wholeFile()
{
    const qint64 birth = date(1990, 2, 28);
    // The first entry has every text, with commas that need escaping. The second has neither
    // description nor categories and falls on the last day allowed, where no following day can be
    // written.
    const std::vector<CalendarEntry> list = {
        {dayEvent(date(2024, 5, 15), EventKind::Peak, 1), "Physical peak", "Physical +100%, emotional +100%",
         {"Biorhythm", "Peak, top"}},
        {dayEvent(kLastStartDay, EventKind::Critical, 4), "Intellectual; critical", "", {}},
    };
    // 2024-05-01 12:34:56 UTC
    const std::int64_t stamp = 1714566896;
    // Taken from eventUid because its exact values are pinned in uids(); here just their place in
    // the file matters.
    const QByteArray uid1 = QByteArray::fromStdString(eventUid("Ann", birth, list[0].event));
    const QByteArray uid2 = QByteArray::fromStdString(eventUid("Ann", birth, list[1].event));
    // DTEND names the first day after the event, so the 15th ends on the 16th. The event on
    // 99991231 has none, as the next year would need five digits. In CATEGORIES a comma inside a
    // category is escaped while the one between two categories is not.
    const QByteArray expected = "BEGIN:VCALENDAR\r\n"
                                "VERSION:2.0\r\n"
                                "PRODID:-//Omnira//Omnira Biorhythm Quendar//EN\r\n"
                                "CALSCALE:GREGORIAN\r\n"
                                "X-WR-CALNAME:Ann\r\n"
                                "BEGIN:VEVENT\r\n"
                                "UID:" + uid1 + "\r\n"
                                "DTSTAMP:20240501T123456Z\r\n"
                                "DTSTART;VALUE=DATE:20240515\r\n"
                                "DTEND;VALUE=DATE:20240516\r\n"
                                "SUMMARY:Physical peak\r\n"
                                "DESCRIPTION:Physical +100%\\, emotional +100%\r\n"
                                "CATEGORIES:Biorhythm,Peak\\, top\r\n"
                                "TRANSP:TRANSPARENT\r\n"
                                "BEGIN:VALARM\r\n"
                                "ACTION:DISPLAY\r\n"
                                "TRIGGER:PT9H\r\n"
                                "DESCRIPTION:Physical peak\r\n"
                                "END:VALARM\r\n"
                                "END:VEVENT\r\n"
                                "BEGIN:VEVENT\r\n"
                                "UID:" + uid2 + "\r\n"
                                "DTSTAMP:20240501T123456Z\r\n"
                                "DTSTART;VALUE=DATE:99991231\r\n"
                                "SUMMARY:Intellectual\\; critical\r\n"
                                "TRANSP:TRANSPARENT\r\n"
                                "BEGIN:VALARM\r\n"
                                "ACTION:DISPLAY\r\n"
                                "TRIGGER:PT9H\r\n"
                                "DESCRIPTION:Intellectual\\; critical\r\n"
                                "END:VALARM\r\n"
                                "END:VEVENT\r\n"
                                "END:VCALENDAR\r\n";
    QCOMPARE(QByteArray::fromStdString(calendarFile("Ann", birth, list, stamp, 9 * 60)), expected);

    // Without an alarm, no VALARM; the stamp before 1970 counts back.
    const QByteArray plain = QByteArray::fromStdString(calendarFile("Ann", birth, list, -1));
    // Without the last argument no alarm is written, for any of the entries.
    QVERIFY(!plain.contains("VALARM"));
    // One second before 1970 must fall on the previous day at 23:59:59; a division that rounds
    // toward zero would choose the wrong day. The line ends in the searched text make sure that
    // the whole line matches.
    QVERIFY(plain.contains("\r\nDTSTAMP:19691231T235959Z\r\n"));
    // No person's name, no calendar name; no events, an empty calendar.
    QCOMPARE(QByteArray::fromStdString(calendarFile("", birth, {}, 0)),
             QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Omnira//Omnira Biorhythm Quendar//EN\r\n"
                        "CALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n"));
}

void TestICalendar::hostileTextsStayValid()
{
    // Every byte value in the name and the texts, and long texts to fold:
    // the file is valid UTF-8, its only line ends are CRLF, no line is
    // longer than 75 octets and no control character is left but TAB.
    QByteArray all;
    // An int counter, because a char could not reach 256 to end the loop.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // The 9 bytes are a three-byte character, three characters to escape, a CRLF and a lone C3.
    // Repeated, that C3 is followed by E6, so it is a cut-off character each time. With the 256
    // byte values the text comes to 360 + 256 = 616 bytes.
    const QByteArray longText = QByteArray("\xE6\x97\xA5\\;,\r\n\xC3", 9).repeated(40) + all;
    const std::vector<CalendarEntry> list = {
        {dayEvent(date(2024, 5, 15), EventKind::Peak, 1), bytes(all), bytes(longText), {bytes(all), bytes(longText)}},
    };
    // The same bytes go into the calendar name, the summary, the description and the categories,
    // and 600 minutes add an alarm, whose description repeats the summary.
    const QByteArray file = QByteArray::fromStdString(calendarFile(bytes(all + longText), 0, list, 0, 600));
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder works only when its result is turned into a QString, so that has to happen
    // before hasError is asked.
    const QString text = decoder(file);
    QVERIFY(!decoder.hasError());
    QVERIFY(file.endsWith("\r\n"));
    const QList<QByteArray> lines = file.chopped(2).split('\n');
    for (const QByteArray &line : lines) {
        // The last line lost its CRLF above and may lack the CR; any other line without one ended
        // in a bare LF. Addresses are compared because another line could have the same content as
        // the last.
        QVERIFY(line.endsWith('\r') || &line == &lines.last());
        const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
        QVERIFY2(content.size() <= 75, content.constData());
        // Also finds a CR in the middle of a line. The cast matters: where char is signed, the
        // bytes of UTF-8 characters would be negative and fail the test.
        for (char c : content)
            QVERIFY2((uchar(c) >= 0x20 && uchar(c) != 0x7F) || c == '\t', content.constData());
    }
    // C1 controls are looked for in the decoded text, since bytes 80 to 9F are also ordinary parts
    // of longer UTF-8 characters.
    for (QChar c : text)
        QVERIFY(c.unicode() < 0x80 || c.unicode() > 0x9F);
}

// Tries the first and last day and second that fit a four-digit year, then one step beyond each.
// Out of range must throw, so that no malformed date gets into a file.
void TestICalendar::limits()
{
    const std::vector<CalendarEntry> early = {{dayEvent(date(1, 1, 1), EventKind::Peak, 1), "x", "", {}}};
    // Year 1 is padded with zeros, as a date has eight digits.
    QVERIFY(QByteArray::fromStdString(calendarFile("Ann", 0, early, 0)).contains("DTSTART;VALUE=DATE:00010101"));
    const std::vector<CalendarEntry> tooEarly = {{dayEvent(date(1, 1, 1) - 1, EventKind::Peak, 1), "x", "", {}}};
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, calendarFile("Ann", 0, tooEarly, 0));
    const std::vector<CalendarEntry> tooLate = {{dayEvent(kLastStartDay + 1, EventKind::Peak, 1), "x", "", {}}};
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, calendarFile("Ann", 0, tooLate, 0));
    // 9999-12-31 23:59:59 UTC, and one second later.
    QVERIFY(QByteArray::fromStdString(calendarFile("Ann", 0, {}, 253402300799)).contains("\r\nEND:VCALENDAR"));
    // Refused although there are no events to stamp: the time is checked on its own.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, calendarFile("Ann", 0, {}, 253402300800));
    // One second before 0001-01-01 00:00:00 UTC.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, calendarFile("Ann", 0, {}, -62135596801));
}

// Has an independent parser undo the escaping and folding, so a mistake shared by the exporter and
// the tests above would show up here.
void TestICalendar::readByPythonIcalendar()
{
    if (!QFileInfo(kPython).isExecutable())
        QSKIP("no /usr/bin/python3");
    // A Python that cannot be started and a failed import both give a result other than 0, and
    // either skips the test.
    if (QProcess::execute(kPython, {"-c", "import icalendar"}) != 0)
        QSKIP("Python's icalendar is missing (Debian's python3-icalendar; scripts/setup.sh test installs it)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const qint64 birth = date(1990, 2, 28);
    std::vector<DayEvent> events = dayEvents(birth, date(2024, 5, 1), date(2024, 8, 31));
    // The first and the last day the program knows.
    const std::vector<DayEvent> ends[] = {dayEvents(birth, kFirstStartDay, kFirstStartDay + 3),
                                          dayEvents(kLastStartDay - 11, kLastStartDay, kLastStartDay)};
    // Appended in this order so that the last day's events end the list.
    for (const auto &more : ends)
        events.insert(events.end(), more.begin(), more.end());
    // Makes sure that the case without DTEND is really among the events; otherwise its check below
    // could pass without ever running.
    QVERIFY(events.back().date == kLastStartDay);
    // Texts with every kind of trouble, long enough to fold.
    const QByteArray name = "Ann; M\xFC" "ller, \\Jo\r\nB\x01";
    // What a reader must get back: the bad byte as U+FFFD, the CRLF as a single line break, and
    // the control character gone.
    const QString nameRead = QString::fromUtf8("Ann; M\uFFFDller, \\Jo\nB");
    const QByteArray tail = ", caf\xC3\xA9; \xE6\x97\xA5\xE6\x97\xA5 \\ \x80 end";
    const QString tailRead = QString::fromUtf8(", caf\u00E9; \u65E5\u65E5 \\ \uFFFD end");
    // 25 octets six times, 150 before escaping, so the line has to be folded at least once.
    const QByteArray description = QByteArray("Line one,\r\nline two;\ttab ").repeated(6);
    const QString descriptionRead = QString("Line one,\nline two;\ttab ").repeated(6);
    // Python's icalendar 4.0.3 splits a category at an escaped comma too,
    // against RFC 5545, so none here holds one (wholeFile pins its escape).
    const std::vector<std::string> categories = {"Biorhythm", "Peak; top", "K\xC3\xB6rper\\"};
    const QStringList categoriesRead = {"Biorhythm", "Peak; top", QString::fromUtf8("K\u00F6rper\\")};
    const QString path = dir.filePath("ann.ics");
    QVERIFY(writeFile(path, calendarFile(bytes(name), birth, entries(events, tail, description, categories),
                                         1714566896, 9 * 60 + 30)));

    QProcess python;
    // With -c the script comes as text, and the path becomes its sys.argv[1].
    python.start(kPython, {"-c", kPythonReader, path});
    QVERIFY(python.waitForFinished(60000));
    // Any exception in the script, such as one from the strict UTF-8 decoding, ends it with a
    // nonzero code, and its traceback is shown.
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject calendar = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QCOMPARE(calendar["name"].toString(), nameRead);
    QCOMPARE(calendar["version"].toString(), "2.0");
    QCOMPARE(calendar["calscale"].toString(), "GREGORIAN");
    const QJsonArray read = calendar["events"].toArray();
    // Must come before the loop, which uses the position of an event read as an index into the
    // events written.
    QCOMPARE(qsizetype(read.size()), qsizetype(events.size()));
    for (qsizetype j = 0; j < read.size(); ++j) {
        const QJsonObject e = read[j].toObject();
        const DayEvent &wanted = events[std::size_t(j)];
        const QString where = QString("event %1 on %2").arg(j).arg(isoDate(wanted.date));
        QVERIFY2(e["start"].toString() == isoDate(wanted.date), qPrintable(where));
        // The script gives None for a missing DTEND, which arrives here as JSON null. On other
        // days the end is the day after the start.
        if (wanted.date == kLastStartDay)
            QVERIFY2(e["end"].isNull(), qPrintable(where));
        else
            QVERIFY2(e["end"].toString() == isoDate(wanted.date + 1), qPrintable(where));
        QCOMPARE(e["allday"].toString(), "DATE");
        QCOMPARE(e["summary"].toString(), kindWord(wanted.kind) + " " + cycleLetters(wanted.cycles) + tailRead);
        QCOMPARE(e["description"].toString(), descriptionRead);
        QCOMPARE(e["categories"].toVariant().toStringList(), categoriesRead);
        QCOMPARE(e["transp"].toString(), "TRANSPARENT");
        // The UID is built from the raw name, not from the cleaned one that the reader sees.
        QCOMPARE(e["uid"].toString(), QString::fromStdString(eventUid(bytes(name), birth, wanted)));
        const QJsonArray alarms = e["alarms"].toArray();
        QCOMPARE(alarms.size(), qsizetype(1));
        const QJsonObject alarm = alarms[0].toObject();
        // 34200 seconds after the start of the day, which is 09:30. The sign matters: a negative
        // trigger would ring the day before.
        QCOMPARE(alarm["trigger"].toDouble(), 9 * 3600.0 + 30 * 60);
        QCOMPARE(alarm["action"].toString(), "DISPLAY");
        QCOMPARE(alarm["description"].toString(), e["summary"].toString());
    }
}

// Imports two overlapping exports into khal and lists the result, to show that stable UIDs make a
// second import update events and not double them.
void TestICalendar::importedByKhal()
{
    const QString khal = QStandardPaths::findExecutable("khal");
    if (khal.isEmpty())
        QSKIP("khal is missing (Debian's khal; scripts/setup.sh test installs it)");
    // A calendar, configuration and data of the test's own, never the
    // user's: khal reads its configuration from -c and keeps its cache
    // under XDG_DATA_HOME.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    for (const char *sub : {"calendar", "config", "data", "cache"})
        QVERIFY(QDir(root).mkpath(sub));
    const QString config = root + "/config/khal.conf";
    // Only %1 is replaced by arg; the % signs of the date formats are followed by letters and stay
    // as they are.
    QVERIFY(writeFile(config, QString("[calendars]\n[[omq]]\npath = %1/calendar\ntype = calendar\n"
                                      "[locale]\nlocal_timezone = UTC\ndefault_timezone = UTC\n"
                                      "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                                      "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                                      "[default]\ndefault_calendar = omq\n")
                                  .arg(root)
                                  .toStdString()));
    // Starts from the full environment so that khal still finds its programs and libraries, then
    // replaces what would lead it to the user's own files.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root);
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_DATA_HOME", root + "/data");
    env.insert("XDG_CACHE_HOME", root + "/cache");
    env.insert("TZ", "UTC");
    // Makes the output UTF-8 whatever the user's locale, since the lines are decoded as UTF-8
    // below.
    env.insert("LC_ALL", "C.UTF-8");
    // Runs khal with the private configuration. A start that fails, a time-out, a crash or a
    // nonzero code all give false, with khal's messages logged. The output may be null when the
    // caller does not need it.
    const auto run = [&](const QStringList &arguments, QByteArray *output) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(khal, QStringList{"-c", config} + arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            qWarning() << arguments << process.readAllStandardError();
            return false;
        }
        if (output)
            *output = process.readAllStandardOutput();
        return true;
    };

    // Two exports over overlapping ranges, made at different times, as a
    // user makes them months apart.
    const qint64 birth = date(1990, 2, 28);
    const QByteArray name = "Ann, M\xFC" "ller";
    const QByteArray tail = ", k\xC3\xB6rperlich";
    const std::vector<DayEvent> first = dayEvents(birth, date(2024, 5, 1), date(2024, 6, 30));
    // June lies in both ranges, so its events are exported twice.
    const std::vector<DayEvent> second = dayEvents(birth, date(2024, 6, 1), date(2024, 7, 31));
    QVERIFY(writeFile(root + "/first.ics",
                      calendarFile(bytes(name), birth, entries(first, tail, "text", {"Biorhythm"}), 1714566896, 540)));
    // Stamped 2024-06-01 00:00:00 UTC, a month after the first export, and without alarm or
    // categories. The June events thus differ in content while their UIDs are the same.
    QVERIFY(writeFile(root + "/second.ics", calendarFile(bytes(name), birth, entries(second, tail, "text", {}),
                                                         1717200000)));

    // Builds the lines that khal should print, in the format that listed asks for. Sorting removes
    // any difference in the order of events on one day.
    const auto expectedLines = [&](const std::vector<DayEvent> &events) {
        QStringList lines;
        for (const DayEvent &e : events)
            lines << isoDate(e.date) + " " + kindWord(e.kind) + " " + cycleLetters(e.cycles)
                         + QString::fromUtf8(tail);
        lines.sort();
        return lines;
    };
    const auto listed = [&](QStringList *lines) {
        QByteArray output;
        // The empty day format suppresses the date headings, so that only events are left. April
        // to September is wider than both exports, so an event on a wrong day nearby would show as
        // well.
        if (!run({"list", "--format", "{start-date} {title}", "--day-format", "", "2024-04-01", "2024-09-30"},
                 &output))
            return false;
        *lines = QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts);
        lines->sort();
        return true;
    };

    // --batch keeps khal from asking questions, which nobody would answer here.
    QVERIFY(run({"import", "--batch", "-a", "omq", root + "/first.ics"}, nullptr));
    QStringList lines;
    QVERIFY(listed(&lines));
    QCOMPARE(lines, expectedLines(first));

    // The second brings June again: the same UIDs replace June's events.
    QVERIFY(run({"import", "--batch", "-a", "omq", root + "/second.ics"}, nullptr));
    QVERIFY(listed(&lines));
    // One list over May to July holds each June event once, so any doubled event makes the
    // comparison fail.
    const std::vector<DayEvent> both = dayEvents(birth, date(2024, 5, 1), date(2024, 7, 31));
    QCOMPARE(lines, expectedLines(both));
    // khal stores each event in a file of its own, so the count shows that the second import
    // replaced June's files and added none beside them.
    QCOMPARE(qsizetype(QDir(root + "/calendar").entryList(QDir::Files).size()), qsizetype(both.size()));
}

QTEST_GUILESS_MAIN(TestICalendar)
#include "tst_icalendar.moc"
