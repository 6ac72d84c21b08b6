#pragma once
// What the window tests share: a freshly started program per test, and a
// script that acts on modal windows as a user would while they run.
#include "Startup.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class QTemporaryDir;
class TMDIChild;

// Starts the program as the real start-up does and shows the main window.
// Its settings file lies in configFolder (XDG_CONFIG_HOME while it runs),
// by default a fresh folder of its own: no test sees another's options.
class ProgramFixture {
public:
    explicit ProgramFixture(bool show = true, const QString &configFolder = QString());
    ~ProgramFixture();

    omq::Program &program() { return *program_; }

private:
    std::unique_ptr<QTemporaryDir> ownConfig_;
    QByteArray earlierConfig_;
    bool hadConfig_ = false;
    std::unique_ptr<omq::Program> program_;
};

// A fresh temporary folder as the current directory, for as long as it
// lives; the earlier current directory comes back after.
class FreshFolder {
public:
    FreshFolder();
    ~FreshFolder();
    QString path() const;
    QString filePath(const QString &name) const;

private:
    QString earlier_;
    std::unique_ptr<QTemporaryDir> dir_;
};

// The program started in a fresh current folder, so that files it finds by
// a relative name (omq.ini) are the test's own. The folder outlives the program.
struct ProgramInFreshFolder {
    FreshFolder folder;
    ProgramFixture program;
};

// Steps that each wait for a modal window of a given object name to be the
// active modal window, then act on it. Runs from a timer, so it acts inside
// the modal loops that the code under test starts.
class ModalScript : public QObject {
    Q_OBJECT

public:
    using Action = std::function<void(QWidget *)>;

    ModalScript();
    ~ModalScript() override;

    ModalScript &on(const QString &objectName, Action action);
    // True once every step has run and no window had to be closed for
    // staying open too long.
    bool finished() const { return steps_.isEmpty() && !timedOut_; }
    // Names of the modal windows acted on, in order.
    QStringList seen() const { return seen_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();

    struct Step {
        QString objectName;
        Action action;
    };
    static constexpr int kStepTimeoutMs = 5000;
    QList<Step> steps_;
    QElapsedTimer idle_;
    QStringList seen_;
    bool pending_ = false;
    QPointer<QWidget> lastTarget_;
    bool lastTargetLeft_ = true;
    bool timedOut_ = false;
    QTimer timer_;
};

// The text of the message box shown by the error display, then closes it.
ModalScript::Action readMessage(QString *text);
// Presses a key on the focused control of the window, as typed.
void typeKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Runs the event loop until cond holds or the time is up.
bool waitFor(const std::function<bool()> &cond, int ms = 3000);

// A file's bytes, or "<missing>"; and writing them.
QByteArray fileBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

// A folder mounted for a failure (needs root), unmounted when it goes.
// Each make… returns false where the machine refuses the mount; tests skip.
class MountedFolder {
public:
    explicit MountedFolder(const QString &path);
    ~MountedFolder();
    MountedFolder(const MountedFolder &) = delete;
    MountedFolder &operator=(const MountedFolder &) = delete;

    // What the folder holds now, read-only from here on.
    bool makeReadOnly();
    // An empty file system of this size in its place.
    bool makeSmall(int kib);
    // Fills the file system with one file until nothing more fits.
    void fillUp();

    const QString path;

private:
    bool mounted_ = false;
};

// Waits until the window is the active one, as QTest::qWaitForWindowActive
// does, also on Wayland.
bool waitForActive(QWidget *window);

// A new chart window with this record, drawn and with its labels placed.
TMDIChild *openDrawnChart(const QString &name, std::int32_t days, double start);
