// Saves seen from outside: killed half-way, run side by side, run by a user
// without rights to the folder or to the earlier file.
#include "textfile.h"

#include <QtTest>

#include <fstream>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace omq;
namespace fs = std::filesystem;

namespace {
// OMQ_FILETOOL has to come from the build as a string literal, the path of the helper program that
// the tests start, kill and run as another user.
const QString kTool = QStringLiteral(OMQ_FILETOOL);
// These numbers must mean the same user and group as the names "nobody" and "nogroup" given to
// setpriv in saveAsNobody: files are given away by number, saves are run by name.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// A file that is missing reads as an empty string. otherUsers relies on this when a refused save
// must not have created anything.
std::string readAll(const QString &p)
{
    std::ifstream in(p.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is closed on return, so the bytes are in the file before the caller changes its owner
// or mode.
void writeAll(const QString &p, const std::string &data)
{
    std::ofstream out(p.toStdString(), std::ios::binary);
    out << data;
}

QStringList entries(const QString &dir)
{
    // Hidden is needed to see the temporaries, whose names begin with a dot, and System to see
    // broken links and special files. Without them a leftover could go unnoticed.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList temporaries(const QString &dir)
{
    return QDir(dir).entryList({".omq-save-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

struct stat statOf(const QString &p)
{
    // lstat describes a link itself and not its target. When there is no such file the struct
    // stays all zero, which callers may hold but must not take for a real file.
    struct stat st {};
    ::lstat(QFile::encodeName(p).constData(), &st);
    return st;
}

// Four equal lines "n": what one save of the loop writes.
bool isWholeSave(const std::string &bytes)
{
    // The first line is the pattern for the rest: "7\r\n" four times is whole, while a cut-off
    // file or two lines of 7 followed by two of 8 is not. An empty file or an empty first line is
    // refused too.
    const auto end = bytes.find("\r\n");
    if (end == std::string::npos || end == 0)
        return false;
    const std::string line = bytes.substr(0, end + 2);
    return bytes == line + line + line + line;
}

// A save held open in another process until release().
class HeldSave {
public:
    HeldSave(const QString &path)
    {
        // With --named the temporary has a name in the folder, so a test can find it there.
        process_.start(kTool, {"--named", "hold", path});
        // The tool prints "ready" once its save is open, so callers can count on the temporary
        // from then on. Any failure or delay leaves ready_ false, which they must check first.
        ready_ = process_.waitForStarted() && process_.waitForReadyRead(5000)
            && process_.readLine().trimmed() == "ready";
    }
    // A failed check returns from the test early. Killing and awaiting the tool here keeps it from
    // outliving the test.
    ~HeldSave()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    bool ready() const { return ready_; }
    void kill()
    {
        ::kill(pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished();
    }
    // Lets it finish; true when its save succeeded.
    bool release()
    {
        // The end of its input is what lets the tool go on and complete the save.
        process_.closeWriteChannel();
        return process_.waitForFinished() && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }

private:
    QProcess process_;
    bool ready_ = false;
};

// Runs the file tool as the user nobody; returns what it printed.
QString saveAsNobody(const QString &path, const QString &line)
{
    QProcess p;
    // Dropping the supplementary groups matters as much as the ids: root's groups could otherwise
    // still grant access.
    p.start("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", kTool, "save", path, line});
    // This text equals none of the expected errors, so a hung or unstarted tool fails the
    // comparison.
    if (!p.waitForFinished())
        return "<did not finish>";
    // Both streams are joined, and a save that succeeds is expected to print nothing.
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}
} // namespace

class TestSaveProcess : public QObject {
    Q_OBJECT

private slots:
    // Runs after every row, even one that failed, because the setting is shared by the whole
    // process and would leak into the next test.
    void cleanup() { TextWriter::setUnnamedTemporaries(true); }
    void killedSavesLeaveNothing_data();
    void killedSavesLeaveNothing();
    void onlyOurLeftoversGo_data();
    void onlyOurLeftoversGo();
    void otherUsers_data();
    void otherUsers();
    void replacementKeepsOwner();
};

void TestSaveProcess::killedSavesLeaveNothing_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("unnamed temporaries") << false;
    QTest::newRow("named temporaries") << true;
}

void TestSaveProcess::killedSavesLeaveNothing()
{
    // Saves killed at random moments: the file is always one whole save, and
    // after the next save nothing else is left in the folder.
    QFETCH(bool, named);
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.omq");
    // The fixed seed repeats the same delays on each run, though the moment a kill hits still
    // depends on how the system schedules the tool.
    std::mt19937 gen(42);
    std::uniform_int_distribution<int> delay(0, 15);
    QStringList arguments;
    if (named)
        arguments << "--named";
    arguments << "loop" << path;
    // Holds what the previous round left. In the first round it is empty, so the wait below ends
    // once the file has content.
    std::string previous;
    for (int i = 0; i < 30; ++i) {
        QProcess loop;
        loop.start(kTool, arguments);
        QVERIFY(loop.waitForStarted());
        // Killed once it has made a save of its own, at a random moment of
        // a later one.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(path) && readAll(path) != previous; }, 5000));
        QThread::msleep(ulong(delay(gen)));
        ::kill(pid_t(loop.processId()), SIGKILL);
        QVERIFY(loop.waitForFinished());
        // CrashExit confirms that the signal ended the loop and that it had not stopped by itself.
        QCOMPARE(loop.exitStatus(), QProcess::CrashExit);
        // Each save removes what the ones killed before it left: at most
        // the last one's temporary is there.
        QVERIFY(temporaries(dir.path()).size() <= 1);
        previous = readAll(path);
        QVERIFY2(isWholeSave(previous), previous.c_str());
    }
    // The closing save uses the same kind of temporary as the killed ones. It runs in this process
    // and has to clear whatever the last kill left.
    TextWriter::setUnnamedTemporaries(!named);
    TextWriter w(path.toStdString());
    w.writeLine("last");
    w.close();
    QCOMPARE(entries(dir.path()), QStringList{"chart.omq"});
    QCOMPARE(readAll(path), std::string("last\r\n"));
}

void TestSaveProcess::onlyOurLeftoversGo_data()
{
    // Either a keyword that the test handles in a branch of its own, or, in the last five rows,
    // the very name of the file to create.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    QTest::newRow("a killed save's temporary") << "killed" << true;
    QTest::newRow("a running save's temporary") << "running" << false;
    QTest::newRow("another user's file of that name") << "other user" << false;
    QTest::newRow("a link of that name") << "link" << false;
    QTest::newRow("a folder of that name") << "folder" << false;
    QTest::newRow("a file of that name with two links") << "hard link" << false;
    // These names each miss the pattern in one way: capitals, 15 digits in place of 16, a prefix
    // or a suffix. The match must be exact and cover the whole name.
    QTest::newRow("capital digits") << ".omq-save-0123456789ABCDEF.tmp" << false;
    QTest::newRow("too few digits") << ".omq-save-0123456789abcde.tmp" << false;
    QTest::newRow("something before") << "x.omq-save-0123456789abcdef.tmp" << false;
    QTest::newRow("something after") << ".omq-save-0123456789abcdef.tmp~" << false;
    QTest::newRow("an editor's backup") << "chart.omq.1a2b3c~" << false;
}

void TestSaveProcess::onlyOurLeftoversGo()
{
    // The next save into the folder removes what a killed save left, and
    // nothing else.
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    // Fits the pattern of a temporary fully, so in the rows that use it only the owner, the type
    // or the number of links can spare the file.
    const QString ourName = ".omq-save-0123456789abcdef.tmp";
    QString name = kind;
    // Declared after dir and so destroyed before it: a tool still running is ended before its
    // folder is removed.
    std::unique_ptr<HeldSave> held;
    // The target of both link rows. Its content is checked at the end, to show that a link's
    // target is not touched either.
    writeAll(dir.filePath("keep.txt"), "mine\n");
    if (kind == "killed" || kind == "running") {
        held = std::make_unique<HeldSave>(dir.filePath("held.omq"));
        QVERIFY(held->ready());
        QCOMPARE(temporaries(dir.path()).size(), 1);
        // The tool chooses the name itself, so it is read from the folder.
        name = temporaries(dir.path()).constFirst();
        if (kind == "killed")
            held->kill();
    } else if (kind == "other user") {
        if (::geteuid() != 0)
            QSKIP("needs root to give a file away");
        name = ourName;
        writeAll(dir.filePath(name), "theirs");
        // The name and type fit, only the owner differs.
        QCOMPARE(::chown(QFile::encodeName(dir.filePath(name)).constData(), kNobody, kNogroup), 0);
    } else if (kind == "link") {
        name = ourName;
        QVERIFY(QFile::link(dir.filePath("keep.txt"), dir.filePath(name)));
    } else if (kind == "folder") {
        name = ourName;
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (kind == "hard link") {
        name = ourName;
        // Both names now lead to one file with a link count of 2.
        QCOMPARE(::link(QFile::encodeName(dir.filePath("keep.txt")).constData(),
                        QFile::encodeName(dir.filePath(name)).constData()),
                 0);
    } else {
        writeAll(dir.filePath(name), "not ours");
    }
    const struct stat before = statOf(dir.filePath(name));

    TextWriter w(dir.filePath("chart.omq").toStdString());
    w.writeLine("x");
    w.close();

    const struct stat after = statOf(dir.filePath(name));
    // exists() follows links and is false for a broken one, so isSymLink() is asked as well.
    QCOMPARE(QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink(), !removed);
    if (!removed) {
        // The same inode shows that the entry was left alone, not removed and made again under its
        // name.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
    }
    QCOMPARE(readAll(dir.filePath("keep.txt")), std::string("mine\n"));
    if (kind == "running") {
        // The other save must not have lost its temporary: it still has to finish, leave its own
        // content and clean up after itself.
        QVERIFY(held->release());
        QCOMPARE(readAll(dir.filePath("held.omq")), std::string("held\r\n"));
        QVERIFY(temporaries(dir.path()).isEmpty());
    }
}

void TestSaveProcess::otherUsers_data()
{
    // The user nobody saves; "folder" and "file" are their permissions, the
    // file owned by root unless said. "in place": the earlier file is kept
    // and written anew.
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode"); // 0: no earlier file
    QTest::addColumn<bool>("nobodysFile");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("inPlace");
    // Nobody cannot create a temporary in this folder, so writing into the earlier file is the
    // only way.
    QTest::newRow("writable file, folder not writable") << 0755 << 0666 << false << "" << true;
    QTest::newRow("new file, folder not writable") << 0755 << 0 << false << "File access denied" << false;
    // A replacement could be created here, but it would belong to nobody, who cannot give it back
    // to root. Writing in place keeps the owner.
    QTest::newRow("another's writable file, shared folder") << 0777 << 0666 << false << "" << true;
    // A file of one's own can be replaced without changing its owner, so a new inode with the old
    // mode is expected.
    QTest::newRow("own file, shared folder") << 0777 << 0640 << true << "" << false;
    // The folder's rights alone would allow a rename over the file. The file's own mode must still
    // be respected.
    QTest::newRow("another's read-only file, shared folder") << 0777 << 0644 << false << "File access denied" << false;
}

void TestSaveProcess::otherUsers()
{
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(bool, nobodysFile);
    QFETCH(QString, error);
    QFETCH(bool, inPlace);
    if (::geteuid() != 0)
        QSKIP("needs root to save as another user");
    if (QStandardPaths::findExecutable("setpriv").isEmpty())
        QSKIP("setpriv is not installed");
    QTemporaryDir top;
    // QTemporaryDir gives access to its owner only. Without these rights nobody could not even
    // reach the folder inside.
    QVERIFY(QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    const QString folder = top.filePath("folder");
    QVERIFY(QDir().mkdir(folder));
    // Set explicitly because the umask cuts down the mode that mkdir gives. The file's mode below
    // is set for the same reason.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
    const QString path = folder + "/chart.omq";
    const std::string earlier = "old\r\n";
    if (fileMode) {
        writeAll(path, earlier);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(fileMode)), 0);
        if (nobodysFile)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNogroup), 0);
    }
    const struct stat before = statOf(path);
    QCOMPARE(saveAsNobody(path, "new"), error);
    const struct stat after = statOf(path);
    if (!error.isEmpty()) {
        // A refused save leaves the earlier content untouched, and creates no file where there was
        // none.
        QCOMPARE(readAll(path), fileMode ? earlier : std::string());
        QCOMPARE(QFileInfo::exists(path), fileMode != 0);
    } else {
        QCOMPARE(readAll(path), std::string("new\r\n"));
        // The inode tells the two ways apart: the same one means written in place, a new one means
        // replaced.
        QCOMPARE(after.st_ino == before.st_ino, inPlace);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_mode, before.st_mode);
    }
    // No temporary may remain in either case. The folder is empty only when a new file was
    // refused.
    QCOMPARE(entries(folder), fileMode || error.isEmpty() ? QStringList{"chart.omq"} : QStringList{});
}

void TestSaveProcess::replacementKeepsOwner()
{
    // Replaced by a rename, the file still belongs to whom it belonged.
    if (::geteuid() != 0)
        QSKIP("needs root to give a file away");
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.omq");
    writeAll(path, "old\r\n");
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::chown(native.constData(), kNobody, kNogroup), 0);
    // A mode that a newly created file would hardly get by itself, with others allowed to read but
    // not the group, so finding it afterwards shows that it was carried over.
    QCOMPARE(::chmod(native.constData(), 0604), 0);
    const struct stat before = statOf(path);
    TextWriter w(path.toStdString());
    w.writeLine("new");
    w.close();
    const struct stat after = statOf(path);
    // Makes sure that the file was really replaced. Written in place, it would keep its owner
    // anyway and the checks below would prove nothing.
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(after.st_uid, kNobody);
    QCOMPARE(after.st_gid, kNogroup);
    // The mask drops the file type bits, which st_mode holds along with the permissions.
    QCOMPARE(int(after.st_mode & 07777), 0604);
    QCOMPARE(readAll(path), std::string("new\r\n"));
}

QTEST_GUILESS_MAIN(TestSaveProcess)
#include "tst_saveprocess.moc"
