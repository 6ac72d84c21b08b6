/*
 * Runs the program's New action over and over and checks how its dialog, Form1, and the small file
 * omq.ini feed each other: a name and a birth date go in at showing and come out at OK. A test
 * first puts the file in place, then queues on a ModalScript what to do with each window in the
 * order the windows open, and then calls runNew, so the script has to be complete before that
 * call. Afterwards it compares the file byte for byte and the values noted from the dialog. Dates
 * in the file follow the default QLocale, which is therefore state shared by the tests and set
 * again after each one.
 */
#include "Application.h"
#include "Childwin.h"
#include "Locale.h"
#include "Main.h"
#include "TestKit.h"
#include "datevalue.h"
#include "unit2.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// What the dialog offered when it opened. The -1 values stay if the action that fills this never
// ran.
struct Shown {
    QString name;
    double birth = -1;
    double start = -1;
};

// Makes the script action for one showing of Form1: it copies the three fields first and dismisses
// the dialog after that, so the values are those offered and not those left by the dismissal. "ok"
// clicks Button1, and any other word closes the window. The action keeps the pointer, so the Shown
// must live until runNew returns.
ModalScript::Action look(Shown *shown, const QString &then)
{
    return [shown, then](QWidget *w) {
        shown->name = Form1->Edit1->text();
        shown->birth = Form1->Date1->Date();
        shown->start = Form1->Date2->Date();
        if (then == "ok")
            QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        else
            w->close();
    };
}
} // namespace

class TestRemembered : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // A folder and program of its own for each test and data row, so omq.ini is absent until the
    // test or the program writes it.
    void init() { env_ = std::make_unique<ProgramInFreshFolder>(); }
    void cleanup()
    {
        // The program goes before the locale is put back. The locale has to be set again even
        // after a failed test: twoDigitYearLocaleKeeps1969 leaves it German, and files such as
        // "2/3/1980" would no longer parse in the tests after it.
        env_.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void firstShowingCreatesTheFile();
    void readsWhatIsThere_data();
    void readsWhatIsThere();
    void okWritesNameAndBirthDate_data();
    void okWritesNameAndBirthDate();
    void cancelLeavesTheFile();
    void startIsTodayAtEveryShowing();
    void pickerRefusesStoredDate();
    void twoDigitYearLocaleKeeps1969();
    void unwritableFolder();
    void readOnlyFileInUnwritableFolder();
    void followsTheChartFilesFolder();
    void namesKeepTheirBytes_data();
    void namesKeepTheirBytes();
    void hostileFile_data();
    void hostileFile();

private:
    // Runs New; the test's script acts on the windows it opens.
    void runNew() { MainForm->findChild<QAction *>("FileNewItem")->trigger(); }
    // Always the file in the fixture's own folder, wherever the program's current folder has moved
    // meanwhile.
    QString ini() const { return env_->folder.filePath("omq.ini"); }

    std::unique_ptr<ProgramInFreshFolder> env_;
};

void TestRemembered::firstShowingCreatesTheFile()
{
    Shown shown;
    ModalScript script;
    script.on("Form1", look(&shown, "cancel"));
    runNew();
    QVERIFY(script.finished());
    // The file is there although the dialog was cancelled: showing it is enough to write the
    // defaults.
    QCOMPARE(fileBytes(ini()), QByteArray("Dude\r\n1/16/1969\r\n"));
    QCOMPARE(shown.name, QString("Dude"));
    // Days counted from 30 December 1899: 1 January 1970 is 25569, and 16 January 1969 lies 350
    // days before it, which gives 25219.
    QCOMPARE(shown.birth, 25219.0);
    QCOMPARE(shown.start, omq::today());
}

