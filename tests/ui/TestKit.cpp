#include "TestKit.h"

#include "ChartPainter.h"
#include "Childwin.h"
#include "Main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {
// Points XDG_CONFIG_HOME at the folder before the program starts.
QString configIn(const QString &folder)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    return folder;
}

// Where a test on a real desktop failed, the screen as it stood then, while
// the windows are still up (once the test has ended the screen is bare).
// tests/desktop/desktop.sh gives the start of the file's name.
void saveScreenIfFailed()
{
    const QString prefix = qEnvironmentVariable("OMQ_FAILURE_SCREENSHOT");
    QScreen *screen = QGuiApplication::primaryScreen();
    if (prefix.isEmpty() || !QTest::currentTestFailed() || !screen)
        return;
    QString name = prefix + '-' + QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag())
        name += '-' + QString::fromUtf8(tag).replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    name += "-failure.png";
    if (screen->grabWindow(0).save(name))
        qInfo("screenshot of the failure saved at %s", qPrintable(name));
}
} // namespace

ProgramFixture::ProgramFixture(bool show, const QString &configFolder)
    : ownConfig_(configFolder.isEmpty() ? std::make_unique<QTemporaryDir>() : nullptr),
      earlierConfig_(qgetenv("XDG_CONFIG_HOME")), hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
      program_((configIn(ownConfig_ ? ownConfig_->path() : configFolder), omq::StartUp()))
{
    if (show) {
        MainForm->show();
        MainForm->activateWindow();
        if (!waitForActive(MainForm))
            qWarning("main window did not become active");
    }
}

ProgramFixture::~ProgramFixture()
{
    saveScreenIfFailed();
    // Closed chart windows go with deferred deletes; let them run first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (hadConfig_)
        qputenv("XDG_CONFIG_HOME", earlierConfig_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

ModalScript::ModalScript()
{
    timer_.setInterval(5);
    idle_.start();
    connect(&timer_, &QTimer::timeout, this, &ModalScript::tick);
    timer_.start();
}

ModalScript::~ModalScript()
{
    timer_.stop();
    // A step that never found its window: close what is left so that the
    // test does not hang in a modal loop.
    for (int i = 0; i < 10; ++i) {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            break;
        w->close();
        QCoreApplication::processEvents();
    }
}

ModalScript &ModalScript::on(const QString &objectName, Action action)
{
    steps_.append({objectName, std::move(action)});
    return *this;
}

void ModalScript::tick()
{
    QWidget *w = QApplication::activeModalWidget();
    // A window acted on serves the next step only once it has given way to
    // another or closed: a step never runs twice on one showing by itself.
    if (w != lastTarget_)
        lastTargetLeft_ = true;
    if (!w) {
        idle_.restart();
        return;
    }
    if (!steps_.isEmpty() && !pending_ && w->objectName() == steps_.first().objectName && w->isVisible()
        && (w != lastTarget_ || lastTargetLeft_)) {
        idle_.restart();
        if (lastTarget_)
            lastTarget_->removeEventFilter(this);
        lastTarget_ = w;
        lastTargetLeft_ = false;
        w->installEventFilter(this);
        const Step step = steps_.takeFirst();
        seen_.append(step.objectName);
        // Act from a timer of its own: an action that opens another modal
        // loop must not hold this one, or the next step could never run.
        // Until the action starts, the same window must not serve the next step.
        pending_ = true;
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, this, [this, step, target] {
            pending_ = false;
            if (target)
                step.action(target);
        });
        return;
    }
    if (idle_.elapsed() > kStepTimeoutMs) {
        // A window nobody expected, or one that stays open: close it so that
        // the test fails instead of hanging in its modal loop.
        qWarning("ModalScript: \"%s\" left open, waiting for \"%s\"", qPrintable(w->objectName()),
                 steps_.isEmpty() ? "nothing" : qPrintable(steps_.first().objectName));
        timedOut_ = true;
        idle_.restart();
        w->close();
    }
}

bool ModalScript::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lastTarget_ && event->type() == QEvent::Hide)
        lastTargetLeft_ = true;
    return false;
}

ModalScript::Action readMessage(QString *text)
{
    return [text](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (text)
            *text = box ? box->text() : QString();
        if (box && box->defaultButton())
            box->defaultButton()->click();
        else if (box && !box->buttons().isEmpty())
            box->buttons().first()->click();
        else
            w->close();
    };
}

void typeKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

bool waitFor(const std::function<bool()> &cond, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!cond()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
    }
    return true;
}

FreshFolder::FreshFolder() : earlier_(QDir::currentPath()), dir_(std::make_unique<QTemporaryDir>())
{
    QDir::setCurrent(dir_->path());
}

FreshFolder::~FreshFolder()
{
    QDir::setCurrent(earlier_);
}

QString FreshFolder::path() const
{
    return dir_->path();
}

QString FreshFolder::filePath(const QString &name) const
{
    return dir_->filePath(name);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

MountedFolder::MountedFolder(const QString &path) : path(path)
{
    QDir().mkpath(path);
}

MountedFolder::~MountedFolder()
{
    if (mounted_)
        QProcess::execute("umount", {path});
}

bool MountedFolder::makeReadOnly()
{
    mounted_ = QProcess::execute("mount", {"--bind", path, path}) == 0;
    return mounted_ && QProcess::execute("mount", {"-o", "remount,ro,bind", path}) == 0;
}

bool MountedFolder::makeSmall(int kib)
{
    mounted_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(kib), "tmpfs", path}) == 0;
    return mounted_;
}

void MountedFolder::fillUp()
{
    QFile filler(path + "/filler");
    if (!filler.open(QIODevice::WriteOnly))
        qFatal("cannot fill %s", qPrintable(path));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

bool waitForActive(QWidget *window)
{
    // Qt's Wayland platform does not claim activation (the compositor gives
    // the keyboard when it likes): there, wait for the focus itself, until
    // it holds a moment, since the compositor's word on windows closed just
    // before can still take it away.
    if (QGuiApplication::platformName().startsWith("wayland")) {
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        QElapsedTimer held;
        return waitFor([&] {
            if (!window->isActiveWindow()) {
                held.invalidate();
                return false;
            }
            if (!held.isValid())
                held.start();
            return held.elapsed() >= 300;
        }, 10000);
    }
    return QTest::qWaitForWindowActive(window);
}

TMDIChild *openDrawnChart(const QString &name, std::int32_t days, double start)
{
    MainForm->NewChartWindow(name);
    TMDIChild *c = MainForm->ActiveMDIChild();
    c->PersonName = name;
    c->DaysAlive = days;
    c->StartDate = start;
    c->PaintBox1->repaint();
    waitFor([&] { return c->Label1->text() == omq::chartTitle(name, start); });
    QTest::qWait(20);
    return c;
}
