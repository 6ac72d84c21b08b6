#pragma once
// Date values: days since 30 December 1899 as a double (25219 is
// 16 January 1969); the integral part is the day.
#include <cstdint>

namespace omq {

using DateValue = double;

struct Ymd {
    int year;
    int month;
    int day;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// True when year/month/day is a real date in the years 1 to 9999.
bool isValidDate(int year, int month, int day);

// Day number of a proleptic Gregorian date; any year, no range check.
std::int64_t dayNumber(int year, int month, int day);

// Throws omq::Error for a date that isValidDate() refuses.
DateValue encodeDate(int year, int month, int day);

// The calendar date of the whole-day part (cut toward zero).
Ymd decodeDate(DateValue value);

// Whole-day part, cut toward zero.
std::int64_t wholeDays(DateValue value);

// Today's date in local time, as a whole day.
DateValue today();

} // namespace omq
