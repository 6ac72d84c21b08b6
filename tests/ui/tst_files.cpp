/*
 * Checks how chart files are saved and opened, by comparing bytes on disk, the fields of the chart
 * window and the text of the error box. A test fills a chart through newChart or writes a file,
 * then goes through save or open, which script the modal dialogs before triggering the menu
 * action. Names that the dialog would alter or refuse go straight to OpenChartFile or
 * SaveChartFile inside Handle, and start-up files go to OpenChartFiles. The fixture env_ is
 * rebuilt for each test and each data row, so window counts start from zero and files land in a
 * new folder.
 */
#include "Application.h"
#include "Childwin.h"
#include "CommandLine.h"
#include "FileDialogs.h"
#include "Locale.h"
#include "Main.h"
#include "TestKit.h"
#include "datevalue.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Types the name into the dialog's file name box and presses Enter.
ModalScript::Action choose(const QString &name)
{
    // The name is captured by value because the action runs later, when the dialog is up. Without
    // the edit box the dialog is closed, so that the test fails on its result rather than waiting
    // in a modal dialog.
    return [name](QWidget *w) {
        auto *edit = w->findChild<QLineEdit *>("fileNameEdit");
        if (!edit) {
            w->close();
            return;
        }
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// How many of this process's file descriptors point at the file.
int openHandles(const QString &path)
{
    int n = 0;
    // The links in /proc/self/fd show resolved paths, so the path is made canonical first; a
    // temporary folder reached through a symlink would otherwise match nothing and give a false
    // zero.
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo &fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == target)
            ++n;
    return n;
}

// The most memory the process held while f ran, above what it held before.
qint64 peakMemoryGrowthKiB(const std::function<void()> &f)
{
    // Reads one field of the process status in KiB: from "VmRSS:   1234 kB" the label is cut off,
    // the blanks trimmed and the first word, 1234, converted. A file that does not open or a
    // missing field gives -1.
    const auto kiB = [](const char *field) {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
        return qint64(-1);
    };
    // Resets the peak to what is held now.
    QFile clear("/proc/self/clear_refs");
    // On Linux, writing 5 here sets VmHWM back to the present resident size. If that is refused,
    // an earlier and higher peak stays in VmHWM and the growth comes out too large, not too small.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    // Closing flushes the buffered write, so the peak is reset before the starting value is read
    // and f runs.
    clear.close();
    const qint64 before = kiB("VmRSS:");
    f();
    return kiB("VmHWM:") - before;
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT

private slots:
    // The expected files and messages hold dates in the order month, day, year with slashes, so
    // the locale is fixed instead of taken from the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Qt Test calls this before each row of a data-driven test too, so no chart or file of one row
    // is there for the next.
    void init() { env_ = std::make_unique<ProgramInFreshFolder>(); }
    void cleanup() { env_.reset(); }

    void dialogs();
    void saveWritesTheExample();
    void saveKeepsNameAndDates_data();
    void saveKeepsNameAndDates();
    void openChartFiles_data();
    void openChartFiles();
    void errorShownAfterClose();
    void openErrors_data();
    void openErrors();
    void saveFullDisk();
    void saveReplacesAtomically();
    void saveDenied();
    void saveWithoutChartDoesNothing();
    void saveThenOpenDrawsTheSame();
    void namesKeepTheirBytes_data();
    void namesKeepTheirBytes();
    void commandLineFiles();
    void commandLineNamesAreBytes_data();
    void commandLineNamesAreBytes();
    void confirmingMovesTheCurrentFolder();
    void hostileFiles_data();
    void hostileFiles();
    void saveOntoSpecialFiles_data();
    void saveOntoSpecialFiles();

private:
    TMDIChild *newChart(const QString &name, double birth, double start, int days);
    // Runs Open on the file; returns the error shown, if any.
    QString open(const QString &path, bool expectError);
    QString save(const QString &path, bool expectError);

    std::unique_ptr<ProgramInFreshFolder> env_;
};

// Sets the fields directly, without reading a file, so a test can give values that disagree. Dates
// are day numbers: 25219 is 1/16/1969, 36526 is 1/1/2000 and 45413 is 5/1/2024, and 45413 - 25219
// = 20194 days. The new window has to be the active one for ActiveMDIChild to return it.
TMDIChild *TestFiles::newChart(const QString &name, double birth, double start, int days)
{
    MainForm->NewChartWindow(name);
    TMDIChild *c = MainForm->ActiveMDIChild();
    c->PersonName = name;
    c->BirthDate = birth;
    c->StartDate = start;
    c->DaysAlive = days;
    return c;
}

// The steps are registered before the action is triggered, as they answer dialogs that open while
// it runs. If a step was not reached, the result is a "<script: ...>" text listing the windows
// seen, which equals no expected message and so fails the caller's comparison.
QString TestFiles::open(const QString &path, bool expectError)
{
    QString error;
    ModalScript script;
    script.on("OpenDialog", choose(path));
    if (expectError)
        script.on("ErrorBox", readMessage(&error));
    MainForm->findChild<QAction *>("FileOpenItem")->trigger();
    if (!script.finished())
        return "<script: " + script.seen().join(",") + ">";
    return error;
}

// Works on the active chart, so callers make or open the chart first. Its result is built as in
// open: empty for no error, the message, or the marker of an unfinished script.
QString TestFiles::save(const QString &path, bool expectError)
{
    QString error;
    ModalScript script;
    script.on("SaveDialog1", choose(path));
    if (expectError)
        script.on("ErrorBox", readMessage(&error));
    MainForm->findChild<QAction *>("FileSaveItem")->trigger();
    if (!script.finished())
        return "<script: " + script.seen().join(",") + ">";
    return error;
}

void TestFiles::dialogs()
{
    newChart("Dude", 25219, 45413, 20194);
    QStringList openFilters, saveFilters;
    QString openSuffix, saveSuffix, offered;
    // Both start at the value that fails the checks below, so a step that did not run cannot pass
    // for a correct setting.
    bool confirmOverwrite = true, acceptsMissing = false;
    ModalScript script;
    // The steps answer in this order: Save creates typed.omq, Open then finds it, and the second
    // Save looks at the name offered and is closed without a choice.
    script.on("SaveDialog1", [&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        saveFilters = d->nameFilters();
        saveSuffix = d->defaultSuffix();
        confirmOverwrite = !d->testOption(QFileDialog::DontConfirmOverwrite);
        choose(env_->folder.filePath("typed"))(w);
    });
    script.on("OpenDialog", [&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        openFilters = d->nameFilters();
        openSuffix = d->defaultSuffix();
        // AnyFile lets the dialog confirm a name that does not exist, which leaves the "File not
        // found." message to the program, as openErrors expects.
        acceptsMissing = d->fileMode() == QFileDialog::AnyFile;
        choose(env_->folder.filePath("typed"))(w);
    });
    script.on("SaveDialog1", [&](QWidget *w) {
        // The last confirmed name is offered again.
        offered = qobject_cast<QFileDialog *>(w)->selectedFiles().value(0);
        w->close();
    });
    MainForm->FileSaveItemClick(nullptr);
    MainForm->FileOpenItemClick(nullptr);
    MainForm->FileSaveItemClick(nullptr);
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QCOMPARE(saveFilters, QStringList{"OMQFiles (*.omq)"});
    QCOMPARE(openFilters, QStringList{"OMQFiles(*.omq)"});
    QCOMPARE(saveSuffix, QString("omq"));
    QCOMPARE(openSuffix, QString("omq"));
    QVERIFY(!confirmOverwrite);
    QVERIFY(acceptsMissing);
    // A name typed without an extension gets ".omq" in both dialogs.
    QVERIFY(QFile::exists(env_->folder.filePath("typed.omq")));
    // Read after the second Save was closed, so this also shows that cancelling leaves the last
    // confirmed name in place.
    QCOMPARE(MainForm->SaveDialog1()->FileName, env_->folder.filePath("typed.omq"));
    QCOMPARE(MainForm->OpenDialog()->FileName, env_->folder.filePath("typed.omq"));
    QCOMPARE(MainForm->ActiveMDIChild()->windowTitle(), env_->folder.filePath("typed.omq"));
    QCOMPARE(offered, env_->folder.filePath("typed.omq"));
}

void TestFiles::saveWritesTheExample()
{
    newChart("Dude", omq::encodeDate(1969, 1, 16), omq::encodeDate(2024, 5, 1), 20194);
    const QString path = env_->folder.filePath("dude.omq");
    QCOMPARE(save(path, false), QString());
    const QByteArray bytes = fileBytes(path);
    // Four lines, each ended by CR LF: 6 + 11 + 10 + 7 = 34 bytes. Day and month have no leading
    // zeros.
    QCOMPARE(bytes, QByteArray("Dude\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n"));
    QCOMPARE(bytes.size(), 34);
    // Saving changes nothing in the window.
    QCOMPARE(MainForm->ActiveMDIChild()->windowTitle(), QString("Dude"));
}

void TestFiles::saveKeepsNameAndDates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("birth");
    QTest::addColumn<int>("days");
    QTest::addColumn<QByteArray>("bytes");
    // From 25219 to 36526 are 11307 days, yet -5 is expected in the file: the count is saved as it
    // stands, not worked out from the dates.
    QTest::newRow("empty name") << "" << 25219.0 << -5 << QByteArray("\r\n1/16/1969\r\n1/1/2000\r\n-5\r\n");
    QTest::newRow("blanks round the name") << "  Ann  " << 25219.0 << 0 << QByteArray("  Ann  \r\n1/16/1969\r\n1/1/2000\r\n0\r\n");
    // 25219.75 is 18:00 on 1/16/1969. The file holds the date alone, so the chart read back has
    // 25219, which is why the test compares with the truncated value. The day count is the largest
    // an int can hold.
    QTest::newRow("time of day dropped") << "x" << 25219.75 << 2147483647
                                         << QByteArray("x\r\n1/16/1969\r\n1/1/2000\r\n2147483647\r\n");
    QTest::newRow("non-ASCII name") << QString::fromUtf8("J\xC3\xBCrgen") << 25219.0 << 1
                                    << QByteArray("J\xC3\xBCrgen\r\n1/16/1969\r\n1/1/2000\r\n1\r\n");
}

