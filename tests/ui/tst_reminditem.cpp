// Remind Me in the chart menu: the reminder list in the settings file and
// the autostart entry that runs "omq --remind" at login, kept in step with
// each other, also beside a second running copy of the program, and what
// happens when either file cannot be written.
#include "Application.h"
#include "Childwin.h"
#include "Locale.h"
#include "Main.h"
#include "TestKit.h"

#include <QLockFile>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kChart("Ann\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n");

QString statusText() { return MainForm->findChild<QStatusBar *>("StatusBar")->currentMessage(); }

// The entry that runs this program: the test itself here.
QByteArray expectedEntry()
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Omnira Biorhythm Quendar Reminders\n"
           "Comment=Notifies of critical days today and tomorrow\n"
           "Exec=\"" + program + "\" --remind\n"
           "Icon=omq\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

// The settings text for a list of files, as QSettings writes an array.
QByteArray remindSection(const QByteArrayList &files)
{
    if (files.isEmpty())
        return {};
    QByteArray text = "[Remind]\n";
    for (int i = 0; i < files.size(); ++i)
        text += QByteArray::number(i + 1) + "\\File=" + files[i] + "\n";
    return text + "size=" + QByteArray::number(files.size()) + "\n";
}

// Opens a chart file as Open does and returns its window.
TMDIChild *openFile(const QString &fileName)
{
    Handle([&] { MainForm->OpenChartFile(fileName); });
    return MainForm->ActiveMDIChild();
}

void click(TMDIChild *chart)
{
    QVERIFY(chart->RemindItem->isEnabled());
    chart->RemindItem->trigger();
}
} // namespace

class TestRemindItem : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enabledForAChartWithAFile();
    void listAndEntryFollowTheItem();
    void keepsWhatAnotherCopyWrote();
    void entryPlaceNotAPlainFile_data();
    void entryPlaceNotAPlainFile();
    void settingsNotWritable_data();
    void settingsNotWritable();

private:
    QString confFile() const { return config_->filePath("omq/omq.conf"); }
    QString entryFile() const { return config_->filePath("autostart/omq-remind.desktop"); }

    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<FreshFolder> folder_;
    std::unique_ptr<ProgramFixture> program_;
};

void TestRemindItem::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    folder_ = std::make_unique<FreshFolder>();
    writeBytes(folder_->filePath("ann.omq"), kChart);
    writeBytes(folder_->filePath("bob.omq"), kChart);
    program_ = std::make_unique<ProgramFixture>(true, config_->path());
}

void TestRemindItem::cleanup()
{
    program_.reset();
    folder_.reset();
    config_.reset();
}

void TestRemindItem::enabledForAChartWithAFile()
{
    // A new chart has no file to remind of, until it is saved.
    TMDIChild *made = openDrawnChart("Ann", 20194, 45413);
    QVERIFY(!made->RemindItem->isEnabled());
    QVERIFY(!made->RemindItem->isChecked());
    Handle([&] { MainForm->SaveChartFile(folder_->filePath("made.omq")); });
    QVERIFY(made->RemindItem->isEnabled());
    QVERIFY(!made->RemindItem->isChecked());
    TMDIChild *opened = openFile("ann.omq");
    QVERIFY(opened->RemindItem->isEnabled());
    // Last in the chart menu, after a separator of its own.
    const QList<QAction *> items = opened->ChartMenu()->actions();
    QCOMPARE(items.last(), opened->RemindItem);
    QVERIFY(items[items.size() - 2]->isSeparator());
    // Nothing is written until the item is used.
    QVERIFY(!QFile::exists(confFile()));
    QVERIFY(!QFile::exists(entryFile()));
}

void TestRemindItem::listAndEntryFollowTheItem()
{
    // A name in bytes that are not UTF-8, with a space and a quote: kept
    // exactly, and absolute although opened by a relative name.
    const QByteArray odd = "z\xff\xfe \"odd\".omq";
    const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, kChart.constData(), size_t(kChart.size())), ssize_t(kChart.size()));
    ::close(fd);
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    const QByteArray ann = here + "/ann.omq";
    const QByteArray oddFull = here + "/" + odd;
    const QByteArray oddInFile = "\"" + here + "/z\\xff\\xfe \\\"odd\\\".omq\"";
    QVERIFY(QDir().mkpath(config_->filePath("omq")));
    writeBytes(confFile(), "[Chart]\nToday=true\n");

    QVERIFY(QDir().mkdir("sub"));
    TMDIChild *first = openFile("./sub/../ann.omq");
    // As the command line or the file dialog gives a name.
    TMDIChild *second = openFile(omq::fromBytes(odd.toStdString()));
    QVERIFY(!first->RemindItem->isChecked());
    click(first);
    QVERIFY(first->RemindItem->isChecked());
    QCOMPARE(fileBytes(confFile()), "[Chart]\nToday=true\n\n" + remindSection({ann}));
    QCOMPARE(fileBytes(entryFile()), expectedEntry());
    QCOMPARE(statusText(), QString());
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validate.isEmpty()) {
        QProcess check;
        check.start(validate, {entryFile()});
        QVERIFY(check.waitForFinished(30000));
        const QByteArray said = check.readAllStandardOutput() + check.readAllStandardError();
        QVERIFY2(check.exitCode() == 0 && said.isEmpty(), said.constData());
    }

    // The same file in another window, by its full name.
    TMDIChild *again = openFile(omq::fromBytes(oddFull.toStdString()));
    QVERIFY(!again->RemindItem->isChecked());
    click(second);
    QVERIFY(second->RemindItem->isChecked());
    QCOMPARE(fileBytes(confFile()), "[Chart]\nToday=true\n\n" + remindSection({ann, oddInFile}));
    QCOMPARE(fileBytes(entryFile()), expectedEntry());
    // The other window shows it once its menu opens.
    QMenu *menu = again->ChartMenu();
    menu->popup(again->mapToGlobal(QPoint(10, 10)));
    QVERIFY(again->RemindItem->isChecked());
    menu->hide();

    // The entry stays while anyone is listed and goes with the last one.
    click(first);
    QVERIFY(!first->RemindItem->isChecked());
    QCOMPARE(fileBytes(confFile()), "[Chart]\nToday=true\n\n" + remindSection({oddInFile}));
    QVERIFY(QFile::exists(entryFile()));
    click(again);
    QVERIFY(!again->RemindItem->isChecked());
    QCOMPARE(fileBytes(confFile()), QByteArray("[Chart]\nToday=true\n"));
    QCOMPARE(fileBytes(entryFile()), QByteArray("<missing>"));
    // Nothing left beside them.
    QCOMPARE(QDir(config_->filePath("autostart")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QDir(config_->filePath("omq")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"omq.conf"});
    QCOMPARE(statusText(), QString());
}

