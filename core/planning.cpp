/*
 * Works out how far a span of months reaches, reads month counts and clock times from text, and
 * builds CSV rows. The two parsers check digits and length before converting, so valueOf sees
 * short digit strings, and throw with the full text on anything else. The functions share no state
 * and can be called in any order.
 */
#include "planning.h"

#include "datevalue.h"
#include "picturefile.h"
#include "reading.h"

namespace omq {

namespace {
bool digitsOnly(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Small decimal numbers only: the callers check the length first.
int valueOf(std::string_view digits)
{
    int n = 0;
    for (char c : digits)
        n = n * 10 + (c - '0');
    return n;
}
} // namespace

std::int64_t spanLastDay(std::int64_t first, int months)
{
    // Refused before decodeDate sees it, so the steps below work from a year within the limits.
    if (first < kFirstStartDay || first > kLastStartDay)
        throw Error(msg::DaysOutOfRange);
    const Ymd from = decodeDate(DateValue(first));
    // Months counted from January of year 0, so that no year overflows.
    const std::int64_t index = std::int64_t(from.year) * 12 + (from.month - 1) + months;
    // 31 January 2023 and 1 month: index 24277 gives year 2023 and remainder 1, so February.
    const std::int64_t year = index / 12;
    // Returns before the year is narrowed to int and used for a date past the last one.
    if (year > kLastYear)
        return kLastStartDay;
    const int month = int(index % 12) + 1;
    const int length = daysInMonth(int(year), month);
    // From 15 January one month ends on 14 February, the day before the same date. From 31 January
    // 2023 there is no such date, so 28 February itself is the last day.
    const std::int64_t last = from.day <= length ? dayNumber(int(year), month, from.day) - 1
                                                 : dayNumber(int(year), month, length);
    return last < kLastStartDay ? last : kLastStartDay;
}

int parseMonthCount(const std::string &text)
{
    // No leading zeros needed, none refused: "012" is twelve.
    if (digitsOnly(text)) {
        // Zeros are cut before the length is tested, so "00012" passes; "000" becomes "0", which
        // the range then refuses.
        const std::size_t start = text.find_first_not_of('0');
        const std::string_view digits = start == std::string::npos ? std::string_view("0")
                                                                   : std::string_view(text).substr(start);
        // Four digits are enough for kMostMonths and cannot overflow valueOf.
        if (digits.size() <= 4) {
            const int months = valueOf(digits);
            if (months >= kFewestMonths && months <= kMostMonths)
                return months;
        }
    }
    throw Error(msg::InvalidMonths, text);
}

int parseClockTime(const std::string &text)
{
    const auto colon = text.find(':');
    // Exactly two characters must follow the colon: "7:05" gives 425, "7:5" is refused.
    if (colon != std::string::npos && (colon == 1 || colon == 2) && text.size() == colon + 3) {
        const std::string_view hours = std::string_view(text).substr(0, colon);
        const std::string_view minutes = std::string_view(text).substr(colon + 1);
        if (digitsOnly(hours) && digitsOnly(minutes)) {
            const int h = valueOf(hours), m = valueOf(minutes);
            if (h < 24 && m < 60)
                return h * 60 + m;
        }
    }
    throw Error(msg::InvalidAlarmTime, text);
}

std::string csvRecord(const std::vector<std::string> &fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string &field = fields[i];
        if (i > 0)
            line += ',';
        // Spreadsheets trim unquoted spaces; quoted they stay.
        const bool quoted = field.find_first_of(",\"\r\n") != std::string::npos
            || (!field.empty() && (field.front() == ' ' || field.back() == ' '));
        if (!quoted) {
            line += field;
            continue;
        }
        line += '"';
        for (char c : field) {
            // An inner quote is written twice: a"b becomes "a""b".
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    // An empty list of fields still gives a record, the bare line end.
    return line + "\r\n";
}

} // namespace omq