// A round trip: the bytes are checked first, then the same file is opened, and the active chart is
// then the newly opened one, not the one that was saved.
void TestFiles::saveKeepsNameAndDates()
{
    QFETCH(QString, name);
    QFETCH(double, birth);
    QFETCH(int, days);
    QFETCH(QByteArray, bytes);
    newChart(name, birth, 36526, days);
    const QString path = env_->folder.filePath("c.omq");
    QCOMPARE(save(path, false), QString());
    QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(open(path, false), QString());
    TMDIChild *c = MainForm->ActiveMDIChild();
    QCOMPARE(c->PersonName, name);
    QCOMPARE(c->BirthDate, std::trunc(birth));
    QCOMPARE(c->StartDate, 36526.0);
    QCOMPARE(c->DaysAlive, days);
}

void TestFiles::openChartFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("birth");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("error");
    const double b = omq::encodeDate(1969, 1, 16), s = omq::encodeDate(2024, 5, 1);
    QTest::newRow("the example") << QByteArray("Dude\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n") << "Dude" << b << s << 20194 << "";
    QTest::newRow("CR alone") << QByteArray("Dude\r1/16/1969\r5/1/2024\r20194\r") << "Dude" << b << s << 20194 << "";
    QTest::newRow("LF alone: one line") << QByteArray("Dude\n1/16/1969\n5/1/2024\n20194\n")
                                        << "Dude\n1/16/1969\n5/1/2024\n20194\n" << 0.0 << 0.0 << 0
                                        << "'' is not a valid date.";
    QTest::newRow("no final line end") << QByteArray("Dude\r\n1/16/1969\r\n5/1/2024\r\n20194") << "Dude" << b << s << 20194 << "";
    QTest::newRow("lines after the fourth") << QByteArray("Dude\r\n1/16/1969\r\n5/1/2024\r\n20194\r\nmore\r\n\x1a")
                                            << "Dude" << b << s << 20194 << "";
    QTest::newRow("Ctrl-Z starts line 4") << QByteArray("Dude\r\n1/16/1969\r\n5/1/2024\r\n\x1a" "20194\r\n")
                                          << "Dude" << b << s << 0 << "'' is not a valid integer value.";
    QTest::newRow("three lines") << QByteArray("Dude\r\n1/16/1969\r\n5/1/2024\r\n") << "Dude" << b << s << 0
                                 << "'' is not a valid integer value.";
    QTest::newRow("two leading blanks") << QByteArray("D\r\n1/16/1969\r\n5/1/2024\r\n  20194\r\n") << "D" << b << s << 20194 << "";
    QTest::newRow("a trailing blank") << QByteArray("D\r\n1/16/1969\r\n5/1/2024\r\n20194 \r\n") << "D" << b << s << 0
                                      << "'20194 ' is not a valid integer value.";
    // A dollar sign marks a hexadecimal number, so $FF gives 255.
    QTest::newRow("$FF") << QByteArray("D\r\n1/16/1969\r\n5/1/2024\r\n$FF\r\n") << "D" << b << s << 255 << "";
    QTest::newRow("-5") << QByteArray("D\r\n1/16/1969\r\n5/1/2024\r\n-5\r\n") << "D" << b << s << -5 << "";
    QTest::newRow("2147483648") << QByteArray("D\r\n1/16/1969\r\n5/1/2024\r\n2147483648\r\n") << "D" << b << s << 0
                                << "'2147483648' is not a valid integer value.";
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
    // int.
    QTest::newRow("-2147483648") << QByteArray("D\r\n1/16/1969\r\n5/1/2024\r\n-2147483648\r\n") << "D" << b << s
                                 << int(-2147483647 - 1) << "";
    QTest::newRow("empty day count") << QByteArray("D\r\n1/16/1969\r\n5/1/2024\r\n\r\n") << "D" << b << s << 0
                                     << "'' is not a valid integer value.";
    QTest::newRow("day count that disagrees") << QByteArray("D\r\n1/16/1969\r\n5/1/2024\r\n7\r\n") << "D" << b << s << 7 << "";
    QTest::newRow("another order") << QByteArray("D\r\n16/1/1969\r\n5/1/2024\r\n1\r\n") << "D" << 0.0 << 0.0 << 0
                                   << "'16/1/1969' is not a valid date.";
    QTest::newRow("another separator") << QByteArray("D\r\n1/16/1969\r\n5.1.2024\r\n1\r\n") << "D" << b << 0.0 << 0
                                       << "'5.1.2024' is not a valid date.";
    // Two-digit years fall in the current century, so the expected dates are worked out at run
    // time: in any year from 2000 to 2099, 69 gives 2069 and 24 gives 2024.
    const int century = QDate::currentDate().year() / 100 * 100;
    QTest::newRow("two-digit year") << QByteArray("D\r\n1/16/69\r\n5/1/24\r\n1\r\n") << "D"
                                    << omq::encodeDate(century + 69, 1, 16) << omq::encodeDate(century + 24, 5, 1) << 1 << "";
    QTest::newRow("empty name") << QByteArray("\r\n1/16/1969\r\n5/1/2024\r\n1\r\n") << "" << b << s << 1 << "";
    QTest::newRow("blanks round the name") << QByteArray("  D  \r\n1/16/1969\r\n5/1/2024\r\n1\r\n") << "  D  " << b << s << 1 << "";
    QTest::newRow("empty file") << QByteArray() << "" << 0.0 << 0.0 << 0 << "'' is not a valid date.";
    // What a file holds is echoed with its control characters shown, not obeyed.
    QTest::newRow("escape codes in a date") << QByteArray("D\r\n1/16\x1b[2J/1969\r\n5/1/2024\r\n1\r\n") << "D" << 0.0
                                            << 0.0 << 0 << "'1/16\\x1b[2J/1969' is not a valid date.";
    QTest::newRow("tab in the day count") << QByteArray("D\r\n1/16/1969\r\n5/1/2024\r\n1\t2\r\n") << "D" << b << s << 0
                                          << "'1\\t2' is not a valid integer value.";
}

