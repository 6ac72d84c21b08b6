#pragma once
// A chart leaves the program: its picture, its files, its printed page, and
// the dialog that names an exported file. Everything is drawn from the chart
// window itself, so that what leaves is what the window shows.
#include "picturefile.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;
class TMDIChild;

namespace omq {

// Exactly what the window shows in its paint box, labels included, once they
// have come to rest. With a scale, at that device pixel ratio instead of
// the window's own: as a screen of that density would show the window, the
// picture's size times the scale. Throws omq::Error when there is no memory
// for it, or when a side would be more than kLargestPictureSide.
QImage chartPicture(TMDIChild *chart, std::optional<qreal> scale = std::nullopt);

// About what a band of chartPictureBands() holds by default: 16 MiB.
constexpr qsizetype kPictureBandBytes = qsizetype(16) << 20;

// The same picture a band of rows at a time, top to bottom, each band as
// wide as the picture and holding about bandBytes, so that a picture of any
// size needs only a band's memory; size hears the picture's size before the
// first band. Where the scale allows no bands that start on whole pixels,
// one band. Returns the size; throws as chartPicture().
QSize chartPictureBands(TMDIChild *chart, std::optional<qreal> scale, const std::function<void(const QImage &)> &band,
                        qsizetype bandBytes = kPictureBandBytes, const std::function<void(QSize)> &size = {});

// The chart's file written as writePictureFile() writes it, a PNG drawn
// and written in bands. Throws omq::Error and IoError.
void writeChartFile(TMDIChild *chart, PictureType type, const QString &fileName, std::optional<qreal> scale = std::nullopt);

// The chart as the bytes of a file: PNG holds the picture above; SVG and PDF
// draw it as vectors at the same size, a pixel to a point, at any scale.
QByteArray chartPictureFile(TMDIChild *chart, PictureType type, std::optional<qreal> scale = std::nullopt);

// Replaces the file only once all bytes are written, leaving an earlier
// file whole on failure. Throws IoError.
void writePictureFile(const QString &fileName, const QByteArray &bytes);

// A file name made from a person's name, without an extension: what file
// systems refuse becomes "_"; "chart" for a name that gives none.
QString fileNameFor(const QString &personName);

// The chart alone as vectors on one page, as wide as the printable area
// allows with its shape kept, at the top. Throws omq::Error.
void printChart(QPrinter &printer, TMDIChild *chart);

} // namespace omq

// Asks where to export a chart and as what. The type follows the name's
// extension or, failing that, the chosen filter, whose extension the name
// then gets. A PNG's scale is chosen below the type, the window's own
// device pixel ratio unless changed, so that the picture is what the window
// shows. The dialog opens in the folder and with the type last exported to
// while the program runs.
class TExportDialog {
public:
    // Offers a name made from the person's name, and the scales of the
    // chart window's screen besides the usual ones.
    bool Execute(QWidget *parent, const QString &personName);

    QString FileName;
    omq::PictureType Type = omq::PictureType::Png;
    // The device pixel ratio of a PNG; SVG and PDF have none.
    qreal Scale = 1;
};
