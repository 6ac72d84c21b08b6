/*
 * Runs TextReader and TextWriter on real files, links, devices and small mounts, and checks which
 * error number and message each failure leads to. Helpers prepare and inspect files with plain
 * streams, so the classes under test do not vouch for themselves, and they turn exceptions into
 * values that can be compared. A writer's text counts only after close(); several tests drop a
 * writer or make it fail and expect the earlier file untouched. The last link, from message to
 * help text, is checked against the help file itself. Tests that mount something need root and are
 * skipped without it.
 */
#include "errors.h"
#include "textfile.h"

#include <QtTest>

#include <optional>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace omq;
namespace fs = std::filesystem;

namespace {
// Takes the length apart because a string built from the pointer alone would end at the first NUL
// byte.
std::string bytes(const char *s, std::size_t n) { return std::string(s, n); }

// A file that cannot be opened gives an empty string, so a match with text that is not empty also
// shows that the file exists.
std::string readAll(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path &p, const std::string &data)
{
    std::ofstream out(p, std::ios::binary);
    out << data;
}

// Returns 0 when f throws nothing. Only IoError is caught; any other exception passes through and
// is not mistaken for success.
int codeOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const IoError &e) {
        return e.code();
    }
    return 0;
}

// The message of what f throws, or "" when it succeeds.
QString messageOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Error &e) {
        return QString::fromStdString(e.message());
    }
    return {};
}

