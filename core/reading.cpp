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

int dayAtColumn(int x, int W, int span)
{
    const std::int64_t w = std::int64_t(W) - 20;
    if (w <= 0 || span <= 0)
        return 0;
    const std::int64_t offset = std::int64_t(x) - 10;
    // Floor, also left of the plot, before clamping.
    std::int64_t k = offset * span / w;
    if (offset * span < 0 && (offset * span) % w != 0)
        --k;
    return int(std::clamp<std::int64_t>(k, 0, span - 1));
}

int columnOfDay(int d, int W, int span)
{
    const std::int64_t w = std::int64_t(W) - 20;
    if (w <= 0 || span <= 0)
        return 10;
    d = std::clamp(d, 0, span - 1);
    // Smallest x - 10 with (x - 10) * span / w >= d.
    return int(10 + (std::int64_t(d) * w + span - 1) / span);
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

std::vector<bool> criticalDays(std::int64_t day, int period, int span)
{
    std::vector<bool> days(static_cast<std::size_t>(std::max(span, 0)));
    std::int64_t r = phase(day, period);
    int now = signAtPhase(r, period);
    for (std::size_t k = 0; k < days.size(); ++k) {
        r = r + 1 == period ? 0 : r + 1;
        const int next = signAtPhase(r, period);
        days[k] = now == 0 || now * next < 0;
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

namespace {
long double sineAt(std::int64_t day, int period)
{
    return std::sin(2 * kPi * static_cast<long double>(phase(day, period)) / period);
}

// The sign of sin(2 pi day / p1) + sin(2 pi day / p2), from its product
// form 2 sin(pi day (p1 + p2) / q) cos(pi day (p2 - p1) / q), q = p1 p2,
// in whole numbers: the sine's turn is m / 2q with m = day (p1 + p2) mod 2q,
// the cosine's n / 2q with n = day |p2 - p1| mod 2q.
int combinedSign(std::int64_t day, int p1, int p2)
{
    const std::int64_t q = std::int64_t(p1) * p2;
    const std::int64_t r = phase(day, int(q)); // the sum repeats every q days
    const std::int64_t m = r * (p1 + p2) % (2 * q);
    const std::int64_t n = r * (p2 > p1 ? p2 - p1 : p1 - p2) % (2 * q);
    const int sine = m == 0 || m == q ? 0 : m < q ? 1 : -1;
    const int cosine = 2 * n == q || 2 * n == 3 * q ? 0 : 2 * n < q || 2 * n > 3 * q ? 1 : -1;
    return sine * cosine;
}
} // namespace

int cyclePercent(std::int64_t day, Cycle cycle)
{
    if (!isCombined(cycle))
        return cyclePercent(day, cyclePeriod(cycle));
    const long double mean = (sineAt(day, cyclePeriod(cycle, 0)) + sineAt(day, cyclePeriod(cycle, 1))) / 2;
    return static_cast<int>(std::lround(100 * mean));
}

int cycleSign(std::int64_t day, Cycle cycle)
{
    return isCombined(cycle) ? combinedSign(day, cyclePeriod(cycle, 0), cyclePeriod(cycle, 1))
                             : cycleSign(day, cyclePeriod(cycle));
}

bool isCriticalDay(std::int64_t day, Cycle cycle)
{
    const int now = cycleSign(day, cycle);
    return now == 0 || now * cycleSign(day + 1, cycle) < 0;
}

std::vector<bool> criticalDays(std::int64_t day, Cycle cycle, int span)
{
    if (!isCombined(cycle))
        return criticalDays(day, cyclePeriod(cycle), span);
    std::vector<bool> days(static_cast<std::size_t>(std::max(span, 0)));
    int now = cycleSign(day, cycle);
    for (std::size_t k = 0; k < days.size(); ++k) {
        const int next = cycleSign(day + std::int64_t(k) + 1, cycle);
        days[k] = now == 0 || now * next < 0;
        now = next;
    }
    return days;
}

int daysToCriticalDay(std::int64_t day, Cycle cycle)
{
    if (!isCombined(cycle))
        return daysToCriticalDay(day, cyclePeriod(cycle));
    // Over a whole repeat of the sum its values add up to 0, and they are not
    // all 0: it changes sign somewhere within.
    const int repeat = cyclePeriod(cycle, 0) * cyclePeriod(cycle, 1);
    for (int k = 0; k < repeat; ++k)
        if (isCriticalDay(day + k, cycle))
            return k;
    return 0; // not reached
}

int compatibilityPercent(std::int64_t delta, Cycle cycle)
{
    if (!isCombined(cycle))
        return compatibilityPercent(delta, cyclePeriod(cycle));
    long double sum = 0;
    for (int part : {0, 1}) {
        const int period = cyclePeriod(cycle, part);
        sum += std::fabs(std::cos(kPi * static_cast<long double>(phase(delta, period)) / period));
    }
    return static_cast<int>(std::lround(100 * sum / 2));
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

// A cycle's sine from column to column of a plot w pixels wide over span
// days, times a weight: each block starts from the sine itself, then steps
// by rotations, a few multiplications instead of a sine. Four columns side
// by side, each rotated by four columns' angle, so that the four run at once.
class SineWalk {
public:
    static constexpr int kLanes = 4;

    SineWalk() = default;
    SineWalk(std::int32_t daysAlive, int period, double w, int span = 30, double weight = 1)
        : start_(static_cast<double>(phase(daysAlive, period)) / period), step_(span / (w * period)),
          weight_(weight)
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
        const double s0 = weight_ * std::sin(a), c0 = weight_ * std::cos(a);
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
    double start_ = 0; // in turns
    double step_ = 0; // turns per column
    double weight_ = 1;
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

// Rows of the weighted sum of the given cycles' sines divided by count,
// block by block; each step over a whole group of columns, so that the
// compiler can take the group at once.
void walkRows(int W, int H, const SineWalk *walks, int walkCount, double count, int *rows)
{
    static_assert(kBlock % SineWalk::kLanes == 0, "a block holds whole groups of columns");
    const int h = H / 2;
    const double scale = double(h) / count;
    double sum[kBlock];
    int block[kBlock];
    for (int first = 0; first <= W - 20; first += kBlock) {
        const int n = std::min(kBlock, W - 19 - first);
        std::fill(std::begin(sum), std::end(sum), 0.0);
        for (int c = 0; c < walkCount; ++c)
            walks[c].add(first, n, sum);
        for (int i = 0; i < n; i += SineWalk::kLanes)
            for (int j = 0; j < SineWalk::kLanes; ++j)
                block[i + j] = rowOf(h, sum[i + j] * scale);
        std::copy(block, block + n, rows + first);
    }
}
} // namespace

void quickCurveRows(int W, int H, std::int32_t daysAlive, int period, int *rows, int span)
{
    if (!hasCurvePoints(W))
        return;
    const SineWalk walk(daysAlive, period, W - 20, span);
    walkRows(W, H, &walk, 1, 1, rows);
}

void quickCycleRows(int W, int H, std::int32_t daysAlive, Cycle cycle, int *rows, int span)
{
    if (!isCombined(cycle)) {
        quickCurveRows(W, H, daysAlive, cyclePeriod(cycle), rows, span);
        return;
    }
    if (!hasCurvePoints(W))
        return;
    const double w = W - 20;
    const SineWalk walks[2] = {{daysAlive, cyclePeriod(cycle, 0), w, span},
                               {daysAlive, cyclePeriod(cycle, 1), w, span}};
    walkRows(W, H, walks, 2, 2, rows);
}

void averageRows(int W, int H, std::int32_t daysAlive, int *rows, int span)
{
    if (!hasCurvePoints(W))
        return;
    const double w = W - 20;
    const SineWalk walks[3] = {{daysAlive, kPeriods[0], w, span},
                               {daysAlive, kPeriods[1], w, span},
                               {daysAlive, kPeriods[2], w, span}};
    walkRows(W, H, walks, 3, 3, rows);
}

void averageRows(int W, int H, std::int32_t daysAlive, CycleSet cycles, int *rows, int span)
{
    if (!hasCurvePoints(W) || cycles.empty())
        return;
    // Each cycle of one period once, weighted by its share in the mean.
    double weights[kCycleCount] = {};
    for (Cycle c : cycles.list()) {
        if (isCombined(c)) {
            weights[static_cast<int>(cycleInfo(c).first)] += 0.5;
            weights[static_cast<int>(cycleInfo(c).second)] += 0.5;
        } else {
            weights[static_cast<int>(c)] += 1;
        }
    }
    const double w = W - 20;
    SineWalk walks[kCycleCount];
    int count = 0;
    for (const CycleInfo &info : kCycles)
        if (weights[static_cast<int>(info.cycle)] > 0)
            walks[count++] = SineWalk(daysAlive, info.period, w, span, weights[static_cast<int>(info.cycle)]);
    walkRows(W, H, walks, count, cycles.size(), rows);
}

} // namespace omq
