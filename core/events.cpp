#include "events.h"

#include "curve.h"
#include "errors.h"
#include "reading.h"

#include <array>

namespace omq {

namespace {
constexpr int kMaxPeriod = 33;
static_assert(kPeriods[0] <= kMaxPeriod && kPeriods[1] <= kMaxPeriod && kPeriods[2] <= kMaxPeriod,
              "a phase table holds a whole period");

// a mod period in 0 .. period - 1, for any sign of a.
int phaseOf(std::int64_t a, int period)
{
    const std::int64_t r = a % period;
    return int(r < 0 ? r + period : r);
}

enum PhaseFlag : unsigned char {
    IsCritical = 1,
    IsPeak = 2,
    IsLow = 4,
    IsHigh = 8, // cyclePercent >= +80
    IsDeep = 16, // cyclePercent <= -80
};

// What each phase of a primary cycle does, worked out once: the days then
// only step through these tables.
struct PhaseTables {
    unsigned char flags[3][kMaxPeriod];
    int percent[3][kMaxPeriod];

    PhaseTables()
    {
        for (int i = 0; i < 3; ++i) {
            const int period = kPeriods[i];
            for (int r = 0; r < period; ++r) {
                // Every rule below depends on the phase alone.
                const int p = cyclePercent(r, period);
                percent[i][r] = p;
                flags[i][r] = static_cast<unsigned char>((isCriticalDay(r, period) ? IsCritical : 0)
                                                         | (r == peakPhase(period) ? IsPeak : 0)
                                                         | (r == lowPhase(period) ? IsLow : 0)
                                                         | (p >= kHighPercent ? IsHigh : 0)
                                                         | (p <= -kHighPercent ? IsDeep : 0));
            }
        }
    }
};

const PhaseTables &phaseTables()
{
    static const PhaseTables tables;
    return tables;
}
} // namespace

int peakPhase(int period)
{
    // Nearest to P/4, ties down: floor((P + 1) / 4); for P = 1 that is 0.
    return (period + 1) / 4 % period;
}

int lowPhase(int period)
{
    // Nearest to 3P/4, ties down: floor((3P + 1) / 4), which is P itself
    // (phase 0) only for P = 1.
    return (3 * period + 1) / 4 % period;
}

std::vector<DayEvent> dayEvents(std::int64_t birth, std::int64_t first, std::int64_t last)
{
    if (first < kFirstStartDay || first > kLastStartDay || last < kFirstStartDay || last > kLastStartDay)
        throw Error(msg::DaysOutOfRange);
    if (first > last)
        throw Error(msg::FirstDayAfterLast);
    const PhaseTables &t = phaseTables();
    // The phase of the first day, from the two dates' own phases, so that
    // no birth date overflows a difference.
    int r[3];
    for (int i = 0; i < 3; ++i)
        r[i] = phaseOf(phaseOf(first, kPeriods[i]) - phaseOf(birth, kPeriods[i]), kPeriods[i]);

    std::vector<DayEvent> events;
    // Some 0.44 events a day: two critical days, a peak and a low per period.
    events.reserve(std::size_t(last - first) / 2 + 8);
    for (std::int64_t date = first;; ++date) {
        const unsigned f0 = t.flags[0][r[0]], f1 = t.flags[1][r[1]], f2 = t.flags[2][r[2]];
        const unsigned any = f0 | f1 | f2;
        const unsigned all = f0 & f1 & f2;
        if (any & (IsCritical | IsPeak | IsLow) || all & (IsHigh | IsDeep)) {
            DayEvent e{date, EventKind::Critical, 0, {t.percent[0][r[0]], t.percent[1][r[1]], t.percent[2][r[2]]}};
            const unsigned flags[3] = {f0, f1, f2};
            CycleMask critical = 0, peak = 0, low = 0;
            int criticalCount = 0;
            for (int i = 0; i < 3; ++i) {
                if (flags[i] & IsCritical) {
                    critical |= 1u << i;
                    ++criticalCount;
                }
                if (flags[i] & IsPeak)
                    peak |= 1u << i;
                if (flags[i] & IsLow)
                    low |= 1u << i;
            }
            if (critical) {
                static constexpr EventKind kCritical[] = {EventKind::Critical, EventKind::Critical,
                                                          EventKind::DoubleCritical, EventKind::TripleCritical};
                e.kind = kCritical[criticalCount];
                e.cycles = critical;
                events.push_back(e);
            }
            for (int i = 0; i < 3; ++i)
                if (peak >> i & 1) {
                    e.kind = EventKind::Peak;
                    e.cycles = 1u << i;
                    events.push_back(e);
                }
            for (int i = 0; i < 3; ++i)
                if (low >> i & 1) {
                    e.kind = EventKind::Low;
                    e.cycles = 1u << i;
                    events.push_back(e);
                }
            if (all & (IsHigh | IsDeep)) {
                e.kind = all & IsHigh ? EventKind::AllHigh : EventKind::AllLow;
                e.cycles = 7;
                events.push_back(e);
            }
        }
        if (date == last)
            break;
        for (int i = 0; i < 3; ++i)
            r[i] = r[i] + 1 == kPeriods[i] ? 0 : r[i] + 1;
    }
    return events;
}

} // namespace omq
