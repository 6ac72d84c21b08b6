#include "curve.h"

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

inline int row(const CurveTerms &t, int x, int h)
{
    const long double a = (t.offset + static_cast<long double>(x - 10)) * c2pi / t.divisor;
    const long double v = sinl(a) * t.half;
    return h - static_cast<int>(v); // the cast cuts toward zero
}
} // namespace

int curveRow(int x, int W, int H, std::int32_t daysAlive, int period)
{
    return row(terms(W, H, daysAlive, period), x, H / 2);
}

void curveRows(int W, int H, std::int32_t daysAlive, int period, int *rows)
{
    if (!hasCurvePoints(W))
        return;
    const CurveTerms t = terms(W, H, daysAlive, period);
    const int h = H / 2;
    for (int x = 10; x <= W - 10; ++x)
        *rows++ = row(t, x, h);
}

std::vector<int> curveRows(int W, int H, std::int32_t daysAlive, int period)
{
    std::vector<int> rows(hasCurvePoints(W) ? static_cast<std::size_t>(W - 19) : 0);
    curveRows(W, H, daysAlive, period, rows.data());
    return rows;
}

} // namespace omq
