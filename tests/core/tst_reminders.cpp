// Reminders at login, the parts without a display: the list as the
// settings keep it (also read by QSettings), what is due on a day, and the
// autostart entry, checked by desktop-file-validate and run by GLib's own
// launcher, whose command line must reach the program exactly.
#include "datevalue.h"
#include "errors.h"
#include "events.h"
#include "inifile.h"
#include "reading.h"
#include "reminders.h"

#include <QtTest>

#include <string>
#include <vector>

using namespace omq;

namespace {
using Files = std::vector<std::string>;

// Percent-encoding keeps names comparable byte for byte even when they are not UTF-8: the byte
// 0xff becomes "%FF". The result is plain ASCII, so fromLatin1 loses nothing, and a failed
// comparison prints readable names.
QStringList quoted(const Files &files)
{
    QStringList list;
    for (const std::string &f : files)
        list << QString::fromLatin1(QByteArray::fromStdString(f).toPercentEncoding());
    return list;
}

// "Triple today", "Critical P tomorrow": what is due, as words.
QStringList dueTexts(const std::vector<DayEvent> &due, std::int64_t today)
{
    // Indexed by the number of e.kind, so the order must follow the enum's, and a kind beyond the
    // third would read past the end.
    static const char *const kinds[] = {"Critical", "Double", "Triple"};
    QStringList lines;
    for (const DayEvent &e : due) {
        QString cycles;
        // Bits 0, 1 and 2 of the mask stand for P, E and I, so a mask of 5 gives "PI".
        for (int i = 0; i < 3; ++i)
            if (e.cycles >> i & 1)
                cycles += "PEI"[i];
        // A date other than today or tomorrow becomes "?", which no expected text contains, so the
        // comparison fails.
        lines << QString("%1 %2 %3")
                     .arg(kinds[int(e.kind)], cycles, e.date == today ? "today" : e.date == today + 1 ? "tomorrow" : "?");
    }
    return lines;
}

// Runs a program with no session bus, so that nothing reaches the user's.
QProcess::ExitStatus run(QProcess &p, const QString &program, const QStringList &arguments)
{
    // Starts from the full environment, since the programs still need things such as PATH, and
    // takes out only the ways to a session.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // False for a program that did not start as well as for one still running after 30 seconds.
    // Both are reported as a crash, so a caller that expects NormalExit fails.
    if (!p.waitForFinished(30000))
        return QProcess::CrashExit;
    // NormalExit says nothing about success, so callers check the exit code themselves.
    return p.exitStatus();
}
} // namespace

class TestReminders : public QObject {
    Q_OBJECT

private slots:
    void listComesBack_data();
    void listComesBack();
    void listAsQSettingsReadsIt();
    void listFromOtherText_data();
    void listFromOtherText();
    void listKeepsTheRestOfTheSettings();
    void dueCriticalDays_data();
    void dueCriticalDays();
    void execArgument_data();
    void execArgument();
    void entryRunsTheProgram_data();
    void entryRunsTheProgram();
    void entryRefusesWhatItCannotHold_data();
    void entryRefusesWhatItCannotHold();
};

void TestReminders::listComesBack_data()
{
    QTest::addColumn<QByteArrayList>("names");
    QTest::newRow("none") << QByteArrayList{};
    QTest::newRow("one") << QByteArrayList{"/home/ann/ann.omq"};
    QTest::newRow("three, in their order") << QByteArrayList{"/c.omq", "/a.omq", "/b.omq"};
    // The backslash before the n is a character of the name, so it must not come back as a line
    // break. The second name checks that spaces at both ends survive.
    QTest::newRow("what INI holds specially") << QByteArrayList{"/home/a b/x;y,z#w=v [s] \"q\" \\n.omq", " /lead.omq "};
    // The length 9 is given because the constructor would otherwise stop at the zero byte and keep
    // only "/nul".
    QTest::newRow("controls") << QByteArrayList{"/tmp/new\nline\r\t\x1b[2J.omq", QByteArray("/nul\0byte", 9)};
    // 0xc3 opens a two-byte sequence that "(" does not continue, and ed a0 80 would be a
    // surrogate, which UTF-8 forbids. A detour through QString would replace such bytes.
    QTest::newRow("bytes that are not UTF-8") << QByteArrayList{"/tmp/\xff\xfe\xc3(.omq", "/tmp/\xed\xa0\x80.omq"};
    QTest::newRow("UTF-8") << QByteArrayList{"/home/zoë/日本.omq"};
}

