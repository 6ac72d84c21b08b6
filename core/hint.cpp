#include "hint.h"

namespace omq {

std::string shortHint(const std::string &hint)
{
    return hint.substr(0, hint.find('|'));
}

std::string longHint(const std::string &hint)
{
    const auto bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

} // namespace omq
