// The settings file that keeps the chart options, when it is not what the
// program wrote: a FIFO, a device, a folder, something huge or of junk, or
// a lock that cannot be taken. The program never waits on it, never reads
// more than a settings file can hold, leaves what it cannot read untouched
// and says so once in the status bar.
#include "Application.h"
#include "Childwin.h"
#include "Main.h"
#include "PictureChecks.h"
#include "Preferences.h"
#include "TestKit.h"

#include <QLockFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const double k1May2024 = 45413;

QString statusText() { return MainForm->findChild<QStatusBar *>("StatusBar")->currentMessage(); }

// What lies at a path, to tell that nothing changed it: its type, size,
// time of change and content's start.
QString fingerprint(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "<missing>";
    QString text = QString("mode %1 size %2 mtime %3.%4").arg(st.st_mode, 0, 8).arg(st.st_size).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
    if (S_ISREG(st.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            text += " " + file.read(4096).toHex();
    }
    return text;
}

void toggle(TMDIChild *chart, const char *item)
{
    auto *action = chart->findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();
    settleRepaints();
}

bool makeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}
} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void unreadableFilesCountAsNone_data();
    void unreadableFilesCountAsNone();
    void lockThatCannotBeTaken_data();
    void lockThatCannotBeTaken();
    void noFileIsNoMistake();
    void writeReplacesTheWholeFile();
    void keepsWhatAnotherCopyWrote();
    void hugeFileUnderAMemoryLimit_data();
    void hugeFileUnderAMemoryLimit();
};

void TestSettingsFile::unreadableFilesCountAsNone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo" << "File access denied";
    QTest::newRow("folder") << "folder" << "File access denied";
    QTest::newRow("link to /dev/zero") << "zero" << "File access denied";
    QTest::newRow("1 GiB sparse") << "sparse" << "File too large";
    QTest::newRow("10 MB of random bytes") << "random" << "File too large";
    QTest::newRow("one byte past 64 KiB") << "just too large" << "File too large";
}

void TestSettingsFile::unreadableFilesCountAsNone()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkpath("omq"));
    const QString file = config.filePath("omq/omq.conf");
    const QByteArray valid = "[Chart]\nToday=true\nCriticalDays=true\n";
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(file));
    } else if (kind == "zero") {
        QCOMPARE(::symlink("/dev/zero", QFile::encodeName(file).constData()), 0);
    } else if (kind == "sparse") {
        QVERIFY(makeSparse(file, qint64(1) << 30));
    } else if (kind == "random") {
        QByteArray bytes(10 * 1000 * 1000, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(QRandomGenerator::global()->bounded(256));
        writeBytes(file, bytes);
    } else {
        // Valid settings, padded with comments past the bound.
        writeBytes(file, valid + "; " + QByteArray(64 * 1024 - valid.size() - 2, 'x') + "\n");
        QCOMPARE(QFileInfo(file).size(), 64 * 1024 + 1);
    }
    const QString before = fingerprint(file);
    FreshFolder folder;
    ProgramFixture program(true, config.path());
    // The first chart reads the options: it comes up, with all of them off.
    TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
    QVERIFY(!chart->ShowTodayItem->isChecked());
    QVERIFY(!chart->ShowCriticalItem->isChecked());
    QCOMPARE(statusText(), "Settings not read: " + reason);
    // A change holds for this run, but the file stays as it was.
    toggle(chart, "ShowAverageItem");
    QVERIFY(chart->ShowAverageItem->isChecked());
    QCOMPARE(statusText(), "Settings not saved: " + reason);
    TMDIChild *second = openDrawnChart("Bob", 10000, k1May2024);
    QVERIFY(second->ShowAverageItem->isChecked());
    QCOMPARE(fingerprint(file), before);
}

void TestSettingsFile::lockThatCannotBeTaken_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("held by a live process") << "held";
}

