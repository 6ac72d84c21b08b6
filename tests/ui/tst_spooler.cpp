// Printing through a real spooler: a cupsd of this test's own, on its own
// folder and port, with a cups-pdf printer as its default.
#include "Application.h"
#include "Childwin.h"
#include "Main.h"
#include "TestKit.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QToolButton>
#include <QtTest>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace {
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

bool run(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QStringList pdfsIn(const QString &folder)
{
    return QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Time);
}

// Clicks the dialog's button that confirms it, as a user would.
void confirm(QWidget *dialog)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->isDefault() && b->isVisible() && b->isEnabled()) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    dialog->close();
}

// The window manager that tests/desktop/desktop.sh started, to hold up as a
// busy one is; 0 where there is none.
pid_t windowManager()
{
    return pid_t(qEnvironmentVariableIntValue("OMQ_TEST_WM_PID"));
}

// Holds the window manager up from now until ms have passed, or until the
// returned guard goes.
auto holdWindowManager(int ms)
{
    const pid_t wm = windowManager();
    ::kill(wm, SIGSTOP);
    QTimer::singleShot(ms, [wm] { ::kill(wm, SIGCONT); });
    return qScopeGuard([wm] { ::kill(wm, SIGCONT); });
}

QRect nonWhiteBounds(const QImage &img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0xffffff)
                r |= QRect(x, y, 1, 1);
    return r;
}
} // namespace

class TestSpooler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { fixture_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { fixture_.reset(); }

    void cancelPrintsNothing();
    void printsOnePage();
    void printsOneChart();
    void pictureIsTheWindowAsItStood_data();
    void pictureIsTheWindowAsItStood();
    void neverHangsOnTheWindowManager();

private:
    QString jobsDone();
    // The first PDF cups-pdf writes that is not among earlier and, when
    // titled is given, whose name (taken from the job's title) holds it.
    QString nextPdf(const QStringList &earlier, const QString &titled = QString());

    QTemporaryDir root_;
    QProcess cupsd_;
    QString server_;
    QString outFolder_;
    QStringList before_;
    std::unique_ptr<ProgramFixture> fixture_;
};

void TestSpooler::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (::geteuid() != 0)
        QSKIP("a spooler of our own needs root (cupsd and cups-pdf run as root)");
    for (const char *tool : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf", "/usr/bin/pdfinfo"})
        if (!QFile::exists(tool))
            QSKIP(qPrintable(QString("%1 is not installed").arg(tool)));
    const int port = freePort();
    if (port == 0)
        QSKIP("no free port on the loopback interface");
    server_ = QString("127.0.0.1:%1").arg(port);

    // cupsd runs filters as another user: the folders must be reachable.
    const QDir root(root_.path());
    QFile::setPermissions(root_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::ExeOther);
    for (const char *sub : {"spool", "tmp", "cache", "state", "log", "ppd"})
        root.mkdir(sub);
    QVERIFY(run("chmod", {"1777", root.filePath("tmp")}));
    QFile conf(root.filePath("cupsd.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(QString("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                   .arg(server_)
                   .toLocal8Bit());
    conf.close();
    QFile files(root.filePath("cups-files.conf"));
    QVERIFY(files.open(QIODevice::WriteOnly));
    const QString r = root_.path();
    files.write(QString("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
                        "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                        "Printcap %1/printcap\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                        "SystemGroup root\nSandboxing Relaxed\n")
                    .arg(r)
                    .toLocal8Bit());
    files.close();

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start("/usr/sbin/cupsd", {"-f", "-c", root.filePath("cupsd.conf"), "-s", root.filePath("cups-files.conf")});
    if (!cupsd_.waitForStarted(5000))
        QSKIP("cupsd does not start here");
    qputenv("CUPS_SERVER", server_.toLocal8Bit());
    // lpstat answers with success either way; its words tell.
    const auto up = [] {
        QString out;
        run("lpstat", {"-r"}, &out);
        return out.contains("scheduler is running");
    };
    if (!waitFor(up, 15000))
        QSKIP(qPrintable("cupsd did not come up: " + QString::fromLocal8Bit(cupsd_.readAll())));
    QString out;
    QVERIFY2(run("lpadmin", {"-p", "OmqPDF", "-v", "cups-pdf:/", "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd", "-E"}, &out),
             qPrintable(out));
    QVERIFY2(run("lpadmin", {"-d", "OmqPDF"}, &out), qPrintable(out));

    // cups-pdf writes into the job owner's home, as it is set up on Debian.
    outFolder_ = QDir::home().filePath("PDF");
    before_ = pdfsIn(outFolder_);
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QString("OmqPDF"));
}

