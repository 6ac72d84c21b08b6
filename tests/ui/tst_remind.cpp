// "omq --remind" as the autostart entry runs it: a process with no display,
// on a session bus of the test's own (dbus-daemon with a configuration that
// starts no services), where this test owns the notification service and
// reads what arrives. Never the user's bus or settings.
#include "Locale.h"
#include "chartfile.h"
#include "datevalue.h"
#include "shortdate.h"
#include "textfile.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The name this test claims on its bus. Q_CLASSINFO below spells the same text out because moc
// needs a literal there.
const char *const kService = "org.freedesktop.Notifications";

// The arguments of one Notify call, in the call's order. Notify fills this by position, so the
// fields must keep that order.
struct Notice {
    QString appName;
    uint replacesId;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout;
};

// A notification service as desktops have one, keeping what it was sent.
class NotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Grows by one with each call, also when silent, so a test can count calls that were never
    // answered.
    QList<Notice> received;
    bool silent = false; // never answers

public slots:
    // The parameter types make up the D-Bus signature susssasa{sv}i, by which Qt finds the slot
    // for an incoming call. With another type here the call would no longer arrive.
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        received.append({appName, replacesId, icon, summary, body, actions, hints, timeout});
        // Tells Qt that the reply will come later. None ever does, so the value returned below is
        // not sent and the caller waits until its own timeout.
        if (silent)
            setDelayedReply(true);
        // Counted after the append, so ids begin at 1; 0 is what a caller passes to say that it
        // replaces nothing.
        return uint(received.size());
    }
    QStringList GetCapabilities() { return {"body"}; }
    void CloseNotification(uint) {}
};

// A session bus of the test's own; its daemon ends with it.
class PrivateBus {
public:
    // Each early return leaves the address empty, and that is how the tests learn that there is no
    // bus and skip themselves.
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty() || !dir_.isValid())
            return;
        QFile config(dir_.filePath("bus.conf"));
        if (!config.open(QIODevice::WriteOnly))
            return;
        // The daemon picks a socket name inside the temporary folder. The policy lets anyone own
        // any name, without which serve could not claim the notification service.
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig>\n  <type>session</type>\n  <listen>unix:dir="
                     + QFile::encodeName(dir_.path())
                     + "</listen>\n  <auth>EXTERNAL</auth>\n"
                       "  <policy context=\"default\">\n"
                       "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                       "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n</busconfig>\n");
        config.close();
        // Without forking, the daemon stays this object's child and can be ended by it. The
        // printed address doubles as the sign that the bus is listening, so it is waited for
        // before use.
        daemon_.start(daemon, {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
        if (!daemon_.waitForReadyRead(10000))
            return;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // The connection is dropped while its daemon still runs. The daemon is then asked to end
        // and waited for; a QProcess destroyed earlier would kill it.
        if (!name_.isEmpty())
            QDBusConnection::disconnectFromBus(name_);
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    QString address() const { return address_; }

    // Registers server as the notification service on this bus.
    bool serve(NotificationServer *server)
    {
        // Qt keeps connections by name for the whole process, and a name in use would give back
        // the old connection to another bus. The counter makes each name new.
        name_ = "test-bus-" + QString::number(++count_);
        QDBusConnection bus = QDBusConnection::connectToBus(address_, name_);
        // The object is registered before the name, so whoever sees the service on the bus can
        // already call it.
        return bus.isConnected() && bus.registerObject("/org/freedesktop/Notifications", server,
                                                       QDBusConnection::ExportAllSlots)
            && bus.registerService(kService);
    }

private:
    // Declared before the daemon, and so destroyed after it: the folder holds the daemon's socket
    // and configuration.
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    QString name_;
    static inline int count_ = 0;
};

// The status stays -1 if the program did not start, did not end in time or crashed, which no
// expected exit code equals.
struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
    qint64 ms = 0;
};

