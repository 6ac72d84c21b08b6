// Curve rows: every column of a box equals the formula's row. The input
// picks the width, height, day count, cycle (one of the ten, combined ones
// included) and span; or, with its flag set, a column and a height built to
// put that column's point next to a row boundary (a convergent of the
// continued fraction of its value). The rows of the cycle alone, and in a
// table of cycles sharing its sines, are both checked.
#include "curve.h"
#include "span.h"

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
    const auto cycle = static_cast<omq::Cycle>((data[9] & 0x3F) % omq::kCycleCount);
    // The span from a 14th byte; 30 days for the shorter inputs of old.
    const int span = size > 13 ? omq::kSpans[data[13] % std::size(omq::kSpans)] : 30;
    if (data[9] & 0x80) {
        const int x = 10 + int(bytes(data + 10, 2) % std::uint32_t(W - 19));
        const std::int64_t w = W - 20;
        const long double cN = 1.0L / span;
        long double sum = 0;
        for (int part : {0, 1})
            sum += sinl((static_cast<long double>(w * days) * cN + static_cast<long double>(x - 10)) * omq::c2pi
                        / (static_cast<long double>(w * omq::cyclePeriod(cycle, part)) * cN));
        H = 2 * convergentHeight(std::fabs(sum / 2), data[12]) + (data[9] >> 6 & 1);
    }
    const std::vector<int> rows = omq::cycleRows(W, H, days, cycle, span);
    const omq::CycleRowTable table = omq::cycleRowTable(W, H, days, omq::CycleSet::all(), span);
    for (int x = 10; x <= W - 10; ++x) {
        const int formula = omq::cycleRow(x, W, H, days, cycle, span);
        const int row = rows[std::size_t(x - 10)], shared = table[std::size_t(cycle)][std::size_t(x - 10)];
        if (row != formula || shared != formula) {
            std::fprintf(stderr, "x %d W %d H %d days %d %s over %d days: row %d, in a table %d, formula %d\n", x, W,
                         H, int(days), omq::cycleInfo(cycle).name, span, row, shared, formula);
            std::abort();
        }
    }
    return 0;
}
