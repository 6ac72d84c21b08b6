#pragma once
// The days ahead: what a person's cycles do over a range of days, sorted by
// date. Days count as in a chart: day of life = date - birth date.
// Everything is decided by integer day arithmetic and the exact sign rule
// (see reading.h); no floating-point test decides a critical day.
#include <cstdint>
#include <vector>

namespace omq {

enum class EventKind {
    Critical,       // one primary cycle crosses zero (isCriticalDay)
    DoubleCritical, // two primary cycles critical on the same day (one event)
    TripleCritical, // all three on the same day (one event)
    Peak,           // a cycle's highest value in its period
    Low,            // a cycle's lowest value in its period
    AllHigh,        // all three primary cycles at +80 % or above (cyclePercent)
    AllLow,         // all three at -80 % or below
};

// Bit i stands for kPeriods[i] (0 physical, 1 emotional, 2 intellectual).
using CycleMask = unsigned;

struct DayEvent {
    std::int64_t date;      // date value's whole day (as wholeDays gives it)
    EventKind kind;
    CycleMask cycles;       // the cycles it names (AllHigh/AllLow: all three)
    int percent[3];         // cyclePercent of the three primary cycles that day
};

// Events on the days first .. last (whole-day date values, first <= last,
// both within 1601-01-01 .. 9999-12-31, else omq::Error), for a person born
// on birth. Sorted by date, then by kind in the order above, then by cycle.
// A day with critical days of several cycles gives one Double/Triple event,
// not single ones.
// Any birth date will do, also one after the range (days before birth
// count backwards) or far outside the calendar: nothing overflows.
std::vector<DayEvent> dayEvents(std::int64_t birth, std::int64_t first, std::int64_t last);

// The phase (day of life mod period, 0 .. period - 1) of a cycle's highest
// value in each period: the one nearest period / 4. Where two lie equally
// near (period = 4k + 2, whose sines there are equal) it is the earlier,
// the first day the top is reached. period > 0.
int peakPhase(int period);

// Likewise the lowest value: the phase nearest 3 period / 4, the earlier
// on a tie.
int lowPhase(int period);

// The bound of AllHigh and AllLow, as cyclePercent gives a value.
constexpr int kHighPercent = 80;

} // namespace omq