void TestRemembered::readsWhatIsThere_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("birth");
    // The message expected before the dialog, or empty for none. Rows with a message carry -1 as
    // birth, which the test does not look at.
    QTest::addColumn<QString>("error");
    QTest::newRow("name and date") << QByteArray("Ann\r\n2/3/1980\r\n") << "Ann" << omq::encodeDate(1980, 2, 3) << "";
    QTest::newRow("third line ignored") << QByteArray("Ann\r\n2/3/1980\r\nrest\r\n") << "Ann" << omq::encodeDate(1980, 2, 3) << "";
    QTest::newRow("empty name") << QByteArray("\r\n2/3/1980\r\n") << "" << omq::encodeDate(1980, 2, 3) << "";
    // A missing second line is read as an empty text, hence the '' in the message. The same
    // happens to a file without any line.
    QTest::newRow("one line") << QByteArray("Ann\r\n") << "Ann" << -1.0 << "'' is not a valid date.";
    QTest::newRow("empty file") << QByteArray() << "" << -1.0 << "'' is not a valid date.";
    QTest::newRow("another format") << QByteArray("Ann\r\n03.02.1980\r\n") << "Ann" << -1.0
                                    << "'03.02.1980' is not a valid date.";
}

void TestRemembered::readsWhatIsThere()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(double, birth);
    QFETCH(QString, error);
    writeBytes(ini(), file);
    // Values from before, to see what a failure leaves alone.
    const double earlierBirth = omq::encodeDate(1990, 5, 5), earlierStart = omq::encodeDate(2010, 1, 1);
    Form1->Date1->SetDate(earlierBirth);
    Form1->Date2->SetDate(earlierStart);
    Shown shown;
    QString shownError;
    ModalScript script;
    // The message comes up while the dialog is being prepared, so its action must stand in the
    // queue ahead of Form1's.
    if (!error.isEmpty())
        script.on("ErrorBox", readMessage(&shownError));
    script.on("Form1", look(&shown, "cancel"));
    runNew();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QCOMPARE(shownError, error);
    // Holds for the failing rows too: the name is taken over before the date is parsed, so "one
    // line" shows Ann beside the old dates.
    QCOMPARE(shown.name, name);
    if (error.isEmpty()) {
        QCOMPARE(shown.birth, birth);
        QCOMPARE(shown.start, omq::today());
    } else {
        // The dialog still shows, with the dates it had.
        QCOMPARE(shown.birth, earlierBirth);
        QCOMPARE(shown.start, earlierStart);
    }
    // Reading never repairs the file.
    QCOMPARE(fileBytes(ini()), file);
}

void TestRemembered::okWritesNameAndBirthDate_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("a third line goes") << QByteArray("Ann\r\n2/3/1980\r\nrest\r\n") << "Bob" << QByteArray("Bob\r\n2/3/1980\r\n");
    QTest::newRow("empty name") << QByteArray("Ann\r\n2/3/1980\r\n") << "" << QByteArray("\r\n2/3/1980\r\n");
    QTest::newRow("blanks kept") << QByteArray("Ann\r\n2/3/1980\r\n") << " B " << QByteArray(" B \r\n2/3/1980\r\n");
}

void TestRemembered::okWritesNameAndBirthDate()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, after);
    writeBytes(ini(), before);
    Shown next;
    ModalScript script;
    // Only the name is edited, so the date in the expected bytes has gone from the file to the
    // picker and back.
    script.on("Form1", [&](QWidget *) {
        Form1->Edit1->setText(name);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    });
    script.on("Form1", look(&next, "cancel"));
    runNew();
    // Looked at between the two runs, so that it is the OK that is judged and not anything the
    // second showing might do.
    QCOMPARE(fileBytes(ini()), after);
    runNew();
    QVERIFY(script.finished());
    // The next showing offers them back, without any message.
    QCOMPARE(next.name, name);
    QCOMPARE(next.birth, omq::encodeDate(1980, 2, 3));
    // The first run's OK made a chart and the cancelled second run added none.
    QCOMPARE(MainForm->MDIChildCount(), 1);
}