void TestSettingsFile::lockThatCannotBeTaken()
{
    QFETCH(QString, kind);
    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkpath("omq"));
    const QString file = config.filePath("omq/omq.conf");
    const QString lock = file + ".lock";
    writeBytes(file, "[Chart]\nToday=true\n");
    QLockFile held(lock);
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(lock));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    } else {
        // Another copy of the program, busy writing: its lock names a
        // process that lives.
        QVERIFY(held.tryLock(0));
    }
    const QString before = fingerprint(file);
    FreshFolder folder;
    ProgramFixture program(true, config.path());
    TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
    QVERIFY(chart->ShowTodayItem->isChecked());
    QElapsedTimer clock;
    clock.start();
    toggle(chart, "ShowCriticalItem");
    // It gave up instead of waiting for good; the change holds for this run.
    QVERIFY(chart->ShowCriticalItem->isChecked());
    QCOMPARE(statusText(), QString("Settings not saved: File locked by another program"));
    QCOMPARE(fingerprint(file), before);
}

void TestSettingsFile::noFileIsNoMistake()
{
    // The usual first run: not even the folder yet, and nothing to report.
    QTemporaryDir config;
    FreshFolder folder;
    ProgramFixture program(true, config.path());
    TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
    QVERIFY(!chart->ShowTodayItem->isChecked());
    QCOMPARE(statusText(), QString());
    toggle(chart, "ShowTodayItem");
    QCOMPARE(statusText(), QString());
    QCOMPARE(fileBytes(config.filePath("omq/omq.conf")), QByteArray("[Chart]\nToday=true\n"));
}

void TestSettingsFile::writeReplacesTheWholeFile()
{
    // Junk that fits within the bound is read as no settings; the first
    // change writes a clean file in its place, by rename, as Save does.
    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkpath("omq"));
    const QString file = config.filePath("omq/omq.conf");
    writeBytes(file, QByteArray("\x01\xff junk\n[Chart\nToday=maybe\n=\n\0\0\0", 32) + QByteArray(1000, '\x7f'));
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
    {
        FreshFolder folder;
        ProgramFixture program(true, config.path());
        TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
        QVERIFY(!chart->ShowTodayItem->isChecked());
        QCOMPARE(statusText(), QString());
        toggle(chart, "ShowTodayItem");
    }
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(fileBytes(file), QByteArray("[Chart]\nToday=true\n"));
    // Nothing left beside it but the file.
    QCOMPARE(QDir(config.filePath("omq")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"omq.conf"});
}

void TestSettingsFile::keepsWhatAnotherCopyWrote()
{
    // Two copies of the program running: each change is made to what the
    // file holds now, so neither loses the other's, nor keys it does not know.
    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkpath("omq"));
    const QString file = config.filePath("omq/omq.conf");
    FreshFolder folder;
    ProgramFixture program(true, config.path());
    TMDIChild *chart = openDrawnChart("Ann", 20194, k1May2024);
    writeBytes(file, "[Chart]\nAverage=true\n\n[Later]\nName=\"a;b\"\n");
    toggle(chart, "ShowTodayItem");
    QCOMPARE(fileBytes(file), QByteArray("[Chart]\nAverage=true\nToday=true\n\n[Later]\nName=\"a;b\"\n"));
}

void TestSettingsFile::hugeFileUnderAMemoryLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("600 MiB") << (qint64(600) << 20);
    QTest::newRow("1 GiB") << (qint64(1) << 30);
}

// The settings read in a process of its own under a 1 GiB address space
// limit, as a user may run the program.
void TestSettingsFile::hugeFileUnderAMemoryLimit()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer needs more address space than the limit gives");
#endif
    if (QStandardPaths::findExecutable("prlimit").isEmpty())
        QSKIP("prlimit is missing");
    QFETCH(qint64, size);
    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkpath("omq"));
    QVERIFY(makeSparse(config.filePath("omq/omq.conf"), size));
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(env);
    probe.start("prlimit", {"--as=1073741824", OMQ_SETTINGS_PROBE});
    QVERIFY(probe.waitForFinished(60000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QVERIFY2(probe.exitCode() == 0, qPrintable(out + probe.readAllStandardError()));
    QCOMPARE(out, QString("Settings not read: File too large\noptions %1\n").arg(QString(TPreferences::kOptionCount, '0')));
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