void TestReminders::listComesBack()
{
    QFETCH(QByteArrayList, names);
    Files files;
    for (const QByteArray &n : names)
        files.push_back(n.toStdString());
    IniSettings settings;
    setRemindFiles(settings, files);
    // Through the file's text and back, byte for byte.
    const std::string text = settings.format();
    QCOMPARE(quoted(remindFiles(IniSettings::parse(text))), quoted(files));
    // An empty list must leave no text at all, not even a section with size=0, and a list with
    // names must leave some.
    QCOMPARE(text.empty(), files.empty());
}

void TestReminders::listAsQSettingsReadsIt()
{
    // The array form QSettings itself writes and reads.
    IniSettings settings;
    setRemindFiles(settings, {"/home/ann/ann.omq", "/home/bob/a b;c.omq"});
    const std::string text = settings.format();
    // Entries count from 1 and size comes last. The second name is quoted, as its semicolon would
    // otherwise start a comment for some INI readers.
    QCOMPARE(QByteArray::fromStdString(text),
             QByteArray("[Remind]\n1\\File=/home/ann/ann.omq\n2\\File=\"/home/bob/a b;c.omq\"\nsize=2\n"));
    QTemporaryDir dir;
    QFile file(dir.filePath("omq.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(text));
    // Closed first, so that the buffered text is on disk when QSettings opens the file by its
    // name.
    file.close();
    QSettings qt(file.fileName(), QSettings::IniFormat);
    const int size = qt.beginReadArray("Remind");
    QStringList read;
    for (int i = 0; i < size; ++i) {
        // The index counts from 0 while the keys count from 1: index 0 reads 1\File.
        qt.setArrayIndex(i);
        read << qt.value("File").toString();
    }
    qt.endArray();
    QCOMPARE(read, (QStringList{"/home/ann/ann.omq", "/home/bob/a b;c.omq"}));
}

void TestReminders::listFromOtherText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("files");
    // Without a usable size there is no list, even when entries are present: this holds for a
    // missing, non-numeric or negative size.
    QTest::newRow("no section") << QByteArray("[Chart]\nToday=true\n") << QStringList{};
    QTest::newRow("no size") << QByteArray("[Remind]\n1\\File=/a.omq\n") << QStringList{};
    QTest::newRow("size not a number") << QByteArray("[Remind]\n1\\File=/a.omq\nsize=one\n") << QStringList{};
    QTest::newRow("negative size") << QByteArray("[Remind]\n1\\File=/a.omq\nsize=-1\n") << QStringList{};
    // Numbers without an entry are passed over, so the gaps at 2 and 4 neither end the list nor
    // add empty names.
    QTest::newRow("size past the entries") << QByteArray("[Remind]\n1\\File=/a.omq\n3\\File=/c.omq\nsize=4\n")
                                           << QStringList{"/a.omq", "/c.omq"};
    QTest::newRow("an endless size") << QByteArray("[Remind]\n2\\File=/b.omq\nsize=99999\n") << QStringList{"/b.omq"};
    // Far too long for any integer type. The value counts as unusable, unlike 99999 above, which
    // is a number and still finds its entry.
    QTest::newRow("a size with 400 digits") << ("[Remind]\n1\\File=/a.omq\nsize=" + QByteArray(400, '9') + "\n")
                                            << QStringList{};
    // Size is the limit: 2\File exists but lies beyond 1.
    QTest::newRow("entries past the size") << QByteArray("[Remind]\n1\\File=/a.omq\n2\\File=/b.omq\nsize=1\n")
                                           << QStringList{"/a.omq"};
    // Entry 1 is empty and dropped, entry 3 repeats entry 2, so three entries give one name.
    QTest::newRow("empty and twice") << QByteArray("[Remind]\n1\\File=\n2\\File=/b.omq\n3\\File=/b.omq\nsize=3\n")
                                     << QStringList{"/b.omq"};
    QTest::newRow("written with slashes") << QByteArray("[Remind]\n1/File=/a.omq\nsize=1\n") << QStringList{"/a.omq"};
}

void TestReminders::listFromOtherText()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, files);
    QStringList read;
    for (const std::string &f : remindFiles(IniSettings::parse(text.toStdString())))
        read << QString::fromStdString(f);
    QCOMPARE(read, files);
}

void TestReminders::listKeepsTheRestOfTheSettings()
{
    // 7\Other is a key the list never writes. It shows that setRemindFiles replaces the whole
    // section, while [Chart] must stay as it was.
    IniSettings settings = IniSettings::parse("[Chart]\nToday=true\n\n[Remind]\n1\\File=/a.omq\n7\\Other=x\nsize=1\n");
    setRemindFiles(settings, {"/b.omq", "/c.omq"});
    QCOMPARE(QByteArray::fromStdString(settings.format()),
             QByteArray("[Chart]\nToday=true\n\n[Remind]\n1\\File=/b.omq\n2\\File=/c.omq\nsize=2\n"));
    // The last one out takes the section with it.
    setRemindFiles(settings, {});
    // The blank line that parted the two sections goes as well.
    QCOMPARE(QByteArray::fromStdString(settings.format()), QByteArray("[Chart]\nToday=true\n"));
}

