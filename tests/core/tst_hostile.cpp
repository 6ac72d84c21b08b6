// Hostile files opened as Open opens a chart: each ends at once with its
// message, in bounded time and bounded memory.
#include "chartfile.h"
#include "errors.h"
#include "textfile.h"

#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <malloc.h>
#include <new>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Every heap block of the process is counted, so that a test can see the most
// that reading a file held at once. Past a hard cap an allocation fails, so
// that a reader without bounds fails its row instead of the machine.
namespace {
// Live bytes are measured by malloc_usable_size both when a block is taken and when it goes back,
// so the count returns to where it was. Atomic, because operator new may be called from more than
// one thread.
std::atomic<std::size_t> liveBytes{0};
// Highest value of liveBytes since openAsOpenDoes last set it to its starting point.
std::atomic<std::size_t> peakBytes{0};
constexpr std::size_t kHardCap = std::size_t(512) << 20;

// Gets the block from malloc, adds it to the live count and raises the peak if needed. A failure
// is reported by throwing, so the result is never null.
void *allocate(std::size_t n)
{
    if (liveBytes.load() + n > kHardCap)
        throw std::bad_alloc();
    // malloc(0) may return null, which the next check would take for exhausted memory, so a
    // request for nothing asks for one byte.
    void *p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    // The usable size can exceed n. It is what release can find out later from the pointer alone,
    // so it must also be what is added here.
    const std::size_t now = liveBytes += ::malloc_usable_size(p);
    std::size_t peak = peakBytes.load();
    // A failed exchange reloads peak with the current value, so the loop ends once this thread has
    // stored its figure or another has stored one at least as high.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return p;
}

// Deleting null is allowed and changes no count.
void release(void *p) noexcept
{
    if (!p)
        return;
    // The size has to be read before free, after which the pointer may no longer be asked about.
    liveBytes -= ::malloc_usable_size(p);
    std::free(p);
}
} // namespace

// The array and sized forms are replaced together with the plain ones: a block from allocate must
// come back through release, or the live count would drift.
void *operator new(std::size_t n) { return allocate(n); }
void *operator new[](std::size_t n) { return allocate(n); }
void operator delete(void *p) noexcept { release(p); }
void operator delete[](void *p) noexcept { release(p); }
void operator delete(void *p, std::size_t) noexcept { release(p); }
void operator delete[](void *p, std::size_t) noexcept { release(p); }

using namespace omq;
namespace fs = std::filesystem;

namespace {
// How a row's file is made, in folder dir; returns the path to open.
fs::path makeFile(const QString &kind, const QString &dir, QByteArray *error)
{
    const auto path = [&](const QString &name) { return fs::path(QFile::encodeName(dir + '/' + name).toStdString()); };
    // On failure the path is still returned; the caller must look at *error before it uses it.
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir + '/' + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            *error = "cannot write " + name.toUtf8();
        return path(name);
    };
    // The leading CRLF ends whatever name a row puts in front, and the other three lines complete
    // a readable chart.
    const QByteArray rest("\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n");
    if (kind == "FIFO") {
        // A blocking open of a FIFO for reading waits until a writer comes, and none ever does
        // here.
        if (::mkfifo(path("pipe.omq").c_str(), 0644) != 0)
            *error = "mkfifo failed";
        return path("pipe.omq");
    }
    if (kind == "socket") {
        const fs::path p = path("socket.omq");
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", p.c_str());
        // bind is what creates the socket's name in the folder.
        if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
            *error = "bind failed";
        ::close(fd); // the name stays
        return p;
    }
    if (kind.startsWith("/dev/"))
        return kind.toStdString();
    if (kind == "folder") {
        QDir(dir).mkdir("folder.omq");
        return path("folder.omq");
    }
    if (kind == "huge sparse file") {
        const fs::path p = path("sparse.omq");
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
        // 1 GiB in size with no data written. It reads as zeros, so no line end ever comes.
        if (fd < 0 || ::ftruncate(fd, off_t(1) << 30) != 0)
            *error = "cannot make a sparse file";
        ::close(fd);
        return p;
    }
    if (kind == "one 16 MiB line")
        return write("long.omq", QByteArray(16 << 20, 'x') + rest);
    // 15 bytes 80000 times, 1200000 bytes in all. The row expects a line that is too long, so a
    // lone LF must not end one.
    if (kind == "LF line ends only")
        return write("lf.omq", QByteArray("Dude\n1/16/1969\n").repeated(80000));
    // Here a lone CR does end a line: the row expects the date after the name to be empty.
    if (kind == "8 MiB of CR")
        return write("cr.omq", QByteArray(8 << 20, '\r'));
    if (kind == "name at the limit")
        return write("limit.omq", QByteArray(int(TextReader::kMaxLineLength), 'n') + rest);
    if (kind == "NUL bytes")
        return write("nul.omq", QByteArray(3, '\0') + rest + QByteArray(100, '\0'));
    if (kind == "invalid UTF-8")
        return write("bytes.omq", "\xff\xfe\xc3\x28\xed\xa0\x80" + rest);
    // 251 letters and the 4 of ".omq" make 255 bytes, the longest file name common Linux file
    // systems take.
    if (kind == "255-byte name")
        return write(QString(251, 'n') + ".omq", "Dude" + rest);
    // At 256 bytes the file cannot be created, so only its path is returned.
    if (kind == "256-byte name")
        return path(QString(252, 'n') + ".omq");
    // Each link points at the other, so resolving either never reaches a file.
    if (kind == "symlink loop") {
        QFile::link(dir + "/b.omq", dir + "/a.omq");
        QFile::link(dir + "/a.omq", dir + "/b.omq");
        return path("a.omq");
    }
    if (kind == "dangling link") {
        QFile::link(dir + "/nowhere.omq", dir + "/dangling.omq");
        return path("dangling.omq");
    }
    if (kind == "empty file")
        return write("empty.omq", QByteArray());
    *error = "unknown kind " + kind.toUtf8();
    return {};
}
} // namespace

