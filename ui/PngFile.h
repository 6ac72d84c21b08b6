#pragma once
// A PNG file of an opaque picture, written quickly: 8-bit RGB rows without
// filters, deflated. Qt's own writer tries every row filter on every row,
// which costs more than drawing a chart; charts are mostly white and need
// no filter to pack well.
#include <QByteArray>

class QImage;

namespace omq {

// The picture's pixels exactly, without alpha (an opaque picture has none
// to keep). An empty picture gives an empty array.
QByteArray pngBytes(const QImage &picture);

} // namespace omq
