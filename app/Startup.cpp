#include "Startup.h"

#include "About.h"
#include "Accessibility.h"
#include "Application.h"
#include "CommandLine.h"
#include "Descriptors.h"
#include "Calendar.h"
#include "Export.h"
#include "Remind.h"
#include "HelpViewer.h"
#include "Main.h"
#include "Translations.h"
#include "unit2.h"
#include "errors.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace omq {

namespace {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
std::string environment(const char *name)
{
    const char *v = std::getenv(name);
    return v ? v : "";
}

// The socket the Wayland client library connects to: WAYLAND_DISPLAY
// (wayland-0 when unset), in XDG_RUNTIME_DIR unless a full path.
bool waylandAnswers()
{
    std::string name = environment("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    if (name[0] != '/') {
        const std::string runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return false;
        name = runtime + "/" + name;
    }
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// Qt's Wayland platform (Debian's qt6-wayland), where Qt looks for it.
bool waylandPlatformInstalled()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.isEmpty())
        folders.prepend(own);
    for (const QString &folder : folders)
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
            return true;
    return false;
}
#endif

// Why the program cannot show its windows, or empty when it can: checked
// before Qt, whose own message for it is an abort. Qt takes Wayland where
// WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland asks for it and its Wayland
// platform is installed, else X.
std::string displayProblem()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!environment("QT_QPA_PLATFORM").empty())
        return {};
    const std::string wayland = environment("WAYLAND_DISPLAY");
    const bool waylandAsked = !wayland.empty() || environment("XDG_SESSION_TYPE") == "wayland";
    const bool onWayland = waylandAsked && waylandAnswers();
    if (onWayland && waylandPlatformInstalled())
        return {};
    const std::string display = environment("DISPLAY");
    if (!display.empty()) {
        // A local display ":N" listens on a socket of that number.
        if (display[0] != ':')
            return {};
        const std::string number = display.substr(1, display.find('.') - 1);
        const std::string socket = "/tmp/.X11-unix/X" + number;
        if (QFileInfo::exists(QString::fromStdString(socket)))
            return {};
        return "no display available (no X server answers on DISPLAY=" + display + ")";
    }
    if (onWayland)
        return "no display available (Qt's Wayland platform is not installed: install the qt6-wayland package)";
    if (!wayland.empty())
        return "no display available (no Wayland compositor answers on WAYLAND_DISPLAY=" + wayland + ")";
    return "no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#else
    return {};
#endif
}

// A word as the shell reads it back.
std::string shellQuoted(const std::string &word)
{
    const bool plain = !word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                                "0123456789_./=:,+-@%") == std::string::npos;
    if (plain)
        return word;
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What to do without a display: the same command under xvfb-run where it
// is installed.
std::string headlessAdvice(int argc, char **argv)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        return "start it from a desktop session (or install the xvfb package to run it headless with xvfb-run)";
    std::string command = "xvfb-run -a";
    for (int i = 0; i < argc; ++i)
        command += " " + shellQuoted(argv[i]);
    return "start it from a desktop session, or headless with: " + command;
}
// Once the main window's first paint is out, the first idle moment starts
// the painting threads, which only large pictures use, and builds and draws
// the data entry dialog, so that the first New is as quick as the next; a
// New before then builds it itself.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                keepPaintingThreads();
                // Drawn once where nobody sees it: its fonts, glyphs and
                // the style's pictures are then ready for the first New.
                if (TForm1 *dialog = Form1)
                    dialog->grab();
                deleteLater();
            });
        }
        return false;
    }
};
} // namespace

Program::~Program()
{
    THelpViewer::Quit();
    WhenWanted<TForm1>::setBuilder(nullptr);
    WhenWanted<TAboutBox>::setBuilder(nullptr);
    form1.reset();
    aboutBox.reset();
    mainForm.reset();
    application.reset();
}

std::vector<std::unique_ptr<QTranslator>> PrepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("omq"));
    return InstallTranslations();
}

std::unique_ptr<Program> StartUp()
{
    reserveDescriptors();
    installAccessibility();
    auto program = std::make_unique<Program>();
    // Before any window: forms take their texts when they are built.
    program->translators = PrepareApplication();
    program->application = std::make_unique<TApplication>();
    program->application->Title = QString::fromUtf8(msg::AppTitle);
    program->application->HelpFile = QStringLiteral("omq.hlp");
    program->mainForm = std::make_unique<TMainForm>();
    // The About box when first wanted; the data entry dialog and the
    // painting threads after the first paint, which does without them.
    WhenWanted<TAboutBox>::setBuilder([p = program.get()] { p->aboutBox = std::make_unique<TAboutBox>(); });
    WhenWanted<TForm1>::setBuilder([p = program.get()] { p->form1 = std::make_unique<TForm1>(); });
    new AfterFirstPaint(program->mainForm.get());
    return program;
}

void OpenChartFiles(const QStringList &files)
{
    for (const QString &file : files)
        Handle([&] { MainForm->OpenChartFile(file); });
}

int Run(int argc, char **argv)
{
    // First, while the lowest numbers are free.
    raiseOpenFileLimit();
    reserveDescriptors();
    const CommandLine commandLine = parseCommandLine(argc, argv);
    if (commandLine.done) {
        const QByteArray text = commandLine.output.toLocal8Bit();
        std::fputs(text.constData(), commandLine.toStderr ? stderr : stdout);
        return commandLine.status;
    }
    if (commandLine.exportTo)
        return RunExport(commandLine, argc, argv);
    if (commandLine.calendarTo)
        return RunCalendar(commandLine, argc, argv);
    if (commandLine.remind)
        return RunRemind(argc, argv);
    const std::string problem = displayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "omq: %s; %s\n", problem.c_str(), headlessAdvice(argc, argv).c_str());
        return 1;
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("omq"));
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/omq-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    const auto program = StartUp();
    program->mainForm->show();
    // Chart files named on the command line (a file manager's double click)
    // open as Open does once its dialog is confirmed, in the running loop so
    // that an error shows like any other.
    const QStringList files = commandLine.files;
    if (!files.isEmpty())
        QTimer::singleShot(0, program->mainForm.get(), [files] { OpenChartFiles(files); });
    return app.exec();
}

} // namespace omq