// Opens the other end of a FIFO if whatever the test does has not ended in
// time, so that a test of something that blocks fails instead of hanging.
class Unblocker {
public:
    // The thread starts in the body, not in the initialiser list, so the mutex, the condition and
    // the flags it uses exist before it runs.
    Unblocker(const fs::path &fifo, std::chrono::milliseconds after) : fifo_(fifo)
    {
        thread_ = std::thread([this, after] {
            std::unique_lock<std::mutex> lock(mutex_);
            // Waiting releases the mutex, so finish() can set the flag meanwhile. A true result
            // means the test ended in time, and the thread leaves without touching the file.
            if (done_.wait_for(lock, after, [this] { return finished_; }))
                return;
            fired_ = true;
            // On Linux, opening a FIFO for reading and writing does not wait and counts as both
            // ends, so it frees a blocked reader as well as a blocked writer.
            const int fd = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK);
            // The end stays open for up to 100 ms so that the blocked call can get through.
            // Closing it afterwards lets a reader see the end of the data instead of waiting
            // again.
            done_.wait_for(lock, std::chrono::milliseconds(100), [this] { return finished_; });
            if (fd >= 0)
                ::close(fd);
        });
    }
    // Covers a test that leaves early: destroying a thread that was not joined would end the whole
    // program. A second call to finish() does no harm, as it joins only once.
    ~Unblocker() { finish(); }
    // True when it had to step in.
    bool finish()
    {
        {
            // The flag changes under the mutex. Otherwise the notification could fall between the
            // thread's check and its wait and be lost, and finish() would sit out the full
            // timeout.
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (thread_.joinable())
            thread_.join();
        // Read after the join, when the thread can no longer change it.
        return fired_;
    }

private:
    fs::path fifo_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

// A socket bound at path, for as long as it lives.
struct BoundSocket {
    // Stays or becomes -1 when there is no bound socket; the test checks this before it relies on
    // the file.
    int fd = -1;
    explicit BoundSocket(const fs::path &path)
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
        // bind() alone creates the socket file. Nobody has to listen, since only the kind of file
        // matters. The destructor closes the descriptor, and the file goes with the temporary
        // folder.
        if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~BoundSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Gives 0 when stat() fails, so a missing file does not match a real inode number.
ino_t inodeOf(const fs::path &p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

QStringList entries(const QString &dir)
{
    // Hidden and System are needed to see everything: without System, Qt leaves out dangling
    // links, FIFOs and sockets, and a leftover file with a leading dot shows only with Hidden.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// close() is what puts the text in place; leaving the scope without it would drop the save.
// Failures come out as exceptions, so callers wrap this in codeOf().
void save(const fs::path &p, const std::string &line)
{
    TextWriter w(p);
    w.writeLine(line);
    w.close();
}

// What the file calls can fail with, and the name each failed on.
struct Failure {
    const char *what;
    int err;
    const char *path;
};
// ENOENT stands here twice because the error number alone does not tell a missing file (code 2)
// from a missing folder (code 3); ioErrorCode() gets the path for that. A new row must have its
// message in the help's table, or helpExplainsEveryMessage fails.
const Failure kFailures[] = {
    {"no such file", ENOENT, "/tmp/missing.omq"},
    {"no such folder", ENOENT, "/no-such-folder/x.omq"},
    {"a file as a folder", ENOTDIR, "/etc/hostname/x.omq"},
    {"no descriptor left", EMFILE, "x.omq"},
    {"no descriptor left in the system", ENFILE, "x.omq"},
    {"permission denied", EACCES, "x.omq"},
    {"operation not permitted", EPERM, "x.omq"},
    {"read-only file system", EROFS, "x.omq"},
    {"a folder", EISDIR, "x.omq"},
    {"a socket or missing device", ENXIO, "x.omq"},
    {"disk fault", EIO, "x.omq"},
    {"disk full", ENOSPC, "x.omq"},
    {"quota used up", EDQUOT, "x.omq"},
    {"network server down", EHOSTDOWN, "x.omq"},
    {"mount point", EBUSY, "x.omq"},
    {"name the file system refuses", EINVAL, "x.omq"},
    {"running program", ETXTBSY, "x.omq"},
    {"name too long", ENAMETOOLONG, "x.omq"},
    {"symbolic link loop", ELOOP, "x.omq"},
    {"connection lost", ENOTCONN, "x.omq"},
    {"stale network file", ESTALE, "x.omq"},
};

// The first column of the help file's table of error messages.
QStringList helpMessages()
{
    // The build supplies the path as a string literal. If the file cannot be read the list is
    // empty, and both callers fail on that instead of passing with nothing to check.
    QFile file(OMQ_HELP_FILE);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString help = QString::fromUtf8(file.readAll());
    const qsizetype from = help.indexOf("<a name=\"errors\">");
    // Cuts from the anchor to the first table end after it, so cells of other tables in the help
    // are not taken for messages.
    const QString table = help.mid(from, help.indexOf("</table>", from) - from);
    QStringList messages;
    // The lazy match ends at the first closing cell tag, and the dot also matches line breaks, so
    // a cell may span lines. simplified() then turns breaks and runs of blanks into single blanks.
    const QRegularExpression cell("<tr><td>(.*?)</td>", QRegularExpression::DotMatchesEverythingOption);
    for (auto it = cell.globalMatch(table); it.hasNext();)
        messages.append(it.next().captured(1).simplified());
    return messages;
}
} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void readLines_data();
    void readLines();
    void readLongLine();
    void readFromFile();
    void writeLines();
    void writeBytes_data();
    void writeBytes();
    void replaceKeepsOldFileOnFailure();
    void openErrors_data();
    void openErrors();
    void writeErrors();
    void fullDisk();
    void messages_data();
    void messages();
    void helpExplainsEveryMessage_data();
    void helpExplainsEveryMessage();
    void helpListsOnlyNumbersShown();
    void specialFilesRefusedAtOnce_data();
    void specialFilesRefusedAtOnce();
    void lineLengthLimit_data();
    void lineLengthLimit();
    void longNamesSave_data();
    void longNamesSave();
    void linksAreFollowed_data();
    void linksAreFollowed();
    void hardLinksStayLinked();
    void hardLinkedFileOnFullDisk();
};

// CR ends a line and takes one directly following LF with it, an LF elsewhere is ordinary text,
// and Ctrl-Z (0x1A) ends the file. The extra empty strings show that reading past the end gives
// empty lines and no error.
void TestTextFile::readLines_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QByteArray>>("lines");
    using L = QList<QByteArray>;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b", "", ""};
    QTest::newRow("CR alone") << QByteArray("a\rb\rc") << L{"a", "b", "c", ""};
    QTest::newRow("LF alone stays in the text") << QByteArray("a\nb\n") << L{"a\nb\n", ""};
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << L{"a\n", "b"};
    // The first CR ends "a"; the second, together with the LF, ends an empty line.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << L{"a", "", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << L{"a", "b", ""};
    QTest::newRow("empty file") << QByteArray() << L{"", "", ""};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx") << L{"", "", "x"};
    // The literal is split after \x1a because c is a hex digit and would be read as part of the
    // escape.
    QTest::newRow("Ctrl-Z ends the file") << QByteArray("a\r\nb\x1a" "c\r\nd\r\n") << L{"a", "b", "", ""};
    QTest::newRow("Ctrl-Z at line start") << QByteArray("a\r\n\x1a" "b\r\n") << L{"a", "", ""};
    // Only an LF is swallowed after a CR. Here Ctrl-Z comes next and ends the file, so the LF
    // behind it is never reached.
    QTest::newRow("Ctrl-Z after CR") << QByteArray("a\r\x1a\n") << L{"a", "", ""};
    QTest::newRow("NUL kept") << QByteArray("a\0b\r\n", 5) << L{QByteArray("a\0b", 3), ""};
    QTest::newRow("blanks kept") << QByteArray("  a  \r\n") << L{"  a  ", ""};
    QTest::newRow("high bytes kept") << QByteArray("\xff\xfe\x80\r\n") << L{"\xff\xfe\x80", ""};
}

void TestTextFile::readLines()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<QByteArray>, lines);
    TextReader r = TextReader::fromBytes(data.toStdString());
    for (const QByteArray &expected : lines)
        QCOMPARE(QByteArray::fromStdString(r.readLine()), expected);
}

