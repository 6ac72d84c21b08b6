#include "reading.h"

#include "curve.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace omq {

namespace {
// day mod period in 0 .. period - 1, for any sign of day.
std::int64_t phase(std::int64_t day, int period)
{
    const std::int64_t r = day % period;
    return r < 0 ? r + period : r;
}

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr double kTwoPi = 6.283185307179586476925286766559;
} // namespace

int dayAtColumn(int x, int W)
{
    const std::int64_t w = std::int64_t(W) - 20;
    if (w <= 0)
        return 0;
    const std::int64_t offset = std::int64_t(x) - 10;
    // Floor, also left of the plot, before clamping.
    std::int64_t k = offset * 30 / w;
    if (offset * 30 < 0 && (offset * 30) % w != 0)
        --k;
    return int(std::clamp<std::int64_t>(k, 0, 29));
}

int columnOfDay(int d, int W)
{
    const std::int64_t w = std::int64_t(W) - 20;
    if (w <= 0)
        return 10;
    d = std::clamp(d, 0, 29);
    // Smallest x - 10 with (x - 10) * 30 / w >= d.
    return int(10 + (std::int64_t(d) * w + 29) / 30);
}

int cyclePercent(std::int64_t day, int period)
{
    // Whole periods taken off first, exactly, so that a day far from the
    // birth date loses no precision.
    const long double angle = 2 * kPi * static_cast<long double>(phase(day, period)) / period;
    return static_cast<int>(std::lround(100 * std::sin(angle)));
}

int cycleSign(std::int64_t day, int period)
{
    // sin(2 pi r / P) is 0 at r = 0 and at 2r = P, positive between them
    // and negative after.
    const std::int64_t twice = 2 * phase(day, period);
    if (twice == 0 || twice == period)
        return 0;
    return twice < period ? 1 : -1;
}

bool isCriticalDay(std::int64_t day, int period)
{
    const int now = cycleSign(day, period);
    return now == 0 || now * cycleSign(day + 1, period) < 0;
}

int daysToCriticalDay(std::int64_t day, int period)
{
    for (int k = 0; k < period; ++k)
        if (isCriticalDay(day + k, period))
            return k;
    return 0; // not reached: every period holds a critical day
}

int compatibilityPercent(std::int64_t delta, int period)
{
    const long double angle = kPi * static_cast<long double>(phase(delta, period)) / period;
    return static_cast<int>(std::lround(100 * std::fabs(std::cos(angle))));
}

std::int64_t browseShift(std::int64_t startDay, std::int32_t daysAlive, std::int64_t wanted)
{
    const std::int64_t earliest =
        std::max(kFirstStartDay - startDay, std::int64_t(INT32_MIN) - std::int64_t(daysAlive));
    const std::int64_t latest = std::min(kLastStartDay - startDay, std::int64_t(INT32_MAX) - std::int64_t(daysAlive));
    if (wanted < 0)
        return std::max(wanted, std::min<std::int64_t>(0, earliest));
    return std::min(wanted, std::max<std::int64_t>(0, latest));
}

std::int32_t shiftedDayCount(std::int32_t daysAlive, std::int64_t shift)
{
    constexpr std::int64_t kAllCycles = 23 * 28 * 33;
    std::int64_t days = std::int64_t(daysAlive) + shift;
    if (days > INT32_MAX)
        days -= (days - INT32_MAX + kAllCycles - 1) / kAllCycles * kAllCycles;
    else if (days < INT32_MIN)
        days += (std::int64_t(INT32_MIN) - days + kAllCycles - 1) / kAllCycles * kAllCycles;
    return std::int32_t(days);
}

void averageRows(int W, int H, std::int32_t daysAlive, int *rows)
{
    if (!hasCurvePoints(W))
        return;
    const int h = H / 2;
    const double w = W - 20;
    // Each cycle's phase at the first column, whole periods taken off.
    double start[3];
    for (int c = 0; c < 3; ++c)
        start[c] = static_cast<double>(phase(daysAlive, kPeriods[c])) / kPeriods[c];
    for (int x = 10; x <= W - 10; ++x) {
        const double day = (x - 10) * 30.0 / w;
        double sum = 0;
        for (int c = 0; c < 3; ++c)
            sum += std::sin(kTwoPi * (start[c] + day / kPeriods[c]));
        *rows++ = h - static_cast<int>(sum / 3 * h);
    }
}

} // namespace omq
