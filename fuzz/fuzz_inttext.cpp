// Integer text: a 32-bit value whose decimal text reads back to it, or the
// integer message.
#include "errors.h"
#include "inttext.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::int32_t value = 0;
    const bool ok = omq::tryParseInteger(text, value);
    try {
        if (omq::parseInteger(text) != value || !ok)
            std::abort();
    } catch (const omq::Error &e) {
        if (ok || e.message() != "'" + text + "' is not a valid integer value")
            std::abort();
        return 0;
    }
    if (omq::parseInteger(omq::integerText(value)) != value)
        std::abort();
    // Accepted text has no blank after its digits and nothing but blanks before.
    if (!text.empty() && text.back() == ' ')
        std::abort();
    return 0;
}
