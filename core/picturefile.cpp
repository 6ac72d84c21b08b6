/*
 * Checks and converts the text a user gives for a picture: file type, size, scale and start date.
 * The parsers work alike: allDigits checks the form first, then the number is read and held
 * against the limits in the header. Whatever fails either step falls through to a throw at the end
 * that carries the whole text. scaledPictureSize then combines an accepted size and scale into
 * pixels.
 */
#include "picturefile.h"

#include "errors.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace omq {

namespace {
std::string lower(std::string text)
{
    // tolower is undefined for negative values other than EOF, which a plain char may hold in a
    // non-ASCII name.
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool allDigits(const std::string &text, std::size_t from, std::size_t count)
{
    // An empty run is refused, so "x184", "414x" and "1." all fail here.
    if (count == 0 || from + count > text.size())
        return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// Digits into a number, stopping at a value no limit here reaches.
int number(const std::string &text, std::size_t from, std::size_t count)
{
    long value = 0;
    // The cap keeps a long digit string from overflowing: value ends at 10000009 at most, and a
    // number cut short is still above 1000000, so the range check refuses it.
    for (std::size_t i = from; i < from + count && value <= 1000000; ++i)
        value = value * 10 + (text[i] - '0');
    return static_cast<int>(value);
}
} // namespace

PictureType pictureTypeOf(const std::string &fileName)
{
    const auto slash = fileName.find_last_of("/\\");
    // The directory goes first, so that the dot in "a.b/chart" is not taken for an extension's.
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const auto dot = base.rfind('.');
    // The last dot counts, and a leading one does not: "my.chart.PNG" gives "png", ".png" gives
    // none and throws.
    const std::string extension = dot == std::string::npos || dot == 0 ? std::string() : lower(base.substr(dot + 1));
    for (PictureType type : {PictureType::Png, PictureType::Svg, PictureType::Pdf})
        if (extension == extensionOf(type))
            return type;
    throw Error(msg::UnknownPictureType, fileName);
}

const char *extensionOf(PictureType type)
{
    switch (type) {
    case PictureType::Png: return "png";
    case PictureType::Svg: return "svg";
    case PictureType::Pdf: return "pdf";
    }
    return "";
}

PictureSize parsePictureSize(const std::string &text)
{
    const auto x = text.find_first_of("xX");
    // A second separator lands in the height's digits and fails there, as in "414x184x2".
    const bool wellFormed = x != std::string::npos && allDigits(text, 0, x) && allDigits(text, x + 1, text.size() - x - 1);
    if (wellFormed) {
        const PictureSize size{number(text, 0, x), number(text, x + 1, text.size() - x - 1)};
        if (size.width >= kSmallestPicture.width && size.height >= kSmallestPicture.height
            && size.width <= kLargestPictureSide && size.height <= kLargestPictureSide)
            return size;
    }
    throw Error(msg::InvalidPictureSize, text);
}

double parsePictureScale(const std::string &text)
{
    // Digits, then a point and digits if at all: no sign, exponent, "nan"
    // or "inf", which the number reader would take.
    const auto point = text.find('.');
    const std::size_t whole = point == std::string::npos ? text.size() : point;
    const bool wellFormed =
        allDigits(text, 0, whole) && (point == std::string::npos || allDigits(text, point + 1, text.size() - point - 1));
    double scale = 0;
    if (wellFormed) {
        // from_chars reads a point in every locale; the end test makes sure the whole text was
        // used.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
        if (error == std::errc() && end == text.data() + text.size() && scale >= kSmallestPictureScale
            && scale <= kLargestPictureScale)
            return scale;
    }
    throw Error(msg::InvalidPictureScale, text);
}

PictureSize scaledPictureSize(PictureSize size, double scale)
{
    // As QSizeF::toSize() rounds, half away from zero.
    const double width = std::round(size.width * scale), height = std::round(size.height * scale);
    // Compared while still double, before the narrowing to int. 414x184 at 1.5 passes as 621x276;
    // a side of 10000 at 2 comes to 20000 and throws.
    if (width > kLargestPictureSide || height > kLargestPictureSide)
        throw Error(msg::ScaledPictureTooLarge, std::to_string(long(width)) + "x" + std::to_string(long(height)));
    return {int(width), int(height)};
}

DateValue parseIsoDate(const std::string &text)
{
    // The length is tested first, which makes the fixed positions 4 and 7 safe to index.
    if (text.size() == 10 && allDigits(text, 0, 4) && text[4] == '-' && allDigits(text, 5, 2) && text[7] == '-'
        && allDigits(text, 8, 2)) {
        const int year = number(text, 0, 4), month = number(text, 5, 2), day = number(text, 8, 2);
        // The years the data entry dialog offers.
        if (year >= kFirstYear && year <= kLastYear && isValidDate(year, month, day))
            return encodeDate(year, month, day);
    }
    throw Error(msg::InvalidDate, text);
}

} // namespace omq
