// `omq --calendar`, run as a separate process: the file it writes, read by
// Python's icalendar and imported into khal, in the user's language.
#include "CalendarChecks.h"
#include "Locale.h"
#include "TestKit.h"
#include "TsFile.h"
#include "datevalue.h"
#include "events.h"
#include "l10n_config.h"

#include <QJsonArray>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The status stays -1 when the program did not end normally, so a comparison with 0 or 1 then
// fails.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// No display of any kind, and no language but the one a row asks for.
QProcessEnvironment headless()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE can outrank LANG in the choice of translations, so an inherited value could
    // override the language a test sets.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        env.remove(name);
    return env;
}

// Runs the program to its end with the given folder as working directory, so that a relative name
// such as out.ics lands there.
Outcome runOmq(const QStringList &arguments, const QString &folder, const QProcessEnvironment &env = headless())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(OMQ_PROGRAM, arguments);
    Outcome o;
    // Covers a program that cannot start, one still running after 60 seconds and one that crashed.
    // Its output is then dropped and the default outcome returned.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return o;
    o.status = p.exitCode();
    o.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    o.err = QString::fromLocal8Bit(p.readAllStandardError());
    return o;
}

qint64 day(int y, int m, int d)
{
    return omq::wholeDays(omq::encodeDate(y, m, d));
}

// One line per event, start day then summary, in the file's own order. Comparing whole lists thus
// catches missing, extra and misplaced events alike.
QStringList entries(const QJsonObject &calendar)
{
    QStringList lines;
    for (const QJsonValue &v : calendar["events"].toArray()) {
        const QJsonObject e = v.toObject();
        lines << e["start"].toString() + " " + e["summary"].toString();
    }
    return lines;
}

// Builds the same kind of lines from computed events, so that they compare directly with those of
// entries().
QStringList expectedEntries(const QString &person, const std::vector<omq::DayEvent> &events)
{
    QStringList lines;
    for (const omq::DayEvent &e : events)
        lines << isoDay(e.date) + " " + englishSummary(person, e);
    return lines;
}

// The last line's 12345 days, counted back from 5/1/2024, lead to 14 July 1990 and not to the 1969
// date on the second line. The "chart file" row therefore shows which of the two the export
// follows.
const QByteArray kChartFile("Dude\r\n1/16/1969\r\n5/1/2024\r\n12345\r\n");
} // namespace

// Each test runs the real program in a folder of its own, reads the resulting file back, and
// compares it with what omq::dayEvents gives for the same birth and range. Expected days come from
// that function, so what is tested is the export, not the rules that pick the days.
class TestCalendar : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row, so no row sees the files of another,
    // and path() works only between the two.
    void init() { folder_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { folder_.reset(); }

    void fileHoldsTheDays_data();
    void fileHoldsTheDays();
    void startsTodayByDefault();
    void keepsThePrimaryCycles();
    void textsInTheUsersLanguage();
    void khalImportsAgainWithoutDuplicates();
    void replacesAnEarlierFile();

private:
    QString path(const QString &name) const { return folder_->filePath(name); }
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestCalendar::fileHoldsTheDays_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("person");
    QTest::addColumn<qint64>("birth");
    QTest::addColumn<qint64>("first");
    // The last day is included: twelve months from 1 May 2024 end on 30 April 2025.
    QTest::addColumn<qint64>("last");
    QTest::addColumn<int>("alarm"); // seconds after the day's start; -1: none
    const QStringList ann{"--name", "Ann", "--birth", "1990-02-28", "--start", "2024-05-01"};
    const qint64 annBirth = day(1990, 2, 28);
    QTest::newRow("twelve months by default") << ann << "Ann" << annBirth << day(2024, 5, 1) << day(2025, 4, 30) << -1;
    QTest::newRow("three months, reminder at 8:30")
        << (ann + QStringList{"--months", "3", "--alarm", "08:30"}) << "Ann" << annBirth << day(2024, 5, 1)
        << day(2024, 7, 31) << 8 * 3600 + 30 * 60;
    // Midnight is 0 seconds, a real reminder, which is why "none" has to be -1.
    QTest::newRow("reminder at midnight") << (ann + QStringList{"--months", "1", "--alarm", "0:00"}) << "Ann" << annBirth
                                          << day(2024, 5, 1) << day(2024, 5, 31) << 0;
    QTest::newRow("born on the first day")
        << QStringList{"--name", "Ann", "--birth", "2024-05-01", "--start", "2024-05-01", "--months", "1"} << "Ann"
        << day(2024, 5, 1) << day(2024, 5, 1) << day(2024, 5, 31) << -1;
    // 1200 months from here would run to the end of 10049; the range is expected to stop at 31
    // December 9999 instead.
    QTest::newRow("a hundred years to the calendar's end")
        << QStringList{"--name", "Ann", "--birth", "9950-01-01", "--start", "9950-01-01", "--months", "1200"} << "Ann"
        << day(9950, 1, 1) << day(9950, 1, 1) << day(9999, 12, 31) << -1;
    // A chart file's own day count, as its window lists the days.
    QTest::newRow("chart file") << QStringList{"--months", "2", "chart.omq"} << "Dude" << day(2024, 5, 1) - 12345
                                << day(2024, 5, 1) << day(2024, 6, 30) << -1;
    // A name given as empty is accepted, unlike an option left out, and the calendar's name is
    // then empty too.
    QTest::newRow("empty name") << QStringList{"--name", "", "--birth", "1990-02-28", "--start", "2024-05-01", "--months", "1"}
                                << "" << annBirth << day(2024, 5, 1) << day(2024, 5, 31) << -1;
    // A comma is a separator in iCalendar text and has to be escaped in the file; the reader must
    // give back the name unchanged.
    QTest::newRow("name with a comma and accents")
        << QStringList{"--name", "Zoë, Ærø", "--birth", "1990-02-28", "--start", "2024-05-01", "--months", "1"}
        << "Zoë, Ærø" << annBirth << day(2024, 5, 1) << day(2024, 5, 31) << -1;
}

