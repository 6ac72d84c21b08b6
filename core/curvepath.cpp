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

std::vector<CurveKnot> curveKnots(int W, int H, std::int32_t daysAlive, int period)
{
    std::vector<CurveKnot> knots;
    if (!hasCurvePoints(W))
        return knots;
    const long double w = W - 20;
    const long double h = H / 2;
    // 30 days span 2 pi * 30 / period radians.
    const long double span = kTwoPi * 30 / period;
    const int segments = static_cast<int>(std::ceil(static_cast<double>(span / kKnotAngle)));
    knots.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const long double column = w * i / segments; // x - 10
        const long double day = column * 30 / w;
        const long double a = angleOf(daysAlive, day, period);
        // d(angle)/dx = 2 pi / period * 30 / w
        const long double slope = -h * cosl(a) * kTwoPi / period * 30 / w;
        knots.push_back({static_cast<double>(10 + column + 0.5L), static_cast<double>(h - sinl(a) * h + 0.5L),
                         static_cast<double>(slope)});
    }
    return knots;
}

} // namespace omq
