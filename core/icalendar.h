#pragma once
// The days ahead as an iCalendar file (RFC 5545) that calendar programs
// import: one all-day event per day event.
#include "events.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace omq {

// One event of the calendar with its texts, already in the user's language
// (the core does not translate). Texts are any bytes: see calendarText.
struct CalendarEntry {
    DayEvent event;
    std::string summary;
    std::string description;            // none written when empty
    std::vector<std::string> categories; // none written when empty
};

// The whole file, CRLF line ends, valid UTF-8 whatever the texts' bytes:
// VCALENDAR (VERSION 2.0, PRODID, CALSCALE GREGORIAN, X-WR-CALNAME the
// person's name unless empty) holding a VEVENT per entry, in the order given. Each event
// lasts its day (DTSTART;VALUE=DATE, DTEND;VALUE=DATE the next day; on
// 9999-12-31, whose next day has no four-digit year, no DTEND, which RFC
// 5545 reads as one day too), is TRANSPARENT (it takes no time), and has the
// UID eventUid gives, so that importing a later export updates a calendar
// instead of doubling its events.
// stamp: when the file is made, seconds since 1970-01-01 00:00 UTC (DTSTAMP),
// within the years 1 to 9999.
// alarmMinute: a reminder on the event's day, minutes after its midnight in
// local time (0 .. 1439): a VALARM that displays the summary, triggered that
// long after the event's start. None when empty.
// A stamp or alarm out of range is the caller's fault: std::out_of_range.
std::string calendarFile(const std::string &name, std::int64_t birth, const std::vector<CalendarEntry> &entries,
                         std::int64_t stamp, std::optional<int> alarmMinute = std::nullopt);

// A stable identifier of an event: the same person (name bytes and birth
// date), day, kind and cycles always give the same one, in every export and
// program version; another event of the same person never does:
// "<yyyymmdd>-<kind>-<cycles>-<16 hex digits of the person>@omq", the
// cycles a letter each in index order: p e i (the primary ones), t a w s
// (intuitive, aesthetic, awareness, spiritual), o m d (passion, mastery,
// wisdom).
std::string eventUid(const std::string &name, std::int64_t birth, const DayEvent &event);

// Bytes as an iCalendar TEXT value: valid UTF-8 kept, each ill-formed
// sequence (its longest start that could begin a character) as U+FFFD;
// "\" ";" "," escaped; a line break (LF, CRLF or a lone CR) as "\n"; other
// control characters (C0 but TAB, DEL, C1) left out.
std::string calendarText(std::string_view bytes);

// A content line folded as RFC 5545 asks: pieces of at most 75 octets, each
// after the first starting with a space, never cutting a UTF-8 character;
// each piece ends in CRLF.
std::string foldedLine(std::string_view line);

// An alarm's trigger after the start of the day: "PT0S", "PT9H", "PT9H30M".
std::string triggerDuration(int minute);

} // namespace omq