// Runs the program as the autostart entry does, with no display, its
// settings in config and the session bus at busAddress (empty: an address
// where nobody listens; "<unset>": no address, nor a bus where libdbus
// would look for one). Serves the bus meanwhile.
Outcome runRemind(const QString &config, const QString &busAddress, const QStringList &more = {},
                  const QMap<QString, QString> &environment = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "LANGUAGE"})
        env.remove(name);
    env.insert("XDG_CONFIG_HOME", config);
    // libdbus looks for a socket named bus in this folder when no address is set. The test's
    // folder has none, so the "<unset>" case cannot find the user's bus.
    env.insert("XDG_RUNTIME_DIR", config);
    if (busAddress != "<unset>")
        env.insert("DBUS_SESSION_BUS_ADDRESS",
                   busAddress.isEmpty() ? "unix:path=" + config + "/no-bus-here" : busAddress);
    // Applied last, so a test's own variables win over those set above.
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(OMQ_PROGRAM, QStringList{"--remind"} + more);
    Outcome o;
    // Not waitForFinished: the notification server lives in this thread.
    if (!p.waitForStarted(10000))
        return o;
    QDeadlineTimer deadline(60000);
    // qWait runs the event loop, in which calls to the notification server are delivered; blocking
    // here would leave the program waiting for its reply. After 60 seconds the loop gives up, and
    // destroying the process object kills the program.
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(5);
    o.ms = clock.elapsed();
    if (p.state() != QProcess::NotRunning || p.exitStatus() != QProcess::NormalExit)
        return o;
    o.status = p.exitCode();
    o.out = p.readAllStandardOutput();
    o.err = p.readAllStandardError();
    return o;
}

// A chart file as Save writes it, for a person born that day.
void writeChart(const QByteArray &path, const QByteArray &name, std::int64_t birth, std::int64_t today)
{
    omq::ChartRecord record;
    record.PersonName = name.toStdString();
    record.BirthDate = omq::DateValue(birth);
    record.StartDate = omq::DateValue(today);
    // Negative for somebody born tomorrow: -1, as in kBornTomorrow.
    record.DaysAlive = std::int32_t(today - birth);
    omq::TextWriter file{std::filesystem::path(path.toStdString())};
    // The date is written in the default locale's short format, with the year widened to four
    // digits. A program run under another locale may not be able to read it, which is why
    // inTheUsersLanguage switches the default first.
    omq::writeChart(file, record, omq::systemShortDateFormat().withFourDigitYear());
    file.close();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Truncates what was there, so a repeated attempt starts from a clean file. The folder is made
    // first, since omq.conf lies in a subfolder that does not exist yet.
    QFile f(path);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The settings' reminder list, as Remind Me writes it.
QByteArray remindList(const QByteArrayList &files)
{
    // The form of a QSettings array: keys count from 1 and the size stands apart. Two files give
    // 1\File, 2\File and size=2.
    QByteArray text = "[Chart]\nToday=true\n\n[Remind]\n";
    for (int i = 0; i < files.size(); ++i) {
        QByteArray value = files[i];
        // Backslashes are doubled first; done later, this would also double the ones that the
        // other replacements put in. Other bytes, such as 0xff, go in as they are.
        value.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n").replace("\x1b", "\\x1b");
        text += QByteArray::number(i + 1) + "\\File=\"" + value + "\"\n";
    }
    return text + "size=" + QByteArray::number(files.size()) + "\n";
}

// Days of life that bring, on today and tomorrow, by the cycles' periods
// (23, 28, 33 days; critical where the sine is 0 or turns negative by the
// next day: phases 0 and 11, 0 and 14, 0 and 16):
constexpr std::int64_t kPhysicalToday = 11;                // physical today, nothing tomorrow
// Day 643: 643 = 19 * 33 + 16, a critical phase of the 33-day cycle. Day 644 is 23 * 28, so both
// shorter cycles are at phase 0, while the longest has moved on to 17.
constexpr std::int64_t kIntellectualThenDouble = 23 * 28 - 1; // intellectual today, physical and emotional tomorrow
// Tomorrow is day 14, half of 28. Neither 13 nor 14 is a critical phase of the other two cycles.
constexpr std::int64_t kEmotionalTomorrow = 13;
// Days 6 and 7 are below 11, the first critical phase after 0 in any of the cycles.
constexpr std::int64_t kNothing = 6;                       // peaks, nothing critical
// Tomorrow is day 0, where all the cycles begin. Today is the last phase of each, 22, 27 and 32,
// and none of these is critical.
constexpr std::int64_t kBornTomorrow = -1;                 // all three tomorrow

// The default argument is taken anew at each call, so it follows the locale set at that moment.
QString dateText(std::int64_t date, const QLocale &locale = QLocale())
{
    return locale.toString(omq::toQDate(omq::DateValue(date)), QLocale::LongFormat);
}
} // namespace

class TestRemind : public QObject {
    Q_OBJECT

private slots:
    void init();

