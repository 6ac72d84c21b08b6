#pragma once
// The cycle curves as smooth lines, for devices that draw vectors: knots at
// the exact values of the cycle formula, each with the curve's exact slope,
// joined by cubic segments.
#include "cycles.h"

#include <cstdint>
#include <vector>

namespace omq {

// sin(2 pi (daysAlive + dayOffset) / period): the cycle's true value. Whole
// periods are taken off the day count first, so that no day count loses
// precision.
double cycleValue(std::int32_t daysAlive, double dayOffset, int period);

// A point of a curve in a box's coordinates, at the centre of the pixel it
// stands for, with the slope dy/dx of the curve there.
struct CurveKnot {
    double x;
    double y;
    double slope;
};

// The largest angle between two knots, in radians: a cubic segment through
// two knots with their slopes then stays within 4e-6 of the amplitude of
// the true curve.
constexpr double kKnotAngle = 3.14159265358979323846 / 16;

// Knots of one curve over the columns 10 .. W - 10 of a W x H box, evenly
// spaced, the first at column 10 and the last at W - 10: column x stands for
// the day (x - 10) * span / (W - 20) and lies at row
// H div 2 - value * (H div 2), as the pixel curve does before it is cut to
// whole rows. Empty when the box has no curve points.
std::vector<CurveKnot> curveKnots(int W, int H, std::int32_t daysAlive, int period, int span = 30);

// Knots of the average of the three cycles, in the same way: at each knot
// the mean of their values and of their slopes. As many knots as the
// physical cycle, the fastest, needs.
std::vector<CurveKnot> averageKnots(int W, int H, std::int32_t daysAlive, int span = 30);
// The average of the given cycles, a combined one counting as one value;
// empty for no cycles.
std::vector<CurveKnot> averageKnots(int W, int H, std::int32_t daysAlive, CycleSet cycles, int span = 30);

// Knots of any cycle of the table: a combined one at the mean of its two
// cycles' values and slopes, with as many knots as the faster needs.
std::vector<CurveKnot> cycleKnots(int W, int H, std::int32_t daysAlive, Cycle cycle, int span = 30);

} // namespace omq
