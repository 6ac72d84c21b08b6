// The program's own files in the configuration folder: the settings text
// (INI as QSettings writes it) and reading such a file within its bound.
#include "configfile.h"
#include "errors.h"
#include "inifile.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace omq;

namespace {
QString errorOf(const std::filesystem::path &path)
{
    try {
        readConfigFile(path);
    } catch (const Error &e) {
        return QString::fromStdString(e.message());
    }
    return "<none>";
}

// QVERIFY and QCOMPARE return from the function they stand in, so a failure here is recorded but
// the calling test goes on. The file is closed, and so flushed, when the QFile goes out of scope
// on return.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

// Qt Test runs each private slot as a test. A slot named like a test with _data added runs first
// and fills a table, and the test then runs once per row, so the two names must stay in step.
class TestConfigFile : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
    void anyBytesRoundTrip_data();
    void anyBytesRoundTrip();
    void qsettingsReadsWhatIsWritten();
    void removeTakesAGroup();
    void readWithinTheBound_data();
    void readWithinTheBound();
    void refusedAtOnce_data();
    void refusedAtOnce();
    void writeReplaces();
};

void TestConfigFile::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // "<none>" when absent
    const QByteArray chart = "[Chart]\nToday=true\nAverage=false\n";
    QTest::newRow("as QSettings writes it") << chart << "Chart/Today" << "true";
    QTest::newRow("another key") << chart << "Chart/Average" << "false";
    QTest::newRow("absent") << chart << "Chart/CriticalDays" << "<none>";
    QTest::newRow("CR LF") << QByteArray("[Chart]\r\nToday=true\r\n") << "Chart/Today" << "true";
    QTest::newRow("blanks round") << QByteArray("  [Chart]  \n  Today =  true  \n") << "Chart/Today" << "true";
    // Both signs open a comment, so neither line may set the key.
    QTest::newRow("comment") << QByteArray("[Chart]\n;Today=true\n#Today=true\n") << "Chart/Today" << "<none>";
    QTest::newRow("last one wins") << QByteArray("[Chart]\nToday=true\nToday=false\n") << "Chart/Today" << "false";
    QTest::newRow("before any section") << QByteArray("Today=true\n[Chart]\n") << "Chart/Today" << "<none>";
    QTest::newRow("General is the top") << QByteArray("[General]\nTop=1\n") << "Top" << "1";
    // A backslash in a key of the file stands for a slash in the program's key: 1\File under
    // [Remind] is Remind/1/File.
    QTest::newRow("subkey") << QByteArray("[Remind]\n1\\File=a\n") << "Remind/1/File" << "a";
    QTest::newRow("quoted") << QByteArray("[A]\nk=\" a;b \"\n") << "A/k" << " a;b ";
    // In the file the value reads a\nb\\c\"d\x41 between quotes; the last escape is hexadecimal
    // 41, the letter A.
    QTest::newRow("escapes") << QByteArray("[A]\nk=\"a\\nb\\\\c\\\"d\\x41\"\n") << "A/k" << "a\nb\\c\"dA";
    // One hexadecimal digit makes no \x escape: the backslash goes and the characters after it
    // stay, so \x4 gives x4.
    QTest::newRow("half an escape") << QByteArray("[A]\nk=\"a\\x4\"\n") << "A/k" << "ax4";
    // Without its closing bracket the line opens no section, so the key under it does not land in
    // Chart.
    QTest::newRow("unclosed section") << QByteArray("[Chart\nToday=true\n") << "Chart/Today" << "<none>";
    // The value ends in a NUL, so the length is passed along: a QByteArray made from the bare
    // pointer would stop there. sizeof also counts the literal's own closing NUL, hence the minus
    // one.
    static const char junk[] = "\x01\xff\n=\n[]\n==\n[Chart]\nToday=true\0\n";
    QTest::newRow("junk") << QByteArray(junk, sizeof junk - 1) << "Chart/Today"
                          << QString::fromLatin1("true\0", 5);
}

void TestConfigFile::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Latin-1 turns each byte into one character and the length is given, so a NUL or a byte that
    // is not UTF-8 still shows up in the comparison.
    const auto got = IniSettings::parse(text.toStdString()).value(key.toStdString());
    QCOMPARE(got ? QString::fromLatin1(got->data(), qsizetype(got->size())) : QString("<none>"), value);
}

