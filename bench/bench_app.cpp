// Start-up, memory, many chart windows and printing, each beside a baseline
// measured in the same run, printed as one table.
//   build/bench/omq_bench            (offscreen unless a display is set)
//   build/bench/omq_bench --charts   (only what is measured in this process)
#include "Application.h"
#include "Childwin.h"
#include "Main.h"
#include "Printing.h"
#include "Startup.h"
#include "probe.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QMenu>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

namespace {
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Start {
    double ms = 0;
    double kib = 0;
};

// Runs the program until it reports its first paint: the time from process
// start, and its resident memory then.
Start startOnce(const QString &program, const QStringList &more = {})
{
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    p.start(program, QStringList{"--startup-child"} + more);
    QByteArray out;
    while (!out.contains('\n') && p.waitForReadyRead(10000))
        out += p.readAllStandardOutput();
    Start s;
    s.ms = double(clock.nsecsElapsed()) / 1e6;
    const QList<QByteArray> words = out.trimmed().split(' ');
    s.kib = words.size() == 2 && words[0] == "ready" ? words[1].toDouble() : -1;
    p.waitForFinished(5000);
    return s;
}

// Runs a program to its end: the time from process start.
double runOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    p.waitForFinished(30000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        std::fprintf(stderr, "%s %s failed\n", qPrintable(program), qPrintable(arguments.join(' ')));
    return ms;
}

struct Run {
    double ms = 0;
    double peakMiB = 0;
};

// Runs a program to its end: the time from process start and its peak
// resident memory, which only the wait for that one child tells.
Run runMeasured(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString &a : arguments)
        words.push_back(QFile::encodeName(a));
    std::vector<QByteArray> vars;
    for (const QString &v : environment.toStringList())
        vars.push_back(v.toLocal8Bit());
    std::vector<char *> argv, envp;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    for (QByteArray &v : vars)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    Run r;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "%s could not start\n", qPrintable(program));
        return r;
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    r.ms = double(clock.nsecsElapsed()) / 1e6;
    r.peakMiB = double(usage.ru_maxrss) / 1024;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s %s failed\n", qPrintable(program), qPrintable(arguments.join(' ')));
    return r;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A command with the repaints it causes.
double timed(const std::function<void()> &command)
{
    QElapsedTimer clock;
    clock.start();
    command();
    settle();
    return double(clock.nsecsElapsed()) / 1e6;
}

void openCharts(int n)
{
    for (int i = 0; i < n; ++i) {
        MainForm->NewChartWindow(QString("Chart %1").arg(i));
        TMDIChild *c = MainForm->ActiveMDIChild();
        c->PersonName = "Dude";
        c->StartDate = 45413;
        c->DaysAlive = 20194 + i;
        c->PaintBox1->update();
    }
}

void closeCharts()
{
    MainForm->findChild<QMdiArea *>("MDIClient")->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

// Opens n chart windows: the time, the resident memory each adds (freed
// memory given back first, so that what earlier windows left is not
// counted as room for these), and the Window menu opened over them.
struct Many {
    double openMs = 0;
    double kibPerWindow = 0;
    double menuMs = 0;
};

Many openMany(int n)
{
    Many m;
    malloc_trim(0);
    const long before = residentKiB();
    m.openMs = timed([n] { openCharts(n); });
    m.kibPerWindow = double(residentKiB() - before) / n;
    auto *menu = MainForm->findChild<QMenu *>("Window1");
    std::vector<double> menuMs;
    for (int run = 0; run < 5; ++run) {
        menuMs.push_back(timed([menu] { menu->popup(MainForm->mapToGlobal(QPoint(60, 20))); }));
        menu->hide();
        settle();
    }
    m.menuMs = median(menuMs);
    closeCharts();
    return m;
}

// New (F2) up to its dialog painted, then cancelled: the first time after
// start-up and the second.
struct NewChartTimes {
    double first = 0;
    double second = 0;
};

// Notes the first paint of the New dialog and, once that paint is over,
// the time and closes the dialog.
class DialogPainted : public QObject {
public:
    double ms = -1;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && ms < 0 && w && w->window()->objectName() == "Form1") {
            ms = 0;
            QWidget *dialog = w->window();
            QTimer::singleShot(0, dialog, [this, dialog] {
                ms = double(clock.nsecsElapsed()) / 1e6;
                dialog->close();
            });
        }
        return false;
    }
};

