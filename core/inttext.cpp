/*
 * Turns text into 32-bit integers and back. tryParseInteger does the reading and reports failure
 * by its result; parseInteger wraps it and throws with the offending text.
 */
#include "inttext.h"

#include "errors.h"

namespace omq {

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// Writes out just before returning true, so a failed call leaves the caller's value as it was.
bool tryParseInteger(const std::string &text, std::int32_t &out)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && text[i] == '$') {
        ++i;
        if (i == text.size())
            return false;
        std::uint64_t v = 0;
        for (; i < text.size(); ++i) {
            const int digit = hexDigit(text[i]);
            if (digit < 0)
                return false;
            v = v * 16 + static_cast<std::uint64_t>(digit);
            // Tested after every digit, so v fits 32 bits before the next multiplication and
            // leading zeros do no harm.
            if (v > 0xFFFFFFFFu)
                return false;
        }
        // The bit pattern is kept: "$FFFFFFFF" gives -1.
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return true;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return false;
    // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        v = v * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (v > limit)
            return false;
    }
    // Negated in 64 bits, as 2147483648 does not fit the 32-bit type.
    out = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(v)) : static_cast<std::int32_t>(v);
    return true;
}

std::int32_t parseInteger(const std::string &text)
{
    std::int32_t v = 0;
    if (!tryParseInteger(text, v))
        throw Error(msg::InvalidInteger, text);
    return v;
}

std::string integerText(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace omq
