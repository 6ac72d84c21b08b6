// Curve rows: every column of a box equals the formula's row. The input
// picks the width, height, day count and period; or, with its flag set, a
// column and a height built to put that column's point next to a row
// boundary (a convergent of the continued fraction of its sine).
#include "curve.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
std::uint32_t bytes(const std::uint8_t *data, int count)
{
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v |= std::uint32_t(data[i]) << (8 * i);
    return v;
}

// The half height of the n-th convergent p/q of s with q below the tallest
// box's half height, or the last one.
int convergentHeight(long double s, unsigned n)
{
    std::int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0, found = 1;
    long double rest = s;
    for (unsigned i = 0; i < 64 && rest > 0; ++i) {
        const long double whole = std::floor(rest);
        if (whole > 16777215) // the next denominator would pass it anyway
            break;
        const auto a = static_cast<std::int64_t>(whole);
        const std::int64_t p = a * p1 + p0, q = a * q1 + q0;
        if (q > 16777215 / 2)
            break;
        p0 = p1, q0 = q1, p1 = p, q1 = q;
        if (q > 0)
            found = q;
        if (i == n || rest == whole)
            break;
        rest = 1 / (rest - whole);
    }
    return int(found);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 13)
        return 0;
    const int W = 21 + int(bytes(data, 2) % 16364);
    int H = int(bytes(data + 2, 3)); // up to 16777215, a widget's limit
    const auto days = static_cast<std::int32_t>(bytes(data + 5, 4));
    const int period = omq::kPeriods[data[9] % 3];
    if (data[9] & 0x80) {
        const int x = 10 + int(bytes(data + 10, 2) % std::uint32_t(W - 19));
        const std::int64_t w = W - 20;
        const long double a = (static_cast<long double>(w * days) * omq::c30 + static_cast<long double>(x - 10))
                              * omq::c2pi / (static_cast<long double>(w * period) * omq::c30);
        H = 2 * convergentHeight(std::fabs(sinl(a)), data[12]) + (data[9] >> 6 & 1);
    }
    const std::vector<int> rows = omq::curveRows(W, H, days, period);
    for (int x = 10; x <= W - 10; ++x) {
        const int formula = omq::curveRow(x, W, H, days, period);
        if (rows[std::size_t(x - 10)] != formula) {
            std::fprintf(stderr, "x %d W %d H %d days %d period %d: row %d, formula %d\n", x, W, H, int(days), period,
                         rows[std::size_t(x - 10)], formula);
            std::abort();
        }
    }
    return 0;
}
