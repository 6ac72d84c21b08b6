/*
 * Cuts a hint at its first bar, so further bars stay in the long part.
 */
#include "hint.h"

namespace omq {

std::string_view shortHint(std::string_view hint)
{
    return hint.substr(0, hint.find('|'));
}

std::string_view longHint(std::string_view hint)
{
    const auto bar = hint.find('|');
    return bar == std::string_view::npos ? hint : hint.substr(bar + 1);
}

} // namespace omq
