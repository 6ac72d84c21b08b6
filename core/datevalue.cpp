/*
 * Converts between calendar dates and day counts, using years that begin in March and eras of 400
 * years, or 146097 days. dayNumber and decodeDate go in opposite directions, and kEpochShift moves
 * the zero between the March-based count and DateValue's. encodeDate checks its date first;
 * dayNumber takes its numbers as they come.
 */
#include "datevalue.h"

#include "errors.h"

#include <cmath>
#include <ctime>

namespace omq {

namespace {
// Days from 0001-03-01 based era arithmetic to 1899-12-30.
constexpr std::int64_t kEpochShift = 693899; // dayNumberRaw(1899, 12, 30)

// Rounds down where / cuts toward zero: -1 by 400 gives -1, not 0. This keeps yoe and doe from
// going negative before year 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days since 0000-03-01 of the proleptic Gregorian calendar, counting March
// as the first month so that the leap day falls at the end of the year.
std::int64_t dayNumberRaw(std::int64_t y, int m, int d)
{
    if (m <= 2)
        y -= 1;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const int mp = (m + 9) % 12;
    // The first term is the days before month mp: 0 for March, 31 for April, 61 for May.
    const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}
} // namespace

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= daysInMonth(year, month);
}

std::int64_t dayNumber(int year, int month, int day)
{
    return dayNumberRaw(year, month, day) - kEpochShift;
}

DateValue encodeDate(int year, int month, int day)
{
    // Unchecked, 31 April would get the number of 1 May.
    if (!isValidDate(year, month, day))
        throw Error("Invalid argument to date encode");
    return static_cast<DateValue>(dayNumber(year, month, day));
}

std::int64_t wholeDays(DateValue value)
{
    return static_cast<std::int64_t>(std::trunc(value));
}

Ymd decodeDate(DateValue value)
{
    const std::int64_t z = wholeDays(value) + kEpochShift;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. On an era's last day, doe 146096, the final
    // term makes yoe 399 instead of 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so their calendar year is one higher.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

DateValue today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return static_cast<DateValue>(dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
}

} // namespace omq