void TestFiles::openChartFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(double, birth);
    QFETCH(double, start);
    QFETCH(int, days);
    QFETCH(QString, error);
    const QString path = env_->folder.filePath("chart.omq");
    writeBytes(path, bytes);
    // A row with an empty error awaits no error box; any other text makes open wait for one and
    // return its message.
    QCOMPARE(open(path, !error.isEmpty()), error);
    // A window in any case, captioned with the full name, with what was read.
    QCOMPARE(MainForm->MDIChildCount(), 1);
    TMDIChild *c = MainForm->ActiveMDIChild();
    QCOMPARE(c->windowTitle(), path);
    QCOMPARE(c->PersonName, name);
    QCOMPARE(c->BirthDate, birth);
    QCOMPARE(c->StartDate, start);
    QCOMPARE(c->DaysAlive, days);
}

// The count is taken while the error box is still up, since that is when a file left open would be
// held for as long as the user waits. The start value -1 tells a step that did not run from a true
// zero.
void TestFiles::errorShownAfterClose()
{
    const QString path = env_->folder.filePath("bad.omq");
    writeBytes(path, "D\r\nnot a date\r\n");
    int handles = -1;
    ModalScript script;
    script.on("OpenDialog", choose(path));
    script.on("ErrorBox", [&](QWidget *w) {
        handles = openHandles(path);
        readMessage(nullptr)(w);
    });
    MainForm->findChild<QAction *>("FileOpenItem")->trigger();
    QVERIFY(script.finished());
    QCOMPARE(handles, 0);
}