// Qt Test calls the _data slot first, then runs openAsOpenDoes once for each row, with a fresh
// folder each time.
class TestHostile : public QObject {
    Q_OBJECT

private slots:
    void openAsOpenDoes_data();
    void openAsOpenDoes();
};

void TestHostile::openAsOpenDoes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // empty: the chart reads
    QTest::addColumn<QByteArray>("name"); // the name read, when the chart reads
    QTest::addColumn<int>("maxMs");
    QTest::addColumn<int>("maxKiB"); // the most heap held at once, above what was held before

    // Refused before anything is read.
    QTest::newRow("FIFO") << "FIFO" << "File access denied" << QByteArray() << 200 << 64;
    QTest::newRow("socket") << "socket" << "File access denied" << QByteArray() << 200 << 64;
    QTest::newRow("/dev/zero") << "/dev/zero" << "File access denied" << QByteArray() << 200 << 64;
    QTest::newRow("/dev/urandom") << "/dev/urandom" << "File access denied" << QByteArray() << 200 << 64;
    QTest::newRow("folder") << "folder" << "File access denied" << QByteArray() << 200 << 64;
    // 36 is ENAMETOOLONG on Linux, and 40 in the next row is ELOOP.
    QTest::newRow("256-byte name") << "256-byte name" << "I/O error 36" << QByteArray() << 200 << 64;
    QTest::newRow("symlink loop") << "symlink loop" << "I/O error 40" << QByteArray() << 200 << 64;
    QTest::newRow("dangling link") << "dangling link" << "File not found" << QByteArray() << 200 << 64;
    // Read up to the first line that is too long, and no further.
    QTest::newRow("huge sparse file") << "huge sparse file" << "Line too long" << QByteArray() << 500 << 1024;
    QTest::newRow("one 16 MiB line") << "one 16 MiB line" << "Line too long" << QByteArray() << 500 << 1024;
    QTest::newRow("LF line ends only") << "LF line ends only" << "Line too long" << QByteArray() << 500 << 1024;
    // Read as far as the four lines go.
    QTest::newRow("8 MiB of CR") << "8 MiB of CR" << "'' is not a valid date" << QByteArray() << 200 << 64;
    QTest::newRow("name at the limit") << "name at the limit" << "" << QByteArray(int(TextReader::kMaxLineLength), 'n')
                                       << 500 << 1024;
    // The name is compared with its length, so NUL bytes must come back too and not cut it short.
    QTest::newRow("NUL bytes") << "NUL bytes" << "" << QByteArray(3, '\0') << 200 << 64;
    QTest::newRow("invalid UTF-8") << "invalid UTF-8" << "" << QByteArray("\xff\xfe\xc3\x28\xed\xa0\x80") << 200 << 64;
    QTest::newRow("255-byte name") << "255-byte name" << "" << QByteArray("Dude") << 200 << 64;
    QTest::newRow("empty file") << "empty file" << "'' is not a valid date" << QByteArray() << 200 << 64;
}

void TestHostile::openAsOpenDoes()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QByteArray, name);
    QFETCH(int, maxMs);
    QFETCH(int, maxKiB);
    QTemporaryDir dir;
    QByteArray problem;
    const fs::path path = makeFile(kind, dir.path(), &problem);
    // Without its file the row would test something else, so a failed setup stops it here.
    QVERIFY2(problem.isEmpty(), problem.constData());
    const ShortDateFormat format = ShortDateFormat::fromLocalePattern("M/d/yy").withFourDigitYear();

    ChartRecord record;
    std::string shown;
    QElapsedTimer timer;
    // Taken after the file and the date format are made, so that their memory is not charged to
    // the reader.
    const std::size_t before = liveBytes.load();
    peakBytes = before;
    timer.start();
    try {
        // Opening belongs inside the try block, since a refused path is reported by an exception
        // as well.
        TextReader file(path);
        readChart(file, format, 2026, record);
        file.close();
    } catch (const Error &e) {
        shown = e.message();
    } catch (const std::bad_alloc &) {
        // No row expects this text, so reaching the cap fails the comparison below and shows why.
        shown = "<out of memory>";
    }
    // Time and peak are read before the checks, whose own strings would add to both.
    const qint64 ms = timer.elapsed();
    const std::size_t held = peakBytes.load() - before;

    QCOMPARE(QString::fromStdString(shown), message);
    if (message.isEmpty())
        QCOMPARE(QByteArray::fromStdString(record.PersonName), name);
    QVERIFY2(ms <= maxMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QVERIFY2(held <= std::size_t(maxKiB) * 1024, qPrintable(QStringLiteral("%1 KiB").arg(held / 1024)));
}

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
