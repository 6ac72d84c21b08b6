#pragma once
// The cycles a chart can show, in the order the menu lists them: the three
// primary ones, the four secondary ones drawn by the same formula with their
// own periods, and the three combined ones, each the mean of two cycles.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace omq {

enum class Cycle : int {
    Physical,
    Emotional,
    Intellectual,
    Intuitive,
    Aesthetic,
    Awareness,
    Spiritual,
    Passion, // physical and emotional
    Mastery, // physical and intellectual
    Wisdom,  // emotional and intellectual
};

constexpr int kCycleCount = 10;

struct CycleInfo {
    Cycle cycle;
    const char *name; // on the command line and in files: lower case ASCII
    int period;       // days; 0 for a combined cycle
    Cycle first;      // a combined cycle's two cycles; the cycle itself otherwise
    Cycle second;
};

constexpr CycleInfo kCycles[kCycleCount] = {
    {Cycle::Physical, "physical", 23, Cycle::Physical, Cycle::Physical},
    {Cycle::Emotional, "emotional", 28, Cycle::Emotional, Cycle::Emotional},
    {Cycle::Intellectual, "intellectual", 33, Cycle::Intellectual, Cycle::Intellectual},
    {Cycle::Intuitive, "intuitive", 38, Cycle::Intuitive, Cycle::Intuitive},
    {Cycle::Aesthetic, "aesthetic", 43, Cycle::Aesthetic, Cycle::Aesthetic},
    {Cycle::Awareness, "awareness", 48, Cycle::Awareness, Cycle::Awareness},
    {Cycle::Spiritual, "spiritual", 53, Cycle::Spiritual, Cycle::Spiritual},
    {Cycle::Passion, "passion", 0, Cycle::Physical, Cycle::Emotional},
    {Cycle::Mastery, "mastery", 0, Cycle::Physical, Cycle::Intellectual},
    {Cycle::Wisdom, "wisdom", 0, Cycle::Emotional, Cycle::Intellectual},
};

constexpr const CycleInfo &cycleInfo(Cycle cycle)
{
    return kCycles[static_cast<int>(cycle)];
}

constexpr bool isCombined(Cycle cycle)
{
    return cycleInfo(cycle).period == 0;
}

// The period of a cycle, or of a combined cycle's first (0) or second (1)
// cycle; a cycle of one period gives it for both.
constexpr int cyclePeriod(Cycle cycle, int part = 0)
{
    return isCombined(cycle) ? cycleInfo(part ? cycleInfo(cycle).second : cycleInfo(cycle).first).period
                             : cycleInfo(cycle).period;
}

// A set of cycles: bit i stands for the cycle of index i.
class CycleSet {
public:
    constexpr CycleSet() = default;
    constexpr CycleSet(std::initializer_list<Cycle> cycles)
    {
        for (Cycle c : cycles)
            bits_ = static_cast<std::uint16_t>(bits_ | bit(c));
    }

    // Unknown bits are dropped.
    static constexpr CycleSet fromBits(unsigned bits)
    {
        CycleSet set;
        set.bits_ = static_cast<std::uint16_t>(bits & kAll);
        return set;
    }
    static constexpr CycleSet primary() { return {Cycle::Physical, Cycle::Emotional, Cycle::Intellectual}; }
    static constexpr CycleSet all() { return fromBits(kAll); }

    constexpr unsigned bits() const { return bits_; }
    constexpr bool contains(Cycle c) const { return bits_ & bit(c); }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr int size() const
    {
        int n = 0;
        for (unsigned b = bits_; b; b &= b - 1)
            ++n;
        return n;
    }
    constexpr CycleSet with(Cycle c) const { return fromBits(bits_ | bit(c)); }
    constexpr CycleSet without(Cycle c) const { return fromBits(bits_ & ~bit(c)); }
    // The cycles in menu order.
    std::vector<Cycle> list() const;

    friend constexpr bool operator==(CycleSet a, CycleSet b) { return a.bits_ == b.bits_; }
    friend constexpr bool operator!=(CycleSet a, CycleSet b) { return a.bits_ != b.bits_; }

private:
    static constexpr unsigned kAll = (1u << kCycleCount) - 1;
    static constexpr unsigned bit(Cycle c) { return 1u << static_cast<int>(c); }
    std::uint16_t bits_ = 0;
};

// A comma-separated list of cycle names, such as "physical,passion". Case
// does not matter and blanks around a name are ignored; a name given twice
// counts once. Throws omq::Error (msg::NotACycle) for an unknown name, an
// empty name between commas and an empty list.
CycleSet parseCycles(const std::string &text);

// The names of the set's cycles in menu order, separated by commas:
// parseCycles reads it back.
std::string cyclesText(CycleSet cycles);

} // namespace omq