void TestFiles::openErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing file") << "missing.omq" << "File not found.";
    QTest::newRow("missing folder") << "nofolder/x.omq" << "Invalid filename.";
    QTest::newRow("folder as the file") << "folder" << "File access denied.";
}

void TestFiles::openErrors()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    QDir(env_->folder.path()).mkdir("folder");
    // The dialog steps into a folder rather than confirm it, but a native
    // dialog may return one: open it as the dialog would have confirmed it.
    if (name == "folder") {
        QString shown;
        ModalScript script;
        script.on("ErrorBox", readMessage(&shown));
        Handle([&] { MainForm->OpenChartFile(env_->folder.filePath(name)); });
        QVERIFY(script.finished());
        QCOMPARE(shown, error);
    } else {
        QCOMPARE(open(env_->folder.filePath(name), true), error);
    }
    // These files fail to open, so no window is made; a file that opens but holds bad values does
    // leave one, as openChartFiles expects.
    QCOMPARE(MainForm->MDIChildCount(), 0);
}

void TestFiles::saveFullDisk()
{
    // The dialog would add ".omq" to "/dev/full": save as it would have
    // confirmed the device.
    newChart("Dude", 25219, 45413, 20194);
    QString shown;
    ModalScript script;
    script.on("ErrorBox", readMessage(&shown));
    // On Linux this device opens normally but refuses writes for lack of space, so the error
    // arises while writing, not while opening.
    Handle([] { MainForm->SaveChartFile("/dev/full"); });
    QVERIFY(script.finished());
    QCOMPARE(shown, QString("I/O error 112."));
}

