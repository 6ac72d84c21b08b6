#pragma once
// Printing a picture of a window: capture it from the screen, reduce it to
// 8 bits per pixel, and stretch it onto one page.
#include <QImage>

class QPrinter;
class QWidget;

namespace omq {

// What the screen shows in the window's outer rectangle, frame included.
// Where the screen cannot be read (Wayland, offscreen), the window itself.
QImage captureWindow(QWidget *window);

// The same once the screen shows the window as it stands: after a dialog
// closes, the screen keeps its pixels until the windows beneath have
// repainted and the window manager has taken its frame away. Lets our
// windows paint, and captures again until the client area on screen is what
// the window painted, one of our windows has the focus back, and the picture
// holds still; after limitMs it takes what the screen shows. Where the
// screen cannot be read (Wayland) it waits only for the compositor to give
// one of our windows the focus back, limitMs at most, and renders the window.
QImage captureWindowRepainted(QWidget *window, int limitMs = 1500);

// 8 bits per pixel with at most 256 colours: exact for a picture of 256
// colours or fewer; otherwise its 256 commonest colours, each pixel taking
// the nearest of them, without dithering.
QImage toIndexed8(const QImage &picture);

// One job of one page: the picture at the top-left corner of the printable
// area, three quarters of its shorter side. Throws omq::Error when the job
// cannot begin.
void printPicture(QPrinter &printer, const QImage &picture);

} // namespace omq
