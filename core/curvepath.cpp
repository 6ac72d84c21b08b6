#include "curvepath.h"

#include "curve.h"

#include <algorithm>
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
// A cycle of one period and its weight in a mean.
struct Part {
    int period;
    long double weight;
};

// Knots at the given number of segments; each column's value and slope is
// the weighted sum over the parts given, divided by count.
std::vector<CurveKnot> knotsOf(int W, int H, std::int32_t daysAlive, int span, const Part *parts, int partCount,
                               int count, int segments)
{
    std::vector<CurveKnot> knots;
    const long double w = W - 20;
    const long double h = H / 2;
    knots.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const long double column = w * i / segments; // x - 10
        const long double day = column * span / w;
        long double value = 0, slope = 0;
        for (int c = 0; c < partCount; ++c) {
            const long double a = angleOf(daysAlive, day, parts[c].period);
            value += parts[c].weight * sinl(a);
            // d(angle)/dx = 2 pi / period * span / w
            slope += parts[c].weight * (-h * cosl(a) * kTwoPi / parts[c].period * span / w);
        }
        knots.push_back({static_cast<double>(10 + column + 0.5L), static_cast<double>(h - value / count * h + 0.5L),
                         static_cast<double>(slope / count)});
    }
    return knots;
}

// Segments for a curve of the period over span days, each at most
// kKnotAngle wide.
int segmentsFor(int period, int span)
{
    // span days take 2 pi * span / period radians.
    const long double angle = kTwoPi * span / period;
    return static_cast<int>(std::ceil(static_cast<double>(angle / kKnotAngle)));
}
} // namespace

std::vector<CurveKnot> curveKnots(int W, int H, std::int32_t daysAlive, int period, int span)
{
    if (!hasCurvePoints(W))
        return {};
    const Part part{period, 1};
    return knotsOf(W, H, daysAlive, span, &part, 1, 1, segmentsFor(period, span));
}

std::vector<CurveKnot> averageKnots(int W, int H, std::int32_t daysAlive, int span)
{
    if (!hasCurvePoints(W))
        return {};
    const Part parts[3] = {{kPeriods[0], 1}, {kPeriods[1], 1}, {kPeriods[2], 1}};
    return knotsOf(W, H, daysAlive, span, parts, 3, 3, segmentsFor(kPeriods[0], span));
}

std::vector<CurveKnot> averageKnots(int W, int H, std::int32_t daysAlive, CycleSet cycles, int span)
{
    if (!hasCurvePoints(W) || cycles.empty())
        return {};
    long double weights[kCycleCount] = {};
    for (Cycle c : cycles.list()) {
        if (isCombined(c)) {
            weights[static_cast<int>(cycleInfo(c).first)] += 0.5L;
            weights[static_cast<int>(cycleInfo(c).second)] += 0.5L;
        } else {
            weights[static_cast<int>(c)] += 1;
        }
    }
    Part parts[kCycleCount];
    int partCount = 0, fastest = 0;
    for (const CycleInfo &info : kCycles) {
        if (weights[static_cast<int>(info.cycle)] > 0) {
            parts[partCount++] = {info.period, weights[static_cast<int>(info.cycle)]};
            if (!fastest || info.period < fastest)
                fastest = info.period;
        }
    }
    return knotsOf(W, H, daysAlive, span, parts, partCount, cycles.size(), segmentsFor(fastest, span));
}

std::vector<CurveKnot> cycleKnots(int W, int H, std::int32_t daysAlive, Cycle cycle, int span)
{
    if (!isCombined(cycle))
        return curveKnots(W, H, daysAlive, cyclePeriod(cycle), span);
    if (!hasCurvePoints(W))
        return {};
    const Part parts[2] = {{cyclePeriod(cycle, 0), 1}, {cyclePeriod(cycle, 1), 1}};
    const int fastest = std::min(parts[0].period, parts[1].period);
    return knotsOf(W, H, daysAlive, span, parts, 2, 2, segmentsFor(fastest, span));
}

} // namespace omq
