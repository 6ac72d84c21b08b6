#pragma once
// The cycle curves of a chart: one pixel per column, in extended precision.
#include "cycles.h"

#include <array>
#include <cstdint>
#include <vector>

namespace omq {

// Periods of the physical, emotional and intellectual cycles, in days.
constexpr int kPeriods[3] = {23, 28, 33};

// The nearest extended-precision values to 1/30 and 2*pi.
extern const long double c30;
extern const long double c2pi;

// The nearest extended-precision value to 1/span: the formula's c30 for a
// chart of span days, c30 itself at 30. span > 0.
long double spanConstant(int span);

// Whether a paint box of width W has curve points: from 21 pixels on. At
// 20 the plot width is 0 and the angle would be 0/0.
bool hasCurvePoints(int W);

// Row of the curve point in column x (10 <= x <= W - 10) of a W x H box,
// by the formula itself, one extended-precision sine per point: the
// reference that the rows below must match. Over span days the column x
// stands for the day daysAlive + (x - 10) span / (W - 20); the formula is
// the same with spanConstant(span) in place of c30.
int curveRow(int x, int W, int H, std::int32_t daysAlive, int period, int span = 30);

// Rows of one curve for the columns 10 .. W - 10, in order; empty when the
// box has no curve points. Each row equals curveRow's; most are decided by
// a fast sine with a proven error bound, the rest by curveRow itself.
// period > 0, span > 0.
std::vector<int> curveRows(int W, int H, std::int32_t daysAlive, int period, int span = 30);
void curveRows(int W, int H, std::int32_t daysAlive, int period, int *rows, int span = 30);
// The columns first .. last only (10 <= first, last <= W - 10), into rows.
void curveRows(int W, int H, std::int32_t daysAlive, int period, int first, int last, int *rows, int span = 30);

// A combined cycle: the mean v = (sin a1 + sin a2) / 2 of two cycles' sines,
// each angle as curveRow forms it, and the row H/2 - trunc(v * (H/2)), in
// extended precision in this order: the sum, halved, times H/2, cut toward
// zero. The reference that combinedRows must match.
int combinedRow(int x, int W, int H, std::int32_t daysAlive, int period1, int period2, int span = 30);

// Rows of a combined cycle as curveRows gives a cycle's: each equals
// combinedRow's, most decided by the fast sines, the rest by combinedRow.
std::vector<int> combinedRows(int W, int H, std::int32_t daysAlive, int period1, int period2, int span = 30);
void combinedRows(int W, int H, std::int32_t daysAlive, int period1, int period2, int first, int last, int *rows,
                  int span = 30);

// The row of a cycle of the table by its own formula: curveRow, or
// combinedRow of its two cycles' periods.
int cycleRow(int x, int W, int H, std::int32_t daysAlive, Cycle cycle, int span = 30);
std::vector<int> cycleRows(int W, int H, std::int32_t daysAlive, Cycle cycle, int span = 30);

// The rows of every cycle of the set, indexed by the cycle (static_cast<int>
// of it); the cycles outside the set, and all of them when the box has no
// curve points, have none. Each cycle's sines are taken once, however many
// combined cycles share them.
using CycleRowTable = std::array<std::vector<int>, kCycleCount>;
CycleRowTable cycleRowTable(int W, int H, std::int32_t daysAlive, CycleSet cycles, int span = 30);

// Points computed by curveRows in this process, and how many of them the
// fast sine could not decide.
struct CurvePointCounts {
    std::uint64_t points = 0;
    std::uint64_t fallbacks = 0;
};
CurvePointCounts curvePointCounts();

} // namespace omq
