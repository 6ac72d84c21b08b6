#include "curve.h"

#include <atomic>
#include <cfloat>
#include <cmath>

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

namespace {
struct CurveTerms {
    long double offset; // (w * DaysAlive) * c30
    long double divisor; // (w * P) * c30
    long double half;
};

CurveTerms terms(int W, int H, std::int32_t daysAlive, int period)
{
    const std::int64_t w = W - 20;
    const std::int64_t wd = w * daysAlive; // exact, beyond 32 bits
    const std::int64_t wp = w * period;
    return {static_cast<long double>(wd) * c30, static_cast<long double>(wp) * c30,
            static_cast<long double>(H / 2)};
}

// The angle of column x, in the formula's order of steps.
inline long double angle(const CurveTerms &t, int x)
{
    return (t.offset + static_cast<long double>(x - 10)) * c2pi / t.divisor;
}

std::atomic<std::uint64_t> pointCount{0};
std::atomic<std::uint64_t> fallbackCount{0};

#if LDBL_MANT_DIG == 64
// The fast sine. It takes the very angle a the formula forms (above); only
// sinl(a) is replaced, by this, with every error bounded:
//
// 1. Reduction. k = a * 2/pi rounded to an integer, r = a - k pi/2 with
//    pi/2 = P1 + P2 + P3: P1 of 35 bits, P2 of 31, P3 the rest rounded,
//    |pi/2 - P1 - P2 - P3| < 2^-141. Angles beyond 1.375 * 2^29 are left to
//    sinl; no day count reaches them with a period of 23 or more (at most
//    2 pi (2^31 + 30) / 23 < 1.1 * 2^29). Below, |k| < 0.88 * 2^29 + 1 < 2^29,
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
} // namespace

int curveRow(int x, int W, int H, std::int32_t daysAlive, int period)
{
    const std::int64_t w = W - 20;
    const long double offset = static_cast<long double>(w * daysAlive) * c30;
    const long double divisor = static_cast<long double>(w * period) * c30;
    const long double a = (offset + static_cast<long double>(x - 10)) * c2pi / divisor;
    const long double v = sinl(a) * static_cast<long double>(H / 2);
    return H / 2 - static_cast<int>(v); // the cast cuts toward zero
}

void curveRows(int W, int H, std::int32_t daysAlive, int period, int first, int last, int *rows)
{
    if (!hasCurvePoints(W) || first > last)
        return;
    const CurveTerms t = terms(W, H, daysAlive, period);
    const int h = H / 2;
    std::uint64_t fallbacks = 0;
#if LDBL_MANT_DIG == 64
    const double bound = (h + 1.0) * 0x1p-46;
    // In blocks, each step over all the block's columns: the steps' long
    // chains of dependent operations then overlap from column to column.
    constexpr int kBlock = 16;
    double r[kBlock];
    int quadrant[kBlock];
    for (int x0 = first; x0 <= last; x0 += kBlock) {
        const int n = last - x0 + 1 < kBlock ? last - x0 + 1 : kBlock;
        for (int i = 0; i < n; ++i)
            if (!reduce(angle(t, x0 + i), r[i], quadrant[i]))
                quadrant[i] = -1;
        for (int i = 0; i < n; ++i) {
            if (quadrant[i] >= 0) {
                const double v = sine(r[i], quadrant[i]) * h;
                const int lo = static_cast<int>(v - bound), hi = static_cast<int>(v + bound);
                if (lo == hi) {
                    rows[i] = h - hi;
                    continue;
                }
            }
            rows[i] = h - static_cast<int>(sinl(angle(t, x0 + i)) * t.half);
            ++fallbacks;
        }
        rows += n;
    }
#else
    for (int x = first; x <= last; ++x)
        *rows++ = h - static_cast<int>(sinl(angle(t, x)) * t.half);
    fallbacks = static_cast<std::uint64_t>(last - first + 1);
#endif
    pointCount.fetch_add(static_cast<std::uint64_t>(last - first + 1), std::memory_order_relaxed);
    if (fallbacks)
        fallbackCount.fetch_add(fallbacks, std::memory_order_relaxed);
}

void curveRows(int W, int H, std::int32_t daysAlive, int period, int *rows)
{
    curveRows(W, H, daysAlive, period, 10, W - 10, rows);
}

std::vector<int> curveRows(int W, int H, std::int32_t daysAlive, int period)
{
    std::vector<int> rows(hasCurvePoints(W) ? static_cast<std::size_t>(W - 19) : 0);
    curveRows(W, H, daysAlive, period, rows.data());
    return rows;
}

CurvePointCounts curvePointCounts()
{
    return {pointCount.load(std::memory_order_relaxed), fallbackCount.load(std::memory_order_relaxed)};
}

} // namespace omq