void TestFiles::saveReplacesAtomically()
{
    if (::geteuid() != 0)
        QSKIP("needs root to mount a small file system");
    MountedFolder small{env_->folder.filePath("small")};
    if (!small.makeSmall(64))
        QSKIP("this machine refuses mounts");
    const QString path = small.path + "/chart.omq";
    const QByteArray earlier("Old\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n");
    // The earlier chart has to be written before fillUp takes the remaining room. The new chart's
    // name of 100000 characters then cannot fit.
    writeBytes(path, earlier);
    small.fillUp();
    newChart(QString(100000, 'x'), 25219, 45413, 20194);
    QCOMPARE(save(path, true), QString("I/O error 112."));
    QCOMPARE(fileBytes(path), earlier);
    // Hidden files are counted too, so a half-written temporary file left beside the chart would
    // make a third entry.
    QCOMPARE(QDir(small.path).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestFiles::saveDenied()
{
    // Root passes ordinary permission bits, so taking away write permission would not stop the
    // save; a read-only mount stops root as well.
    if (::geteuid() != 0)
        QSKIP("needs root to mount a read-only place");
    MountedFolder ro{env_->folder.filePath("ro")};
    const QByteArray earlier("Old\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n");
    // Written before the mount turns read-only, so that both replacing an existing file and
    // creating a new one can be tried.
    writeBytes(ro.path + "/old.omq", earlier);
    if (!ro.makeReadOnly())
        QSKIP("this machine refuses mounts");
    newChart("New", 25219, 45413, 20194);
    QCOMPARE(save(ro.path + "/old.omq", true), QString("File access denied."));
    QCOMPARE(fileBytes(ro.path + "/old.omq"), earlier);
    QCOMPARE(save(ro.path + "/new.omq", true), QString("File access denied."));
    QVERIFY(!QFile::exists(ro.path + "/new.omq"));
}

void TestFiles::saveWithoutChartDoesNothing()
{
    bool asked = false;
    // If a dialog did open, this timer would fire inside its event loop and see it as the active
    // modal widget.
    QTimer::singleShot(0, [&] { asked = QApplication::activeModalWidget() != nullptr; });
    MainForm->FileSaveItemClick(nullptr);
    // With no dialog the timer is still pending; it runs here, while the local it refers to
    // exists.
    QCoreApplication::processEvents();
    QVERIFY(!asked);
}

void TestFiles::saveThenOpenDrawsTheSame()
{
    TMDIChild *saved = newChart("Dude", omq::encodeDate(1969, 1, 16), omq::encodeDate(2024, 5, 1), 20194);
    saved->parentWidget()->resize(500, 260);
    const QString path = env_->folder.filePath("same.omq");
    QCOMPARE(save(path, false), QString());
    QCOMPARE(open(path, false), QString());
    TMDIChild *opened = MainForm->ActiveMDIChild();
    // Opening must make a second window; if the saved chart were returned, the comparisons below
    // would hold by themselves.
    QVERIFY(opened != saved);
    // Both windows need the same size, or the two pictures would differ for reasons that have
    // nothing to do with the file.
    opened->parentWidget()->resize(saved->parentWidget()->size());
    QCOMPARE(opened->PersonName, saved->PersonName);
    QCOMPARE(opened->BirthDate, saved->BirthDate);
    QCOMPARE(opened->StartDate, saved->StartDate);
    QCOMPARE(opened->DaysAlive, saved->DaysAlive);
    // The label is filled in after the fields are set, so the pictures are grabbed once the texts
    // agree and a short wait has let layout and painting settle.
    QVERIFY(waitFor([&] { return opened->Label1->text() == saved->Label1->text(); }));
    QTest::qWait(20);
    QCOMPARE(opened->PaintBox1->size(), saved->PaintBox1->size());
    QCOMPARE(opened->Panel1->grab().toImage(), saved->Panel1->grab().toImage());
}

void TestFiles::namesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    const QString bad(QChar(0xFFFD));
    // Byte 28 is a plain "(", so C3 before it has no continuation byte. ED A0 80 would encode a
    // surrogate, which UTF-8 forbids, so its three bytes are replaced one by one: three marks,
    // "(", three marks.
    QTest::newRow("the reported bytes") << QByteArray("\xff\xfe\xc3\x28\xed\xa0\x80")
                                        << bad + bad + bad + "(" + bad + bad + bad;
    QTest::newRow("Latin-1 among UTF-8") << QByteArray("J\xfcrgen \xc3\xbc") << "J" + bad + QString::fromUtf8("rgen \xc3\xbc");
    // The length 6 is given because the literal holds NULs and would otherwise end after the "a".
    // E2 82 starts a three-byte sequence that the NUL cuts off, so two marks appear.
    QTest::newRow("cut-off sequence and NULs") << QByteArray("a\0\xe2\x82\0b", 6) << QString("a") + QChar(0) + bad + bad + QChar(0) + "b";
    // This is valid UTF-8 for the replacement character itself. It looks like a bad byte on the
    // chart, yet must be saved as its three bytes.
    QTest::newRow("encoded replacement character") << QByteArray("\xef\xbf\xbd") << bad;
}

void TestFiles::namesKeepTheirBytes()
{
    // Open, then Save: every byte of the name comes back, and the chart
    // shows a replacement character for each byte that is not UTF-8.
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    const QByteArray rest("\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n");
    const QString in = env_->folder.filePath("in.omq"), out = env_->folder.filePath("out.omq");
    writeBytes(in, name + rest);
    QCOMPARE(open(in, false), QString());
    TMDIChild *opened = MainForm->ActiveMDIChild();
    opened->parentWidget()->resize(500, 260);
    QCOMPARE(save(out, false), QString());
    QCOMPARE(fileBytes(out), name + rest);

    // A second chart gets the expected text directly as its name and serves as the reference
    // picture. It is made after the save, as Save works on the active chart.
    TMDIChild *plain = newChart(shown, opened->BirthDate, opened->StartDate, opened->DaysAlive);
    plain->parentWidget()->resize(opened->parentWidget()->size());
    QVERIFY(waitFor([&] { return plain->Label1->width() == opened->Label1->width(); }));
    QTest::qWait(20);
    QCOMPARE(plain->Panel1->grab().toImage(), opened->Panel1->grab().toImage());
}

void TestFiles::commandLineFiles()
{
    // Files named at start-up open as Open does after its dialog, one by
    // one, each error in the error display; the current folder stays.
    writeBytes(env_->folder.filePath("good.omq"), "Ann\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n");
    writeBytes(env_->folder.filePath("bad.omq"), "Bob\r\nbad\r\n");
    QTemporaryDir elsewhere;
    // The current folder is set apart from the files' folder, so a move to the latter would show
    // in the check below. The files are named by full path and do not depend on it.
    QDir::setCurrent(elsewhere.path());
    QString first, second;
    ModalScript script;
    script.on("ErrorBox", readMessage(&first));
    script.on("ErrorBox", readMessage(&second));
    omq::OpenChartFiles({env_->folder.filePath("good.omq"), env_->folder.filePath("bad.omq"), env_->folder.filePath("gone.omq")});
    QVERIFY(script.finished());
    QCOMPARE(first, QString("'bad' is not a valid date."));
    QCOMPARE(second, QString("File not found."));
    const QList<TMDIChild *> charts = MainForm->MDIChildren();
    // Three files give two windows: bad.omq opens and fails on its date, while gone.omq does not
    // open. The list has the latest window first, so good.omq is at index 1.
    QCOMPARE(charts.size(), 2);
    QCOMPARE(charts[1]->windowTitle(), env_->folder.filePath("good.omq"));
    QCOMPARE(charts[1]->DaysAlive, 20194);
    QCOMPARE(charts[0]->PersonName, QString("Bob"));
    QCOMPARE(QDir::currentPath(), QFileInfo(elsewhere.path()).canonicalFilePath());
    // Leaves the temporary folder before it is deleted at the end of the test.
    QDir::setCurrent(env_->folder.path());
}

void TestFiles::commandLineNamesAreBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("Latin-1") << QByteArray("J\xfcrgen.omq");
    QTest::newRow("the reported bytes") << QByteArray("\xff\xfe\xc3\x28\xed\xa0\x80.omq");
    QTest::newRow("UTF-8") << QByteArray("J\xc3\xbcrgen.omq");
}

