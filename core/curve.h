#pragma once
// The cycle curves of a chart: one pixel per column, in extended precision.
#include <cstdint>
#include <vector>

namespace omq {

// Periods of the physical, emotional and intellectual cycles, in days.
constexpr int kPeriods[3] = {23, 28, 33};

// The nearest extended-precision values to 1/30 and 2*pi.
extern const long double c30;
extern const long double c2pi;

// Whether a paint box of width W has curve points: from 21 pixels on. At
// 20 the plot width is 0 and the angle would be 0/0.
bool hasCurvePoints(int W);

// Row of the curve point in column x (10 <= x <= W - 10) of a W x H box,
// by the formula itself, one extended-precision sine per point: the
// reference that the rows below must match.
int curveRow(int x, int W, int H, std::int32_t daysAlive, int period);

// Rows of one curve for the columns 10 .. W - 10, in order; empty when the
// box has no curve points. Each row equals curveRow's; most are decided by
// a fast sine with a proven error bound, the rest by curveRow itself.
// period > 0.
std::vector<int> curveRows(int W, int H, std::int32_t daysAlive, int period);
void curveRows(int W, int H, std::int32_t daysAlive, int period, int *rows);
// The columns first .. last only (10 <= first, last <= W - 10), into rows.
void curveRows(int W, int H, std::int32_t daysAlive, int period, int first, int last, int *rows);

// Points computed by curveRows in this process, and how many of them the
// fast sine could not decide.
struct CurvePointCounts {
    std::uint64_t points = 0;
    std::uint64_t fallbacks = 0;
};
CurvePointCounts curvePointCounts();

} // namespace omq
