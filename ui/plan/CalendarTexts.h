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

// "Physical", "Emotional", "Intellectual" for cycles 0, 1 and 2.
QString cycleName(int cycle);
// "Critical day", "Double critical day", "Peak", "All high"...
QString eventName(EventKind kind);
// The cycles an event names, "Physical, Emotional"; empty for the kinds
// that always name all three (triple critical, all high, all low).
QString eventCycles(const DayEvent &event);
// A value as the lists show it: "+87%", "-43%", "0%".
QString percentText(int percent);
// "Physical +87%, Emotional -43%, Intellectual +12%".
QString eventValues(const DayEvent &event);

// "Ann: Critical day, Physical"; without a name, the event alone.
QString eventSummary(const QString &person, const DayEvent &event);

// The calendar's entries for the events of a person.
std::vector<CalendarEntry> calendarEntries(const QString &person, const std::vector<DayEvent> &events);

// The whole iCalendar file of a person's events, made now; alarmMinute as
// calendarFile takes it.
std::string calendarOf(const QString &person, std::int64_t birth, const std::vector<DayEvent> &events,
                       std::optional<int> alarmMinute);

} // namespace omq
