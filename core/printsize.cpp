/*
 * Fits a picture to three quarters of the shorter side of the printable area and derives the other
 * side from the aspect ratio.
 */
#include "printsize.h"

#include <cfenv>
#include <cmath>

namespace omq {

namespace {
int roundHalfEven(double v)
{
    // nearbyint follows the rounding mode; make sure it is to-nearest.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    // The caller's rounding mode is put back, since it is shared by the whole thread.
    std::fesetround(mode);
    return static_cast<int>(r);
}
} // namespace

PrintedSize printedSize(int PW, int PH, int W, int H)
{
    double width = 0;
    double height = 0;
    if (PW < PH) {
        width = static_cast<double>(static_cast<long double>(PW * 3) * 0.25L);
        // A 414x184 picture on 400x600: width 300, height 133.33, rounded to 133.
        height = static_cast<double>(static_cast<long double>(PW) / W * H * 3 * 0.25L);
    } else {
        height = static_cast<double>(static_cast<long double>(PH * 3) * 0.25L);
        width = static_cast<double>(static_cast<long double>(PH) / H * W * 3 * 0.25L);
    }
    return {roundHalfEven(width), roundHalfEven(height)};
}

} // namespace omq