void TestSpooler::cleanupTestCase()
{
    if (cupsd_.state() != QProcess::NotRunning) {
        // Stop exactly the cupsd this test started.
        ::kill(pid_t(cupsd_.processId()), SIGTERM);
        if (!cupsd_.waitForFinished(10000))
            cupsd_.kill();
    }
    for (const QString &pdf : pdfsIn(outFolder_))
        if (!before_.contains(pdf))
            QFile::remove(QDir(outFolder_).filePath(pdf));
}

QString TestSpooler::jobsDone()
{
    QString out;
    run("lpstat", {"-W", "all", "-o"}, &out);
    return out;
}

QString TestSpooler::nextPdf(const QStringList &earlier, const QString &titled)
{
    QString pdf;
    const bool written = waitFor(
        [&] {
            for (const QString &f : pdfsIn(outFolder_))
                if (!earlier.contains(f) && !before_.contains(f) && (titled.isEmpty() || f.contains(titled))) {
                    pdf = QDir(outFolder_).filePath(f);
                    return true;
                }
            return false;
        },
        60000);
    if (!written || !waitFor([&] { return QFileInfo(pdf).size() > 0; }, 10000))
        return {};
    QTest::qWait(500);
    return pdf;
}

void TestSpooler::cancelPrintsNothing()
{
    const QString jobs = jobsDone();
    const QStringList pdfs = pdfsIn(outFolder_);
    // ExitBtn runs Print too; cancelling its dialog prints nothing.
    ModalScript script;
    script.on("PrintDialog1", [](QWidget *w) { w->close(); });
    QTest::mouseClick(MainForm->findChild<QToolButton *>("ExitBtn"), Qt::LeftButton);
    QVERIFY(script.finished());
    QTest::qWait(1500);
    QCOMPARE(jobsDone(), jobs);
    QCOMPARE(pdfsIn(outFolder_), pdfs);
    QVERIFY(MainForm->isVisible());
}

void TestSpooler::printsOnePage()
{
    openDrawnChart("Ann", 10000, 36526);
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));

    const QStringList pdfs = pdfsIn(outFolder_);
    QString offered;
    ModalScript script;
    script.on("PrintDialog1", [&](QWidget *w) {
        if (auto *printers = w->findChild<QComboBox *>("printers"))
            offered = printers->currentText();
        confirm(w);
    });
    QTest::keySequence(MainForm, QKeySequence("Ctrl+P"));
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QVERIFY2(offered.contains("OmqPDF"), qPrintable(offered));
    QCOMPARE(Application->Printer().printerName(), QString("OmqPDF"));

    const QString pdf = nextPdf(pdfs);
    QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF from cups-pdf; jobs: " + jobsDone()));

    QString info;
    QVERIFY(run("pdfinfo", {pdf}, &info));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\b")), qPrintable(info));

    // The picture at the printable area's corner, three quarters of its width.
    const QRectF area = Application->Printer().pageLayout().paintRect(QPageLayout::Point);
    QTemporaryDir dir;
    QVERIFY(run("pdftoppm", {"-png", "-r", "72", "-singlefile", pdf, dir.filePath("page")}));
    const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    const QRect drawn = nonWhiteBounds(page);
    const double expectedWidth = area.width() * 0.75;
    QVERIFY2(qAbs(drawn.left() - area.left()) <= 2 && qAbs(drawn.top() - area.top()) <= 2,
             qPrintable(QString("at %1,%2 for %3,%4").arg(drawn.left()).arg(drawn.top()).arg(area.left()).arg(area.top())));
    QVERIFY2(qAbs(drawn.width() - expectedWidth) <= 3,
             qPrintable(QString("width %1 for %2").arg(drawn.width()).arg(expectedWidth)));
    QVERIFY2(qAbs(drawn.height() - expectedWidth * 361 / 526) <= 3,
             qPrintable(QString("height %1 for %2").arg(drawn.height()).arg(expectedWidth * 361 / 526)));
}