void TestTextFile::readLongLine()
{
    // Longer than any buffer, with the line end split across two reads.
    QTemporaryDir dir;
    const fs::path p = dir.filePath("long").toStdString();
    // 4095 letters and the CR fill 4096 bytes, so with reads of that size the LF opens the next
    // block. It must still be dropped as part of the line end and not appear at the start of the
    // second line.
    const std::string line(4095, 'x');
    writeAll(p, line + "\r\n" + std::string(100000, 'y') + "\rz");
    TextReader r(p);
    QCOMPARE(r.readLine(), line);
    QCOMPARE(r.readLine(), std::string(100000, 'y'));
    QCOMPARE(r.readLine(), std::string("z"));
    QCOMPARE(r.readLine(), std::string());
    r.close();
}

void TestTextFile::readFromFile()
{
    QTemporaryDir dir;
    const fs::path p = dir.filePath("f.txt").toStdString();
    writeAll(p, bytes("one\r\ntwo\x1athree", 13));
    TextReader r(p);
    QCOMPARE(r.readLine(), std::string("one"));
    QCOMPARE(r.readLine(), std::string("two"));
    QCOMPARE(r.readLine(), std::string());
    r.close();
}

void TestTextFile::writeLines()
{
    QTemporaryDir dir;
    const fs::path p = dir.filePath("out.omq").toStdString();
    writeAll(p, std::string(1000, 'o')); // replaced entirely
    {
        TextWriter w(p);
        w.writeLine("Dude");
        w.writeLine("");
        // The writer adds CR LF after the text but changes nothing inside it. Read back, this one
        // line would become two, "a\0\n" and "b", because of the CR within.
        w.writeLine(bytes("a\0\n\rb", 5));
        w.close();
    }
    QCOMPARE(readAll(p), bytes("Dude\r\n\r\na\0\n\rb\r\n", 15));
    // No temporary file is left behind.
    QCOMPARE(std::distance(fs::directory_iterator(dir.path().toStdString()), fs::directory_iterator()), 1);
}

void TestTextFile::writeBytes_data()
{
    QTest::addColumn<bool>("sync");
    QTest::newRow("synced to the disk") << true;
    QTest::newRow("not waiting for the disk") << false;
}