double newChartOnce()
{
    DialogPainted probe;
    qApp->installEventFilter(&probe);
    probe.clock.start();
    MainForm->findChild<QAction *>("FileNewItem")->trigger();
    qApp->removeEventFilter(&probe);
    return probe.ms;
}

NewChartTimes measureNewChart()
{
    NewChartTimes t;
    t.first = newChartOnce();
    t.second = newChartOnce();
    return t;
}

void row(const char *figure, const QString &value, const QString &baseline, const QString &ratio, const char *target)
{
    std::printf("%-36s %14s %16s %8s   %s\n", figure, qPrintable(value), qPrintable(baseline), qPrintable(ratio), target);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString child = QCoreApplication::applicationDirPath() + "/omq_start_child";
    const QString bare = QCoreApplication::applicationDirPath() + "/omq_bare";
    // --charts: only the figures measured in this process, for a quick look.
    const int runs = app.arguments().contains("--charts") ? 0 : 15;

    // Start-up and memory: alternate the two programs, take medians.
    std::vector<double> omqMs, bareMs, omqKiB, bareKiB, menuMs, menuKiB;
    if (runs > 0) {
        startOnce(child);
        startOnce(bare);
    }
    for (int i = 0; i < runs; ++i) {
        const Start a = startOnce(child), b = startOnce(bare), c = startOnce(bare, {"--with-menu"});
        omqMs.push_back(a.ms);
        omqKiB.push_back(a.kib);
        bareMs.push_back(b.ms);
        bareKiB.push_back(b.kib);
        menuMs.push_back(c.ms);
        menuKiB.push_back(c.kib);
    }

    // One chart exported from the command line beside a bare offscreen Qt
    // program that starts and quits, alternated, without a display.
    QTemporaryDir exportDir;
    QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
    headless.remove("DISPLAY");
    headless.remove("WAYLAND_DISPLAY");
    QProcessEnvironment bareHeadless = headless;
    bareHeadless.insert("QT_QPA_PLATFORM", "offscreen");
    const QStringList exportArgs{"--export", exportDir.filePath("chart.png"), "--name", "Dude",
                                 "--birth", "1969-01-16", "--start", "2024-05-01"};
    std::vector<double> exportMs, quitMs;
    if (runs > 0) {
        runOnce(OMQ_PROGRAM, exportArgs, headless);
        runOnce(bare, {"--start-and-quit"}, bareHeadless);
    }
    for (int i = 0; i < runs; ++i) {
        exportMs.push_back(runOnce(OMQ_PROGRAM, exportArgs, headless));
        quitMs.push_back(runOnce(bare, {"--start-and-quit"}, bareHeadless));
    }

    // The largest picture beside the design size, each exported alone:
    // time and peak resident memory.
    const QStringList bigArgs = QStringList{"--size", "16384x16384"} + exportArgs;
    std::vector<double> bigMs, bigMiB, smallMiB;
    for (int i = 0; i < (runs > 0 ? 3 : 0); ++i) {
        const Run big = runMeasured(OMQ_PROGRAM, bigArgs, headless), small = runMeasured(OMQ_PROGRAM, exportArgs, headless);
        bigMs.push_back(big.ms);
        bigMiB.push_back(big.peakMiB);
        smallMiB.push_back(small.peakMiB);
    }

    // Chart windows, in this process. A few opened and closed first, so
    // that neither count pays for what the first window loads.
    const auto program = omq::StartUp();
    MainForm->show();
    settle();
    const NewChartTimes newChart = measureNewChart();
    openCharts(5);
    closeCharts();
    Many at200 = openMany(200);
    Many at1000 = openMany(1000);
    struct Commands {
        int n;
        double cascade, tile, minimize;
    };
    std::vector<Commands> commands;
    for (int n : {50, 100, 200, 1000}) {
        openCharts(n);
        settle();
        // Medians of five runs of each (three at 1000), the windows restored
        // in between.
        std::vector<double> cascade, tile, minimize;
        for (int run = 0; run < (n > 200 ? 3 : 5); ++run) {
            for (QMdiSubWindow *w : MainForm->findChild<QMdiArea *>("MDIClient")->subWindowList())
                w->showNormal();
            settle();
            cascade.push_back(timed([] { MainForm->findChild<QAction *>("WindowCascadeItem")->trigger(); }));
            tile.push_back(timed([] { MainForm->findChild<QAction *>("WindowTileItem")->trigger(); }));
            minimize.push_back(timed([] { MainForm->findChild<QAction *>("WindowMinimizeItem")->trigger(); }));
        }
        commands.push_back({n, median(cascade), median(tile), median(minimize)});
        closeCharts();
    }

    // Printing the main window onto a 600 dpi page, beside drawing the same
    // picture once.
    openCharts(2);
    MainForm->findChild<QAction *>("WindowTileItem")->trigger();
    settle();
    QTemporaryDir dir;
    std::vector<double> printMs, drawMs;
    for (int i = 0; i < 7; ++i) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(600);
        printer.setOutputFileName(dir.filePath("print.pdf"));
        QElapsedTimer clock;
        clock.start();
        MainForm->PrintPicture(printer);
        printMs.push_back(double(clock.nsecsElapsed()) / 1e6);

        const QImage picture = omq::toIndexed8(omq::captureWindow(MainForm));
        QPrinter plain(QPrinter::HighResolution);
        plain.setOutputFormat(QPrinter::PdfFormat);
        plain.setResolution(600);
        plain.setOutputFileName(dir.filePath("draw.pdf"));
        clock.restart();
        QPainter painter(&plain);
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QRect(0, 0, 3594, 2467), picture);
        painter.end();
        drawMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    const auto num = [](double v, int decimals = 1) { return QString::number(v, 'f', decimals); };
    std::printf("platform: %s, %d start-ups of each program (medians)\n\n", qPrintable(QGuiApplication::platformName()), runs);
    row("figure", "omq", "baseline", "ratio", "target");
    const double sm = median(omqMs), sb = median(bareMs);
    row("start-up to painted (ms)", num(sm), num(sb) + " bare", num(sm / sb, 2), "<= 1.2");
    const double sw = median(menuMs);
    row("  beside a bare window with a menu", num(sm), num(sw) + " menu", num(sm / sw, 2), "<= 1.05");
    const double mm = median(omqKiB) / 1024, mb = median(bareKiB) / 1024, mw = median(menuKiB) / 1024;
    const double em = median(exportMs), eq = median(quitMs);
    row("export one chart to PNG (ms)", num(em), num(eq) + " start+quit", num(em / eq, 2), "<= 1.2");
    // Before the picture was drawn in bands, the largest export took
    // 7520 ms and 1828 MiB on the machine the README's figures come from.
    const double bt = median(bigMs), bm = median(bigMiB), sm414 = median(smallMiB);
    row("export 16384x16384 PNG (ms)", num(bt), "7520.0 before", num(bt / 7520, 2), "<= 0.5");
    row("  its peak memory (MiB)", num(bm), num(sm414) + " 414x184", "+" + num(bm - sm414), "<= +64 MiB");
    row("resident memory at start (MiB)", num(mm), num(mb) + " bare", num(mm / mb, 2), "<= 1.3");
    row("  beside a bare window with a menu", num(mm), num(mw) + " menu", num(mm / mw, 2), "<= 1.05");
    row("first New (F2) to its dialog (ms)", num(newChart.first), num(newChart.second) + " second",
        num(newChart.first / newChart.second, 2), "<= 1.1");
    row("memory per chart window (KiB)", num(at1000.kibPerWindow), num(at200.kibPerWindow) + " at 200", "-",
        "<= 80 at 1000");
    row("open 1000 chart windows (ms)", num(at1000.openMs), num(at200.openMs) + " 200",
        num(at1000.openMs / at200.openMs, 2), "<= 5");
    row("Window menu opens (ms)", num(at1000.menuMs), num(at200.menuMs) + " at 200", "-", "< 50 at 1000");
    for (const char *name : {"cascade", "tile", "minimize all"}) {
        QString values;
        double at100 = 0, at200 = 0;
        for (const Commands &c : commands) {
            const double t = QByteArray(name) == "cascade" ? c.cascade : QByteArray(name) == "tile" ? c.tile : c.minimize;
            values += (values.isEmpty() ? "" : " / ") + num(t);
            if (c.n == 100)
                at100 = t;
            if (c.n == 200)
                at200 = t;
        }
        const QString label = QString("%1 at 50/100/200/1000 (ms)").arg(name);
        std::printf("%-36s %31s %8s   %s\n", qPrintable(label), qPrintable(values),
                    qPrintable(num(at100 > 0 ? at200 / at100 : 0, 2)), "200/100 <= 2; < 100 ms at 1000");
    }
    const double pm = median(printMs), pd = median(drawMs);
    row("print to a 600 dpi PDF page (ms)", num(pm), num(pd) + " draw once", num(pm / pd, 2), "");
    return 0;
}