void TestFiles::commandLineNamesAreBytes()
{
    // A file name is whatever bytes the system holds; each one opens.
    QFETCH(QByteArray, name);
    // The path is put together as bytes, and the file made with the system calls, because a name
    // that is not valid UTF-8 might not survive a conversion to QString and back.
    const QByteArray path = QFile::encodeName(env_->folder.path()) + '/' + name;
    const QByteArray chart("Ann\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n");
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, chart.constData(), size_t(chart.size())), ssize_t(chart.size()));
    ::close(fd);
    // parseCommandLine takes argv as main gets it: writable strings with a null pointer at the
    // end, so the constant bytes are copied.
    QByteArray program("omq"), argument(path);
    char *argv[] = {program.data(), argument.data(), nullptr};
    const omq::CommandLine commandLine = omq::parseCommandLine(2, argv);
    QCOMPARE(commandLine.files.size(), 1);
    QString error;
    ModalScript script;
    // This step is there to catch a message if one comes. None is expected, so the script is not
    // asked whether it finished; the empty error is the check.
    script.on("ErrorBox", readMessage(&error));
    omq::OpenChartFiles(commandLine.files);
    QCOMPARE(error, QString());
    QCOMPARE(MainForm->MDIChildCount(), 1);
    QCOMPARE(MainForm->ActiveMDIChild()->DaysAlive, 20194);
    QCOMPARE(MainForm->ActiveMDIChild()->windowTitle(), omq::displayText(omq::fromBytes(path.toStdString())));
}

