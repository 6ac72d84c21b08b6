/*
 * Gives tests a second opinion on exported calendar and CSV files by letting other programs read
 * them. The Python readers print JSON, which runPython() hands back to be turned into Qt values.
 * KhalCalendar builds a private khal set-up in a temporary folder; its constructor must have left
 * missing() empty before import() or list() can work. isoDay() and englishSummary() make the
 * expected texts to compare with what those programs report.
 */
#include "CalendarChecks.h"

#include "datevalue.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace {
// The system's Python, where Debian's python3-icalendar lives (a python3
// earlier on PATH may be another one).
const char *const kPython = "/usr/bin/python3";

// The result of decode() is dropped on purpose: bytes that are not UTF-8 raise there, Python exits
// non-zero and its traceback becomes the error text. An alarm one day ahead gives a trigger of
// -86400.0, and an event without an end gives an empty string. json.dumps escapes non-ASCII
// characters, so the output does not depend on the locale.
const char *const kIcsReader = R"(
import icalendar, json, sys
data = open(sys.argv[1], 'rb').read()
data.decode('utf-8')
cal = icalendar.Calendar.from_ical(data)
out = {'name': str(cal.get('x-wr-calname', '')), 'events': []}
for ev in cal.walk('VEVENT'):
    cats = ev.get('categories')
    alarms = [{'trigger': a.decoded('trigger').total_seconds(), 'action': str(a.get('action')),
               'description': str(a.get('description'))} for a in ev.walk('VALARM')]
    out['events'].append({'uid': str(ev.get('uid')), 'start': ev.decoded('dtstart').isoformat(),
                          'end': ev.decoded('dtend').isoformat() if 'dtend' in ev else '',
                          'summary': str(ev.get('summary')), 'description': str(ev.get('description', '')),
                          'categories': [str(c) for c in cats.cats] if cats is not None else [],
                          'transp': str(ev.get('transp')), 'alarms': alarms})
print(json.dumps(out))
)";

// The empty newline setting leaves line ends to the csv module, so breaks inside quoted fields
// survive. Strict mode turns malformed quoting into an exception and thus into a failed run.
const char *const kCsvReader = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8', errors='strict') as f:
    print(json.dumps(list(csv.reader(f, strict=True))))
)";

// Runs the script with the path as sys.argv[1]. One of the two results is written: output on
// success, error on failure. A caller that judges by the error text has to pass in an empty
// string.
bool runPython(const char *script, const QString &path, QByteArray *output, QString *error)
{
    if (!QFile::exists(kPython)) {
        *error = "no /usr/bin/python3";
        return false;
    }
    QProcess p;
    p.start(kPython, {"-c", script, path});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    *output = p.readAllStandardOutput();
    return true;
}
} // namespace

QJsonObject icsAsPython(const QString &path, QString *error)
{
    QByteArray output;
    if (!runPython(kIcsReader, path, &output, error))
        return {};
    QJsonParseError parse;
    // Output that does not parse yields an empty object here, and the reason is set below.
    const QJsonObject read = QJsonDocument::fromJson(output, &parse).object();
    if (parse.error != QJsonParseError::NoError)
        *error = parse.errorString();
    return read;
}

QList<QStringList> csvAsPython(const QString &path, QString *error)
{
    QByteArray output;
    if (!runPython(kCsvReader, path, &output, error))
        return {};
    QList<QStringList> records;
    for (const QJsonValue &row : QJsonDocument::fromJson(output).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        records << fields;
    }
    return records;
}

QString isoDay(qint64 date)
{
    // Fixed widths with leading zeros make the text the same form as Python's isoformat() for a
    // date, and make it sort by day.
    const omq::Ymd ymd = omq::decodeDate(omq::DateValue(date));
    return QString::asprintf("%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
}

// Both early returns leave a reason in missing_ and skip the environment, so run() may be used
// only when missing() is empty.
KhalCalendar::KhalCalendar()
{
    khal_ = QStandardPaths::findExecutable("khal");
    if (khal_.isEmpty()) {
        missing_ = "khal is missing (Debian's khal; scripts/setup.sh test installs it)";
        return;
    }
    // khal reads its configuration from -c and keeps its cache under
    // XDG_DATA_HOME: both in the folder.
    const QString root = dir_.path();
    for (const char *sub : {"calendar", "config", "data", "cache"})
        QDir(root).mkpath(sub);
    config_ = root + "/config/khal.conf";
    QFile conf(config_);
    if (!conf.open(QIODevice::WriteOnly)) {
        missing_ = "cannot write khal's configuration";
        return;
    }
    // The name omq is what import() passes with -a, and the date format is what makes list() print
    // yyyy-mm-dd. The %H and %Y codes pass through arg() untouched, because it replaces a percent
    // sign followed by a digit.
    conf.write(QString("[calendars]\n[[omq]]\npath = %1/calendar\ntype = calendar\n"
                       "[locale]\nlocal_timezone = UTC\ndefault_timezone = UTC\n"
                       "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                       "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                       "[default]\ndefault_calendar = omq\n")
                   .arg(root)
                   .toUtf8());
    conf.close();
    // Starts from the system's environment so that PATH and the like remain, then redirects the
    // home and XDG folders away from the user's. The fixed time zone and locale keep the output
    // the same on different machines and in the UTF-8 that list() decodes.
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("HOME", root);
    env_.insert("XDG_CONFIG_HOME", root + "/config");
    env_.insert("XDG_DATA_HOME", root + "/data");
    env_.insert("XDG_CACHE_HOME", root + "/cache");
    env_.insert("TZ", "UTC");
    env_.insert("LC_ALL", "C.UTF-8");
}

bool KhalCalendar::run(const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.setProcessEnvironment(env_);
    process.start(khal_, QStringList{"-c", config_} + arguments);
    // False as well when khal cannot be started or runs past two minutes.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << arguments << process.readAllStandardError();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

bool KhalCalendar::import(const QString &ics)
{
    return run({"import", "--batch", "-a", "omq", ics}, nullptr);
}

bool KhalCalendar::list(const QString &from, const QString &to, QStringList *lines)
{
    QByteArray output;
    // The empty day format suppresses the text of the day headings; blank lines that remain are
    // dropped by SkipEmptyParts. Lines start with the date, so sorting puts them in order of day,
    // then title.
    if (!run({"list", "--format", "{start-date} {title}", "--day-format", "", from, to}, &output))
        return false;
    *lines = QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts);
    lines->sort();
    return true;
}

int KhalCalendar::eventFiles() const
{
    return int(QDir(dir_.path() + "/calendar").entryList(QDir::Files).size());
}

QString englishSummary(const QString &person, const omq::DayEvent &event)
{
    static const char *const kinds[] = {"Critical day", "Double critical day", "Triple critical day", "Peak", "Low",
                                        "All three high", "All three low"};
    static const char *const cycles[] = {"Physical", "Emotional", "Intellectual"};
    // The kind is used as an index, so the table above must follow the order of the enumeration
    // and cover its values.
    QString what = kinds[int(event.kind)];
    QStringList named;
    for (int i = 0; i < 3; ++i)
        if (event.cycles >> i & 1)
            named << cycles[i];
    // When all three cycles take part their names are left out: "Ann: Triple critical day", but
    // "Ann: Double critical day, Physical, Intellectual" for the value 5.
    if (named.size() < 3)
        what += ", " + named.join(", ");
    return person.isEmpty() ? what : person + ": " + what;
}