void TestReminders::dueCriticalDays_data()
{
    // Days of life d: a cycle of period P is critical on the days its sine
    // is 0 or turns negative by the next day: d mod 23 in {0, 11},
    // d mod 28 in {0, 14}, d mod 33 in {0, 16}.
    QTest::addColumn<qint64>("today");
    QTest::addColumn<qint64>("dayOfLife"); // today's
    QTest::addColumn<QStringList>("due");
    const qint64 may1 = dayNumber(2024, 5, 1);
    QTest::newRow("born today") << may1 << qint64(0) << QStringList{"Triple PEI today"};
    // Half of 23 is 11.5, so the sine is still positive on day 11 and negative on day 12, which
    // makes day 11 the critical one.
    QTest::newRow("physical today") << may1 << qint64(11) << QStringList{"Critical P today"};
    QTest::newRow("emotional tomorrow") << may1 << qint64(13) << QStringList{"Critical E tomorrow"};
    QTest::newRow("intellectual today, double tomorrow")
        << may1 << qint64(23 * 28 - 1) << QStringList{"Critical I today", "Double PE tomorrow"};
    QTest::newRow("double today") << may1 << qint64(23 * 28) << QStringList{"Double PE today"};
    // Day 758 leaves 22, 2 and 32, nothing critical. Day 759 leaves 0, 3 and 0, which is P with I.
    QTest::newRow("double tomorrow") << may1 << qint64(23 * 33 - 1) << QStringList{"Double PI tomorrow"};
    // Peaks and lows on both days, nothing critical.
    QTest::newRow("peaks only") << may1 << qint64(6) << QStringList{};
    QTest::newRow("a low only") << may1 << qint64(20) << QStringList{};
    // Tomorrow is day 0, where all three cycles start at zero.
    QTest::newRow("before birth") << may1 << qint64(-1) << QStringList{"Triple PEI tomorrow"};
    // The calendar's last day has no tomorrow.
    QTest::newRow("last day, born then") << qint64(kLastStartDay) << qint64(0) << QStringList{"Triple PEI today"};
    // Tomorrow would be day 0 and a triple, but it lies past the calendar's end, so nothing is
    // due.
    QTest::newRow("last day, nothing") << qint64(kLastStartDay) << qint64(-1) << QStringList{};
}

void TestReminders::dueCriticalDays()
{
    QFETCH(qint64, today);
    QFETCH(qint64, dayOfLife);
    QFETCH(QStringList, due);
    // The first argument is the day of birth: 11 days before today for a day of life of 11. The
    // omq:: is needed because this test's own name hides the function.
    QCOMPARE(dueTexts(omq::dueCriticalDays(today - dayOfLife, today), today), due);
}

void TestReminders::execArgument_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("exec");
    QTest::newRow("plain") << QByteArray("/usr/bin/omq") << QByteArray("\"/usr/bin/omq\"");
    QTest::newRow("space") << QByteArray("/opt/my apps/omq") << QByteArray("\"/opt/my apps/omq\"");
    // Escaped for the quotes, then each backslash again for the file.
    QTest::newRow("double quote") << QByteArray("/a\"b") << QByteArray("\"/a\\\\\"b\"");
    // One backslash becomes two for the quotes and four for the file. The literal here doubles
    // them once more for C++.
    QTest::newRow("backslash") << QByteArray("/a\\b") << QByteArray("\"/a\\\\\\\\b\"");
    // Each of these gets one backslash for the quotes, which the file then holds as two.
    QTest::newRow("dollar and backtick") << QByteArray("/$HOME/`x`") << QByteArray("\"/\\\\$HOME/\\\\`x\\\\`\"");
    // A percent sign starts a field code in an Exec line, so a literal one is doubled.
    QTest::newRow("percent") << QByteArray("/100%/omq") << QByteArray("\"/100%%/omq\"");
    // The double quotes alone are enough for these characters, which go in unchanged.
    QTest::newRow("single quote and more") << QByteArray("/it's;<a>|b&c*?#()~") << QByteArray("\"/it's;<a>|b&c*?#()~\"");
    // Only the file's own escape applies here, so there is a single backslash before each letter,
    // unlike the doubled ones above.
    QTest::newRow("line break and tab") << QByteArray("/a\nb\tc\rd") << QByteArray("\"/a\\nb\\tc\\rd\"");
    QTest::newRow("UTF-8") << QByteArray("/home/zoë/€") << QByteArray("\"/home/zoë/€\"");
}

