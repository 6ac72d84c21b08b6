#pragma once
// A hint is "short|long": the tooltip shows the part before the first bar,
// the status bar the part after it. Without a bar both show the whole text.
#include <string>

namespace omq {

std::string shortHint(const std::string &hint);
std::string longHint(const std::string &hint);

} // namespace omq