void TestFiles::confirmingMovesTheCurrentFolder()
{
    QTemporaryDir other;
    const QString path = other.filePath("elsewhere.omq");
    writeBytes(path, "D\r\n1/16/1969\r\n5/1/2024\r\n1\r\n");
    QCOMPARE(open(path, false), QString());
    QCOMPARE(QDir::currentPath(), QFileInfo(other.path()).canonicalFilePath());
    // Also when opening then fails.
    QCOMPARE(open(env_->folder.filePath("gone.omq"), true), QString("File not found."));
    QCOMPARE(QDir::currentPath(), QFileInfo(env_->folder.path()).canonicalFilePath());
}

void TestFiles::hostileFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("windows"); // a window is made once the file is open
    QTest::newRow("FIFO") << "fifo" << "File access denied." << 0;
    QTest::newRow("/dev/zero") << "/dev/zero" << "File access denied." << 0;
    // The holes of a sparse file read as zero bytes, so there is no line end in the whole
    // gigabyte. The file does open, so the error comes from reading and a window is there already.
    QTest::newRow("1 GiB sparse file") << "sparse" << "Line too long." << 1;
    QTest::newRow("100 MB on one line") << "long line" << "Line too long." << 1;
    QTest::newRow("symlink loop") << "loop" << "I/O error 40." << 0;
}