void TestReminders::execArgument()
{
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, exec);
    QCOMPARE(QByteArray::fromStdString(desktopExecArgument(argument.toStdString())), exec);
}

void TestReminders::entryRunsTheProgram_data()
{
    QTest::addColumn<QByteArray>("folder"); // where the program lies, below a temporary folder
    QTest::newRow("plain") << QByteArray("bin");
    QTest::newRow("space") << QByteArray("my apps");
    // If anything on the way expanded $HOME or ran `id`, the launcher would look for another path
    // and the program would not start.
    QTest::newRow("shell's characters") << QByteArray("we ird\"$HOME`id`\\x';<a>|&*?#()~");
    QTest::newRow("line break and tab") << QByteArray("new\nline\ttab");
    QTest::newRow("UTF-8") << QByteArray("zoë 日本 €");
}

// The entry as a desktop's own tools read it: desktop-file-validate finds
// nothing to say, and GLib's launcher starts the program at that very name
// with --remind alone.
void TestReminders::entryRunsTheProgram()
{
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    const QString gio = QStandardPaths::findExecutable("gio");
    if (validate.isEmpty() || gio.isEmpty())
        QSKIP("desktop-file-validate (desktop-file-utils) or gio (libglib2.0-bin) is missing");
    QFETCH(QByteArray, folder);
    QTemporaryDir dir;
    // Kept as bytes from here on, since the final comparison is with the exact bytes the launcher
    // passed.
    const QByteArray place = QFile::encodeName(dir.path()) + "/" + folder;
    QVERIFY(QDir().mkpath(QFile::decodeName(place)));
    const QByteArray program = place + "/omq";
    // Lies directly in the temporary folder, outside the awkward one, because the script puts this
    // path between plain single quotes.
    const QString out = dir.filePath("arguments");
    QFile script(QFile::decodeName(program));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Each argument it was given, as hex, one a line.
    script.write("#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s' \"$a\" | od -An -tx1 | tr -d ' \\n'; echo; done > '"
                 + QFile::encodeName(out) + ".tmp' && mv '" + QFile::encodeName(out) + ".tmp' '"
                 + QFile::encodeName(out) + "'\n");
    // Closed before the launch: the text must be on disk, and Linux refuses to execute a file that
    // is still open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const std::string entry = remindAutostartEntry(program.toStdString());
    const QString entryFile = dir.filePath("omq-remind.desktop");
    QFile file(entryFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(entry));
    file.close();

    QProcess check;
    QCOMPARE(run(check, validate, {entryFile}), QProcess::NormalExit);
    const QByteArray said = check.readAllStandardOutput() + check.readAllStandardError();
    // Silence is required besides exit code 0, so that a mere warning fails the test too.
    QVERIFY2(check.exitCode() == 0 && said.isEmpty(), said.constData());

    QProcess launch;
    QCOMPARE(run(launch, gio, {"launch", entryFile}), QProcess::NormalExit);
    QVERIFY2(launch.exitCode() == 0, launch.readAllStandardError().constData());
    // The launcher may return before the program has run, so its end does not mean that the output
    // is there.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
    QFile arguments(out);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    // Exactly two lines: the program's path, then 2d2d72656d696e64 for --remind. A path split at a
    // space or an extra argument would add a line.
    QCOMPARE(arguments.readAll(), program.toHex() + "\n" + QByteArray("--remind").toHex() + "\n");
}

void TestReminders::entryRefusesWhatItCannotHold_data()
{
    QTest::addColumn<QByteArray>("program");
    // The byte 0xff occurs nowhere in valid UTF-8, which a desktop entry has to be.
    QTest::newRow("not UTF-8") << QByteArray("/opt/\xff/omq");
    // Line breaks and tabs have escapes in the entry, as execArgument shows, but this control
    // character and DEL have none.
    QTest::newRow("escape character") << QByteArray("/opt/\x1b[2J/omq");
    QTest::newRow("DEL") << QByteArray("/opt/\x7f/omq");
}

void TestReminders::entryRefusesWhatItCannotHold()
{
    QFETCH(QByteArray, program);
    try {
        remindAutostartEntry(program.toStdString());
        // Leaves the test when the call returns without throwing. An exception other than IoError
        // is not caught here and fails the test as well.
        QFAIL("no error");
    } catch (const IoError &e) {
        QCOMPARE(e.code(), io::InvalidFilename);
    }
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