void TestConfigFile::format_data()
{
    // Keys and values alternate in one flat list, in the order they are set.
    QTest::addColumn<QStringList>("keysAndValues");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("nothing") << QStringList() << QByteArray();
    QTest::newRow("one") << QStringList{"Chart/Today", "true"} << QByteArray("[Chart]\nToday=true\n");
    // Chart/Average is set after a Remind key yet is written under the [Chart] already there. The
    // key splits at its first slash: Remind/1/File goes to [Remind] as 1\File. A blank line parts
    // the sections.
    QTest::newRow("sections in first-seen order")
        << QStringList{"Chart/Today", "true", "Remind/size", "1", "Chart/Average", "false", "Remind/1/File", "/a b"}
        << QByteArray("[Chart]\nToday=true\nAverage=false\n\n[Remind]\nsize=1\n1\\File=/a b\n");
    QTest::newRow("top level") << QStringList{"Top", "1"} << QByteArray("[General]\nTop=1\n");
    QTest::newRow("quoted when needed") << QStringList{"A/k", "a,b", "A/l", " x", "A/m", "tab\there"}
                                        << QByteArray("[A]\nk=\"a,b\"\nl=\" x\"\nm=\"tab\\there\"\n");
    // Setting a key again keeps its first position: k changes from 1 to 3 and still stands before
    // l.
    QTest::newRow("replaced in place") << QStringList{"A/k", "1", "A/l", "2", "A/k", "3"} << QByteArray("[A]\nk=3\nl=2\n");
}

void TestConfigFile::format()
{
    QFETCH(QStringList, keysAndValues);
    QFETCH(QByteArray, text);
    IniSettings settings;
    for (qsizetype i = 0; i + 1 < keysAndValues.size(); i += 2)
        settings.setValue(keysAndValues[i].toStdString(), keysAndValues[i + 1].toStdString());
    QCOMPARE(QByteArray::fromStdString(settings.format()), text);
}

void TestConfigFile::anyBytesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("line breaks") << QByteArray("a\nb\r\nc");
    // The bytes are "\"\\x41. If the writer left backslashes as they are, the reader would take
    // the end for an escape and return an A.
    QTest::newRow("quotes and backslashes") << QByteArray("\"\\\"\\\\x41");
    // The length is given because the value starts with NUL: NUL, escape, [, 2 and J make five
    // bytes.
    QTest::newRow("NUL and escape") << QByteArray("\0\x1b[2J", 5);
    QTest::newRow("not UTF-8") << QByteArray("/home/\xff\xfe/chart.omq");
    QTest::newRow("UTF-8") << QByteArray("/home/zo\xc3\xab/\xe2\x82\xac.omq");
    QTest::newRow("blanks at the ends") << QByteArray("  x  ");
    QTest::newRow("looks quoted") << QByteArray("\"x\"");
    QTest::newRow("comment signs") << QByteArray(";#=[]");
    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every += char(b);
    QTest::newRow("every byte") << every;
}

void TestConfigFile::anyBytesRoundTrip()
{
    QFETCH(QByteArray, value);
    IniSettings settings;
    settings.setValue("A/k", value.toStdString());
    // A second entry after the tested one shows whether the value ran over its line or left a
    // quote open. With the section line the text has three line breaks.
    settings.setValue("A/after", "x");
    const std::string text = settings.format();
    // One line per entry, whatever the value holds.
    QCOMPARE(std::count(text.begin(), text.end(), '\n'), 3);
    const IniSettings back = IniSettings::parse(text);
    QCOMPARE(QByteArray::fromStdString(back.value("A/k").value_or("<none>")), value);
    QCOMPARE(back.value("A/after").value_or("<none>"), std::string("x"));
}

void TestConfigFile::qsettingsReadsWhatIsWritten()
{
    // Files of earlier versions were QSettings' own; what we write reads
    // back there too.
    QTemporaryDir dir;
    const QString path = dir.filePath("omq.conf");
    IniSettings settings;
    settings.setBool("Chart/Today", true);
    settings.setBool("Chart/Average", false);
    settings.setValue("Remind/1/File", "/home/a b/c.omq");
    // QSettings splits an unquoted value at its commas into a list, so this text comes back whole
    // only if it was written in quotes.
    settings.setValue("Other/text", "a;b,c \"d\"");
    writeFile(path, QByteArray::fromStdString(settings.format()));
    const QSettings qt(path, QSettings::IniFormat);
    QCOMPARE(qt.value("Chart/Today").toBool(), true);
    QCOMPARE(qt.value("Chart/Average").toBool(), false);
    QCOMPARE(qt.value("Remind/1/File").toString(), QString("/home/a b/c.omq"));
    QCOMPARE(qt.value("Other/text").toString(), QString("a;b,c \"d\""));
}

