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

// The sign of sin(2 pi r / P) for a phase r in 0 .. P - 1: 0 at r = 0 and
// at 2r = P, positive between them and negative after.
int signAtPhase(std::int64_t r, int period)
{
    const std::int64_t twice = 2 * r;
    if (twice == 0 || twice == period)
        return 0;
    return twice < period ? 1 : -1;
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
    return signAtPhase(phase(day, period), period);
}

bool isCriticalDay(std::int64_t day, int period)
{
    const int now = cycleSign(day, period);
    return now == 0 || now * cycleSign(day + 1, period) < 0;
}

std::uint32_t criticalDays(std::int64_t day, int period)
{
    // The phase stepped along rather than divided out afresh for every day.
    std::int64_t r = phase(day, period);
    int now = signAtPhase(r, period);
    std::uint32_t days = 0;
    for (int k = 0; k < 30; ++k) {
        r = r + 1 == period ? 0 : r + 1;
        const int next = signAtPhase(r, period);
        if (now == 0 || now * next < 0)
            days |= std::uint32_t(1) << k;
        now = next;
    }
    return days;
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

namespace {
// Columns taken at a time: short enough that rotating from the block's
// first sine builds up no more than some 1e-14 of rounding, long enough
// that the block's one true sine costs little.
constexpr int kBlock = 128;

// A cycle's sine from column to column of a plot w pixels wide: each block
// starts from the sine itself, then steps by rotations, a few
// multiplications instead of a sine. Four columns side by side, each
// rotated by four columns' angle, so that the four run at once.
class SineWalk {
public:
    static constexpr int kLanes = 4;

    SineWalk(std::int32_t daysAlive, int period, double w)
        : start_(static_cast<double>(phase(daysAlive, period)) / period), step_(30.0 / (w * period))
    {
        for (int j = 0; j < kLanes; ++j) {
            cosLane_[j] = std::cos(kTwoPi * step_ * j);
            sinLane_[j] = std::sin(kTwoPi * step_ * j);
        }
        cosStep_ = std::cos(kTwoPi * step_ * kLanes);
        sinStep_ = std::sin(kTwoPi * step_ * kLanes);
    }

    // Adds the sines at column offsets first .. first + n - 1 to out[0 .. n),
    // and to out[n ..] up to the next whole group of four columns.
    void add(int first, int n, double *out) const
    {
        const double a = kTwoPi * (start_ + first * step_);
        const double s0 = std::sin(a), c0 = std::cos(a);
        double s[kLanes], c[kLanes];
        for (int j = 0; j < kLanes; ++j) {
            s[j] = s0 * cosLane_[j] + c0 * sinLane_[j];
            c[j] = c0 * cosLane_[j] - s0 * sinLane_[j];
        }
        for (int i = 0; i < n; i += kLanes) {
            for (int j = 0; j < kLanes; ++j) {
                out[i + j] += s[j];
                const double next = s[j] * cosStep_ + c[j] * sinStep_;
                c[j] = c[j] * cosStep_ - s[j] * sinStep_;
                s[j] = next;
            }
        }
    }

private:
    double start_; // in turns
    double step_; // turns per column
    double cosLane_[kLanes], sinLane_[kLanes];
    double cosStep_, sinStep_;
};

// The row of a value v of the curve (v = value * h): cut toward the axis,
// as the exact curve is; but a value within rounding of a whole row is that
// row, as the exact curve's tops, bottoms and zeros are.
inline int rowOf(int h, double v)
{
    return h - static_cast<int>(v + std::copysign(1e-9, v));
}

// Rows of the mean of the given cycles' sines, block by block; each step
// over a whole group of columns, so that the compiler can take the group
// at once.
void walkRows(int W, int H, const SineWalk *walks, int count, int *rows)
{
    static_assert(kBlock % SineWalk::kLanes == 0, "a block holds whole groups of columns");
    const int h = H / 2;
    const double scale = double(h) / count;
    double sum[kBlock];
    int block[kBlock];
    for (int first = 0; first <= W - 20; first += kBlock) {
        const int n = std::min(kBlock, W - 19 - first);
        std::fill(std::begin(sum), std::end(sum), 0.0);
        for (int c = 0; c < count; ++c)
            walks[c].add(first, n, sum);
        for (int i = 0; i < n; i += SineWalk::kLanes)
            for (int j = 0; j < SineWalk::kLanes; ++j)
                block[i + j] = rowOf(h, sum[i + j] * scale);
        std::copy(block, block + n, rows + first);
    }
}
} // namespace

void quickCurveRows(int W, int H, std::int32_t daysAlive, int period, int *rows)
{
    if (!hasCurvePoints(W))
        return;
    const SineWalk walk(daysAlive, period, W - 20);
    walkRows(W, H, &walk, 1, rows);
}

void averageRows(int W, int H, std::int32_t daysAlive, int *rows)
{
    if (!hasCurvePoints(W))
        return;
    const double w = W - 20;
    const SineWalk walks[3] = {{daysAlive, kPeriods[0], w}, {daysAlive, kPeriods[1], w}, {daysAlive, kPeriods[2], w}};
    walkRows(W, H, walks, 3, rows);
}

} // namespace omq
