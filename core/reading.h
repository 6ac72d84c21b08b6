#pragma once
// Reading a chart: the day under a column, a cycle's value on a day, its
// critical days, the average of the three cycles and the compatibility of
// two people. Days count from the birth date (the chart's first day is
// DaysAlive, the k-th day DaysAlive + k). A chart shows span days, 30
// unless told otherwise.
#include "cycles.h"

#include <cstdint>
#include <vector>

namespace omq {

// The chart's day (0 to span - 1) under column x of a box W wide:
// floor((x - 10) * span / (W - 20)), clamped to 0 .. span - 1; 0 without a
// plot (W <= 20).
int dayAtColumn(int x, int W, int span = 30);

// The first column whose day is d (d clamped to 0 .. span - 1), in a box W
// wide: 10 + ceil(d (W - 20) / span), the column where the plot would start
// at day d; 10 without a plot. Where days are narrower than a column,
// several share it.
int columnOfDay(int d, int W, int span = 30);

// A cycle's value on a day of life as a signed whole percentage:
// round(100 sin(2 pi day / period)).
int cyclePercent(std::int64_t day, int period);

// The sign of sin(2 pi day / period): 0, 1 or -1, exactly.
int cycleSign(std::int64_t day, int period);

// A day is critical for a cycle when the cycle crosses zero on it: its sine
// is 0 that day, or it has the opposite sign the next day.
bool isCriticalDay(std::int64_t day, int period);

// The critical days of a cycle among the 30 days from day on: bit k set
// when day + k is critical.
std::uint32_t criticalDays(std::int64_t day, int period);

// The critical days of a cycle among the span days from day on: element k
// true when day + k is critical. span >= 0.
std::vector<bool> criticalDays(std::int64_t day, int period, int span);

// Days from day to the next critical day of the cycle, 0 when day itself is
// critical; less than the period.
int daysToCriticalDay(std::int64_t day, int period);

// The same for any cycle of the table. A combined cycle's value is the mean
// of its two cycles' values, (sin(2 pi day / P1) + sin(2 pi day / P2)) / 2;
// its sign comes exactly from integers, as the sum is
// 2 sin(pi day (P1 + P2) / (P1 P2)) cos(pi day (P2 - P1) / (P1 P2)); its
// critical days follow the same rule as a single cycle's, and the next one
// lies less than P1 P2 days ahead.
int cyclePercent(std::int64_t day, Cycle cycle);
int cycleSign(std::int64_t day, Cycle cycle);
bool isCriticalDay(std::int64_t day, Cycle cycle);
std::vector<bool> criticalDays(std::int64_t day, Cycle cycle, int span = 30);
int daysToCriticalDay(std::int64_t day, Cycle cycle);

// Compatibility of a cycle for two people whose birth dates lie delta days
// apart: 100 |cos(pi delta / period)|, rounded to a whole percentage.
int compatibilityPercent(std::int64_t delta, int period);
// A combined cycle's: the mean of its two cycles' compatibilities,
// 100 (|cos(pi delta / P1)| + |cos(pi delta / P2)|) / 2, rounded.
int compatibilityPercent(std::int64_t delta, Cycle cycle);

// The first and the last day a chart may start on when it is moved through
// time: 1 January 1601 and 31 December 9999, as date values.
constexpr std::int64_t kFirstStartDay = -109205;
constexpr std::int64_t kLastStartDay = 2958465;

// How many days a chart starting on startDay, daysAlive days after the
// birth date, moves when asked to move by wanted days: wanted, shortened so
// that the start stays within kFirstStartDay .. kLastStartDay and the day
// count within 32 bits; 0 where either already lies beyond the limit it
// would move toward.
std::int64_t browseShift(std::int64_t startDay, std::int32_t daysAlive, std::int64_t wanted);

// The day count daysAlive + shift, brought into 32 bits by whole multiples
// of 23 x 28 x 33 days, which leave all three cycles where they are.
std::int32_t shiftedDayCount(std::int32_t daysAlive, std::int64_t shift);

// Rows of a curve as curveRows gives them, but from a double-precision sine
// at a few nanoseconds a point: a row may differ where the curve's value
// lies within 1e-9 of a row's edge without being on it. For curves drawn
// only beside the exact ones, such as a compared person's.
void quickCurveRows(int W, int H, std::int32_t daysAlive, int period, int *rows, int span = 30);
// Any cycle of the table, a combined one as the mean of its two cycles.
void quickCycleRows(int W, int H, std::int32_t daysAlive, Cycle cycle, int *rows, int span = 30);

// Rows of the average curve (the mean of the three cycles), one per column
// 10 .. W - 10, drawn as the cycles are: row = H/2 - trunc(mean * H/2), the
// sines in double precision as quickCurveRows takes them.
// Nothing is written when the box has no curve points.
void averageRows(int W, int H, std::int32_t daysAlive, int *rows, int span = 30);
// The mean of the values of the given cycles (a combined cycle counting as
// one value, its own mean), in the same way; nothing written for no cycles.
void averageRows(int W, int H, std::int32_t daysAlive, CycleSet cycles, int *rows, int span = 30);

} // namespace omq