void TestConfigFile::removeTakesAGroup()
{
    IniSettings settings =
        IniSettings::parse("[Remind]\nsize=2\n1\\File=a\n2\\File=b\n[Reminders]\nx=1\n[Chart]\nToday=true\n");
    // The name must match up to a slash or the end: Remind/size, Remind/1/File and Remind/2/File
    // go, while Reminders/x, which merely begins with the same letters, stays.
    settings.remove("Remind");
    QCOMPARE(QByteArray::fromStdString(settings.format()), QByteArray("[Reminders]\nx=1\n\n[Chart]\nToday=true\n"));
    // Single keys can be removed too, and once the last one has gone the settings count as empty.
    settings.remove("Chart/Today");
    settings.remove("Reminders/x");
    QVERIFY(settings.empty());
}

void TestConfigFile::readWithinTheBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sparse");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << qint64(0) << false << "<none>";
    // The bound itself is still accepted; one byte more is refused.
    QTest::newRow("64 KiB") << qint64(kMaxConfigFileSize) << false << "<none>";
    QTest::newRow("64 KiB and a byte") << qint64(kMaxConfigFileSize + 1) << false << "File too large";
    QTest::newRow("1 GiB sparse") << (qint64(1) << 30) << true << "File too large";
    // The shift is done in qint64, as 1 << 40 does not fit an int.
    QTest::newRow("1 TiB sparse") << (qint64(1) << 40) << true << "File too large";
}

void TestConfigFile::readWithinTheBound()
{
    QFETCH(qint64, size);
    QFETCH(bool, sparse);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("omq.conf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Resizing sets the length without writing the bytes, so a file system with sparse files can
    // hold 1 TiB on a small disk. Where that fails the row is skipped, not failed.
    if (sparse) {
        if (!file.resize(size))
            QSKIP("this file system takes no file that large");
    } else {
        QCOMPARE(file.write(QByteArray(size, 'x')), size);
    }
    file.close();
    QCOMPARE(errorOf(path.toStdString()), error);
    // An empty file must give a present but empty string, unlike a missing one, which gives no
    // value at all.
    if (error == "<none>")
        QCOMPARE(qint64(readConfigFile(path.toStdString())->size()), size);
}

void TestConfigFile::refusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    // Three outcomes: a path that leads to nothing is no error, anything there that is not a plain
    // file is denied, and a path through a file used as a folder is an invalid name.
    QTest::newRow("missing") << "missing" << "<none>";
    QTest::newRow("FIFO") << "fifo" << "File access denied";
    QTest::newRow("folder") << "folder" << "File access denied";
    QTest::newRow("socket") << "socket" << "File access denied";
    QTest::newRow("link to /dev/zero") << "zero" << "File access denied";
    QTest::newRow("link to /dev/full") << "full" << "File access denied";
    QTest::newRow("dangling link") << "dangling" << "<none>";
    QTest::newRow("missing folder") << "nofolder" << "<none>";
    QTest::newRow("a file as the folder") << "file as folder" << "Invalid filename";
}

void TestConfigFile::refusedAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QString path = dir.filePath("omq.conf");
    // Taken before path can change: the special files are made under this name, and only the two
    // omq/omq.conf cases point path elsewhere.
    const QByteArray name = QFile::encodeName(path);
    int socketFd = -1;
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "socket") {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly less, so that the zeroed address keeps a closing NUL after the copied name.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    } else if (kind == "zero" || kind == "full") {
        // The link itself is harmless; its target is a device, and /dev/zero never comes to an
        // end, so the kind of file has to be judged after following the link.
        QCOMPARE(::symlink(kind == "zero" ? "/dev/zero" : "/dev/full", name.constData()), 0);
    } else if (kind == "dangling") {
        QCOMPARE(::symlink("nowhere", name.constData()), 0);
    } else if (kind == "nofolder") {
        path = dir.filePath("omq/omq.conf");
    } else if (kind == "file as folder") {
        writeFile(dir.filePath("omq"), "x");
        path = dir.filePath("omq/omq.conf");
    }
    // Nothing that is no plain file is waited on: a FIFO without a writer
    // would hold a blocking read for good.
    QCOMPARE(errorOf(path.toStdString()), error);
    if (error == "<none>")
        QVERIFY(!readConfigFile(path.toStdString()));
    if (socketFd >= 0)
        ::close(socketFd);
}

void TestConfigFile::writeReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("omq.conf");
    // Longer than the new text, so that remains of the old content would show in the comparison
    // below.
    writeFile(path, QByteArray(1000, 'x'));
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    writeConfigFile(path.toStdString(), "[Chart]\nToday=true\n");
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    // A different inode means that a new file took the old one's place, instead of the old one
    // being overwritten.
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(*readConfigFile(path.toStdString()), std::string("[Chart]\nToday=true\n"));
    // Hidden entries are listed as well, so a temporary file left behind under any name fails the
    // test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"omq.conf"});
}

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
