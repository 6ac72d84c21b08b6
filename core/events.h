#pragma once
// The days ahead: what a person's cycles do over a range of days, sorted by
// date. Days count as in a chart: day of life = date - birth date.
// Everything is decided by integer day arithmetic and the exact sign rule
// (see reading.h); no floating-point test decides a critical day.
#include "cycles.h"

#include <cstdint>
#include <vector>

namespace omq {

// The cycles considered are a set of the table's cycles (cycles.h), the
// three primary ones unless asked otherwise.
enum class EventKind {
    Critical,       // one cycle crosses zero (isCriticalDay)
    DoubleCritical, // two cycles critical on the same day (one event)
    TripleCritical, // three or more on the same day (one event)
    Peak,           // a cycle's highest value in its period
    Low,            // a cycle's lowest value in its period
    AllHigh,        // every cycle considered at +80 % or above (cyclePercent)
    AllLow,         // every cycle considered at -80 % or below
};

// Bit i stands for the cycle of index i (Cycle, cycles.h): 0 physical,
// 1 emotional, 2 intellectual, as CycleSet::bits() has it.
using CycleMask = unsigned;

struct DayEvent {
    std::int64_t date;        // date value's whole day (as wholeDays gives it)
    EventKind kind;
    CycleMask cycles;         // the cycles it names (AllHigh/AllLow: all considered)
    int percent[kCycleCount]; // cyclePercent of every cycle that day, by index,
                              // whether considered or not
};

// Events on the days first .. last (whole-day date values, first <= last,
// both within 1601-01-01 .. 9999-12-31, else omq::Error), for a person born
// on birth, of the cycles given. Sorted by date, then by kind in the order
// above, then by cycle.
// A day with critical days of several cycles gives one Double/Triple event,
// not single ones; Triple stands for any three or more.
// Peaks and lows are those of the cycles of one period: a combined cycle's
// highest and lowest days do not come round in a period of their own, and
// it gets none. With no cycles there are no events.
// Any birth date will do, also one after the range (days before birth
// count backwards) or far outside the calendar: nothing overflows.
std::vector<DayEvent> dayEvents(std::int64_t birth, std::int64_t first, std::int64_t last,
                                CycleSet cycles = CycleSet::primary());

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
