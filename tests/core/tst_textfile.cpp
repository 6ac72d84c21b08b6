#include "errors.h"
#include "textfile.h"

#include <QtTest>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace omq;
namespace fs = std::filesystem;

namespace {
std::string bytes(const char *s, std::size_t n) { return std::string(s, n); }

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

int codeOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const IoError &e) {
        return e.code();
    }
    return 0;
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
};

void TestTextFile::readLines_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QByteArray>>("lines");
    using L = QList<QByteArray>;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b", "", ""};
    QTest::newRow("CR alone") << QByteArray("a\rb\rc") << L{"a", "b", "c", ""};
    QTest::newRow("LF alone stays in the text") << QByteArray("a\nb\n") << L{"a\nb\n", ""};
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << L{"a\n", "b"};
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << L{"a", "", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << L{"a", "b", ""};
    QTest::newRow("empty file") << QByteArray() << L{"", "", ""};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx") << L{"", "", "x"};
    QTest::newRow("Ctrl-Z ends the file") << QByteArray("a\r\nb\x1a" "c\r\nd\r\n") << L{"a", "b", "", ""};
    QTest::newRow("Ctrl-Z at line start") << QByteArray("a\r\n\x1a" "b\r\n") << L{"a", "", ""};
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
        w.write("partial");
    }
    QCOMPARE(readAll(p), binary + "x\r\n\n");
    QCOMPARE(codeOf([&] {
                 TextWriter w("/dev/full", sync);
                 w.write(std::string(100000, 'b'));
                 w.close();
             }),
             112);
}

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
    QCOMPARE(int(st.st_mode & 0777), 0640);
}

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
    QCOMPARE(codeOf([&] { TextReader r(p); r.readLine(); }), code);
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
    QProcess::execute("mount", {"-o", "remount,ro,bind", ro});
    const auto cleanup = qScopeGuard([&] { QProcess::execute("umount", {ro}); });
    // A read-only place: denied, for a new file and for an existing one.
    QCOMPARE(codeOf([&] { TextWriter w((ro + "/new.omq").toStdString()); }), 5);
    QCOMPARE(codeOf([&] { TextWriter w((ro + "/old.omq").toStdString()); }), 5);
    QCOMPARE(readAll((ro + "/old.omq").toStdString()), std::string("old\r\n"));
}

void TestTextFile::fullDisk()
{
    // A device is written in place; /dev/full reports no space on flush.
    QCOMPARE(codeOf([&] {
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
    QCOMPARE(std::distance(fs::directory_iterator(small.toStdString()), fs::directory_iterator()), 2);
}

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
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
