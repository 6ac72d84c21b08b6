/*
 * Reads each chart file of the reminder list, turns its critical days of today and tomorrow into
 * one notification per person, and sends these over the session bus. All files are read before the
 * bus is touched, so a run with nothing to tell needs no bus. A problem with one file or one
 * notification is printed and remembered for the exit status, while the run goes on where it still
 * can.
 */
#include "Remind.h"

#include "Application.h"
#include "Locale.h"
#include "Preferences.h"
#include "Reminders.h"
#include "Startup.h"

#include "bytetext.h"
#include "chartfile.h"
#include "datevalue.h"
#include "errors.h"
#include "reminders.h"
#include "textfile.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <new>

namespace omq {

namespace {
const char *const kService = "org.freedesktop.Notifications";
const char *const kPath = "/org/freedesktop/Notifications";
// At login the notification service may itself be starting.
constexpr int kCallTimeoutMs = 10000;

// The full stop of the user's language, as the error display ends a message.
std::string stop()
{
    return QCoreApplication::translate("TApplication", ".", "the full stop that ends an error message").toStdString();
}

void say(const QString &text)
{
    std::fprintf(stderr, "omq: %s\n", withPeriod(toBytes(text), stop()).c_str());
}

// Qt's own notes are not the user's business here: stderr carries our lines.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// What the person's day holds, in words.
QString eventText(const DayEvent &event)
{
    // cycles is a sum of 1 for physical, 2 for emotional and 4 for intellectual: 3 is physical and
    // emotional, 5 physical and intellectual, which leaves 6 for the last pair. Each kind not
    // named here is worded as a single critical day, so only critical events may be passed in.
    switch (event.kind) {
    case EventKind::TripleCritical:
        return QCoreApplication::translate("Remind", "triple critical day (physical, emotional and intellectual)");
    case EventKind::DoubleCritical:
        if (event.cycles == 3)
            return QCoreApplication::translate("Remind", "double critical day (physical and emotional)");
        if (event.cycles == 5)
            return QCoreApplication::translate("Remind", "double critical day (physical and intellectual)");
        return QCoreApplication::translate("Remind", "double critical day (emotional and intellectual)");
    default:
        if (event.cycles == 1)
            return QCoreApplication::translate("Remind", "physical critical day");
        if (event.cycles == 2)
            return QCoreApplication::translate("Remind", "emotional critical day");
        return QCoreApplication::translate("Remind", "intellectual critical day");
    }
}

struct Notification {
    QString summary;
    QString body;
};

// One notification for a person: the name, then a line per day. The body
// holds no text of the user's, so a service that reads markup in it finds
// none.
Notification notificationFor(const std::string &chartFile, const ChartRecord &record, std::int64_t today,
                             const std::vector<DayEvent> &due)
{
    // A name's line breaks and other controls shown, not obeyed.
    QString name = displayText(fromBytes(escapedControls(record.PersonName)));
    // A blank name gives way to the file's name without folder and last suffix: "ann.v2.omq"
    // becomes "ann.v2".
    if (name.trimmed().isEmpty())
        name = displayText(fromBytes(escapedControls(toBytes(QFileInfo(fromBytes(chartFile)).completeBaseName()))));
    QStringList lines;
    for (const DayEvent &event : due) {
        const QString date = QLocale().toString(toQDate(DateValue(event.date)), QLocale::LongFormat);
        // Each date other than today is called tomorrow, so due may hold no other days.
        const QString line = event.date == today ? QCoreApplication::translate("Remind", "Today, %1: %2")
                                                 : QCoreApplication::translate("Remind", "Tomorrow, %1: %2");
        lines.append(line.arg(date, eventText(event)));
    }
    return {QCoreApplication::translate("Remind", "Biorhythm reminder for %1").arg(name), lines.join(u'\n')};
}

// The chart file as Open reads it; throws omq::Error.
ChartRecord readChartFile(const std::string &fileName)
{
    ChartRecord record;
    TextReader file{std::filesystem::path(fileName)};
    readChart(file, systemShortDateFormat(), currentYear(), record);
    file.close();
    return record;
}

QString cannotSend(const QString &why)
{
    return QCoreApplication::translate("Remind", "Desktop notifications cannot be sent: %1").arg(why);
}

QString busProblem(const QDBusError &error)
{
    if (error.type() == QDBusError::ServiceUnknown)
        return QCoreApplication::translate("Remind", "no notification service is running");
    // The text comes from another process; its controls are escaped to keep the report on one
    // line. An error without a message is told by its name.
    return fromBytes(escapedControls(toBytes(error.message().isEmpty() ? error.name() : error.message())));
}

QDBusMessage notifyCall(const Notification &n)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("omq")},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    // The service checks the argument types, so 0u has to stay unsigned, -1 signed and the urgency
    // a single byte. 0 replaces no earlier notification, and -1 leaves the display time to the
    // service.
    call << QString::fromUtf8(msg::AppTitle) << 0u << QStringLiteral("omq") << n.summary << n.body << QStringList()
         << hints << -1;
    return call;
}
} // namespace

int RunRemind(int &argc, char **argv)
{
    qInstallMessageHandler(quietMessages);
    QCoreApplication app(argc, argv);
    const auto translators = PrepareApplication();
    bool failed = false;
    TPreferences preferences;
    // Connected before TReminders is built on preferences, so that notices from then on are
    // printed and counted as failures.
    QObject::connect(&preferences, &TPreferences::Notice, [&failed](const QString &text) {
        say(text);
        failed = true;
    });
    const TReminders reminders(preferences);
    std::vector<Notification> notifications;
    try {
        // Taken once, so a run across midnight measures everyone against the same day. The omq::
        // is needed: the variable being declared already hides the function.
        const std::int64_t today = wholeDays(omq::today());
        for (const std::string &file : reminders.Files()) {
            try {
                const ChartRecord record = readChartFile(file);
                const auto due = dueCriticalDays(wholeDays(record.BirthDate), today);
                if (!due.empty())
                    notifications.push_back(notificationFor(file, record, today, due));
            } catch (const Error &e) {
                // The name byte for byte, its controls shown, not obeyed.
                say(fromBytes(escapedControls(file)) + QStringLiteral(": ") + MessageText(e));
                failed = true;
            }
        }
    } catch (const std::bad_alloc &) {
        // Ends the run before anything is sent, even if some notifications were ready.
        say(MessageText(msg::OutOfMemory));
        return 1;
    }
    if (notifications.empty())
        return failed ? 1 : 0;

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        say(cannotSend(QCoreApplication::translate("Remind", "no session bus")));
        return 1;
    }
    for (const Notification &n : notifications) {
        // Waits for the reply, as no event loop runs here to deliver it later.
        const QDBusMessage reply = bus.call(notifyCall(n), QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            continue;
        const QDBusError error(reply);
        // A missing service or a timeout ends the run, so three people cost one wait of ten
        // seconds, not three. After another error the next person is still tried.
        say(cannotSend(busProblem(error)));
        // Nobody to send the others to.
        if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::NoReply)
            return 1;
        failed = true;
    }
    return failed ? 1 : 0;
}

} // namespace omq
