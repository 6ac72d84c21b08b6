#pragma once
// A chart's span: the days it shows, its day ticks and its date labels.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace omq {

// The spans a chart offers, in days; 30 is every chart's until changed.
constexpr int kSpans[] = {7, 14, 30, 60, 90, 180, 365};
constexpr int kDefaultSpan = 30;

constexpr bool isSpan(int days)
{
    for (int span : kSpans)
        if (span == days)
            return true;
    return false;
}

// A span as decimal digits, exactly one of kSpans ("90", not "090" or
// " 90"). Throws omq::Error (msg::NotASpan) otherwise.
int parseSpan(const std::string &text);

// The days the three date labels show, as offsets from the chart's first
// day: the first, the middle (span / 2) and the last. {0, 15, 29} at 30.
std::array<int, 3> spanLabelDays(int span);

// Ticks stand at least this many pixels apart, unless a month apart.
constexpr int kTickSpacing = 5;

enum class TickStep {
    Fixed, // the 30-day chart's own: x = 10 + k * (W / 30), k = 0 .. 29
    Day,   // the first column of every day
    Week,  // every 7th day from the chart's first day
    Month, // the first day of each month
};

struct DayTicks {
    TickStep step;
    // Ascending, no column twice; but the fixed ticks are the 30 of the
    // formula, which repeat columns in boxes under 60 pixels wide.
    std::vector<int> columns;
};

// The day ticks of a chart W pixels wide showing span days from startDay (a
// whole-day date value, as wholeDays gives it). At 30 days always the fixed
// ticks, whatever the width, as every 30-day chart has them. Other spans
// take the finest step of day, week and month whose ticks all stand at
// least kTickSpacing pixels apart, each at its day's first column
// (columnOfDay); months are the last resort, at any width, several of their
// days on one column giving one tick. Weeks count from the first day rather
// than from a weekday, so that a tick stands under the first label in every
// locale. No ticks without a plot (W < 21) but at 30 days.
DayTicks dayTicks(int W, int span, std::int64_t startDay);

} // namespace omq
