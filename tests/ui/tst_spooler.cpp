// Printing through a real spooler: a cupsd of this test's own, on its own
// folder and port, with a cups-pdf printer as its default.
#include "Application.h"
#include "Childwin.h"
#include "Main.h"
#include "PictureChecks.h"
#include "TestKit.h"

#include <QBuffer>
#include <QComboBox>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScopeGuard>
#include <QToolButton>
#include <QtTest>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// A PDF as it stood when looked at. cups-pdf removes a file of the name it
// wants and writes it anew, so a file rewritten under an earlier name counts
// as new.
struct FileStamp {
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp &o) const
    {
        return inode == o.inode && size == o.size && modifiedNs == o.modifiedNs;
    }
    bool operator!=(const FileStamp &o) const { return !(*this == o); }
};
using FolderState = QHash<QString, FileStamp>;

FolderState pdfsIn(const QString &folder)
{
    FolderState state;
    for (const QString &name : QDir(folder).entryList({"*.pdf"}, QDir::Files | QDir::Hidden)) {
        struct stat st {};
        if (::stat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &st) == 0)
            state.insert(name, {quint64(st.st_ino), qint64(st.st_size),
                                qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
    }
    return state;
}

// The names in now that are not in before as they were.
QStringList changed(const FolderState &before, const FolderState &now)
{
    QStringList names;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            names.append(it.key());
    return names;
}

// cups-pdf labels each file with its job's id ("…-job_7.pdf", or
// "job_7-…" when told to put it first).
bool namedForJob(const QString &name, int job)
{
    return QRegularExpression(QString(R"((?:^|\D)job_%1(?:\D|$))").arg(job)).match(name).hasMatch();
}

// The ids of the spooler's jobs; which is "all" or "completed".
QList<int> jobIds(const QString &which)
{
    QProcess p;
    p.start("lpstat", {"-W", which, "-o"});
    p.waitForFinished(20000);
    QList<int> ids;
    const QRegularExpression line(R"(^\S+-(\d+)\s)", QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(QString::fromLocal8Bit(p.readAllStandardOutput())); it.hasNext();)
        ids.append(it.next().captured(1).toInt());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A PDF of two pages, titled title: not what any print here makes.
QByteArray twoPagePdf(const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        QPainter painter(&pdf);
        painter.drawText(100, 100, title);
        pdf.newPage();
        painter.drawText(100, 100, title);
    }
    return buffer.data();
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
} // namespace

class TestSpooler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { fixture_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { fixture_.reset(); }

    void cancelPrintsNothing();
    void findsItsOwnAmongStaleAndForeign();
    void printsOnePage();
    void printsOneChart();
    void pictureIsTheWindowAsItStood_data();
    void pictureIsTheWindowAsItStood();
    void neverHangsOnTheWindowManager();

private:
    // The folder cups-pdf writes into and the spooler's jobs, before a print.
    struct Before {
        FolderState files;
        QList<int> jobs;
    };
    Before snapshot() const { return {pdfsIn(outFolder_), jobIds("all")}; }
    QString jobsDone();
    // The PDF of the next job that the spooler completed since before: the
    // file named for that job that is new or written anew since, and, when
    // titled is given, whose name holds it too. Empty when none came.
    QString nextPdf(const Before &earlier, const QString &titled = QString());
    // The files of this run's jobs and titles among names.
    QStringList thisRuns(const QStringList &names) const;
    // Writes a file into the output folder, removed at the end; but a file
    // of that name that is not the test's own stays as it is.
    void plant(const QString &name, const QByteArray &bytes, const QDateTime &modified = QDateTime());

    QTemporaryDir root_;
    QProcess cupsd_;
    QString server_;
    QString outFolder_;
    // Job ids of this run start at a number of its own, so that its files'
    // names are not those an earlier run or another spooler leaves in the
    // shared folder; charts are of a person whose name no other run uses.
    int firstJob_ = 0;
    QString token_;
    QString person_;
    FolderState atStart_;
    QSet<QString> made_;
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
    firstJob_ = int(QRandomGenerator::system()->bounded(100000, 1000000000));
    QFile jobCache(root.filePath("cache/job.cache"));
    QVERIFY(jobCache.open(QIODevice::WriteOnly));
    jobCache.write(QString("NextJobId %1\n").arg(firstJob_).toLocal8Bit());
    jobCache.close();
    for (int i = 0; i < 8; ++i)
        token_ += QChar('a' + QRandomGenerator::system()->bounded(26));
    person_ = "Ann " + token_;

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
    // Every file labelled with its job's id at the end, and named after the
    // title the program gives the job, whatever the system's defaults.
    QVERIFY2(run("lpadmin", {"-p", "OmqPDF", "-v", "cups-pdf:/", "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd", "-o",
                             "Label=2", "-o", "TitlePref=1", "-E"},
                 &out),
             qPrintable(out));
    QVERIFY2(run("lpadmin", {"-d", "OmqPDF"}, &out), qPrintable(out));

    // cups-pdf writes into the job owner's home, as it is set up on Debian.
    outFolder_ = QDir::home().filePath("PDF");
    atStart_ = pdfsIn(outFolder_);
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QString("OmqPDF"));
}

