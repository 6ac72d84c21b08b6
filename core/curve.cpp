#include "curve.h"

#include <atomic>
#include <cfloat>
#include <cmath>
#include <limits>

namespace omq {

#if LDBL_MANT_DIG == 64
// 89 88 88 88 88 88 88 88 FA 3F and 35 C2 68 21 A2 DA 0F C9 01 40.
const long double c30 = 0x8888888888888889p-68L;
const long double c2pi = 0xC90FDAA22168C235p-61L;
#else
// Where long double is narrower (MSVC, ARM) the same formula runs at that
// precision; a point may then differ by a pixel in rare columns.
const long double c30 = 1.0L / 30;
const long double c2pi = 6.283185307179586476925286766559L;
#endif

bool hasCurvePoints(int W)
{
    return W - 10 > 10;
}

long double spanConstant(int span)
{
    return 1.0L / span;
}

namespace {
// The formula's terms: the angle of column x is
// (offset + (x - 10)) * 2 pi / divisor. The numerator does not depend on the
// period, so that cycles drawn together share it.
struct CurveTerms {
    long double offset; // (w * DaysAlive) * cN
    long double cN;
    std::int64_t w;
    long double half;

    long double divisor(int period) const { return static_cast<long double>(w * period) * cN; }
};

CurveTerms terms(int W, int H, std::int32_t daysAlive, int span)
{
    const std::int64_t w = W - 20;
    const long double cN = spanConstant(span);
    return {static_cast<long double>(w * daysAlive) * cN, cN, w, static_cast<long double>(H / 2)};
}

// (offset + (x - 10)) * 2 pi, in the formula's order of steps.
inline long double numerator(const CurveTerms &t, int x)
{
    return (t.offset + static_cast<long double>(x - 10)) * c2pi;
}

// The formula's row for the sine s (or mean of sines).
inline int rowOf(const CurveTerms &t, long double s)
{
    const int h = static_cast<int>(t.half);
    return h - static_cast<int>(s * t.half); // the cast cuts toward zero
}

inline long double combinedSine(long double a1, long double a2)
{
    return (sinl(a1) + sinl(a2)) / 2;
}

// Columns taken at a time.
constexpr int kBlock = 16;

std::atomic<std::uint64_t> pointCount{0};
std::atomic<std::uint64_t> fallbackCount{0};

#if LDBL_MANT_DIG == 64
// The fast sine. It takes the very angle a the formula forms (above); only
// sinl(a) is replaced, by this, with every error bounded:
//
// 1. Reduction. k = a * 2/pi rounded to an integer, r = a - k pi/2 with
//    pi/2 = P1 + P2 + P3: P1 of 35 bits, P2 of 31, P3 the rest rounded,
//    |pi/2 - P1 - P2 - P3| < 2^-141. Angles beyond 1.375 * 2^29 are left to
//    sinl; no day count reaches them with a period of 23 or more over a span
//    of up to 365 days (at most 2 pi (2^31 + 365) / 23 < 1.093 * 2^29; the
//    day offset (x - 10) span / w is at most the span, and rounding adds
//    nothing of size). Below, |k| < 0.88 * 2^29 + 1 < 2^29,
//    so k P1 and k P2 are exact, and so is a - k P1: a multiple of
//    min(ulp a, 2^-34) less than 1 in size, which 64 bits hold. Two
//    subtractions round, each by at most 2^-64 (|r| < 1); k P3 is below
//    2^-42 and its rounding negligible. So r lies within 2^-62.9 of
//    a - k pi/2, and |r| <= pi/4 + 2^-33 < rho = 0.7854 (k comes from a
//    rounded product).
// 2. r rounded to double: 2^-54 more.
// 3. Taylor series: sin r to the r^17 term, remainder <= rho^19/19! < 2^-63;
//    cos r to the r^16 term, remainder <= rho^18/18! < 2^-58. The
//    coefficients 1/n!, rounded to double, add <= 2^-53 (cosh rho - 1) < 2^-54.
// 4. Evaluation in double by Estrin's scheme in z = r^2: each term passes
//    through at most 21 roundings (z's own, up to 7 through z^4, the scheme's
//    and the last three), so the sum is off by at most
//    gamma_21 * sum |terms| <= 21.01 * 2^-53 * cosh rho < 2^-48.
// Together: |y - sin a| < 2^-47.95 for the fast sine y.
//
// The formula's own steps: glibc's sinl is within one unit in the last place,
// 2^-64 (we allow 2^-60; the tests measure it against quadruple precision),
// and v = sinl(a) * h rounds by <= 2^-64 h. The fast v = y * h rounds by
// <= 2^-53 h. So the two values of v differ by < 2^-47.91 h, and forming
// v - B and v + B moves each end by <= 2^-53 (h + 1) more: in all, less than
// 2^-47.86 (h + 1). B = 2^-46 (h + 1) is 3.6 times that.
//
// Truncation is monotone: when v - B and v + B truncate alike, so does every
// value between, the formula's v included. Otherwise the interval holds a
// nonzero integer (trunc is constant on (-1, 1)) and sinl decides. By chance
// that happens to a fraction of about 2B of the points (3e-11 at h = 1080,
// 2.4e-7 at the tallest box); by design wherever the day is an exact quarter
// or twelfth of a period, where the sine is +-1 or +-1/2 up to the rounding
// of a and v lies that close to +-h or +-h/2: a few columns of some curves.
//
// Neither the span nor the period enters the bounds but through the size of
// the angle, bounded above: they hold for every span and period >= 23.
//
// A combined cycle's mean: with s1, s2 the formula's sinl values and y1, y2
// the fast ones, |yi - si| < 2^-47.95 + 2^-60. The formula's sum s1 + s2
// rounds by <= 2^-63, halving is exact and the product by h rounds by
// <= 2^-64 h. The fast sum y1 + y2 (below 4) rounds by <= 2^-52 and the
// product by <= 2^-53 h. So the two values of v differ by less than
// h (2^-47.95 + 2^-60 + 2^-53 + 2^-53 + 2^-63) < 2^-47.86 h, and with
// v +- B formed, by less than 2^-47.82 (h + 1): the same B is 3.5 times
// that, and the same truncation argument holds.
constexpr long double kTwoOverPi = 0xA2F9836E4E44152Ap-64L;
constexpr long double kHalfPi1 = 0x6487ED511p-34L;
constexpr long double kHalfPi2 = 0x5A308D31p-69L;
constexpr long double kHalfPi3 = 0xC6628B80DC1CD129p-135L;
constexpr long double kToInteger = 0x1.8p63L; // adding it rounds to a whole number

constexpr double kSin[8] = {-1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880, -1.0 / 39916800,
                            1.0 / 6227020800.0, -1.0 / 1307674368000.0, 1.0 / 355687428096000.0};
constexpr double kCos[8] = {-1.0 / 2, 1.0 / 24, -1.0 / 720, 1.0 / 40320, -1.0 / 3628800,
                            1.0 / 479001600, -1.0 / 87178291200.0, 1.0 / 20922789888000.0};

// r = a - k pi/2 in double and k mod 4, or false for angles left to sinl.
inline bool reduce(long double a, double &r, int &quadrant)
{
    if (!(std::fabs(a) <= 0x1.6p29L)) // also NaN
        return false;
    const long double k = (a * kTwoOverPi + kToInteger) - kToInteger;
    r = static_cast<double>(((a - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3);
    quadrant = static_cast<int>(static_cast<double>(k)) & 3;
    return true;
}

// sin(r + quadrant pi/2) for |r| < rho.
inline double sine(double r, int quadrant)
{
    const double z = r * r;
    const double z2 = z * z, z4 = z2 * z2;
    double y;
    if (quadrant & 1) {
        const double p = (kCos[0] + kCos[1] * z) + z2 * (kCos[2] + kCos[3] * z)
                         + z4 * ((kCos[4] + kCos[5] * z) + z2 * (kCos[6] + kCos[7] * z));
        y = 1.0 + z * p;
    } else {
        const double p = (kSin[0] + kSin[1] * z) + z2 * (kSin[2] + kSin[3] * z)
                         + z4 * ((kSin[4] + kSin[5] * z) + z2 * (kSin[6] + kSin[7] * z));
        y = r + (r * z) * p;
    }
    return quadrant & 2 ? -y : y;
}
#endif

// The row of the fast value v (a sine times h), or -1 where it lies too
// near a row's edge for the fast value to decide.
inline int decidedRow(double v, int h, double bound)
{
    const int lo = static_cast<int>(v - bound), hi = static_cast<int>(v + bound);
    return lo == hi ? h - hi : -1;
}

inline double boundFor(int h)
{
    return (h + 1.0) * 0x1p-46;
}

// The numerators of a block's columns: kept where several cycles share
// them, formed afresh otherwise (keeping costs more than forming).
struct Numerators {
    const CurveTerms &t;
    int x0;
    const long double *kept; // or null

    inline long double operator[](int i) const { return kept ? kept[i] : numerator(t, x0 + i); }
};

// The fast sines of one cycle over a block of n columns: y[i], or NaN where
// the angle is left to sinl; with rows, also the cycle's rows, by the
// formula where the fast sine cannot decide. Each step over all the block's
// columns: the steps' long chains of dependent operations then overlap from
// column to column.
template <bool withRows, bool keep>
inline void sineBlock(const CurveTerms &t, const Numerators &num, long double divisor, int n, double *y, int *rows,
                      std::uint64_t &fallbacks)
{
#if LDBL_MANT_DIG == 64
    const int h = static_cast<int>(t.half); // locals: rows might alias the terms
    const double bound = boundFor(h);
    double r[kBlock];
    int quadrant[kBlock];
    if (num.kept) {
        for (int i = 0; i < n; ++i)
            if (!reduce(num.kept[i] / divisor, r[i], quadrant[i]))
                quadrant[i] = -1;
    } else {
        for (int i = 0; i < n; ++i)
            if (!reduce(numerator(t, num.x0 + i) / divisor, r[i], quadrant[i]))
                quadrant[i] = -1;
    }
    for (int i = 0; i < n; ++i) {
        if (quadrant[i] >= 0) {
            const double s = sine(r[i], quadrant[i]);
            if (keep)
                y[i] = s;
            if (!withRows)
                continue;
            const int row = decidedRow(s * h, h, bound);
            if (row >= 0) {
                rows[i] = row;
                continue;
            }
        } else if (keep) {
            y[i] = std::numeric_limits<double>::quiet_NaN();
        }
        if (withRows) {
            rows[i] = rowOf(t, sinl(num[i] / divisor));
            ++fallbacks;
        }
    }
#else
    for (int i = 0; i < n; ++i) {
        if (keep)
            y[i] = std::numeric_limits<double>::quiet_NaN();
        if (withRows) {
            rows[i] = rowOf(t, sinl(num[i] / divisor));
            ++fallbacks;
        }
    }
#endif
}
} // namespace

int curveRow(int x, int W, int H, std::int32_t daysAlive, int period, int span)
{
    const CurveTerms t = terms(W, H, daysAlive, span);
    return rowOf(t, sinl(numerator(t, x) / t.divisor(period)));
}

int combinedRow(int x, int W, int H, std::int32_t daysAlive, int period1, int period2, int span)
{
    const CurveTerms t = terms(W, H, daysAlive, span);
    const long double n = numerator(t, x);
    return rowOf(t, combinedSine(n / t.divisor(period1), n / t.divisor(period2)));
}

namespace {
void countPoints(std::uint64_t points, std::uint64_t fallbacks)
{
    pointCount.fetch_add(points, std::memory_order_relaxed);
    if (fallbacks)
        fallbackCount.fetch_add(fallbacks, std::memory_order_relaxed);
}

// The cycles of one period, the first of the table, and the slots of a job.
constexpr int kSingleCycles = 7;

// What a set of cycles needs: the rows of some cycles, and the sines of the
// cycles of one period that combined cycles take, each of these once.
struct CycleJob {
    long double divisor[kSingleCycles] = {};
    bool kept[kSingleCycles] = {}; // the sines, for combined cycles
    int *rows[kCycleCount] = {}; // where each cycle's rows go, or null

    void setPeriod(const CurveTerms &t, int slot, int period) { divisor[slot] = t.divisor(period); }
    void add(const CurveTerms &t, Cycle cycle, int *to)
    {
        const int c = static_cast<int>(cycle);
        rows[c] = to;
        if (c < kSingleCycles) {
            setPeriod(t, c, cyclePeriod(cycle));
            return;
        }
        for (int part = 0; part < 2; ++part) {
            const int slot = static_cast<int>(part ? cycleInfo(cycle).second : cycleInfo(cycle).first);
            setPeriod(t, slot, cyclePeriod(cycle, part));
            kept[slot] = true;
        }
    }
};

// The rows of the job's cycles for the columns first .. last; rows[c] gets
// last - first + 1 of them.
void jobRows(const CurveTerms &t, CycleJob &job, int first, int last)
{
    const int h = static_cast<int>(t.half);
    const double bound = boundFor(h);
    std::uint64_t fallbacks = 0;
    int shared = 0;
    for (int j = 0; j < kSingleCycles; ++j)
        shared += job.rows[j] || job.kept[j];
    long double kept[kBlock];
    double y[kSingleCycles][kBlock];
    for (int x0 = first; x0 <= last; x0 += kBlock) {
        const int n = last - x0 + 1 < kBlock ? last - x0 + 1 : kBlock;
        const int at = x0 - first;
        const Numerators num{t, x0, shared > 1 ? kept : nullptr};
        if (num.kept)
            for (int i = 0; i < n; ++i)
                kept[i] = numerator(t, x0 + i);
        for (int j = 0; j < kSingleCycles; ++j) {
            if (job.rows[j] && !job.kept[j])
                sineBlock<true, false>(t, num, job.divisor[j], n, y[j], job.rows[j] + at, fallbacks);
            else if (job.rows[j])
                sineBlock<true, true>(t, num, job.divisor[j], n, y[j], job.rows[j] + at, fallbacks);
            else if (job.kept[j])
                sineBlock<false, true>(t, num, job.divisor[j], n, y[j], nullptr, fallbacks);
        }
        for (int c = kSingleCycles; c < kCycleCount; ++c) {
            int *rows = job.rows[c];
            if (!rows)
                continue;
            const int j1 = static_cast<int>(cycleInfo(Cycle(c)).first);
            const int j2 = static_cast<int>(cycleInfo(Cycle(c)).second);
            for (int i = 0; i < n; ++i) {
                // NaN, where either sine is left to sinl, fails the test.
                const double v = (y[j1][i] + y[j2][i]) * 0.5 * h;
                const int row = v == v ? decidedRow(v, h, bound) : -1;
                if (row >= 0) {
                    rows[at + i] = row;
                    continue;
                }
                rows[at + i] = rowOf(t, combinedSine(num[i] / job.divisor[j1], num[i] / job.divisor[j2]));
                ++fallbacks;
            }
        }
    }
    std::uint64_t points = 0;
    for (int *rows : job.rows)
        points += rows ? static_cast<std::uint64_t>(last - first + 1) : 0;
    countPoints(points, fallbacks);
}
} // namespace

void curveRows(int W, int H, std::int32_t daysAlive, int period, int first, int last, int *rows, int span)
{
    if (!hasCurvePoints(W) || first > last)
        return;
    const CurveTerms t = terms(W, H, daysAlive, span);
    const long double divisor = t.divisor(period);
    std::uint64_t fallbacks = 0;
    double y[kBlock];
    for (int x0 = first; x0 <= last; x0 += kBlock) {
        const int n = last - x0 + 1 < kBlock ? last - x0 + 1 : kBlock;
        sineBlock<true, false>(t, Numerators{t, x0, nullptr}, divisor, n, y, rows + (x0 - first), fallbacks);
    }
    countPoints(static_cast<std::uint64_t>(last - first + 1), fallbacks);
}

void curveRows(int W, int H, std::int32_t daysAlive, int period, int *rows, int span)
{
    curveRows(W, H, daysAlive, period, 10, W - 10, rows, span);
}

std::vector<int> curveRows(int W, int H, std::int32_t daysAlive, int period, int span)
{
    std::vector<int> rows(hasCurvePoints(W) ? static_cast<std::size_t>(W - 19) : 0);
    curveRows(W, H, daysAlive, period, rows.data(), span);
    return rows;
}

void combinedRows(int W, int H, std::int32_t daysAlive, int period1, int period2, int first, int last, int *rows,
                  int span)
{
    if (!hasCurvePoints(W) || first > last)
        return;
    const CurveTerms t = terms(W, H, daysAlive, span);
    // Any two periods in the slots of Passion's two cycles.
    CycleJob job;
    job.add(t, Cycle::Passion, rows);
    job.setPeriod(t, static_cast<int>(cycleInfo(Cycle::Passion).first), period1);
    job.setPeriod(t, static_cast<int>(cycleInfo(Cycle::Passion).second), period2);
    jobRows(t, job, first, last);
}

std::vector<int> combinedRows(int W, int H, std::int32_t daysAlive, int period1, int period2, int span)
{
    std::vector<int> rows(hasCurvePoints(W) ? static_cast<std::size_t>(W - 19) : 0);
    combinedRows(W, H, daysAlive, period1, period2, 10, W - 10, rows.data(), span);
    return rows;
}

int cycleRow(int x, int W, int H, std::int32_t daysAlive, Cycle cycle, int span)
{
    return isCombined(cycle) ? combinedRow(x, W, H, daysAlive, cyclePeriod(cycle, 0), cyclePeriod(cycle, 1), span)
                             : curveRow(x, W, H, daysAlive, cyclePeriod(cycle), span);
}

std::vector<int> cycleRows(int W, int H, std::int32_t daysAlive, Cycle cycle, int span)
{
    return isCombined(cycle) ? combinedRows(W, H, daysAlive, cyclePeriod(cycle, 0), cyclePeriod(cycle, 1), span)
                             : curveRows(W, H, daysAlive, cyclePeriod(cycle), span);
}

CycleRowTable cycleRowTable(int W, int H, std::int32_t daysAlive, CycleSet cycles, int span)
{
    CycleRowTable table;
    if (!hasCurvePoints(W) || cycles.empty())
        return table;
    const CurveTerms t = terms(W, H, daysAlive, span);
    CycleJob job;
    for (Cycle c : cycles.list()) {
        std::vector<int> &rows = table[static_cast<std::size_t>(c)];
        rows.resize(static_cast<std::size_t>(W - 19));
        job.add(t, c, rows.data());
    }
    jobRows(t, job, 10, W - 10);
    return table;
}

CurvePointCounts curvePointCounts()
{
    return {pointCount.load(std::memory_order_relaxed), fallbackCount.load(std::memory_order_relaxed)};
}

} // namespace omq
