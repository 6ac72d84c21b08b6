#include "events.h"

#include "errors.h"
#include "reading.h"

#include <array>
#include <utility>

namespace omq {

namespace {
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

// What each phase of a cycle does, worked out once: the days then only
// step through these tables. A cycle of one period repeats after it; a
// combined one after the product of its two, which fixes both sines and
// the next day's sign as well.
struct CycleTable {
    int repeat = 0;
    std::vector<unsigned char> flags;
    std::vector<int> percent;

    explicit CycleTable(Cycle cycle)
        : repeat(isCombined(cycle) ? cyclePeriod(cycle, 0) * cyclePeriod(cycle, 1) : cyclePeriod(cycle)),
          flags(std::size_t(repeat)), percent(std::size_t(repeat))
    {
        const bool single = !isCombined(cycle);
        const int period = cyclePeriod(cycle);
        for (int r = 0; r < repeat; ++r) {
            // Every rule below depends on the phase alone.
            const int p = cyclePercent(r, cycle);
            percent[std::size_t(r)] = p;
            flags[std::size_t(r)] = static_cast<unsigned char>(
                (isCriticalDay(r, cycle) ? IsCritical : 0) | (single && r == peakPhase(period) ? IsPeak : 0)
                | (single && r == lowPhase(period) ? IsLow : 0) | (p >= kHighPercent ? IsHigh : 0)
                | (p <= -kHighPercent ? IsDeep : 0));
        }
    }
};

struct Tables {
    std::vector<CycleTable> cycles;
    Tables()
    {
        cycles.reserve(kCycleCount);
        for (const CycleInfo &info : kCycles)
            cycles.emplace_back(info.cycle);
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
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

std::vector<DayEvent> dayEvents(std::int64_t birth, std::int64_t first, std::int64_t last, CycleSet cycles)
{
    if (first < kFirstStartDay || first > kLastStartDay || last < kFirstStartDay || last > kLastStartDay)
        throw Error(msg::DaysOutOfRange);
    if (first > last)
        throw Error(msg::FirstDayAfterLast);
    std::vector<DayEvent> events;
    if (cycles.empty())
        return events;
    const std::vector<CycleTable> &t = tables().cycles;
    // Every cycle steps through its table day by day (all values go into
    // each event); the flags of those considered decide the events. The
    // first day's phases come from the two dates' own, so that no birth
    // date overflows a difference.
    std::array<int, kCycleCount> r{};
    for (std::size_t c = 0; c < std::size_t(kCycleCount); ++c)
        r[c] = phaseOf(phaseOf(first, t[c].repeat) - phaseOf(birth, t[c].repeat), t[c].repeat);
    std::array<std::size_t, kCycleCount> considered{};
    std::size_t n = 0;
    for (Cycle c : cycles.list())
        considered[n++] = std::size_t(c);

    // With the three primary cycles some 0.44 events a day: two critical
    // days, a peak and a low per period.
    events.reserve(std::size_t(last - first) * n / 6 + 8);
    for (std::int64_t date = first;; ++date) {
        unsigned any = 0, all = ~0u;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t c = considered[k];
            const unsigned f = t[c].flags[std::size_t(r[c])];
            any |= f;
            all &= f;
        }
        if (any & (IsCritical | IsPeak | IsLow) || all & (IsHigh | IsDeep)) {
            DayEvent e{date, EventKind::Critical, 0, {}};
            for (std::size_t c = 0; c < std::size_t(kCycleCount); ++c)
                e.percent[c] = t[c].percent[std::size_t(r[c])];
            CycleMask critical = 0, peak = 0, low = 0;
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t c = considered[k];
                const unsigned f = t[c].flags[std::size_t(r[c])];
                if (f & IsCritical)
                    critical |= 1u << c;
                if (f & IsPeak)
                    peak |= 1u << c;
                if (f & IsLow)
                    low |= 1u << c;
            }
            if (critical) {
                const int count = CycleSet::fromBits(critical).size();
                e.kind = count == 1 ? EventKind::Critical
                    : count == 2    ? EventKind::DoubleCritical
                                    : EventKind::TripleCritical;
                e.cycles = critical;
                events.push_back(e);
            }
            for (auto [marks, kind] : {std::pair{peak, EventKind::Peak}, std::pair{low, EventKind::Low}})
                for (int c = 0; marks >> c; ++c)
                    if (marks >> c & 1) {
                        e.kind = kind;
                        e.cycles = 1u << c;
                        events.push_back(e);
                    }
            if (all & (IsHigh | IsDeep)) {
                e.kind = all & IsHigh ? EventKind::AllHigh : EventKind::AllLow;
                e.cycles = cycles.bits();
                events.push_back(e);
            }
        }
        if (date == last)
            break;
        for (std::size_t c = 0; c < std::size_t(kCycleCount); ++c)
            r[c] = r[c] + 1 == t[c].repeat ? 0 : r[c] + 1;
    }
    return events;
}

} // namespace omq