void TestFiles::hostileFiles()
{
    // Opened from the command line as from the dialog: never a wait, never
    // more than a little memory, and the message at once.
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QFETCH(int, windows);
    QString path = env_->folder.filePath("hostile.omq");
    const QByteArray native = QFile::encodeName(path);
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(native.constData(), 0644), 0);
    } else if (kind == "sparse") {
        QFile f(path);
        // Growing an empty file by resize writes no data, so this takes next to no time or disk
        // space.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30));
    } else if (kind == "long line") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 100; ++i)
            QCOMPARE(f.write(block), block.size());
    } else if (kind == "loop") {
        // The link points at itself, so resolving the path fails before any file is reached.
        QVERIFY(QFile::link(path, path));
    } else {
        path = kind;
    }
    QString shown;
    qint64 ms = -1;
    // The bound checked below is 16 * 1024 KiB, or 16 MiB. The long line alone is 100 blocks of 1
    // MiB, so reading it whole before refusing it would go far over.
    const qint64 grownKiB = peakMemoryGrowthKiB([&] {
        ModalScript script;
        script.on("ErrorBox", readMessage(&shown));
        QElapsedTimer timer;
        timer.start();
        Handle([&] { MainForm->OpenChartFile(path); });
        ms = timer.elapsed();
    });
    QCOMPARE(shown, error);
    QCOMPARE(MainForm->MDIChildCount(), windows);
    // The error box is shown and answered inside that time.
    QVERIFY2(ms < 1000, qPrintable(QString::number(ms) + " ms"));
    QVERIFY2(grownKiB < 16 * 1024, qPrintable(QString::number(grownKiB) + " KiB"));

    // The Open command's dialog gives the same.
    if (kind != "/dev/zero")
        QCOMPARE(open(path, true), error);
}

void TestFiles::saveOntoSpecialFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("FIFO") << "fifo" << "File access denied.";
    // The two FIFO rows differ in what a plain open for writing would do: without a reader it
    // blocks, with one it succeeds and the chart would go down the pipe. Both have to be refused.
    QTest::newRow("FIFO with a reader") << "fifo with a reader" << "File access denied.";
    QTest::newRow("socket") << "socket" << "File access denied.";
}

void TestFiles::saveOntoSpecialFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QString path = env_->folder.filePath("special.omq");
    const QByteArray native = QFile::encodeName(path);
    int reader = -1, socket = -1;
    // The check macros return from the test on failure, so the descriptors are closed by a guard
    // rather than at the end.
    const auto cleanup = qScopeGuard([&] {
        if (reader >= 0)
            ::close(reader);
        if (socket >= 0)
            ::close(socket);
    });
    if (kind.startsWith("fifo")) {
        QCOMPARE(::mkfifo(native.constData(), 0644), 0);
        // O_NONBLOCK lets the reading end open at once; without it the call would wait for a
        // writer.
        if (kind == "fifo with a reader")
            QVERIFY((reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK)) >= 0);
    } else {
        socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        qstrncpy(addr.sun_path, native.constData(), sizeof addr.sun_path);
        // Binding creates the socket's entry in the file system, which is the target of the save.
        QCOMPARE(::bind(socket, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    }
    newChart("Dude", 25219, 45413, 20194);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(save(path, true), error);
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed()) + " ms"));
    // A save that wrote a temporary file and renamed it over the target would leave a regular file
    // here.
    QVERIFY(!QFileInfo(path).isFile());
    if (reader >= 0) {
        char byte;
        // Zero means end of file: the pipe is empty and nobody holds its writing end. A chart byte
        // would give 1, and a writer still open would give -1.
        QCOMPARE(::read(reader, &byte, 1), ssize_t(0)); // nothing went down the pipe
    }
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
