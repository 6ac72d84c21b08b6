#include "Calendar.h"

#include "Application.h"
#include "CalendarTexts.h"
#include "CommandLine.h"
#include "Locale.h"
#include "PlanFiles.h"
#include "Startup.h"

#include "bytetext.h"
#include "chartfile.h"
#include "datevalue.h"
#include "errors.h"
#include "events.h"
#include "picturefile.h"
#include "planning.h"
#include "textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <cstdio>
#include <new>
#include <optional>

namespace omq {

namespace {
// An error about a file says which one, in the user's language.
[[noreturn]] void rethrowFor(const QString &fileName, const Error &error)
{
    throw Error(escapedControls(QFile::encodeName(fileName).toStdString()) + ": " + toBytes(MessageText(error)));
}

struct Person {
    QString name;
    std::int64_t birth = 0; // the birth date that the chart's day count gives
    std::int64_t start = 0;
};

Person personOf(const CommandLine &commandLine)
{
    const bool byName = commandLine.name || commandLine.birth || commandLine.start;
    if (commandLine.files.size() > 1 || (byName && !commandLine.files.isEmpty()))
        throw Error(msg::CalendarOneChart);
    if (commandLine.files.isEmpty() && !(commandLine.name && commandLine.birth))
        throw Error(msg::CalendarNeedsChart);
    Person person;
    if (byName) {
        const DateValue birth = parseIsoDate(commandLine.birth->toStdString());
        const DateValue start = commandLine.start ? parseIsoDate(commandLine.start->toStdString()) : today();
        // As the data entry dialog refuses it.
        if (birth > start)
            throw Error(msg::BirthAfterStart);
        person.name = *commandLine.name;
        person.birth = wholeDays(birth);
        person.start = wholeDays(start);
        return person;
    }
    // As Open reads it, so that a file fails here as it fails there.
    const QString fileName = commandLine.files.constFirst();
    ChartRecord record;
    try {
        TextReader file(toPath(fileName));
        readChart(file, systemShortDateFormat(), currentYear(), record);
        file.close();
    } catch (const Error &e) {
        rethrowFor(fileName, e);
    }
    person.name = fromBytes(record.PersonName);
    person.start = wholeDays(record.StartDate);
    // The days its chart counts, as the chart window lists them.
    person.birth = person.start - record.DaysAlive;
    return person;
}

void writeCalendar(const CommandLine &commandLine)
{
    const int months = commandLine.months ? parseMonthCount(commandLine.months->toStdString()) : kCalendarMonths;
    std::optional<int> alarm;
    if (commandLine.alarm)
        alarm = parseClockTime(commandLine.alarm->toStdString());
    const Person person = personOf(commandLine);
    const std::vector<DayEvent> events = dayEvents(person.birth, person.start, spanLastDay(person.start, months));
    const std::string file = calendarOf(person.name, person.birth, events, alarm);
    const QString out = *commandLine.calendarTo;
    try {
        writePlanFile(out, file);
    } catch (const IoError &e) {
        rethrowFor(out, e);
    }
}

// The full stop of the user's language, as the error display ends a message.
std::string stop()
{
    return QCoreApplication::translate("TApplication", ".", "the full stop that ends an error message").toStdString();
}

void fail(const std::string &message)
{
    std::fprintf(stderr, "omq: %s\n", withPeriod(message, stop()).c_str());
}
} // namespace

int RunCalendar(const CommandLine &commandLine, int &argc, char **argv)
{
    // Texts and dates need no display: no platform at all.
    QCoreApplication app(argc, argv);
    const auto translators = PrepareApplication();
    try {
        writeCalendar(commandLine);
    } catch (const Error &e) {
        // In the user's language, as the error display would say it.
        fail(MessageText(e).toLocal8Bit().toStdString());
        return 1;
    } catch (const std::bad_alloc &) {
        fail(MessageText(msg::OutOfMemory).toLocal8Bit().toStdString());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "omq: %s\n", escapedControls(e.what()).c_str());
        return 1;
    }
    return 0;
}

} // namespace omq
