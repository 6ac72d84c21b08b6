/*
 * Translates between raw bytes and UTF-16 text, and spells out control characters as escapes.
 * sequenceAt judges one UTF-8 sequence at a time; decodeBytes and validUtf8Prefix both walk their
 * input with it, so they agree on what is valid. encodeText walks the other way over UTF-16 units
 * and has appendUtf8 write the characters. escapedControls works on the bytes directly, without
 * the decoder.
 */
#include "bytetext.h"

namespace omq {

namespace {
constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at the start of s and its code
// point, or 0 when the first byte starts none.
std::size_t sequenceAt(std::string_view s, char32_t &cp)
{
    // s must not be empty; both callers loop only while bytes are left.
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0)
            low = 0xA0; // no overlong forms
        else if (b0 == 0xED)
            high = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            low = 0x90;
        else if (b0 == 0xF4)
            high = 0x8F; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input counts as invalid, so decodeBytes escapes its
    // bytes one at a time: E2 82 at the end gives U+DCE2, then U+DC82.
    if (s.size() < length)
        return 0;
    const auto b1 = static_cast<unsigned char>(s[1]);
    if (b1 < low || b1 > high)
        return 0;
    // Each continuation byte appends its low six bits: for E2 82 AC, cp goes from 0x2 to 0x82 to
    // 0x20AC.
    cp = (cp << 6) | (b1 & 0x3F);
    for (std::size_t i = 2; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (!isContinuation(b))
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return length;
}

void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
} // namespace

std::u16string decodeBytes(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t cp = 0;
        const std::size_t length = sequenceAt(bytes, cp);
        if (length == 0) {
            // The byte is at least 0x80 here, since sequenceAt accepts every ASCII byte, so the
            // unit falls in U+DC80..U+DCFF. Only one byte is dropped, as a valid sequence may
            // start at the next.
            text += static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[0]));
            bytes.remove_prefix(1);
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits, 0x3D, give D83D and whose lower ten,
            // 0x200, give DE00.
            cp -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (cp >> 10));
            text += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            text += static_cast<char16_t>(cp);
        }
        bytes.remove_prefix(length);
    }
    return text;
}

std::string encodeText(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // A pair is taken whole, with the extra ++i, because its second half may itself lie in
        // DC80..DCFF and would otherwise be written again as a raw byte.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(bytes, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (isEscapedByte(u)) {
            bytes += static_cast<char>(u - 0xDC00);
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(bytes, kReplacement);
        } else {
            appendUtf8(bytes, u);
        }
    }
    return bytes;
}

std::size_t validUtf8Prefix(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        char32_t cp;
        const std::size_t length = sequenceAt(bytes.substr(at), cp);
        // Stopping before a bad or cut-off sequence makes the returned length end on a character
        // boundary; it is 0 for empty input.
        if (length == 0)
            break;
        at += length;
    }
    return at;
}

std::string escapedControls(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\n')
            out += "\\n";
        else if (b == '\r')
            out += "\\r";
        else if (b == '\t')
            out += "\\t";
        else if (b < 0x20 || b == 0x7f)
            out += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
        else if (b == 0xC2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) >= 0x80
                 && static_cast<unsigned char>(bytes[i + 1]) <= 0x9F) {
            const auto c = static_cast<unsigned char>(bytes[++i]);
            out += {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        } else
            out += char(b);
    }
    return out;
}

} // namespace omq
