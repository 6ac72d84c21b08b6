// The program out of file descriptors: every command that needs some says
// so, and the program goes on. Each case runs in a process of its own (this
// test started again), whose limit it lowers: without the guard, a file
// dialog aborts the whole process.
#include "Application.h"
#include "Childwin.h"
#include "Descriptors.h"
#include "Main.h"
#include "TestKit.h"
#include "unit2.h"

#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr const char *kChildVariable = "OMQ_TEST_DESCRIPTORS_CHILD";

bool inChild()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

// Runs the current test row again in a process of its own; fails the row
// if that process fails or crashes.
void runInChild()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVariable, "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString test = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    child.start(QCoreApplication::applicationFilePath(), {tag.isEmpty() ? test : test + ':' + tag});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
}

// Takes every descriptor the process may still open, until released.
class Exhaust {
public:
    Exhaust()
    {
        rlimit limit{256, 256};
        setrlimit(RLIMIT_NOFILE, &limit);
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                break;
            held_.push_back(fd);
        }
    }
    ~Exhaust() { release(); }
    void release()
    {
        for (int fd : held_)
            ::close(fd);
        held_.clear();
    }

private:
    std::vector<int> held_;
};
} // namespace

class TestDescriptors : public QObject {
    Q_OBJECT

private slots:
    void commandsSayTheyCannot_data();
    void commandsSayTheyCannot();
    void limitRaised();
    void paintingThreadsKept();
};

void TestDescriptors::commandsSayTheyCannot_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window"); // what the command shows once descriptors are back
    QTest::newRow("Open") << "FileOpenItem" << "OpenDialog";
    QTest::newRow("Save") << "FileSaveItem" << "SaveDialog1";
    QTest::newRow("New") << "FileNewItem" << "Form1";
}

void TestDescriptors::commandsSayTheyCannot()
{
#if defined(__SANITIZE_ADDRESS__)
    // UndefinedBehaviorSanitizer checks a vtable through a pipe: with no
    // descriptor left it reports every virtual call as invalid.
    QSKIP("the sanitizers' own checks need free descriptors");
#endif
    if (!inChild()) {
        runInChild();
        return;
    }
    QFETCH(QString, command);
    QFETCH(QString, window);
    ProgramInFreshFolder env;
    openDrawnChart("Dude", 20194, 45413);
    QAction *action = MainForm->findChild<QAction *>(command);
    QVERIFY(action);

    Exhaust exhaust;
    QString error;
    {
        ModalScript script;
        script.on("ErrorBox", readMessage(&error));
        if (command == "FileNewItem")
            script.on("Form1", [](QWidget *w) { w->close(); });
        action->trigger();
        QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    }
    QCOMPARE(error, QString("Too many open files."));
    QCOMPARE(MainForm->MDIChildCount(), 1);

    // With descriptors back, the command works as ever.
    exhaust.release();
    ModalScript script;
    script.on(window, [](QWidget *w) { w->close(); });
    action->trigger();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
}

void TestDescriptors::limitRaised()
{
    if (!inChild()) {
        runInChild();
        return;
    }
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_max <= 64)
        QSKIP("the hard limit is too low to lower the soft one");
    limit.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);
    omq::raiseOpenFileLimit();
    rlimit raised{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &raised), 0);
    QCOMPARE(raised.rlim_cur, limit.rlim_max);
    QCOMPARE(raised.rlim_max, limit.rlim_max);
}

void TestDescriptors::paintingThreadsKept()
{
    if (!inChild()) {
        runInChild();
        return;
    }
    // Started once the main window is drawn, and never let go: a large
    // picture drawn later needs no new thread, so no descriptor.
    ProgramInFreshFolder env;
    QTRY_COMPARE(QThreadPool::globalInstance()->expiryTimeout(), -1);
}

QTEST_MAIN(TestDescriptors)
#include "tst_descriptors.moc"
