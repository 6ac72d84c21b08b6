#pragma once
// Bytes of a file or of the system as text, and back again, losing nothing.
//
// Valid UTF-8 reads as its characters. Every byte that is not part of valid
// UTF-8 (a stray continuation byte, an overlong form, an encoded surrogate, a
// cut-off sequence...) becomes a lone low surrogate U+DC80..U+DCFF that
// stands for that byte and turns back into it. So bytes -> text -> bytes
// gives back the very bytes, and a display shows such a byte as a
// replacement character.
#include <string>
#include <string_view>

namespace omq {

std::u16string decodeBytes(std::string_view bytes);

// Characters as UTF-8, U+DC80..U+DCFF as the byte they stand for. A lone
// surrogate that stands for no byte is written as U+FFFD.
std::string encodeText(std::u16string_view text);

// True for a UTF-16 unit that stands for an undecodable byte when it is not
// the second half of a pair.
constexpr bool isEscapedByte(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

// The length of the longest valid UTF-8 start of bytes.
std::size_t validUtf8Prefix(std::string_view bytes);
inline bool isValidUtf8(std::string_view bytes) { return validUtf8Prefix(bytes) == bytes.size(); }

// Text a user typed or a file held, made safe to echo in a message: control
// characters (C0, DEL and C1) become escapes ("\n", "\t", "\r", "\x1b",
// "\u009b"), so that they neither split a message's line nor reach a
// terminal as commands. Everything else stays as it is.
std::string escapedControls(std::string_view bytes);

} // namespace omq