void TestSpooler::cleanupTestCase()
{
    // Also a file of a job that a failed test no longer waited for.
    for (const QString &name : thisRuns(changed(atStart_, pdfsIn(outFolder_))))
        made_.insert(name);
    if (cupsd_.state() != QProcess::NotRunning) {
        // Stop exactly the cupsd this test started.
        ::kill(pid_t(cupsd_.processId()), SIGTERM);
        if (!cupsd_.waitForFinished(10000))
            cupsd_.kill();
    }
    for (const QString &pdf : std::as_const(made_))
        QFile::remove(QDir(outFolder_).filePath(pdf));
}

QString TestSpooler::jobsDone()
{
    QString out;
    run("lpstat", {"-W", "all", "-o"}, &out);
    return out;
}

QStringList TestSpooler::thisRuns(const QStringList &names) const
{
    QStringList mine;
    const QRegularExpression label(R"((?:^|\D)job_(\d+)(?:\D|$))");
    for (const QString &name : names) {
        const QRegularExpressionMatch m = label.match(name);
        const qint64 job = m.hasMatch() ? m.captured(1).toLongLong() : 0;
        if ((job >= firstJob_ && job < firstJob_ + 10000) || name.contains(token_))
            mine.append(name);
    }
    return mine;
}

void TestSpooler::plant(const QString &name, const QByteArray &bytes, const QDateTime &modified)
{
    QDir().mkpath(outFolder_);
    QFile file(QDir(outFolder_).filePath(name));
    // Never over a file of someone else's: it stands for itself.
    if (file.exists() && !made_.contains(name))
        return;
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    made_.insert(name);
}

QString TestSpooler::nextPdf(const Before &earlier, const QString &titled)
{
    // The job is done once its backend has ended: cups-pdf has written the
    // whole file by then.
    int job = 0;
    QString pdf;
    const bool written = waitFor(
        [&] {
            QTest::qWait(100); // lpstat is a process: not too often
            if (!job)
                for (int id : jobIds("completed"))
                    if (!earlier.jobs.contains(id)) {
                        job = id;
                        break;
                    }
            if (!job)
                return false;
            for (const QString &name : changed(earlier.files, pdfsIn(outFolder_)))
                if (namedForJob(name, job) && (titled.isEmpty() || name.contains(titled))) {
                    pdf = name;
                    return true;
                }
            return false;
        },
        60000);
    if (!written)
        return {};
    made_.insert(pdf);
    return QDir(outFolder_).filePath(pdf);
}

void TestSpooler::cancelPrintsNothing()
{
    const QString jobs = jobsDone();
    const Before earlier = snapshot();
    // ExitBtn runs Print too; cancelling its dialog prints nothing.
    ModalScript script;
    script.on("PrintDialog1", [](QWidget *w) { w->close(); });
    QTest::mouseClick(MainForm->findChild<QToolButton *>("ExitBtn"), Qt::LeftButton);
    QVERIFY(script.finished());
    QTest::qWait(1500);
    QCOMPARE(jobsDone(), jobs);
    QCOMPARE(thisRuns(changed(earlier.files, pdfsIn(outFolder_))), QStringList());
    QVERIFY(MainForm->isVisible());
}