void TestTextFile::writeBytes()
{
    // Bytes go out as they stand, beside lines, and replace the file whole.
    QFETCH(bool, sync);
    QTemporaryDir dir;
    const fs::path p = dir.filePath("picture.png").toStdString();
    writeAll(p, std::string(5000, 'o'));
    // Holds CR LF, a lone LF, Ctrl-Z, NUL and a final CR: bytes that text handling might change,
    // cut short or complete.
    const std::string binary = bytes("\x89PNG\r\n\x1a\n\0\r", 10);
    {
        TextWriter w(p, sync);
        w.write(binary);
        w.write("");
        w.writeLine("x");
        w.write("\n");
        w.close();
    }
    QCOMPARE(readAll(p), binary + "x\r\n\n");
    QCOMPARE(std::distance(fs::directory_iterator(dir.path().toStdString()), fs::directory_iterator()), 1);
    {
        // Not closed: the earlier file stays.
        TextWriter w(p, sync);
        // The bytes are dropped with the writer, whether or not it was asked to sync; the compare
        // below still finds the earlier content.
        w.write("partial");
    }
    QCOMPARE(readAll(p), binary + "x\r\n\n");
    // Depending on buffering, the error may appear in write() or only in close(), so both stand
    // inside the lambda. 112 is the code for a full disk.
    QCOMPARE(codeOf([&] {
                 TextWriter w("/dev/full", sync);
                 w.write(std::string(100000, 'b'));
                 w.close();
             }),
             112);
}

// Follows one file through a dropped save and a completed one. The folder is counted after the
// drop, so a temporary file left by it would show up as a second entry.
void TestTextFile::replaceKeepsOldFileOnFailure()
{
    QTemporaryDir dir;
    const fs::path p = dir.filePath("keep.omq").toStdString();
    writeAll(p, "old\r\n");
    ::chmod(p.c_str(), 0640);
    {
        // Dropped without close(): a command that stopped half-way.
        TextWriter w(p);
        w.writeLine("new");
    }
    QCOMPARE(readAll(p), std::string("old\r\n"));
    QCOMPARE(std::distance(fs::directory_iterator(dir.path().toStdString()), fs::directory_iterator()), 1);
    {
        TextWriter w(p);
        w.writeLine("new");
        w.close();
    }
    QCOMPARE(readAll(p), std::string("new\r\n"));
    // The replaced file keeps its permissions.
    struct stat st {};
    QCOMPARE(::stat(p.c_str(), &st), 0);
    // 0640 differs from the 0644 that a new file commonly gets and from the 0600 of a private
    // temporary file, so a replacement that does not copy the mode fails here.
    QCOMPARE(int(st.st_mode & 0777), 0640);
}

// The second and third rows fail with different system errors, ENOENT and ENOTDIR, but both mean
// that the folder part of the path is no good, hence the same code.
void TestTextFile::openErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("missing file") << "missing.omq" << 2;
    QTest::newRow("missing folder") << "nofolder/x.omq" << 3;
    QTest::newRow("path through a file") << "plain/x.omq" << 3;
    QTest::newRow("folder as the file") << "folder" << 5;
}

void TestTextFile::openErrors()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QTemporaryDir dir;
    writeAll(dir.filePath("plain").toStdString(), "x");
    fs::create_directory(dir.filePath("folder").toStdString());
    const fs::path p = dir.filePath(name).toStdString();
    // readLine() belongs inside the lambda because Linux lets a folder be opened for reading, and
    // a plain reader would notice it only on the first read.
    QCOMPARE(codeOf([&] { TextReader r(p); r.readLine(); }), code);
    // A missing file is no error for a writer, which creates it. The other codes must be the same
    // for reading and writing.
    if (code != 2)
        QCOMPARE(codeOf([&] { TextWriter w(p); w.writeLine("x"); w.close(); }), code);
}

void TestTextFile::writeErrors()
{
    if (::geteuid() != 0)
        QSKIP("needs root to mount a read-only place");
    QTemporaryDir dir;
    const QString ro = dir.filePath("ro");
    QDir().mkpath(ro);
    writeAll((ro + "/old.omq").toStdString(), "old\r\n");
    const QByteArray roPath = ro.toLocal8Bit();
    if (QProcess::execute("mount", {"--bind", ro, ro}) != 0)
        QSKIP("this machine refuses mounts");
    // The bind mount is made first and turned read-only in a second step, as the read-only option
    // may have no effect on the bind itself. The old file has to be written before this.
    QProcess::execute("mount", {"-o", "remount,ro,bind", ro});
    // Declared after dir, so it runs first: the mount is gone before QTemporaryDir removes the
    // folder. An early return from a failed check takes the same way out.
    const auto cleanup = qScopeGuard([&] { QProcess::execute("umount", {ro}); });
    // A read-only place: denied, for a new file and for an existing one.
    QCOMPARE(codeOf([&] { TextWriter w((ro + "/new.omq").toStdString()); }), 5);
    // No line is written and close() is not called, so the constructor alone has to report the
    // refusal.
    QCOMPARE(codeOf([&] { TextWriter w((ro + "/old.omq").toStdString()); }), 5);
    QCOMPARE(readAll((ro + "/old.omq").toStdString()), std::string("old\r\n"));
}