    void nothingToSay_data();
    void nothingToSay();
    void onePerPersonDue();
    void inTheUsersLanguage();
    void noNotificationService_data();
    void noNotificationService();
    void unreadableChartFiles();
    void unreadableSettings();

private:
    // A chart file's name in a folder of the test's own.
    QByteArray chartPath(const char *name) const { return QFile::encodeName(charts_.filePath(name)); }

    std::unique_ptr<QTemporaryDir> config_;
    QTemporaryDir charts_;
    std::int64_t today_ = 0;
};

void TestRemind::init()
{
    // New settings for each test and data row, whereas charts_ is shared by them all: chart files
    // stay there and are overwritten by the next test that uses their name.
    config_ = std::make_unique<QTemporaryDir>();
    today_ = omq::wholeDays(omq::today());
}

void TestRemind::nothingToSay_data()
{
    QTest::addColumn<QByteArray>("settings"); // "<none>": no file, nor its folder
    QTest::addColumn<bool>("bus");
    QTest::newRow("no settings") << QByteArray("<none>") << true;
    QTest::newRow("no list") << QByteArray("[Chart]\nToday=true\n") << true;
    QTest::newRow("an empty list") << QByteArray("[Remind]\nsize=0\n") << true;
    // Bare names, as the folder of the charts is filled in by the test itself.
    QTest::newRow("nobody due") << remindList({"nothing.omq", "later.omq"}) << true;
    // Nothing to say needs no bus.
    QTest::newRow("nobody due, no bus") << remindList({"nothing.omq"}) << false;
}