void TestRemembered::cancelLeavesTheFile()
{
    const QByteArray file("Ann\r\n2/3/1980\r\n");
    writeBytes(ini(), file);
    Shown next;
    ModalScript script;
    // Three ways out without OK, one for each run: Button2, closing the native window, and the
    // widget's own close() in look. The first also changes both fields, so the last showing proves
    // that they are loaded from the file again.
    script.on("Form1", [](QWidget *) {
        Form1->Edit1->setText("Changed");
        Form1->Date1->SetDate(omq::encodeDate(2001, 1, 1));
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    });
    script.on("Form1", [](QWidget *w) { w->windowHandle()->close(); });
    script.on("Form1", look(&next, "cancel"));
    runNew();
    runNew();
    runNew();
    QVERIFY(script.finished());
    QCOMPARE(fileBytes(ini()), file);
    QCOMPARE(next.name, QString("Ann"));
    QCOMPARE(next.birth, omq::encodeDate(1980, 2, 3));
}

void TestRemembered::startIsTodayAtEveryShowing()
{
    Shown next;
    ModalScript script;
    script.on("Form1", [](QWidget *) {
        Form1->Date2->SetDate(omq::encodeDate(2030, 1, 1));
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    });
    script.on("Form1", look(&next, "cancel"));
    runNew();
    // The chosen start date reaches the chart but not the file, which holds two lines. It is
    // checked here, before the next showing sets the picker back to today.
    QCOMPARE(MainForm->ActiveMDIChild()->StartDate, omq::encodeDate(2030, 1, 1));
    runNew();
    QVERIFY(script.finished());
    QCOMPARE(next.start, omq::today());
    QCOMPARE(fileBytes(ini()), QByteArray("Dude\r\n1/16/1969\r\n"));
}

void TestRemembered::pickerRefusesStoredDate()
{
    // A date that parses but lies before the pickers' range: kept out, silently.
    writeBytes(ini(), "Old\r\n1/1/1500\r\n");
    // A known date already in the picker, to tell a refused value from an accepted one.
    Form1->Date1->SetDate(omq::encodeDate(1990, 5, 5));
    Shown shown;
    ModalScript script;
    script.on("Form1", look(&shown, "cancel"));
    runNew();
    QVERIFY(script.finished());
    QCOMPARE(shown.name, QString("Old"));
    QCOMPARE(shown.birth, omq::encodeDate(1990, 5, 5));
    // Unlike a date that does not parse, a refused one does not stop the rest: the start date is
    // still set to today.
    QCOMPARE(shown.start, omq::today());
}

void TestRemembered::twoDigitYearLocaleKeeps1969()
{
    // Short dates of "dd.MM.yy": the file still carries the whole year.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Shown first, second;
    ModalScript script;
    // OK makes the program write the date back from the picker. With a two-digit year the file
    // would say 16.01.69 and leave the century to whoever reads it.
    script.on("Form1", look(&first, "ok"));
    script.on("Form1", look(&second, "cancel"));
    runNew();
    QCOMPARE(fileBytes(ini()), QByteArray("Dude\r\n16.01.1969\r\n"));
    runNew();
    QVERIFY(script.finished());
    QCOMPARE(first.birth, 25219.0);
    QCOMPARE(second.birth, 25219.0);
    // The caption does keep the locale's short form, so four digits are a matter of the file
    // alone.
    QCOMPARE(MainForm->ActiveMDIChild()->windowTitle(),
             "Dude " + QLocale().toString(QDate::currentDate(), "dd.MM.yy"));
}