void TestTextFile::fullDisk()
{
    // A device is written in place; /dev/full reports no space on flush.
    QCOMPARE(codeOf([&] {
                 // The short line may well sit in a buffer, so the error may not show until
                 // close(), which must report it and not swallow it.
                 TextWriter w("/dev/full");
                 w.writeLine("Dude");
                 w.close();
             }),
             112);

    if (::geteuid() != 0)
        QSKIP("needs root to mount a small file system");
    QTemporaryDir dir;
    const QString small = dir.filePath("small");
    QDir().mkpath(small);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", small}) != 0)
        QSKIP("this machine refuses mounts");
    const auto cleanup = qScopeGuard([&] { QProcess::execute("umount", {small}); });
    const fs::path p = (small + "/chart.omq").toStdString();
    writeAll(p, "Dude\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n");
    // Fill what is left, then save a long line over the file.
    {
        std::ofstream filler((small + "/filler").toStdString(), std::ios::binary);
        const std::string block(4096, 'f');
        // 64 blocks of 4096 bytes are 256 KiB, four times what the mount holds, so the loop ends
        // when a write fails and the space is used up.
        for (int i = 0; i < 64 && filler; ++i)
            filler << block;
    }
    QCOMPARE(codeOf([&] {
                 TextWriter w(p);
                 w.writeLine(std::string(200000, 'x'));
                 w.close();
             }),
             112);
    QCOMPARE(readAll(p), std::string("Dude\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n"));
    // The two entries are the chart and the filler; a partly written temporary file would be a
    // third.
    QCOMPARE(std::distance(fs::directory_iterator(small.toStdString()), fs::directory_iterator()), 2);
}

// Some codes have wording of their own, and the others show their number. "Disk full" belongs to
// 101, while the full disk in the tests above gives 112 and so shows as "I/O error 112".
void TestTextFile::messages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("2") << 2 << "File not found";
    QTest::newRow("3") << 3 << "Invalid filename";
    QTest::newRow("4") << 4 << "Too many open files";
    QTest::newRow("5") << 5 << "File access denied";
    QTest::newRow("100") << 100 << "Read beyond end of file";
    QTest::newRow("101") << 101 << "Disk full";
    QTest::newRow("106") << 106 << "Invalid numeric input";
    QTest::newRow("112") << 112 << "I/O error 112";
    QTest::newRow("32") << 32 << "I/O error 32";
    QTest::newRow("0") << 0 << "I/O error 0";
}

void TestTextFile::messages()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QCOMPARE(QString::fromStdString(IoError(code).message()), message);
    QCOMPARE(IoError(code).code(), code);
    // The window layer translates the pattern and fills in the code after.
    const IoError e(code);
    QCOMPARE(e.hasArgument(), message.startsWith("I/O error"));
    QCOMPARE(QString::fromStdString(e.hasArgument() ? formatMessage(e.pattern(), e.argument()) : e.pattern()), message);
    // The number must not be part of the pattern, or there would be a separate text to translate
    // for each code.
    QVERIFY(e.pattern().find(std::to_string(code)) == std::string::npos);
}

void TestTextFile::helpExplainsEveryMessage_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("path");
    for (const Failure &f : kFailures)
        QTest::newRow(f.what) << f.err << f.path;
}

