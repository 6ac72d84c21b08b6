#include "PngFile.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>

namespace omq {

namespace {
// The CRC-32 that PNG chunks carry (the polynomial of ISO 3309).
const std::array<quint32, 256> &crcTable()
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

quint32 crc32(const char *data, qsizetype size)
{
    const auto &table = crcTable();
    quint32 c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        c = table[(c ^ quint8(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Length, type, data, and the CRC of type and data.
void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    appendBigEndian(out, quint32(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    appendBigEndian(out, crc32(out.constData() + start, out.size() - start));
}

// Each row: filter type 0 (none), then red, green and blue of each pixel.
void packRows(const QImage &rgb, QByteArray &rows)
{
    const int width = rgb.width();
    const qsizetype rowBytes = 1 + qsizetype(width) * 3;
    rows.resize(rowBytes * rgb.height());
    char *out = rows.data();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        *out++ = 0;
        for (int x = 0; x < width; ++x) {
            *out++ = char(qRed(line[x]));
            *out++ = char(qGreen(line[x]));
            *out++ = char(qBlue(line[x]));
        }
    }
}

// The signature and the header.
QByteArray start(int width, int height)
{
    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    header.append(char(8)); // bits per sample
    header.append(char(2)); // truecolour
    header.append(char(0)); // deflate
    header.append(char(0)); // adaptive filtering, type 0 on every row
    header.append(char(0)); // not interlaced

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    appendChunk(file, "IHDR", header);
    return file;
}
} // namespace

QByteArray pngBytes(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();

    QByteArray rows;
    packRows(rgb, rows);
    // qCompress puts the length before a zlib stream, which is what IDAT holds.
    const QByteArray packed = qCompress(rows, 3).mid(4);
    if (packed.isEmpty())
        return {};

    QByteArray file = start(width, height);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", QByteArray());
    return file;
}

namespace {
// An IDAT chunk's data at most: large enough that chunks cost nothing, small
// enough to stay out of the memory count.
constexpr qsizetype kChunkData = 1 << 20;
} // namespace

struct PngWriter::Stream {
    z_stream z{};
    bool open = false;
    ~Stream()
    {
        if (open)
            deflateEnd(&z);
    }
};

PngWriter::PngWriter(int width, int height, Sink sink)
    : sink_(std::move(sink)), width_(width), height_(height), stream_(std::make_unique<Stream>())
{
    // The level pngBytes() packs at, which qCompress() gives zlib.
    if (deflateInit(&stream_->z, 3) != Z_OK)
        throw std::bad_alloc();
    stream_->open = true;
    const QByteArray head = start(width, height);
    sink_(head.constData(), head.size());
}

PngWriter::~PngWriter() = default;

void PngWriter::addRows(const QImage &rows)
{
    if (rows.width() != width_ || rowsDone_ + rows.height() > height_)
        throw std::logic_error("rows that do not fit the picture");
    // A few rows at a time, so that their copies stay small beside the band.
    const int step = std::max(1, int(kChunkData / (qsizetype(width_) * 4)));
    for (int top = 0; top < rows.height(); top += step) {
        const int count = std::min(step, rows.height() - top);
        QImage part(rows.constScanLine(top), width_, count, rows.bytesPerLine(), rows.format());
        part.setColorTable(rows.colorTable());
        packRows(part.convertToFormat(QImage::Format_RGB32), rows_);
        z_stream &z = stream_->z;
        z.next_in = reinterpret_cast<Bytef *>(rows_.data());
        z.avail_in = uInt(rows_.size());
        deflateOut(Z_NO_FLUSH);
        rowsDone_ += count;
    }
}

void PngWriter::finish()
{
    if (rowsDone_ != height_)
        throw std::logic_error("rows missing from the picture");
    stream_->z.next_in = nullptr;
    stream_->z.avail_in = 0;
    deflateOut(Z_FINISH);
    if (packed_.size() > 0)
        emitData();
    QByteArray end;
    appendChunk(end, "IEND", QByteArray());
    sink_(end.constData(), end.size());
}

void PngWriter::deflateOut(int flush)
{
    z_stream &z = stream_->z;
    for (;;) {
        if (packed_.size() == kChunkData)
            emitData();
        const qsizetype used = packed_.size();
        packed_.resize(kChunkData);
        z.next_out = reinterpret_cast<Bytef *>(packed_.data() + used);
        z.avail_out = uInt(kChunkData - used);
        const int result = deflate(&z, flush);
        packed_.resize(kChunkData - qsizetype(z.avail_out));
        if (result == Z_STREAM_END)
            return;
        if (result != Z_OK && result != Z_BUF_ERROR)
            throw std::bad_alloc();
        if (z.avail_in == 0 && z.avail_out > 0 && flush == Z_NO_FLUSH)
            return;
    }
}

void PngWriter::emitData()
{
    QByteArray chunk;
    chunk.reserve(packed_.size() + 12);
    appendChunk(chunk, "IDAT", packed_);
    sink_(chunk.constData(), chunk.size());
    packed_.clear();
}

} // namespace omq
