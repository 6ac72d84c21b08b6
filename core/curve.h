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

// Row of the curve point in column x (10 <= x <= W - 10) of a W x H box.
int curveRow(int x, int W, int H, std::int32_t daysAlive, int period);

// Rows of one curve for the columns 10 .. W - 10, in order; empty when the
// box has no curve points.
std::vector<int> curveRows(int W, int H, std::int32_t daysAlive, int period);
void curveRows(int W, int H, std::int32_t daysAlive, int period, int *rows);

} // namespace omq
