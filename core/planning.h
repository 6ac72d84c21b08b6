#pragma once
// Planning ahead: the span of days a list of the days ahead or a calendar
// file covers, the command line's words for it, and rows of a CSV file.
#include "errors.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace omq {

// The months a span may cover, as the command line takes them.
constexpr int kFewestMonths = 1;
constexpr int kMostMonths = 1200;
constexpr int kCalendarMonths = 12;

// The last day of a span of months from first (a whole-day date value): the
// day before the same day of the month that many months later, or the last
// day of that month where it is shorter (31 January + 1 month runs to the
// end of February). Never beyond 31 December 9999. months >= 1; first
// within the years 1601 to 9999, else omq::Error.
std::int64_t spanLastDay(std::int64_t first, int months);

// "N", decimal digits only, kFewestMonths to kMostMonths. Throws
// omq::Error(msg::InvalidMonths, text).
int parseMonthCount(const std::string &text);

// "HH:MM", 00:00 to 23:59 (one-digit hours too): minutes after midnight.
// Throws omq::Error(msg::InvalidAlarmTime, text).
int parseClockTime(const std::string &text);

// One record of an RFC 4180 file: the fields separated by commas, each in
// double quotes (inner quotes doubled) where it holds a comma, a quote, CR
// or LF, or starts or ends with a space; ended by CRLF.
std::string csvRecord(const std::vector<std::string> &fields);

namespace msg {
inline const char *const InvalidMonths =
    OMQ_TRANSLATE_NOOP("Messages", "'%s' is not a valid number of months: give a whole number from 1 to 1200");
inline const char *const InvalidAlarmTime =
    OMQ_TRANSLATE_NOOP("Messages", "'%s' is not a valid time: give hours and minutes as HH:MM, from 00:00 to 23:59");
inline const char *const CalendarNeedsChart =
    OMQ_TRANSLATE_NOOP("Messages", "--calendar needs a chart file, or --name and --birth");
inline const char *const CalendarOneChart = OMQ_TRANSLATE_NOOP(
    "Messages", "--calendar covers one chart: give one chart file, or --name and --birth with an optional --start");
inline const char *const OptionNeedsCalendar = OMQ_TRANSLATE_NOOP("Messages", "%s works only with --calendar");
inline const char *const ExportOrCalendar =
    OMQ_TRANSLATE_NOOP("Messages", "--export and --calendar cannot be given together");
} // namespace msg

} // namespace omq