void TestSpooler::printsOneChart()
{
    TMDIChild *chart = openDrawnChart("Ann", 10000, 36526);
    QPrinter &printer = Application->Printer();
    printer.setPageOrientation(QPageLayout::Portrait);
    const QStringList pdfs = pdfsIn(outFolder_);
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    ModalScript script;
    script.on("PrintDialog1", [&](QWidget *w) {
        offered = Application->Printer().pageLayout().orientation();
        confirm(w);
    });
    chart->PrintChartItem->trigger();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    // The dialog offers the chart across the page; Print keeps its own
    // orientation, and the printer chosen.
    QCOMPARE(offered, QPageLayout::Landscape);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(printer.printerName(), QString("OmqPDF"));

    // Named after the chart's title, which sets it apart from other jobs.
    const QString pdf = nextPdf(pdfs, "Biorhythm");
    QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF from cups-pdf; jobs: " + jobsDone()));
    QString info, images, fonts;
    QVERIFY(run("pdfinfo", {pdf}, &info));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\b")), qPrintable(info));
    // Vectors and text: no raster image, and fonts for the labels.
    QVERIFY(run("pdfimages", {"-list", pdf}, &images));
    QCOMPARE(images.split('\n', Qt::SkipEmptyParts).size(), 2); // the headings only
    QVERIFY(run("pdffonts", {pdf}, &fonts));
    QVERIFY2(fonts.split('\n', Qt::SkipEmptyParts).size() > 2, qPrintable(fonts));
    // Landscape: the chart, wider than high, runs along the paper's long side
    // and fills most of it.
    QTemporaryDir dir;
    QVERIFY(run("pdftoppm", {"-png", "-r", "36", "-singlefile", pdf, dir.filePath("page")}));
    const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    const QRect drawn = nonWhiteBounds(page);
    const bool longSideVertical = page.height() > page.width();
    const int along = longSideVertical ? drawn.height() : drawn.width();
    const int across = longSideVertical ? drawn.width() : drawn.height();
    const QString where = QString("%1x%2 drawn on a %3x%4 page").arg(drawn.width()).arg(drawn.height()).arg(page.width()).arg(page.height());
    QVERIFY2(along > across * 2 && along > std::max(page.width(), page.height()) * 0.8, qPrintable(where));
}

void TestSpooler::pictureIsTheWindowAsItStood_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::newRow("window manager at hand") << 0;
    QTest::newRow("window manager busy a moment") << 400;
}

