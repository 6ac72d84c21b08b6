/*
 * Reads a span from text and works out which days a chart labels and where its day ticks stand.
 * dayTicks settles the fixed 30-day ticks first, then tries each day and each seventh day through
 * spacedColumns, and walks the calendar for month starts when both are too dense.
 */
#include "span.h"

#include "curve.h"
#include "datevalue.h"
#include "errors.h"
#include "reading.h"

namespace omq {

int parseSpan(const std::string &text)
{
    for (int span : kSpans)
        if (text == std::to_string(span))
            return span;
    throw Error(msg::NotASpan, text);
}

std::array<int, 3> spanLabelDays(int span)
{
    return {0, span / 2, span - 1};
}

namespace {
// The first columns of the given days, or nothing when two of them stand
// closer than kTickSpacing.
bool spacedColumns(const std::vector<int> &days, int W, int span, std::vector<int> &columns)
{
    columns.clear();
    for (int d : days) {
        const int x = columnOfDay(d, W, span);
        if (!columns.empty() && x - columns.back() < kTickSpacing)
            return false;
        columns.push_back(x);
    }
    return true;
}
} // namespace

DayTicks dayTicks(int W, int span, std::int64_t startDay)
{
    DayTicks ticks{TickStep::Fixed, {}};
    if (span == 30) {
        for (int k = 0; k < 30; ++k)
            ticks.columns.push_back(10 + k * (W / 30));
        return ticks;
    }
    ticks.step = TickStep::Day;
    if (!hasCurvePoints(W) || span <= 0)
        return ticks;
    std::vector<int> days;
    for (int d = 0; d < span; ++d)
        days.push_back(d);
    // In a box 320 wide a day takes 300 / 60 = 5 pixels at span 60, so days fit; at span 90 it
    // takes 3.33, and weeks, about 23 apart, are used.
    if (spacedColumns(days, W, span, ticks.columns))
        return ticks;
    days.clear();
    for (int d = 0; d < span; d += 7)
        days.push_back(d);
    ticks.step = TickStep::Week;
    if (spacedColumns(days, W, span, ticks.columns))
        return ticks;
    ticks.step = TickStep::Month;
    // The failed week attempt left its first columns here.
    ticks.columns.clear();
    Ymd date = decodeDate(static_cast<DateValue>(startDay));
    for (int d = 0; d < span; ++d) {
        if (date.day == 1) {
            const int x = columnOfDay(d, W, span);
            if (ticks.columns.empty() || ticks.columns.back() != x)
                ticks.columns.push_back(x);
        }
        // The date advances in step with d, so only startDay needs decoding.
        if (++date.day > daysInMonth(date.year, date.month)) {
            date.day = 1;
            if (++date.month > 12)
                date.month = 1, ++date.year;
        }
    }
    return ticks;
}

} // namespace omq
