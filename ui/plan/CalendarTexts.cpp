/*
 * Puts day events into translated words and builds the calendar file's text from them. The small
 * functions give names and percentages, eventSummary and eventValues join these into lines,
 * calendarEntries encodes the lines as UTF-8, and calendarOf hands the entries to calendarFile.
 * The considered set should be the one the events were worked out for: it decides which names can
 * be left out and which values are listed. Nothing is kept between calls.
 */
#include "CalendarTexts.h"

#include "ChartReading.h"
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

QString eventCycleName(Cycle cycle)
{
    switch (cycle) {
    case Cycle::Physical: return QCoreApplication::translate("Planning", "Physical");
    case Cycle::Emotional: return QCoreApplication::translate("Planning", "Emotional");
    case Cycle::Intellectual: return QCoreApplication::translate("Planning", "Intellectual");
    default: return cycleName(cycle);
    }
}

QString eventName(EventKind kind)
{
    // Without a default a compiler can warn when a kind is added but not named here; the empty
    // text below serves values outside the list.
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

QString eventName(const DayEvent &event)
{
    // event.cycles is a set of bits, one per cycle. Four cycles all high give size 4 and "All
    // high", while three of them, whichever they are, keep "All three high".
    const bool three = CycleSet::fromBits(event.cycles).size() == 3;
    if (event.kind == EventKind::AllHigh && !three)
        return QCoreApplication::translate("Planning", "All high", "all cycles shown high, when not three");
    if (event.kind == EventKind::AllLow && !three)
        return QCoreApplication::translate("Planning", "All low", "all cycles shown low, when not three");
    return eventName(event.kind);
}

QString eventCycles(const DayEvent &event, CycleSet considered)
{
    // Names are left out only when they would repeat the whole set. A triple critical day among
    // five considered cycles has other bits than the set, so its three cycles are named.
    if ((event.kind == EventKind::TripleCritical || event.kind == EventKind::AllHigh || event.kind == EventKind::AllLow)
        && event.cycles == considered.bits())
        return {};
    QStringList names;
    for (Cycle cycle : CycleSet::fromBits(event.cycles).list())
        names << eventCycleName(cycle);
    return names.join(QCoreApplication::translate("Planning", ", ", "between the names of cycles"));
}

QString percentText(int percent)
{
    // QString::number writes a minus but no plus, so the plus is added here; zero gets no sign.
    const QString number = percent > 0 ? QLatin1Char('+') + QString::number(percent) : QString::number(percent);
    return QCoreApplication::translate("Planning", "%1%", "a cycle's value in percent").arg(number);
}

QString eventValues(const DayEvent &event, CycleSet considered)
{
    // The primary cycles have one whole sentence to translate; its values are the first three of
    // percent, in the order physical, emotional, intellectual.
    if (considered == CycleSet::primary())
        return QCoreApplication::translate("Planning", "Physical %1, Emotional %2, Intellectual %3")
            .arg(percentText(event.percent[0]), percentText(event.percent[1]), percentText(event.percent[2]));
    QStringList values;
    // percent is indexed by the cycle's own number, not by its place in the set, so a set that
    // skips cycles still reads the right values.
    for (Cycle cycle : considered.list())
        values << QCoreApplication::translate("TMDIChild", "%1 %2", "a cycle's name, then its value")
                      .arg(eventCycleName(cycle), percentText(event.percent[int(cycle)]));
    return values.join(QCoreApplication::translate("Planning", ", ", "between the names of cycles"));
}

QString eventSummary(const QString &person, const DayEvent &event, CycleSet considered)
{
    const QString cycles = eventCycles(event, considered);
    // An empty list of cycles means the event's name says it all, so the comma is left out too.
    const QString what = cycles.isEmpty()
        ? eventName(event)
        : QCoreApplication::translate("Planning", "%1, %2", "an event, then the cycles it names")
              .arg(eventName(event), cycles);
    // Trimmed only for the test: a name of mere spaces counts as none, any other goes in with its
    // spaces.
    if (person.trimmed().isEmpty())
        return what;
    // Both texts go into one arg call: with two calls in a row, a name containing "%2" would have
    // the event put into it.
    return QCoreApplication::translate("Planning", "%1: %2", "a person, then an event").arg(person, what);
}

std::vector<CalendarEntry> calendarEntries(const QString &person, const std::vector<DayEvent> &events,
                                           CycleSet considered)
{
    const std::string category = utf8(QCoreApplication::translate("Planning", "Biorhythm"));
    std::vector<CalendarEntry> entries;
    entries.reserve(events.size());
    // Each entry takes the event, its summary, its values as description, and two categories: the
    // general word and the event's name.
    for (const DayEvent &event : events)
        entries.push_back({event, utf8(eventSummary(person, event, considered)), utf8(eventValues(event, considered)),
                           {category, utf8(eventName(event))}});
    return entries;
}

std::string calendarOf(const QString &person, std::int64_t birth, const std::vector<DayEvent> &events,
                       std::optional<int> alarmMinute, CycleSet considered)
{
    // The clock is read once, in seconds since 1970 UTC, so the whole file is made from a single
    // moment.
    return calendarFile(toBytes(person), birth, calendarEntries(person, events, considered),
                        QDateTime::currentSecsSinceEpoch(), alarmMinute);
}

} // namespace omq
