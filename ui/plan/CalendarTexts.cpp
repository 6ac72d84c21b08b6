#include "CalendarTexts.h"

#include "Locale.h"
#include "curve.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

namespace omq {

namespace {
// Calendar texts go out as UTF-8: a name's undecodable bytes as U+FFFD.
std::string utf8(const QString &text)
{
    return displayText(text).toStdString();
}
} // namespace

QString cycleName(int cycle)
{
    switch (cycle) {
    case 0: return QCoreApplication::translate("Planning", "Physical");
    case 1: return QCoreApplication::translate("Planning", "Emotional");
    default: return QCoreApplication::translate("Planning", "Intellectual");
    }
}

QString eventName(EventKind kind)
{
    switch (kind) {
    case EventKind::Critical: return QCoreApplication::translate("Planning", "Critical day");
    case EventKind::DoubleCritical: return QCoreApplication::translate("Planning", "Double critical day");
    case EventKind::TripleCritical: return QCoreApplication::translate("Planning", "Triple critical day");
    case EventKind::Peak: return QCoreApplication::translate("Planning", "Peak");
    case EventKind::Low: return QCoreApplication::translate("Planning", "Low");
    case EventKind::AllHigh: return QCoreApplication::translate("Planning", "All three high");
    case EventKind::AllLow: return QCoreApplication::translate("Planning", "All three low");
    }
    return {};
}

QString eventCycles(const DayEvent &event)
{
    if (event.kind == EventKind::TripleCritical || event.kind == EventKind::AllHigh || event.kind == EventKind::AllLow)
        return {};
    QStringList names;
    for (int i = 0; i < 3; ++i)
        if (event.cycles >> i & 1)
            names << cycleName(i);
    return names.join(QCoreApplication::translate("Planning", ", ", "between the names of cycles"));
}

QString percentText(int percent)
{
    const QString number = percent > 0 ? QLatin1Char('+') + QString::number(percent) : QString::number(percent);
    return QCoreApplication::translate("Planning", "%1%", "a cycle's value in percent").arg(number);
}

QString eventValues(const DayEvent &event)
{
    return QCoreApplication::translate("Planning", "Physical %1, Emotional %2, Intellectual %3")
        .arg(percentText(event.percent[0]), percentText(event.percent[1]), percentText(event.percent[2]));
}

QString eventSummary(const QString &person, const DayEvent &event)
{
    const QString cycles = eventCycles(event);
    const QString what = cycles.isEmpty()
        ? eventName(event.kind)
        : QCoreApplication::translate("Planning", "%1, %2", "an event, then the cycles it names")
              .arg(eventName(event.kind), cycles);
    if (person.trimmed().isEmpty())
        return what;
    return QCoreApplication::translate("Planning", "%1: %2", "a person, then an event").arg(person, what);
}

std::vector<CalendarEntry> calendarEntries(const QString &person, const std::vector<DayEvent> &events)
{
    const std::string category = utf8(QCoreApplication::translate("Planning", "Biorhythm"));
    std::vector<CalendarEntry> entries;
    entries.reserve(events.size());
    for (const DayEvent &event : events)
        entries.push_back({event, utf8(eventSummary(person, event)), utf8(eventValues(event)),
                           {category, utf8(eventName(event.kind))}});
    return entries;
}

std::string calendarOf(const QString &person, std::int64_t birth, const std::vector<DayEvent> &events,
                       std::optional<int> alarmMinute)
{
    return calendarFile(toBytes(person), birth, calendarEntries(person, events), QDateTime::currentSecsSinceEpoch(),
                        alarmMinute);
}

} // namespace omq
