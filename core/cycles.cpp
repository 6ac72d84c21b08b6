/*
 * Converts between a cycle set and its comma-separated names. parseCycles cuts the text at commas,
 * trims each piece and looks it up in kCycles; cyclesText joins the names in the order list()
 * yields. Both use the same table, so a set that is not empty survives the round trip, though the
 * input's order, case and repeats do not.
 */
#include "cycles.h"

#include "errors.h"

namespace omq {

std::vector<Cycle> CycleSet::list() const
{
    std::vector<Cycle> cycles;
    for (const CycleInfo &info : kCycles)
        if (contains(info.cycle))
            cycles.push_back(info.cycle);
    return cycles;
}

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only text is folded, so name must be lower case already. Both must end together: "phys" fails
// because name has characters left.
bool sameName(const std::string &text, std::size_t begin, std::size_t end, const char *name)
{
    std::size_t i = begin;
    for (; i < end && *name; ++i, ++name)
        if (lower(text[i]) != *name)
            return false;
    return i == end && !*name;
}
} // namespace

CycleSet parseCycles(const std::string &text)
{
    CycleSet set;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::size_t stop = comma == std::string::npos ? text.size() : comma;
        std::size_t begin = start, end = stop;
        while (begin < end && isBlank(text[begin]))
            ++begin;
        while (end > begin && isBlank(text[end - 1]))
            --end;
        bool known = false;
        for (const CycleInfo &info : kCycles) {
            if (sameName(text, begin, end, info.name)) {
                set = set.with(info.cycle);
                known = true;
                break;
            }
        }
        // An empty piece matches no name, so "physical," throws on its second round.
        if (!known)
            throw Error(msg::NotACycle, text.substr(begin, end - begin));
        if (comma == std::string::npos)
            return set;
        start = comma + 1;
    }
}

std::string cyclesText(CycleSet cycles)
{
    std::string text;
    for (Cycle c : cycles.list()) {
        if (!text.empty())
            text += ',';
        text += cycleInfo(c).name;
    }
    return text;
}

} // namespace omq
