#pragma once
// The size of the printed picture of the main window.

namespace omq {

struct PrintedSize {
    int width;
    int height;
};

// A W x H picture on a printable area of PW x PH device pixels: three
// quarters of the shorter side, keeping the aspect ratio. Worked in extended
// precision, stored as double, rounded to nearest with ties to even.
PrintedSize printedSize(int PW, int PH, int W, int H);

} // namespace omq