void TestRemindItem::keepsWhatAnotherCopyWrote()
{
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    TMDIChild *ann = openFile("ann.omq");
    click(ann);
    QVERIFY(QFile::exists(entryFile()));
    // Meanwhile a second copy took Ann out and put Bob in.
    writeBytes(confFile(), "[Chart]\nAverage=true\n\n" + remindSection({here + "/bob.omq"}));
    // This window still shows Ann listed; taking her out keeps Bob, and
    // the entry stays for him.
    QVERIFY(ann->RemindItem->isChecked());
    click(ann);
    QVERIFY(!ann->RemindItem->isChecked());
    QCOMPARE(fileBytes(confFile()), "[Chart]\nAverage=true\n\n" + remindSection({here + "/bob.omq"}));
    QCOMPARE(fileBytes(entryFile()), expectedEntry());
    // Ann back in, then the second copy emptied the list: taking Bob out
    // here leaves nobody in the file, whatever this window last saw, and
    // the entry goes.
    click(ann);
    QCOMPARE(fileBytes(confFile()), "[Chart]\nAverage=true\n\n" + remindSection({here + "/bob.omq", here + "/ann.omq"}));
    TMDIChild *bob = openFile("bob.omq");
    QVERIFY(bob->RemindItem->isChecked());
    writeBytes(confFile(), "[Chart]\nAverage=true\n");
    click(bob);
    QCOMPARE(fileBytes(confFile()), QByteArray("[Chart]\nAverage=true\n"));
    QCOMPARE(fileBytes(entryFile()), QByteArray("<missing>"));
}

void TestRemindItem::entryPlaceNotAPlainFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/null") << "null";
}

void TestRemindItem::entryPlaceNotAPlainFile()
{
    // Whatever lies there is the user's: left alone, and said once.
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(config_->filePath("autostart")));
    const QByteArray entry = QFile::encodeName(entryFile());
    if (kind == "folder")
        QVERIFY(QDir().mkdir(entryFile()));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(entry.constData(), 0600), 0);
    else
        QCOMPARE(::symlink("/dev/null", entry.constData()), 0);
    struct stat before {};
    QCOMPARE(::lstat(entry.constData(), &before), 0);

    TMDIChild *chart = openFile("ann.omq");
    click(chart);
    // The list holds it all the same: the reminder runs once the place is free.
    QVERIFY(chart->RemindItem->isChecked());
    QCOMPARE(fileBytes(confFile()), remindSection({QFile::encodeName(QDir::currentPath()) + "/ann.omq"}));
    QCOMPARE(statusText(), QString("Reminders at login not set up: File access denied"));
    click(chart);
    QVERIFY(!chart->RemindItem->isChecked());
    QCOMPARE(statusText(), QString("Reminders at login not turned off: File access denied"));
    struct stat after {};
    QCOMPARE(::lstat(entry.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
}

void TestRemindItem::settingsNotWritable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("status");
    QTest::newRow("settings are a FIFO") << "fifo" << "Settings not saved: File access denied";
    QTest::newRow("held by another copy") << "held" << "Settings not saved: File locked by another program";
}

void TestRemindItem::settingsNotWritable()
{
    // The list cannot change: the item shows it as it stands, and no
    // entry is made for a list that does not hold anyone.
    QFETCH(QString, kind);
    QFETCH(QString, status);
    QVERIFY(QDir().mkpath(config_->filePath("omq")));
    QLockFile held(confFile() + ".lock");
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(confFile()).constData(), 0600), 0);
    else
        QVERIFY(held.tryLock(0));
    TMDIChild *chart = openFile("ann.omq");
    click(chart);
    QVERIFY(!chart->RemindItem->isChecked());
    QCOMPARE(statusText(), status);
    QVERIFY(!QFile::exists(entryFile()));
    QVERIFY(!QFileInfo(config_->filePath("autostart")).exists());
}

QTEST_MAIN(TestRemindItem)
#include "tst_reminditem.moc"
