#pragma once
// Pictures of a chart written to files: the types a file name asks for, the
// size of the picture and the dates it may be drawn from, as a user types
// them on the command line.
#include "datevalue.h"

#include <string>

namespace omq {

enum class PictureType { Png, Svg, Pdf };

// The type the file name's extension names, in either case. Throws
// omq::Error for any other extension, or none.
PictureType pictureTypeOf(const std::string &fileName);

// "png", "svg" or "pdf".
const char *extensionOf(PictureType type);

struct PictureSize {
    int width;
    int height;
};

// The paint box's design size.
constexpr PictureSize kDesignPictureSize{414, 184};
// From the narrowest box that has curve points up to what a picture may hold.
constexpr PictureSize kSmallestPicture{21, 1};
constexpr int kLargestPictureSide = 16384;

// "<width>x<height>" in decimal digits ("X" also separates). Throws
// omq::Error for another form or a size outside the limits above.
PictureSize parsePictureSize(const std::string &text);

// The device pixel ratio a picture is drawn at: 1 draws a pixel per pixel
// of the chart window.
constexpr double kSmallestPictureScale = 1;
constexpr double kLargestPictureScale = 4;

// A decimal number such as "2" or "1.5" (a point, whatever the locale),
// from kSmallestPictureScale to kLargestPictureScale. Throws omq::Error for
// another form or a number outside.
double parsePictureScale(const std::string &text);

// The picture's pixels at a scale, rounded as Qt rounds a scaled size.
// Throws omq::Error when a side comes to more than kLargestPictureSide.
PictureSize scaledPictureSize(PictureSize size, double scale);

// The years a date may have on the command line, as in the data entry
// dialog.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 9999;

// "yyyy-mm-dd", a real date in the years kFirstYear to kLastYear. Throws
// omq::Error "'<text>' is not a valid date".
DateValue parseIsoDate(const std::string &text);

} // namespace omq
