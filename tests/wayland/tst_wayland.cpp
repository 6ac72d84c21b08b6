// The program natively on Wayland, in a Weston of the test's own
// (tests/wayland/wayland.sh): the compositor places the windows, keeps the
// clipboard and lets no program read the screen.
#include "Application.h"
#include "ChartReading.h"
#include "Childwin.h"
#include "Main.h"
#include "PictureChecks.h"
#include "Printing.h"
#include "TestKit.h"
#include "datevalue.h"
#include "reading.h"
#include "unit2.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>

namespace {
// The output scale the script gave Weston.
qreal outputScale()
{
    return qEnvironmentVariableIsSet("OMQ_WAYLAND_SCALE") ? qEnvironmentVariable("OMQ_WAYLAND_SCALE").toDouble() : 1;
}

// Where a run of this test on the offscreen platform writes the chart it
// draws, for the run on Wayland to compare with (that run names only
// chartAtTheOutputScale).
QString referenceFile()
{
    return qEnvironmentVariable("OMQ_WAYLAND_REFERENCE");
}

struct Ran {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end while this one goes on with its events: the
// clipboard's contents are sent from our event loop as the reader asks.
Ran runServing(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    Ran ran;
    if (!p.waitForStarted(5000))
        return ran;
    if (!waitFor([&] { return p.state() == QProcess::NotRunning; }, 30000)) {
        p.kill();
        p.waitForFinished(5000);
        return ran;
    }
    ran.out = p.readAllStandardOutput();
    ran.err = p.readAllStandardError();
    ran.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return ran;
}

QString statusText()
{
    return MainForm->findChild<QStatusBar *>("StatusBar")->currentMessage();
}

QImage boxOf(TMDIChild *chart)
{
    return chart->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Opens the chart's menu from the keyboard and picks the item with the
// arrow keys and Enter, as a user without a mouse does.
bool chooseFromMenu(TMDIChild *chart, QAction *item)
{
    chart->setFocus();
    if (!waitFor([&] { return chart->hasFocus(); }))
        return false;
    QTest::keyClick(chart, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = chart->ChartMenu();
    // Shown by the compositor as a popup of the main window.
    if (!waitFor([&] {
            return QApplication::activePopupWidget() == menu && menu->windowHandle() && menu->windowHandle()->isExposed();
        }))
        return false;
    for (int i = 0; i < menu->actions().size() && menu->activeAction() != item; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    if (menu->activeAction() != item)
        return false;
    QTest::keyClick(menu, Qt::Key_Return);
    return waitFor([] { return !QApplication::activePopupWidget(); });
}

// The columns where two pictures of the same size differ.
QSet<int> differingColumns(const QImage &a, const QImage &b)
{
    QSet<int> columns;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                columns.insert(x);
    return columns;
}
} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { env_ = std::make_unique<ProgramInFreshFolder>(); }
    void cleanup() { env_.reset(); }

    void mainWindowAppears();
    void newChartFromTheKeyboard();
    void chartMenuAndReadingAids();
    void copyGoesToTheWaylandClipboard();
    void exportThroughTheDialog();
    void exportFromTheCommandLine();
    void printRendersTheWindow();
    void chartAtTheOutputScale();

private:
    std::unique_ptr<ProgramInFreshFolder> env_;
};

void TestWayland::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!referenceFile().isEmpty())
        return;
    if (!QGuiApplication::platformName().startsWith("wayland"))
        QSKIP("needs a Wayland compositor (tests/wayland/wayland.sh)");
}

void TestWayland::mainWindowAppears()
{
    QVERIFY2(waitForActive(MainForm), "the compositor never gave the main window the keyboard");
    QCOMPARE(MainForm->windowTitle(), QString("Omnira Biorhythm"));
    // Its outer size, the decoration Qt draws on Wayland included; where it
    // stands is the compositor's choice.
    QVERIFY2(waitFor([] { return MainForm->frameGeometry().size() == QSize(526, 361); }),
             qPrintable(QString("%1 x %2").arg(MainForm->frameGeometry().width()).arg(MainForm->frameGeometry().height())));
    // Painted: the empty area in its colour.
    const QImage shown = MainForm->grab().toImage();
    QCOMPARE(shown.pixel(MainForm->findChild<QWidget *>("MDIClient")->geometry().center()), qRgb(0, 255, 255));
}

void TestWayland::newChartFromTheKeyboard()
{
    QVERIFY2(waitForActive(MainForm), "the compositor never gave the main window the keyboard");
    bool dialogShown = false;
    ModalScript script;
    script.on("Form1", [&](QWidget *w) {
        dialogShown = QTest::qWaitForWindowExposed(w);
        Form1->Edit1->setText("Ann");
        typeKey(w, Qt::Key_Return);
    });
    QTest::keyClick(MainForm, Qt::Key_F2);
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QVERIFY2(dialogShown, "the data entry dialog never showed on the compositor");
    TMDIChild *chart = MainForm->ActiveMDIChild();
    QVERIFY(chart);
    QCOMPARE(chart->PersonName, QString("Ann"));
    QVERIFY(waitFor([&] { return chart->isVisible() && chart->Label1->text().startsWith("Biorhythm of Ann"); }));
}

void TestWayland::chartMenuAndReadingAids()
{
    const double today = double(omq::wholeDays(omq::today()));
    TMDIChild *chart = openDrawnChart("Ann", 10000, today - 5);
    settleRepaints();
    const int W = chart->PaintBox1->width();
    const int H = chart->PaintBox1->height();

    // Today: a line at today's day, and the small mark above it, 7 columns
    // wide; nothing else.
    const QImage before = boxOf(chart);
    QVERIFY(chooseFromMenu(chart, chart->ShowTodayItem));
    QVERIFY(chart->ShowTodayItem->isChecked());
    settleRepaints();
    const QImage withToday = boxOf(chart);
    const QSet<int> changed = differingColumns(before, withToday);
    const int x = omq::columnOfDay(5, W);
    QSet<int> mark;
    for (int dx = -3; dx <= 3; ++dx)
        mark.insert(x + dx);
    QVERIFY2(changed.contains(x) && mark.contains(changed),
             qPrintable(QString("%1 columns changed").arg(changed.size())));

    // Values under the pointer: the day under it in the status bar.
    QVERIFY(chooseFromMenu(chart, chart->ShowValuesItem));
    QVERIFY(chart->ShowValuesItem->isChecked());
    QWidget *top = chart->window();
    const QPoint over = chart->PaintBox1->mapTo(top, QPoint(omq::columnOfDay(20, W) + 1, H / 3));
    QTest::mouseMove(top->windowHandle(), over);
    const QString expected = omq::valuesText(chart->StartDate + 20, std::int64_t(chart->DaysAlive) + 20);
    QVERIFY2(waitFor([&] { return statusText() == expected; }), qPrintable(statusText() + " for " + expected));
}

void TestWayland::copyGoesToTheWaylandClipboard()
{
    if (QStandardPaths::findExecutable("wl-paste").isEmpty())
        QSKIP("wl-paste (wl-clipboard) is not installed");
    if (!qEnvironmentVariableIsSet("OMQ_WESTON_SEAT"))
        QSKIP("the compositor has no seat, so no clipboard (libweston-10-dev was missing at configure)");
    TMDIChild *chart = openDrawnChart("Ann", 20194, 45413);
    settleRepaints();
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
    // Another program reads it from the compositor, as a paste does.
    const Ran types = runServing("wl-paste", {"--list-types"});
    QCOMPARE(types.status, 0);
    QVERIFY2(types.out.split('\n').contains("image/png"), types.out.constData());
    const Ran png = runServing("wl-paste", {"--no-newline", "--type", "image/png"});
    QCOMPARE(png.status, 0);
    const QImage pasted = QImage::fromData(png.out, "PNG").convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!pasted.isNull(), qPrintable(QString("%1 bytes that are no PNG").arg(png.out.size())));
    // The chart's own pixels, at the screen's density.
    const QImage grabbed = chart->Panel1->grab(chart->PaintBox1->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(pasted.size(), grabbed.size());
    QVERIFY2(firstDifference(pasted, grabbed).isEmpty(), qPrintable(firstDifference(pasted, grabbed)));
}

void TestWayland::exportThroughTheDialog()
{
    TMDIChild *chart = openDrawnChart("Ann", 20194, 45413);
    settleRepaints();
    ModalScript script;
    bool shown = false;
    script.on("ExportDialog", [&](QWidget *w) {
        shown = QTest::qWaitForWindowExposed(w);
        auto *edit = w->findChild<QLineEdit *>("fileNameEdit");
        if (!edit) {
            w->close();
            return;
        }
        edit->setFocus();
        edit->setText(env_->folder.filePath("chart.png"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    chart->ExportItem->trigger();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QVERIFY(shown);
    const QImage written(env_->folder.filePath("chart.png"));
    QVERIFY(!written.isNull());
    // Exactly the pixels the window shows.
    const QImage grabbed = chart->Panel1->grab(chart->PaintBox1->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage got = written.convertToFormat(QImage::Format_RGB32);
    QVERIFY2(firstDifference(got, grabbed).isEmpty(), qPrintable(firstDifference(got, grabbed)));
}

void TestWayland::exportFromTheCommandLine()
{
    // With a compositor at hand, the export still needs none, and draws
    // what it draws without one.
    const QStringList arguments{"--name", "Ann", "--birth", "1990-02-28", "--start", "2024-05-01"};
    QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    session.remove("QT_QPA_PLATFORM");
    QProcessEnvironment none = session;
    for (const char *name : {"WAYLAND_DISPLAY", "DISPLAY", "XDG_RUNTIME_DIR"})
        none.remove(name);
    const Ran onWayland =
        runServing(OMQ_PROGRAM, QStringList{"--export", env_->folder.filePath("wayland.png")} + arguments, session);
    QCOMPARE(onWayland.err, QByteArray());
    QCOMPARE(onWayland.status, 0);
    const Ran headless = runServing(OMQ_PROGRAM, QStringList{"--export", env_->folder.filePath("none.png")} + arguments, none);
    QCOMPARE(headless.status, 0);
    QCOMPARE(QImage(env_->folder.filePath("wayland.png")).size(), QSize(414, 184));
    QCOMPARE(fileBytes(env_->folder.filePath("wayland.png")), fileBytes(env_->folder.filePath("none.png")));
}

void TestWayland::printRendersTheWindow()
{
    // No program reads a Wayland screen: the picture is the window as it
    // renders itself, at once, without waiting for a screen to repaint.
    openDrawnChart("Ann", 20194, 45413);
    settleRepaints();
    QElapsedTimer clock;
    clock.start();
    const QImage captured = omq::captureWindowRepainted(MainForm, 60000);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString("waited %1 ms for a screen it cannot read").arg(clock.elapsed())));
    const QImage rendered = MainForm->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(firstDifference(captured, rendered).isEmpty(), qPrintable(firstDifference(captured, rendered)));
}

void TestWayland::chartAtTheOutputScale()
{
    // The chart as the offscreen platform draws it at QT_SCALE_FACTOR set
    // to the output's scale, by a run of this test there.
    auto chart = shownChart(QSize(414, 184), 10000, omq::encodeDate(2000, 1, 1), "Ann");
    settleRepaints();
    const QImage grabbed = chart->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!referenceFile().isEmpty()) {
        QVERIFY(grabbed.save(referenceFile(), "PNG"));
        return;
    }
    const qreal scale = outputScale();
    QCOMPARE(chart->devicePixelRatio(), scale);
    QCOMPARE(grabbed.size(), QSize(414, 184) * scale);
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_SCALE_FACTOR", QString::number(scale));
    env.insert("OMQ_WAYLAND_REFERENCE", dir.filePath("reference.png"));
    const Ran reference = runServing(QCoreApplication::applicationFilePath(), {"chartAtTheOutputScale"}, env);
    QVERIFY2(reference.status == 0, reference.out.constData());
    const QImage expected = QImage(dir.filePath("reference.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed.size(), expected.size());
    QVERIFY2(firstDifference(grabbed, expected).isEmpty(), qPrintable(firstDifference(grabbed, expected)));
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
