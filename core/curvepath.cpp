#include "curvepath.h"

#include "curve.h"

#include <cmath>

namespace omq {

namespace {
constexpr long double kTwoPi = 6.283185307179586476925286766559L;

// The angle in radians of a day offset, from the day count's remainder.
long double angleOf(std::int32_t daysAlive, long double dayOffset, int period)
{
    const std::int32_t rest = daysAlive % period; // exact; keeps the sign
    return kTwoPi * (static_cast<long double>(rest) + dayOffset) / period;
}
} // namespace

double cycleValue(std::int32_t daysAlive, double dayOffset, int period)
{
    return static_cast<double>(sinl(angleOf(daysAlive, dayOffset, period)));
}

namespace {
// Knots at the given number of segments; each column's value and slope is
// the mean over the periods given.
std::vector<CurveKnot> knotsOf(int W, int H, std::int32_t daysAlive, const int *periods, int count, int segments)
{
    std::vector<CurveKnot> knots;
    const long double w = W - 20;
    const long double h = H / 2;
    knots.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const long double column = w * i / segments; // x - 10
        const long double day = column * 30 / w;
        long double value = 0, slope = 0;
        for (int c = 0; c < count; ++c) {
            const long double a = angleOf(daysAlive, day, periods[c]);
            value += sinl(a);
            // d(angle)/dx = 2 pi / period * 30 / w
            slope += -h * cosl(a) * kTwoPi / periods[c] * 30 / w;
        }
        knots.push_back({static_cast<double>(10 + column + 0.5L), static_cast<double>(h - value / count * h + 0.5L),
                         static_cast<double>(slope / count)});
    }
    return knots;
}

// Segments for a curve of the period, each at most kKnotAngle wide.
int segmentsFor(int period)
{
    // 30 days span 2 pi * 30 / period radians.
    const long double span = kTwoPi * 30 / period;
    return static_cast<int>(std::ceil(static_cast<double>(span / kKnotAngle)));
}
} // namespace

std::vector<CurveKnot> curveKnots(int W, int H, std::int32_t daysAlive, int period)
{
    if (!hasCurvePoints(W))
        return {};
    return knotsOf(W, H, daysAlive, &period, 1, segmentsFor(period));
}

std::vector<CurveKnot> averageKnots(int W, int H, std::int32_t daysAlive)
{
    if (!hasCurvePoints(W))
        return {};
    return knotsOf(W, H, daysAlive, kPeriods, 3, segmentsFor(kPeriods[0]));
}

} // namespace omq