void TestSpooler::findsItsOwnAmongStaleAndForeign()
{
    // The shared folder holds what earlier runs and other programs left,
    // under the very names this run's jobs get, and more arrives while a
    // job prints: a print still finds its own file, and nothing else.
    openDrawnChart(person_, 10000, 36526);
    const auto print = [] {
        MainForm->activateWindow();
        if (!waitForActive(MainForm))
            return false;
        ModalScript script;
        script.on("PrintDialog1", confirm);
        QTest::keySequence(MainForm, QKeySequence("Ctrl+P"));
        return script.finished();
    };
    // A first print shows how the files of this spooler's jobs are named.
    Before earlier = snapshot();
    QVERIFY(print());
    const QString first = nextPdf(earlier);
    QVERIFY2(!first.isEmpty(), qPrintable("no PDF from cups-pdf; jobs: " + jobsDone()));
    const int job = jobIds("all").constLast();
    const QString firstName = QFileInfo(first).fileName();
    QVERIFY2(namedForJob(firstName, job), qPrintable(firstName));
    const auto nameFor = [&](int id) {
        return QString(firstName).replace(QString("job_%1").arg(job), QString("job_%1").arg(id));
    };
    const QByteArray output = fileBytes(first);
    const QByteArray stale = twoPagePdf("Stale");
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-2);
    // Left by earlier runs: the next job's own name, one after it, and the
    // names a spooler that counts jobs from 1 gives.
    plant(nameFor(job + 1), stale, longAgo);
    plant(nameFor(job + 2), output, longAgo);
    plant(nameFor(1), output, longAgo);
    plant(nameFor(2), stale, longAgo);
    // Printed by others while this job is under way: files with this run's
    // titles and job names, but not its job.
    const QStringList foreign = {nameFor(job + 3), nameFor(3), "Biorhythm_of_" + QString(person_).replace(' ', '_') + ".pdf"};
    const QStringList others = QStringList{nameFor(job + 2), nameFor(1), nameFor(2)} + foreign;
    QHash<QString, QByteArray> held;
    for (const QString &name : others)
        if (const QString path = QDir(outFolder_).filePath(name); QFile::exists(path))
            held.insert(name, fileBytes(path));
    earlier = snapshot();
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        for (const QString &name : foreign)
            plant(name, output);
    });
    during.start(100);
    QVERIFY(print());
    const QString second = nextPdf(earlier);
    during.stop();
    QVERIFY2(!second.isEmpty(), qPrintable("no PDF from cups-pdf; jobs: " + jobsDone()));
    QCOMPARE(QFileInfo(second).fileName(), nameFor(job + 1));
    QString info;
    QVERIFY(run("pdfinfo", {second}, &info));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\b")) && !info.contains("Stale"), qPrintable(info));
    // Every other file holds what was put there.
    for (const QString &name : others)
        QCOMPARE(fileBytes(QDir(outFolder_).filePath(name)), held.value(name, output));
}

void TestSpooler::printsOnePage()
{
    openDrawnChart(person_, 10000, 36526);
    MainForm->activateWindow();
    QVERIFY(waitForActive(MainForm));

    const Before pdfs = snapshot();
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

    // The picture at the printable area's corner, three quarters of its width:
    // the window with its frame, or where the screen cannot be read
    // (Wayland) the window as it renders itself.
    const QSize picture = QGuiApplication::platformName().startsWith("wayland") ? MainForm->size() : QSize(526, 361);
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
    const double expectedHeight = expectedWidth * picture.height() / picture.width();
    QVERIFY2(qAbs(drawn.height() - expectedHeight) <= 3,
             qPrintable(QString("height %1 for %2").arg(drawn.height()).arg(expectedHeight)));
}

void TestSpooler::printsOneChart()
{
    TMDIChild *chart = openDrawnChart(person_, 10000, 36526);
    QPrinter &printer = Application->Printer();
    printer.setPageOrientation(QPageLayout::Portrait);
    const Before pdfs = snapshot();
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

    // Named after the chart's title.
    const QString pdf = nextPdf(pdfs, "Biorhythm_of_Ann_" + token_);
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
    openDrawnChart(person_, 10000, 36526);
    MainForm->activateWindow();
    QVERIFY(waitForActive(MainForm));
    // The offscreen platform makes up a frame without fixed pixels; there
    // only the client area counts. No program reads a Wayland screen: there
    // the window as it renders itself is what the page must show.
    const bool offscreen = QGuiApplication::platformName() == "offscreen";
    const bool wayland = QGuiApplication::platformName().startsWith("wayland");
    const auto screenshot = [offscreen, wayland] {
        if (wayland)
            return MainForm->grab().toImage().convertToFormat(QImage::Format_RGB32);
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

    const Before pdfs = snapshot();
    bool dialogSeen = false;
    ModalScript script;
    script.on("PrintDialog1", [&](QWidget *w) {
        // Enter once the dialog shows over the window, as a user sees it.
        dialogSeen = wayland ? QTest::qWaitForWindowExposed(w) : waitFor([&] { return screenshot() != before; }, 3000);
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
    openDrawnChart(person_, 10000, 36526);
    MainForm->activateWindow();
    QVERIFY(waitForActive(MainForm));
    const Before pdfs = snapshot();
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
