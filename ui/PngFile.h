#pragma once
// A PNG file of an opaque picture, written quickly: 8-bit RGB rows without
// filters, deflated. Qt's own writer tries every row filter on every row,
// which costs more than drawing a chart; charts are mostly white and need
// no filter to pack well.
#include <QByteArray>

#include <functional>
#include <memory>

class QImage;

namespace omq {

// The picture's pixels exactly, without alpha (an opaque picture has none
// to keep). An empty picture gives an empty array.
QByteArray pngBytes(const QImage &picture);

// The same file written a band of rows at a time, so that a picture of any
// size needs no more memory than a band: the rows are deflated as they come
// and leave in chunks through the sink, which may throw to stop.
class PngWriter {
public:
    using Sink = std::function<void(const char *data, qsizetype size)>;
    // Writes the signature and the header at once; throws std::bad_alloc
    // when zlib has no memory.
    PngWriter(int width, int height, Sink sink);
    PngWriter(const PngWriter &) = delete;
    PngWriter &operator=(const PngWriter &) = delete;
    ~PngWriter();

    // The next rows, as wide as the picture.
    void addRows(const QImage &rows);
    // The last data and the end; throws std::logic_error when rows are
    // missing or more were given.
    void finish();

private:
    struct Stream;
    void deflateOut(int flush);
    void emitData();

    Sink sink_;
    int width_;
    int height_;
    int rowsDone_ = 0;
    std::unique_ptr<Stream> stream_;
    QByteArray rows_;
    QByteArray packed_;
};

} // namespace omq
