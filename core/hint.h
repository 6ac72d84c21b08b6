#pragma once
// A hint is "short|long": the tooltip shows the part before the first bar,
// the status bar the part after it. Without a bar both show the whole text.
#include <string_view>

namespace omq {

// Parts of the text given, valid as long as it is. Views, not copies: the
// main window reads its hints at start-up, and copying strings there would
// bring in pages of the C++ library for nothing else.
std::string_view shortHint(std::string_view hint);
std::string_view longHint(std::string_view hint);

} // namespace omq