void TestCalendar::fileHoldsTheDays()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, person);
    QFETCH(qint64, birth);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(int, alarm);
    // Written for every row, though only one row names it, so that the folder listing at the end
    // is the same for all.
    writeBytes(path("chart.omq"), kChartFile);
    const Outcome o = runOmq(QStringList{"--calendar", "out.ics"} + arguments, folder_->path());
    // The output is compared before the status, so that a failure shows the program's own message
    // and not just a number.
    QCOMPARE(o.err, QString());
    QCOMPARE(o.out, QString());
    QCOMPARE(o.status, 0);

    QString error;
    const QJsonObject calendar = icsAsPython(path("out.ics"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(calendar["name"].toString(), person);
    const std::vector<omq::DayEvent> events = omq::dayEvents(birth, first, last);
    // Without this, two empty lists would compare equal and the row would prove nothing.
    QVERIFY(!events.empty());
    // Equal lists also have equal lengths, which keeps the index into events within range in the
    // loop below.
    QCOMPARE(entries(calendar), expectedEntries(person, events));
    const QJsonArray read = calendar["events"].toArray();
    for (qsizetype i = 0; i < read.size(); ++i) {
        const QJsonObject e = read[i].toObject();
        // The end of an all-day event is exclusive: one on 2024-05-01 ends on 2024-05-02. After
        // 9999-12-31 no further day can be written, so there no end is expected.
        const omq::DayEvent &want = events[std::size_t(i)];
        // A whole day, taking no time.
        QCOMPARE(e["end"].toString(), want.date == day(9999, 12, 31) ? QString() : isoDay(want.date + 1));
        QCOMPARE(e["transp"].toString(), QString("TRANSPARENT"));
        // Only a value above zero gets an explicit sign: 37 reads "+37%", 0 reads "0%" and -37
        // reads "-37%".
        QVERIFY(e["description"].toString().startsWith(
            QString("Physical %1%").arg(want.percent[0] > 0 ? "+" + QString::number(want.percent[0]) : QString::number(want.percent[0]))));
        const QJsonArray alarms = e["alarms"].toArray();
        QCOMPARE(alarms.size(), alarm < 0 ? 0 : 1);
        if (alarm >= 0) {
            // The trigger is read as seconds from the start of the day, so 08:30 gives 30600.
            QCOMPARE(alarms[0].toObject()["trigger"].toDouble(), double(alarm));
            QCOMPARE(alarms[0].toObject()["description"].toString(), e["summary"].toString());
        }
    }
    // Hidden files are listed too, so a temporary file left behind by the export would show.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"chart.omq", "out.ics"}));
}

void TestCalendar::startsTodayByDefault()
{
    // Taken before the program starts and compared with the date afterwards, since the program
    // reads the clock itself.
    const qint64 today = omq::wholeDays(omq::today());
    const Outcome o = runOmq({"--calendar", "out.ics", "--months", "1", "--name", "Ann", "--birth", "1990-02-28"},
                             folder_->path());
    QCOMPARE(o.err, QString());
    QCOMPARE(o.status, 0);
    // The day may turn while the program runs.
    if (omq::wholeDays(omq::today()) != today)
        QSKIP("the day changed during the test");
    QString error;
    const QJsonObject calendar = icsAsPython(path("out.ics"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A month: to the day before the same day of next month, or to the end
    // of next month where it is shorter.
    const QDate from = omq::toQDate(double(today)), next = from.addMonths(1);
    // From 1 May, next is 1 June and the last day 31 May. From 31 January 2024, addMonths gives 29
    // February; 29 is less than 31, so that day itself is the last.
    const QDate last = next.day() < from.day() ? next : next.addDays(-1);
    const std::vector<omq::DayEvent> events = omq::dayEvents(day(1990, 2, 28), today, omq::wholeDays(omq::fromQDate(last)));
    QCOMPARE(entries(calendar), expectedEntries("Ann", events));
}

void TestCalendar::keepsThePrimaryCycles()
{
    // Whatever cycles the user's charts show, the command line's calendar
    // holds the three primary ones.
    QVERIFY(QDir().mkpath(path("config/omq")));
    // Names two cycles, neither of them primary, so an export that followed this setting would
    // differ from the expected texts.
    writeBytes(path("config/omq/omq.conf"), "[Chart]\nCycles=intuitive,passion\n");
    QProcessEnvironment env = headless();
    // Points the lookup of settings at the test's folder, away from the configuration of whoever
    // runs the test.
    env.insert("XDG_CONFIG_HOME", path("config"));
    const Outcome o = runOmq({"--calendar", "out.ics", "--months", "1", "--name", "Ann", "--birth", "1990-02-28",
                              "--start", "2024-05-01"},
                             folder_->path(), env);
    QCOMPARE(o.err, QString());
    QCOMPARE(o.status, 0);
    QString error;
    const QJsonObject calendar = icsAsPython(path("out.ics"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const std::vector<omq::DayEvent> events = omq::dayEvents(day(1990, 2, 28), day(2024, 5, 1), day(2024, 5, 31));
    QCOMPARE(entries(calendar), expectedEntries("Ann", events));
    // The anchored pattern demands exactly these three cycles in this order. The lines compared
    // above hold only days and summaries, so they would not reveal another cycle in the
    // description.
    for (const QJsonValue &v : calendar["events"].toArray())
        QVERIFY(v.toObject()["description"].toString().contains(QRegularExpression("^Physical \\S+, Emotional \\S+, Intellectual \\S+$")));
}

void TestCalendar::textsInTheUsersLanguage()
{
    // Expected texts are looked up in the translation source, so rewording a German text there
    // needs no change here.
    const TsFile ts = TsFile::read(QStringLiteral(OMQ_TS_DIR "/omq_de.ts"));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QProcessEnvironment env = headless();
    // These variables take precedence over LANG, so an inherited one could hide the German set
    // below.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_TIME"})
        env.remove(name);
    env.insert("LANG", "de_DE.UTF-8");
    const Outcome o = runOmq({"--calendar", "out.ics", "--months", "2", "--name", "Ann", "--birth", "1990-02-28",
                              "--start", "2024-05-01"},
                             folder_->path(), env);
    QCOMPARE(o.err, QString());
    QCOMPARE(o.status, 0);
    QString error;
    const QJsonObject calendar = icsAsPython(path("out.ics"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Looks a text up as the program's Planning context has it. The comment tells apart equal
    // sources with different uses, such as patterns made only of placeholders. A missing
    // translation is named in a warning, because the comparison that follows would show only two
    // differing strings.
    const auto german = [&](const char *source, const char *comment = "") {
        const QString text = ts.translate("Planning", source, comment);
        if (text.isNull())
            qWarning("no German for \"%s\"", source);
        return text;
    };
    const QStringList cycles{german("Physical"), german("Emotional"), german("Intellectual")};
    // Indexed by the numeric value of an event's kind, so the order here must match that of the
    // enumeration.
    const char *const kinds[] = {"Critical day", "Double critical day", "Triple critical day", "Peak", "Low",
                                 "All three high", "All three low"};
    const std::vector<omq::DayEvent> events = omq::dayEvents(day(1990, 2, 28), day(2024, 5, 1), day(2024, 6, 30));
    const QJsonArray read = calendar["events"].toArray();
    // Checked first because the loop uses one index for both lists.
    QCOMPARE(read.size(), qsizetype(events.size()));
    for (qsizetype i = 0; i < read.size(); ++i) {
        const omq::DayEvent &e = events[std::size_t(i)];
        QString what = german(kinds[int(e.kind)]);
        QStringList named;
        // The cycles form a bit mask: bit 0 is physical, bit 1 emotional, bit 2 intellectual. A
        // value of 5, binary 101, names Physical and Intellectual.
        for (int c = 0; c < 3; ++c)
            if (e.cycles >> c & 1)
                named << cycles[c];
        // Cycles are added only when fewer than three are named, as a kind that concerns all three
        // needs no list. In English terms, a double critical day with mask 5 becomes "Double
        // critical day, Physical, Intellectual"; the separators are translated as well.
        if (named.size() < 3)
            what = german("%1, %2", "an event, then the cycles it names").arg(what, named.join(german(", ", "between the names of cycles")));
        const QJsonObject got = read[i].toObject();
        QCOMPARE(got["summary"].toString(), german("%1: %2", "a person, then an event").arg("Ann", what));
        // The categories hold the general word and the bare kind, without the names of cycles that
        // the summary adds.
        QCOMPARE(got["categories"].toArray().toVariantList(),
                 (QVariantList{german("Biorhythm"), german(kinds[int(e.kind)])}));
    }
    // The core's messages too.
    const Outcome bad = runOmq({"--calendar", "out.ics", "--months", "0", "--name", "Ann", "--birth", "1990-02-28"},
                               folder_->path(), env);
    QCOMPARE(bad.status, 1);
    // The translation keeps the %s of its source, filled here with the rejected 0. The "omq: " in
    // front and the full stop behind are not part of the translated text.
    QCOMPARE(bad.err, "omq: " + ts.translate("Messages", "'%s' is not a valid number of months: give a whole number from 1 to 1200")
                                    .replace("%s", "0") + ".\n");
}

void TestCalendar::khalImportsAgainWithoutDuplicates()
{
    KhalCalendar khal;
    // khal is an outside program, so the test is skipped with the reason when it cannot be used.
    if (!khal.missing().isEmpty())
        QSKIP(qPrintable(khal.missing()));
    // Two exports, the second a month later over partly the same days, as
    // a user makes them months apart.
    const QStringList ann{"--name", "Ann, M.", "--birth", "1990-02-28"};
    // The first export covers May and June with a reminder, the second June and July without, so
    // the June events come in twice with different content.
    Outcome o = runOmq(QStringList{"--calendar", "first.ics", "--months", "2", "--alarm", "09:00", "--start", "2024-05-01"} + ann,
                       folder_->path());
    QCOMPARE(o.status, 0);
    o = runOmq(QStringList{"--calendar", "second.ics", "--months", "2", "--start", "2024-06-01"} + ann, folder_->path());
    QCOMPARE(o.status, 0);

    const auto expected = [](qint64 first, qint64 last) {
        QStringList lines;
        for (const omq::DayEvent &e : omq::dayEvents(day(1990, 2, 28), first, last))
            lines << isoDay(e.date) + " " + englishSummary("Ann, M.", e);
        // Each line starts with an ISO date, so sorting as text orders by day first and by summary
        // within a day.
        lines.sort();
        return lines;
    };
    QVERIFY(khal.import(path("first.ics")));
    QStringList lines;
    // The range is wider than both exports together, so an event on a wrong day nearby would show
    // up as well.
    QVERIFY(khal.list("2024-04-01", "2024-09-30", &lines));
    QCOMPARE(lines, expected(day(2024, 5, 1), day(2024, 6, 30)));

    // June again: its events replaced, none doubled.
    QVERIFY(khal.import(path("second.ics")));
    QVERIFY(khal.list("2024-04-01", "2024-09-30", &lines));
    // Computed as one range from May to July, which counts June once.
    const QStringList both = expected(day(2024, 5, 1), day(2024, 7, 31));
    QCOMPARE(lines, both);
    // Counting the stored files as well catches a second copy of an event even if the listing were
    // to show it once.
    QCOMPARE(khal.eventFiles(), int(both.size()));
    // The same file once more changes nothing.
    QVERIFY(khal.import(path("second.ics")));
    QVERIFY(khal.list("2024-04-01", "2024-09-30", &lines));
    QCOMPARE(lines, both);
    QCOMPARE(khal.eventFiles(), int(both.size()));
}

void TestCalendar::replacesAnEarlierFile()
{
    const QString out = path("out.ics");
    // Content that is no calendar at all, so the check for the opening line shows that it was
    // overwritten and not appended to.
    writeBytes(out, "earlier");
    ::chmod(QFile::encodeName(out).constData(), 0640);
    const Outcome o = runOmq({"--calendar", "out.ics", "--name", "Ann", "--birth", "1990-02-28", "--start", "2024-05-01"},
                             folder_->path());
    QCOMPARE(o.status, 0);
    QVERIFY(fileBytes(out).startsWith("BEGIN:VCALENDAR\r\n"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(out).constData(), &st), 0);
    // With the common umask of 022 a newly created file would get 0644, so finding 0640 shows that
    // the earlier file's permissions were kept.
    QCOMPARE(int(st.st_mode & 0777), 0640);
    // Only the finished file may remain, with no backup or temporary file beside it.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.ics"});
}

// The test itself needs no display either: this main creates a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TestCalendar)
#include "tst_calendar.moc"
