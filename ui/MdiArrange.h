#pragma once
// Arrangements of the chart windows that QMdiArea does not offer itself.
class QMdiArea;

// Tiles the open (not minimised) windows in columns of full-width strips:
// two windows lie one above the other, each as wide as the area.
void tileHorizontally(QMdiArea *area);

// Lines the minimised windows up along the bottom edge, left to right.
void arrangeIcons(QMdiArea *area);