void TestTextFile::helpExplainsEveryMessage()
{
    // Whatever a failed file call shows, the help's table says what it
    // means and what to do.
    QFETCH(int, err);
    QFETCH(QString, path);
    const QStringList help = helpMessages();
    QVERIFY2(!help.isEmpty(), "no table of error messages in " OMQ_HELP_FILE);
    // Takes the way of a real failure: system error and path give the code, and the code gives the
    // message. A changed mapping is noticed here as well as changed wording.
    const QString shown = QString::fromStdString(IoError(ioErrorCode(err, path.toStdString())).message());
    QVERIFY2(help.contains(shown), qPrintable(QString("'%1' is not in the help's table").arg(shown)));
}

// The reverse of the test before. Only numbered rows are checked, so a row with wording of its own
// may stay even if nothing in kFailures leads to it.
void TestTextFile::helpListsOnlyNumbersShown()
{
    // No row for a numbered message that no failure shows.
    QSet<QString> shown;
    for (const Failure &f : kFailures)
        shown.insert(QString::fromStdString(IoError(ioErrorCode(f.err, f.path)).message()));
    const QStringList help = helpMessages();
    const QRegularExpression numbered(R"(^I/O error \d+$)");
    // Without this, a help table with no numbered rows would pass, as the loop below would have
    // nothing to test.
    QVERIFY(!help.filter(numbered).isEmpty());
    for (const QString &message : help.filter(numbered))
        QVERIFY2(shown.contains(message), qPrintable(message));
}

void TestTextFile::specialFilesRefusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("write");
    QTest::newRow("read a FIFO") << "fifo" << false;
    QTest::newRow("write a FIFO") << "fifo" << true;
    QTest::newRow("read a socket") << "socket" << false;
    QTest::newRow("write a socket") << "socket" << true;
    // This device never ends and never sends a CR, so reading a line from it would not finish by
    // itself. There are no device rows for writing because writing to a device is allowed, as
    // fullDisk does with /dev/full.
    QTest::newRow("read /dev/zero") << "/dev/zero" << false;
    QTest::newRow("read /dev/null") << "/dev/null" << false;
}

void TestTextFile::specialFilesRefusedAtOnce()
{
    // Neither opening nor reading nor writing ever waits on a file: what is
    // not a plain file is refused at once, as a folder is.
    QFETCH(QString, kind);
    QFETCH(bool, write);
    // If a save did get into the FIFO and its reader then closed, SIGPIPE would kill the test
    // program. Ignored, it becomes an ordinary write error. The setting lasts for the rest of the
    // run.
    std::signal(SIGPIPE, SIG_IGN);
    QTemporaryDir dir;
    fs::path p = dir.filePath("special.omq").toStdString();
    // Held outside the if so that the socket stays bound until the test ends.
    std::unique_ptr<BoundSocket> socket;
    if (kind == "fifo")
        QCOMPARE(::mkfifo(p.c_str(), 0644), 0);
    else if (kind == "socket")
        socket = std::make_unique<BoundSocket>(p);
    else
        p = kind.toStdString();
    if (socket)
        QVERIFY(socket->fd >= 0);
    QElapsedTimer timer;
    timer.start();
    // The 2000 ms lie well above the 500 ms allowed below, so the helper steps in only when the
    // test has already failed.
    Unblocker unblocker(p, std::chrono::milliseconds(2000));
    const int code = codeOf([&] {
        if (write) {
            save(p, "Dude");
        } else {
            TextReader r(p);
            for (int i = 0; i < 4; ++i)
                r.readLine();
            r.close();
        }
    });
    // Called before the checks so that the thread is joined first. Blocking is then reported ahead
    // of the elapsed time, which would fail as well but say less.
    const bool blocked = unblocker.finish();
    QVERIFY2(!blocked, "blocked until the other end of the FIFO was opened");
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed()) + " ms"));
    QCOMPARE(code, 5);
}

