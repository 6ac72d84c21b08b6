#pragma once
// The words of the days ahead in the user's language: the names of the
// events and cycles, a day's values, and each calendar event's summary,
// description and categories. The one place that the Upcoming Days window,
// its exports, the chart menu's calendar and `omq --calendar` take them from.
#include "events.h"
#include "icalendar.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace omq {

// A cycle's name in the lists and calendars: "Physical", "Emotional",
// "Intellectual" as they always were, the others as the chart's legend
// names them (cycleName, ChartReading.h), "Intuitive"...
QString eventCycleName(Cycle cycle);
// "Critical day", "Double critical day", "Peak", "All three high"...
QString eventName(EventKind kind);
// The same for an event: all high or low of other than three cycles is
// "All high", "All low".
QString eventName(const DayEvent &event);
// The cycles an event names, "Physical, Emotional"; empty for a triple
// critical day, all high or all low that names every cycle considered
// (with the primary cycles, always).
QString eventCycles(const DayEvent &event, CycleSet considered = CycleSet::primary());
// A value as the lists show it: "+87%", "-43%", "0%".
QString percentText(int percent);
// "Physical +87%, Emotional -43%, Intellectual +12%": the values of the
// cycles considered; empty for none.
QString eventValues(const DayEvent &event, CycleSet considered = CycleSet::primary());

// "Ann: Critical day, Physical"; without a name, the event alone.
QString eventSummary(const QString &person, const DayEvent &event, CycleSet considered = CycleSet::primary());

// The calendar's entries for the events of a person, of the cycles considered.
std::vector<CalendarEntry> calendarEntries(const QString &person, const std::vector<DayEvent> &events,
                                           CycleSet considered = CycleSet::primary());

// The whole iCalendar file of a person's events, made now; alarmMinute as
// calendarFile takes it.
std::string calendarOf(const QString &person, std::int64_t birth, const std::vector<DayEvent> &events,
                       std::optional<int> alarmMinute, CycleSet considered = CycleSet::primary());

} // namespace omq