void TestRemembered::unwritableFolder()
{
    if (::geteuid() != 0)
        QSKIP("needs root to mount a read-only place");
    const QString ro = env_->folder.filePath("ro");
    QDir().mkpath(ro);
    // Binding the folder onto itself makes it a mount of its own, which can then be made read-only
    // without touching its surroundings. Permission bits would not do, because root is not held
    // back by them.
    if (QProcess::execute("mount", {"--bind", ro, ro}) != 0)
        QSKIP("this machine refuses mounts");
    const auto cleanup = qScopeGuard([&] { QProcess::execute("umount", {ro}); });
    QVERIFY(QProcess::execute("mount", {"-o", "remount,ro,bind", ro}) == 0);
    // Entered after the mounts: a current folder taken earlier would still refer to the writable
    // folder underneath.
    QDir::setCurrent(ro);
    Form1->Edit1->setText("Kept");
    QString e1, e2;
    Shown shown;
    ModalScript script;
    // Two messages are expected around the dialog: one when showing it cannot create the file, one
    // when OK cannot write it.
    script.on("ErrorBox", readMessage(&e1));
    script.on("Form1", [&](QWidget *w) {
        look(&shown, "none")(w);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    });
    script.on("ErrorBox", readMessage(&e2));
    runNew();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QCOMPARE(e1, QString("File access denied."));
    QCOMPARE(e2, QString("File access denied."));
    // Shown with the values it had, and the chart is made all the same.
    QCOMPARE(shown.name, QString("Kept"));
    QCOMPARE(MainForm->MDIChildCount(), 1);
    QCOMPARE(MainForm->ActiveMDIChild()->PersonName, QString("Kept"));
    // Hidden files count as well, so a temporary file left behind would be noticed.
    QVERIFY(QDir(ro).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestRemembered::readOnlyFileInUnwritableFolder()
{
    if (::geteuid() != 0)
        QSKIP("needs root to mount a read-only place");
    const QString ro = env_->folder.filePath("ro");
    QDir().mkpath(ro);
    const QByteArray file("Ann\r\n2/3/1980\r\n");
    // Has to be written before the folder becomes read-only.
    writeBytes(ro + "/omq.ini", file);
    if (QProcess::execute("mount", {"--bind", ro, ro}) != 0)
        QSKIP("this machine refuses mounts");
    const auto cleanup = qScopeGuard([&] { QProcess::execute("umount", {ro}); });
    QVERIFY(QProcess::execute("mount", {"-o", "remount,ro,bind", ro}) == 0);
    QDir::setCurrent(ro);
    Shown shown;
    QString error;
    ModalScript script;
    script.on("Form1", [&](QWidget *w) {
        look(&shown, "none")(w);
        Form1->Edit1->setText("Bob");
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    });
    // Queued after Form1 and not before it as well: the file can be read here, and only the write
    // at OK fails.
    script.on("ErrorBox", readMessage(&error));
    runNew();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QCOMPARE(shown.name, QString("Ann"));
    QCOMPARE(error, QString("File access denied."));
    QCOMPARE(MainForm->ActiveMDIChild()->PersonName, QString("Bob"));
    // The failed write has neither emptied nor shortened the old file.
    QCOMPARE(fileBytes(ro + "/omq.ini"), file);
}

void TestRemembered::followsTheChartFilesFolder()
{
    QTemporaryDir other;
    writeBytes(other.filePath("c.omq"), "D\r\n1/16/1969\r\n5/1/2024\r\n1\r\n");
    writeBytes(ini(), "Here\r\n2/3/1980\r\n");
    ModalScript script;
    script.on("OpenDialog", [&](QWidget *w) {
        auto *edit = w->findChild<QLineEdit *>("fileNameEdit");
        edit->setText(other.filePath("c.omq"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    Shown shown;
    script.on("Form1", look(&shown, "cancel"));
    // Opening the chart moves the place where omq.ini is looked for to the chart's folder, so this
    // must come before runNew.
    MainForm->findChild<QAction *>("FileOpenItem")->trigger();
    runNew();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    // Not the file here: the one there, made with the defaults.
    QCOMPARE(shown.name, QString("Dude"));
    QCOMPARE(fileBytes(other.filePath("omq.ini")), QByteArray("Dude\r\n1/16/1969\r\n"));
    QCOMPARE(fileBytes(ini()), QByteArray("Here\r\n2/3/1980\r\n"));
}

void TestRemembered::namesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("caption"); // before the start date
    const QString bad(QChar(0xFFFD));
    // Seven bytes, of which 0x28 is a plain "(". Each of the others becomes one replacement
    // character: ff, fe and c3 start nothing valid, and ed a0 80 encodes a surrogate, which UTF-8
    // does not allow.
    QTest::newRow("the reported bytes") << QByteArray("\xff\xfe\xc3\x28\xed\xa0\x80")
                                        << bad + bad + bad + "(" + bad + bad + bad;
    QTest::newRow("Latin-1") << QByteArray("J\xfcrgen") << "J" + bad + "rgen";
    // The length is given because the name contains a zero byte, at which the constructor would
    // otherwise stop. Six bytes: c3 bc for one letter, a stray 80, a blank, the zero and x.
    QTest::newRow("stray continuation after UTF-8") << QByteArray("\xc3\xbc\x80 \0x", 6)
                                                    << QString::fromUtf8("\xc3\xbc") + bad + " " + QChar(0) + "x";
}

void TestRemembered::namesKeepTheirBytes()
{
    // OK without an edit writes the name back as it was read; the chart made
    // from it carries the same bytes into its file.
    QFETCH(QByteArray, name);
    QFETCH(QString, caption);
    writeBytes(ini(), name + "\r\n2/3/1980\r\n");
    Shown shown;
    ModalScript script;
    script.on("Form1", look(&shown, "ok"));
    runNew();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QCOMPARE(fileBytes(ini()), name + "\r\n2/3/1980\r\n");
    const QString chart = env_->folder.filePath("c.omq");
    Handle([&] { MainForm->SaveChartFile(chart); });
    // Only the beginning is compared, as a chart file goes on after the birth date.
    QVERIFY(fileBytes(chart).startsWith(name + "\r\n2/3/1980\r\n"));
    // The caption goes to the system as UTF-8: replacement characters there.
    QCOMPARE(MainForm->ActiveMDIChild()->windowTitle(), caption + ' ' + omq::shortDateText(omq::today()));
}

void TestRemembered::hostileFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("name"); // what the dialog then offers
    QTest::newRow("FIFO") << "fifo" << "File access denied." << "Kept";
    QTest::newRow("a line too long") << "long" << "Line too long." << "Kept";
    // The link points at itself, and 40 is ELOOP on Linux.
    QTest::newRow("symlink loop") << "loop" << "I/O error 40." << "Kept";
    // The one row that is no failure: the defaults are written through the link, so the dialog
    // offers Dude in place of the preset name.
    QTest::newRow("dangling link") << "dangling" << "" << "Dude";
}

void TestRemembered::hostileFile()
{
    // Showing the dialog never waits on omq.ini and never reads more than a
    // line's worth of it; a link to nothing yet gets its file.
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QFETCH(QString, name);
    const QByteArray native = QFile::encodeName(ini());
    // Nobody opens the other end, so a plain blocking open for reading would never return. The
    // long file is 67,108,864 bytes without a line end.
    if (kind == "fifo")
        QCOMPARE(::mkfifo(native.constData(), 0644), 0);
    else if (kind == "long")
        writeBytes(ini(), QByteArray(64 << 20, 'x'));
    else if (kind == "loop")
        QVERIFY(QFile::link(ini(), ini()));
    else if (kind == "dangling")
        QVERIFY(QFile::link("remembered/data.ini", ini()));
    // The target's folder must exist for the dangling link to get its file. The link's relative
    // target counts from the folder the link stands in.
    QDir(env_->folder.path()).mkdir("remembered");
    Form1->Edit1->setText("Kept");
    QString shownError;
    Shown shown;
    ModalScript script;
    if (!error.isEmpty())
        script.on("ErrorBox", readMessage(&shownError));
    script.on("Form1", look(&shown, "cancel"));
    QElapsedTimer timer;
    timer.start();
    runNew();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed()) + " ms"));
    QCOMPARE(shownError, error);
    QCOMPARE(shown.name, name);
    if (kind == "dangling") {
        // The link is still a link: the program wrote through it and did not put a new file in its
        // place.
        QVERIFY(QFileInfo(ini()).isSymLink());
        QCOMPARE(fileBytes(env_->folder.filePath("remembered/data.ini")), QByteArray("Dude\r\n1/16/1969\r\n"));
    }
}

QTEST_MAIN(TestRemembered)
#include "tst_remembered.moc"