void TestTextFile::lineLengthLimit_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("goodLines"); // lines read before the error, if any
    QTest::addColumn<QString>("error");
    const QByteArray full(int(TextReader::kMaxLineLength), 'n');
    QTest::newRow("at the limit, with CR LF") << full + "\r\nx\r\n" << 2 << "";
    QTest::newRow("at the limit, at the end") << full << 2 << "";
    QTest::newRow("one byte more") << full + "n\r\n" << 0 << "Line too long";
    QTest::newRow("one byte more, at the end") << full + "n" << 0 << "Line too long";
    // The short first line is read and the second fails, so one good line is counted.
    QTest::newRow("second line too long") << "a\r\n" + full + "nn" << 1 << "Line too long";
    QTest::newRow("too long after Ctrl-Z: never read") << "a\x1a" + full + "nn" << 3 << "";
    // An LF does not end a line, so both halves form a single one. With an even limit they make
    // limit / 2 + 1 + limit / 2 bytes, one too many.
    QTest::newRow("LF alone counts") << QByteArray(int(TextReader::kMaxLineLength) / 2 + 1, '\n') + full.left(int(TextReader::kMaxLineLength) / 2) << 0 << "Line too long";
}

void TestTextFile::lineLengthLimit()
{
    // Any line up to the limit reads whole; a longer one ends reading with a
    // message of its own, from memory as from a file.
    QFETCH(QByteArray, data);
    QFETCH(int, goodLines);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const fs::path p = dir.filePath("lines").toStdString();
    writeAll(p, data.toStdString());
    for (bool fromFile : {false, true}) {
        // Optional because the reader is made in one of two ways inside the branches, and anew for
        // each pass.
        std::optional<TextReader> r;
        if (fromFile)
            r.emplace(p);
        else
            r.emplace(TextReader::fromBytes(data.toStdString()));
        int read = 0;
        const QString shown = messageOf([&] {
            // read goes up only after readLine() has returned, so when it throws, read holds the
            // number of lines that were good.
            for (; read < 3; ++read)
                r->readLine();
        });
        // goodLines counts only for rows with an error. In the others all three reads must
        // succeed, those past the end giving empty lines.
        if (error.isEmpty()) {
            QCOMPARE(shown, QString());
        } else {
            QCOMPARE(shown, error);
            QCOMPARE(read, goodLines);
            // Reading stays stopped.
            QCOMPARE(messageOf([&] { r->readLine(); }), error);
        }
    }
}

void TestTextFile::longNamesSave_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("code");
    // 255 bytes is the usual limit for a name on Linux. Close to it, a temporary name made by
    // adding to the file's own would no longer fit, though the file itself is allowed.
    for (int length : {5, 200, 247, 248, 250, 254, 255})
        QTest::addRow("%d bytes", length) << length << 0;
    // 36 is the Linux number of ENAMETOOLONG and serves as the code itself, while a full disk has
    // its own number turned into 112.
    QTest::newRow("256 bytes: too long for the file system") << 256 << 36;
}