void TestSpooler::pictureIsTheWindowAsItStood()
{
    // Ctrl+P and Enter: the page shows the main window as it stood before,
    // not the print dialog over it (on a real desktop too, where the screen
    // keeps the dialog's pixels until the windows beneath repaint and the
    // window manager takes its frame away).
    QFETCH(int, holdMs);
    if (holdMs && !windowManager())
        QSKIP("no window manager of the test's own to hold up");
    openDrawnChart("Ann", 10000, 36526);
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    // The offscreen platform makes up a frame without fixed pixels; there
    // only the client area counts.
    const bool offscreen = QGuiApplication::platformName() == "offscreen";
    const auto screenshot = [offscreen] {
        const QRect frame = MainForm->frameGeometry();
        QScreen *screen = MainForm->screen();
        const QPoint at = frame.topLeft() - screen->geometry().topLeft();
        const QImage shot = screen->grabWindow(0, at.x(), at.y(), frame.width(), frame.height()).toImage();
        const QRect client(MainForm->geometry().topLeft() - frame.topLeft(), MainForm->size());
        return (offscreen ? shot.copy(client) : shot).convertToFormat(QImage::Format_RGB32);
    };
    // Until the window manager's frame and our paints have come to rest.
    QImage before = screenshot();
    QVERIFY(waitFor([&] {
        QTest::qWait(200);
        const QImage now = screenshot();
        const bool still = now == before;
        before = now;
        return still;
    }, 10000));

    const QStringList pdfs = pdfsIn(outFolder_);
    bool dialogSeen = false;
    ModalScript script;
    script.on("PrintDialog1", [&](QWidget *w) {
        // Enter once the dialog shows over the window, as a user sees it.
        dialogSeen = waitFor([&] { return screenshot() != before; }, 3000);
        if (holdMs)
            holdWindowManager(holdMs).dismiss();
        typeKey(w, Qt::Key_Return);
    });
    QTest::keySequence(MainForm, QKeySequence("Ctrl+P"));
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    if (!offscreen)
        QVERIFY2(dialogSeen, "the print dialog never showed over the main window");
    const QString pdf = nextPdf(pdfs);
    QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF from cups-pdf; jobs: " + jobsDone()));

    QTemporaryDir dir;
    QVERIFY(run("pdfimages", {"-png", "-f", "1", "-l", "1", pdf, dir.filePath("img")}));
    QImage printed = QImage(dir.filePath("img-000.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!printed.isNull());
    if (offscreen)
        printed = printed.copy(QRect(MainForm->geometry().topLeft() - MainForm->frameGeometry().topLeft(), MainForm->size()));
    if (printed.size() != before.size())
        printed = printed.scaled(before.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Pixels whose colour is off by more than a tenth in any channel.
    qint64 differing = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y), b = printed.pixel(x, y);
            differing += qAbs(qRed(a) - qRed(b)) > 25 || qAbs(qGreen(a) - qGreen(b)) > 25 || qAbs(qBlue(a) - qBlue(b)) > 25;
        }
    const qint64 all = qint64(before.width()) * before.height();
    if (differing * 100 >= 3 * all) {
        before.save("print-failure-window.png");
        printed.save("print-failure-printed.png");
    }
    QVERIFY2(differing * 100 < 3 * all,
             qPrintable(QString("%1 of %2 pixels differ (%3 %); the window and the print are saved as print-failure-*.png in %4")
                            .arg(differing).arg(all).arg(100.0 * differing / all, 0, 'f', 1).arg(QDir::currentPath())));
}

void TestSpooler::neverHangsOnTheWindowManager()
{
    // A window manager that does not answer holds the print up a moment at
    // most; the page still comes.
    if (!windowManager())
        QSKIP("no window manager of the test's own to hold up");
    openDrawnChart("Ann", 10000, 36526);
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    const QStringList pdfs = pdfsIn(outFolder_);
    QElapsedTimer clock;
    std::optional<decltype(holdWindowManager(0))> held;
    ModalScript script;
    script.on("PrintDialog1", [&](QWidget *w) {
        QTest::qWait(300);
        held.emplace(holdWindowManager(20000));
        clock.start();
        typeKey(w, Qt::Key_Return);
    });
    QTest::keySequence(MainForm, QKeySequence("Ctrl+P"));
    const qint64 took = clock.elapsed();
    held.reset();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QVERIFY2(took < 6000, qPrintable(QString("Print took %1 ms while the window manager did not answer").arg(took)));
    QVERIFY2(!nextPdf(pdfs).isEmpty(), qPrintable("no PDF from cups-pdf; jobs: " + jobsDone()));
}

QTEST_MAIN(TestSpooler)
#include "tst_spooler.moc"