void TestRemind::nothingToSay()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, bus);
    PrivateBus privateBus;
    if (privateBus.address().isEmpty())
        QSKIP("dbus-daemon is missing (Debian's dbus-daemon)");
    NotificationServer server;
    // Served in the row without a bus too, where the program gets an address with no listener; the
    // count at the end then has to be 0 all the same.
    QVERIFY(privateBus.serve(&server));
    writeChart(chartPath("nothing.omq"), "Dee", today_ - kNothing, today_);
    // Critical the day after tomorrow, not before.
    writeChart(chartPath("later.omq"), "Eve", today_ - (kEmotionalTomorrow - 1), today_);
    if (settings != "<none>")
        writeFile(config_->filePath("omq/omq.conf"),
                  settings.replace("\"nothing.omq", "\"" + chartPath("nothing.omq"))
                      .replace("\"later.omq", "\"" + chartPath("later.omq")));
    // Taken after the settings are written, so that what differs later comes from the program. Its
    // runtime folder is this one as well.
    const QStringList before = QDir(config_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const Outcome o = runRemind(config_->path(), bus ? privateBus.address() : QString());
    QCOMPARE(o.err, QByteArray());
    QCOMPARE(o.out, QByteArray());
    QCOMPARE(o.status, 0);
    // Gives a call still under way the time to arrive before the count.
    QTest::qWait(50);
    QCOMPARE(server.received.size(), 0);
    // Nothing written anywhere.
    QCOMPARE(QDir(config_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TestRemind::onePerPersonDue()
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        QSKIP("dbus-daemon is missing (Debian's dbus-daemon)");
    NotificationServer server;
    QVERIFY(bus.serve(&server));
    // Written again if midnight passed while the program ran.
    Outcome o;
    // The expected texts carry dates, so a run that crossed midnight proves nothing. The second
    // round works out the birth dates again from the new day; the server's list is emptied so that
    // the first round's notices do not count.
    for (int attempt = 0; attempt < 2; ++attempt) {
        server.received.clear();
        today_ = omq::wholeDays(omq::today());
        writeChart(chartPath("ann.omq"), "Ann", today_ - kPhysicalToday, today_);
        writeChart(chartPath("dee.omq"), "Dee", today_ - kNothing, today_);
        writeChart(chartPath("bob & co.omq"), "Bob <&> \"B\"", today_ - kIntellectualThenDouble, today_);
        writeChart(chartPath("cid.omq"), "Cid\nline\x1b[2J", today_ - kBornTomorrow, today_);
        writeChart(chartPath("nameless.omq"), "", today_ - kEmotionalTomorrow, today_);
        writeFile(config_->filePath("omq/omq.conf"),
                  remindList({chartPath("ann.omq"), chartPath("dee.omq"), chartPath("bob & co.omq"),
                              chartPath("cid.omq"), chartPath("nameless.omq")}));
        o = runRemind(config_->path(), bus.address());
        if (omq::wholeDays(omq::today()) == today_)
            break;
    }
    QCOMPARE(o.err, QByteArray());
    QCOMPARE(o.out, QByteArray());
    QCOMPARE(o.status, 0);
    // Built after the loop, when today_ is the day on which the last run began.
    const QString today = "Today, " + dateText(today_) + ": ";
    const QString tomorrow = "Tomorrow, " + dateText(today_ + 1) + ": ";
    // One each, in the list's order; the name as it is, its controls shown.
    const QList<QPair<QString, QString>> expected{
        {"Biorhythm reminder for Ann", today + "physical critical day"},
        {"Biorhythm reminder for Bob <&> \"B\"",
         today + "intellectual critical day\n" + tomorrow + "double critical day (physical and emotional)"},
        {"Biorhythm reminder for Cid\\nline\\x1b[2J",
         tomorrow + "triple critical day (physical, emotional and intellectual)"},
        {"Biorhythm reminder for nameless", tomorrow + "emotional critical day"},
    };
    // Stops the test on a wrong count, so the indexing below stays in range. Dee, who has nothing
    // critical, must have left no notice.
    QCOMPARE(server.received.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const Notice &n = server.received[i];
        QCOMPARE(n.summary, expected[i].first);
        QCOMPARE(n.body, expected[i].second);
        QCOMPARE(n.appName, QString("Omnira Biorhythm Quendar"));
        QCOMPARE(n.replacesId, 0u);
        QCOMPARE(n.icon, QString("omq"));
        QCOMPARE(n.actions, QStringList());
        QCOMPARE(n.hints.value("desktop-entry").toString(), QString("omq"));
        // Urgency 1 is the normal level, and a timeout of -1 leaves it to the service how long the
        // notice stays.
        QCOMPARE(n.hints.value("urgency").toInt(), 1);
        QCOMPARE(n.timeout, -1);
    }
}

void TestRemind::inTheUsersLanguage()
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        QSKIP("dbus-daemon is missing (Debian's dbus-daemon)");
    NotificationServer server;
    QVERIFY(bus.serve(&server));
    // Its dates as a German system writes them.
    const QLocale german(QLocale::German, QLocale::Germany);
    // Switched just while the chart is written: the program will run under a German locale and has
    // to find the date in that form.
    QLocale::setDefault(german);
    writeChart(chartPath("ann.omq"), "Ann", today_ - kPhysicalToday, today_);
    QLocale::setDefault(QLocale::system());
    writeFile(config_->filePath("omq/omq.conf"), remindList({chartPath("ann.omq")}));
    // LC_ALL alone decides the language here, as runRemind has taken LANGUAGE out of the
    // environment.
    const Outcome o = runRemind(config_->path(), bus.address(), {}, {{"LC_ALL", "de_DE.UTF-8"}});
    QCOMPARE(o.err, QByteArray());
    QCOMPARE(o.status, 0);
    QCOMPARE(server.received.size(), 1);
    QCOMPARE(server.received[0].summary, QString("Biorhythmus-Erinnerung für Ann"));
    // The body names the day and is compared only if midnight has not passed. The summary has no
    // date and is checked either way.
    if (omq::wholeDays(omq::today()) == today_)
        QCOMPARE(server.received[0].body,
                 "Heute, " + dateText(today_, german) + ": körperlich kritischer Tag");
}

void TestRemind::noNotificationService_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("no session bus") << "no bus"
                                    << QByteArray("omq: Desktop notifications cannot be sent: no session bus.\n");
    QTest::newRow("no bus address") << "unset"
                                    << QByteArray("omq: Desktop notifications cannot be sent: no session bus.\n");
    QTest::newRow("nobody owns the name")
        << "no service" << QByteArray("omq: Desktop notifications cannot be sent: no notification service is running.\n");
    // A service that never answers: the call's timeout ends the wait.
    QTest::newRow("no answer") << "silent"
                               << QByteArray("omq: Desktop notifications cannot be sent: Did not receive a reply.");
}