void TestTextFile::longNamesSave()
{
    // Every name the file system takes saves, new and over an earlier file.
    QFETCH(int, length);
    QFETCH(int, code);
    QTemporaryDir dir;
    // The four bytes of ".omq" are part of the length: for 5 the name is "c.omq".
    const std::string name = std::string(std::size_t(length) - 4, 'c') + ".omq";
    const fs::path p = dir.filePath(QString::fromStdString(name)).toStdString();
    QCOMPARE(codeOf([&] { save(p, "first"); }), code);
    if (code != 0)
        return;
    // The first save creates the file and this one replaces it, which may need other names and
    // steps and so is checked for itself.
    QCOMPARE(codeOf([&] { save(p, "second"); }), 0);
    QCOMPARE(readAll(p), std::string("second\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{QString::fromStdString(name)});
    TextReader r(p);
    QCOMPARE(r.readLine(), std::string("second"));
}

void TestTextFile::linksAreFollowed_data()
{
    // Links: name -> its target, relative to the link's folder. The save
    // goes to "name"; "file" is where its content must end up.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::newRow("link to a file") << QStringList{"chart.omq", "real.omq"} << "real.omq" << 0;
    QTest::newRow("dangling link") << QStringList{"omq.ini", "made.ini"} << "made.ini" << 0;
    QTest::newRow("dangling link into a folder") << QStringList{"omq.ini", "sub/made.ini"} << "sub/made.ini" << 0;
    // omq.ini leads to a, a to sub/b, and sub/b to ../c. That last target counts from sub, so the
    // new file is c in the top folder; taken from the folder of the first link it would land
    // outside.
    QTest::newRow("chain ending nowhere") << QStringList{"omq.ini", "a", "a", "sub/b", "sub/b", "../c"} << "c" << 0;
    // 40 is the Linux number of ELOOP. The two links point at each other, so there is no file to
    // write.
    QTest::newRow("link loop") << QStringList{"chart.omq", "loop", "loop", "chart.omq"} << "" << 40;
    QTest::newRow("dangling link into a missing folder") << QStringList{"omq.ini", "gone/x.ini"} << "" << 3;
}

void TestTextFile::linksAreFollowed()
{
    QFETCH(QStringList, links);
    QFETCH(QString, file);
    QFETCH(int, code);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("sub");
    writeAll(dir.filePath("real.omq").toStdString(), "old\r\n");
    // The list holds name and target in turn, so it is walked in steps of two. symlink() takes the
    // target first and stores it as text without checking it, which is what allows dangling links
    // and loops.
    for (int i = 0; i + 1 < links.size(); i += 2)
        QCOMPARE(::symlink(links[i + 1].toLocal8Bit().constData(), dir.filePath(links[i]).toLocal8Bit().constData()), 0);
    // Taken after the links are made, so that a failed save can be shown to have added or removed
    // nothing in the top folder.
    const QStringList before = entries(dir.path());
    const fs::path p = dir.filePath(links[0]).toStdString();
    QCOMPARE(codeOf([&] { save(p, "new"); }), code);
    // The links stay links.
    for (int i = 0; i + 1 < links.size(); i += 2)
        QVERIFY(fs::is_symlink(dir.filePath(links[i]).toStdString()));
    if (code != 0) {
        QCOMPARE(entries(dir.path()), before);
        return;
    }
    // A save that put a new file over the link's name would fail the check above; this one makes
    // sure that the chain ends at a real file.
    QVERIFY(!fs::is_symlink(dir.filePath(file).toStdString()));
    QCOMPARE(readAll(dir.filePath(file).toStdString()), std::string("new\r\n"));
    QCOMPARE(readAll(p), std::string("new\r\n"));
}

void TestTextFile::hardLinksStayLinked()
{
    // A file with several names is written in place: every name shows the
    // new content.
    QTemporaryDir dir;
    const fs::path a = dir.filePath("a.omq").toStdString(), b = dir.filePath("b.omq").toStdString();
    writeAll(a, "old\r\n");
    QCOMPARE(::link(a.c_str(), b.c_str()), 0);
    const ino_t inode = inodeOf(a);
    save(b, "newer and longer");
    QCOMPARE(readAll(a), std::string("newer and longer\r\n"));
    // Replacing b.omq by a new file would give it another inode and leave a.omq with the old text.
    QCOMPARE(inodeOf(a), inode);
    QCOMPARE(inodeOf(b), inode);
    // Now shorter than before and through the other name: the file must be cut to the new length,
    // or the end of the longer text would remain.
    save(a, "x");
    QCOMPARE(readAll(b), std::string("x\r\n"));
    QCOMPARE(entries(dir.path()), (QStringList{"a.omq", "b.omq"}));
}

void TestTextFile::hardLinkedFileOnFullDisk()
{
    // Written in place, a file that no longer fits stays as it was.
    if (::geteuid() != 0)
        QSKIP("needs root to mount a small file system");
    QTemporaryDir dir;
    const QString small = dir.filePath("small");
    QDir().mkpath(small);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", small}) != 0)
        QSKIP("this machine refuses mounts");
    const auto cleanup = qScopeGuard([&] { QProcess::execute("umount", {small}); });
    const fs::path a = (small + "/a.omq").toStdString(), b = (small + "/b.omq").toStdString();
    const std::string earlier = "Dude\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n";
    writeAll(a, earlier);
    QCOMPARE(::link(a.c_str(), b.c_str()), 0);
    {
        std::ofstream filler((small + "/filler").toStdString(), std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 64 && filler; ++i)
            filler << block;
    }
    // There is no separate new file to throw away here, so the old bytes must either not be
    // touched before the space is certain or be put back.
    QCOMPARE(codeOf([&] { save(a, std::string(200000, 'x')); }), 112);
    QCOMPARE(readAll(a), earlier);
    // Both names are read, as this also shows that the failed save did not break the link and
    // change only one of them.
    QCOMPARE(readAll(b), earlier);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