void TestRemind::noNotificationService()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, error);
    PrivateBus bus;
    if (bus.address().isEmpty())
        QSKIP("dbus-daemon is missing (Debian's dbus-daemon)");
    NotificationServer server;
    server.silent = true;
    // In the other cases nobody claims the name. For "no service" the daemon runs and is
    // reachable, and the missing owner is the whole difference.
    if (kind == "silent")
        QVERIFY(bus.serve(&server));
    writeChart(chartPath("ann.omq"), "Ann", today_ - kPhysicalToday, today_);
    writeChart(chartPath("bob.omq"), "Bob", today_ - kBornTomorrow, today_);
    writeFile(config_->filePath("omq/omq.conf"), remindList({chartPath("ann.omq"), chartPath("bob.omq")}));
    const Outcome o = runRemind(config_->path(), kind == "no bus" ? QString() : kind == "unset" ? "<unset>" : bus.address());
    QCOMPARE(o.status, 1);
    QCOMPARE(o.out, QByteArray());
    // One line, however many people were due.
    QVERIFY2(o.err.startsWith(error) && o.err.count('\n') == 1, o.err.constData());
    if (kind == "silent") {
        // Two people were due and one call was made: the first failure ends the sending. The time
        // limit is half of the 60 seconds that runRemind allows, so a run cut off there cannot
        // pass for one that timed out by itself.
        QCOMPARE(server.received.size(), 1);
        QVERIFY2(o.ms < 30000, QByteArray::number(o.ms).constData());
    }
}

void TestRemind::unreadableChartFiles()
{
    // Each named in a line of its own; everyone else is still reminded.
    PrivateBus bus;
    if (bus.address().isEmpty())
        QSKIP("dbus-daemon is missing (Debian's dbus-daemon)");
    NotificationServer server;
    QVERIFY(bus.serve(&server));
    // Ann stands first in the list and Bob last, with the unreadable files between them, so Bob's
    // notice shows that the program goes on after errors.
    writeChart(chartPath("ann.omq"), "Ann", today_ - kPhysicalToday, today_);
    writeChart(chartPath("bob.omq"), "Bob", today_ - kBornTomorrow, today_);
    writeFile(charts_.filePath("bad.omq"), "Bad\r\nnot a date\r\n");
    QVERIFY(QDir().mkpath(charts_.filePath("folder.omq")));
    // A FIFO without a writer: opening it in the ordinary way would hang the whole run.
    QVERIFY(::mkfifo(chartPath("fifo.omq").constData(), 0600) == 0);
    // Built from bytes because 0xff is not valid UTF-8 and might not survive a QString. The file
    // is never created, so the error is the plain one for a missing file.
    const QByteArray odd = QFile::encodeName(charts_.path()) + "/gone\n\x1b[2J\xff.omq";
    writeFile(config_->filePath("omq/omq.conf"),
              remindList({chartPath("ann.omq"), chartPath("gone.omq"), chartPath("bad.omq"), chartPath("folder.omq"),
                          chartPath("fifo.omq"), odd, chartPath("bob.omq")}));
    const Outcome o = runRemind(config_->path(), bus.address());
    QCOMPARE(o.status, 1);
    QCOMPARE(o.out, QByteArray());
    const QByteArray folder = QFile::encodeName(charts_.path());
    // In the list's order. Line end and escape character are written out, which keeps each error
    // on one line, while the byte 0xff comes through untouched.
    QCOMPARE(o.err, "omq: " + folder + "/gone.omq: File not found.\n"
                  + "omq: " + folder + "/bad.omq: 'not a date' is not a valid date.\n"
                  + "omq: " + folder + "/folder.omq: File access denied.\n"
                  + "omq: " + folder + "/fifo.omq: File access denied.\n"
                  + "omq: " + folder + "/gone\\n\\x1b[2J\xff.omq: File not found.\n");
    // Reminders were sent and the status is still 1: a single unreadable file is enough for that.
    QCOMPARE(server.received.size(), 2);
    QCOMPARE(server.received[0].summary, QString("Biorhythm reminder for Ann"));
    QCOMPARE(server.received[1].summary, QString("Biorhythm reminder for Bob"));
}

void TestRemind::unreadableSettings()
{
    // Said, never waited on, and nobody reminded.
    PrivateBus bus;
    if (bus.address().isEmpty())
        QSKIP("dbus-daemon is missing (Debian's dbus-daemon)");
    NotificationServer server;
    QVERIFY(bus.serve(&server));
    QVERIFY(QDir().mkpath(config_->filePath("omq")));
    // Needs its folder, made just above. As with the chart FIFO, a blocking open would never come
    // back.
    QVERIFY(::mkfifo(QFile::encodeName(config_->filePath("omq/omq.conf")).constData(), 0600) == 0);
    const Outcome o = runRemind(config_->path(), bus.address());
    QCOMPARE(o.err, QByteArray("omq: Settings not read: File access denied.\n"));
    QCOMPARE(o.status, 1);
    // The bus and its service were in working order, so the silence is due to the settings alone.
    QCOMPARE(server.received.size(), 0);
}

QTEST_GUILESS_MAIN(TestRemind)
#include "tst_remind.moc"
