#include "ChartExport.h"

#include "ChartPainter.h"
#include "Childwin.h"
#include "Locale.h"
#include "PngFile.h"
#include "PrintModule.h"
#include "errors.h"
#include "textfile.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <array>
#include <vector>

namespace omq {

namespace {
// XML 1.0 refuses most control characters, which a chart file's name may
// hold: they are left out, as they show nothing in the window either.
QString xmlSafe(QString text)
{
    text.removeIf([](QChar c) { return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF; });
    return text;
}

QString titleOf(const TMDIChild *chart)
{
    return chartTitle(chart->PersonName, chart->StartDate);
}

// The chart as vectors on its window's background, each label's text first
// passed through clean where given.
void drawVectors(QPainter &canvas, TMDIChild *chart, QString (*clean)(QString) = nullptr)
{
    chart->settleLabels();
    const QSize box = chart->PaintBox1->size();
    canvas.fillRect(QRect(QPoint(0, 0), box), chart->Panel1->palette().color(QPalette::Window));
    QList<ChartLabel> labels = chart->chartLabels();
    if (clean)
        for (ChartLabel &label : labels)
            label.text = clean(label.text);
    drawChart(canvas, box, chart->chartData(), labels, chart->chartOptions());
}

QByteArray pngOf(TMDIChild *chart, std::optional<qreal> scale)
{
    const QByteArray bytes = pngBytes(chartPicture(chart, scale));
    if (bytes.isEmpty())
        throw Error(msg::PictureTooLarge);
    return bytes;
}

QByteArray svgOf(TMDIChild *chart)
{
    chart->settleLabels();
    const QSize box = chart->PaintBox1->size();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes the title and the description as they stand, but escapes
    // the texts that are drawn.
    const std::unique_ptr<QPaintDevice> svg = printModule().newSvg(
        &buffer, box, xmlSafe(titleOf(chart)).toHtmlEscaped(), QString::fromUtf8(msg::AppTitle).toHtmlEscaped());
    QPainter canvas(svg.get());
    drawVectors(canvas, chart, xmlSafe);
    canvas.end();
    return bytes;
}

QByteArray pdfOf(TMDIChild *chart)
{
    chart->settleLabels();
    const QSize box = chart->PaintBox1->size();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(box), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(titleOf(chart));
    pdf.setCreator(QString::fromUtf8(msg::AppTitle));
    QPainter canvas;
    if (!canvas.begin(&pdf))
        throw Error(msg::PictureTooLarge);
    drawVectors(canvas, chart);
    canvas.end();
    return bytes;
}

const std::array<PictureType, 3> kTypes = {PictureType::Png, PictureType::Svg, PictureType::Pdf};

QString filterOf(PictureType type)
{
    switch (type) {
    case PictureType::Png: return QObject::tr("PNG picture (*.png)");
    case PictureType::Svg: return QObject::tr("SVG drawing (*.svg)");
    case PictureType::Pdf: return QObject::tr("PDF document (*.pdf)");
    }
    return {};
}

} // namespace

QString fileNameFor(const QString &personName)
{
    QString name = personName.trimmed();
    for (QChar &c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    return name.isEmpty() || name.startsWith('.') ? QStringLiteral("chart") : name;
}

namespace {

// What the dialog remembers while the program runs.
QString lastFolder;
PictureType lastType = PictureType::Png;

// The scales offered: those of common screens, and up to four times.
constexpr std::array<qreal, 6> kScales = {1, 1.25, 1.5, 2, 3, 4};

// The part of the panel (in its own coordinates) as chartPicture() draws
// the whole box: the rows of a part drawn alone are the picture's rows.
QImage pictureOf(TMDIChild *chart, const QRect &part, std::optional<qreal> scale)
{
    QImage picture;
    if (!scale || *scale == chart->Panel1->devicePixelRatioF()) {
        picture = chart->Panel1->grab(part).toImage();
    } else {
        // As grab() draws at the window's own ratio, at this one: the labels
        // and the curves' blocks scale as on a screen of that density.
        const PictureSize pixels = scaledPictureSize({part.width(), part.height()}, *scale);
        picture = QImage(pixels.width, pixels.height, QImage::Format_ARGB32_Premultiplied);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(*scale);
            picture.fill(Qt::transparent);
            chart->Panel1->render(&picture, QPoint(), QRegion(part), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    if (picture.isNull())
        throw Error(msg::PictureTooLarge);
    return picture;
}

qreal ratioOf(TMDIChild *chart, std::optional<qreal> scale)
{
    return scale ? *scale : chart->Panel1->devicePixelRatioF();
}

// Device pixels of a part as Qt sizes them.
QSize pixelsOf(QSize part, qreal ratio)
{
    return (QSizeF(part) * ratio).toSize();
}

// Rows of the box a band holds: as many as about bandBytes allow, each
// band starting on a whole device pixel (but for what the ratio's binary
// fraction misses) so that it is drawn exactly where the whole picture has
// it. Zero when the ratio allows no such bands.
int bandRows(QSize box, qreal ratio, qsizetype bandBytes)
{
    const qreal rowBytes = qreal(pixelsOf(QSize(box.width(), 1), ratio).width()) * 4 * ratio;
    const int wanted = int(std::clamp<qreal>(bandBytes / rowBytes, 1, box.height()));
    const auto whole = [&](int rows) {
        for (int top = rows; top < box.height(); top += rows)
            if (std::abs(top * ratio - std::round(top * ratio)) > 1e-9)
                return false;
        return true;
    };
    // The largest fitting band; for a ratio such as 1.37 a larger one (100
    // rows and their multiples), up to three times the size.
    for (int rows = wanted; rows >= 1; --rows)
        if (whole(rows))
            return rows;
    for (int rows = wanted + 1; rows <= std::min(box.height(), 3 * wanted); ++rows)
        if (whole(rows))
            return rows;
    return 0;
}
} // namespace

QImage chartPicture(TMDIChild *chart, std::optional<qreal> scale)
{
    chart->settleLabels();
    return pictureOf(chart, chart->PaintBox1->geometry(), scale);
}

QSize chartPictureBands(TMDIChild *chart, std::optional<qreal> scale, const std::function<void(const QImage &)> &band,
                        qsizetype bandBytes, const std::function<void(QSize)> &size)
{
    chart->settleLabels();
    const QRect box = chart->PaintBox1->geometry();
    const qreal ratio = ratioOf(chart, scale);
    int rows = bandRows(box.size(), ratio, bandBytes);
    if (rows == 0)
        rows = box.height();
    // The picture's size from its bands, as each is drawn.
    QSize pixels(pixelsOf(box.size(), ratio).width(), 0);
    for (int top = 0; top < box.height(); top += rows)
        pixels.rheight() += pixelsOf(QSize(box.width(), std::min(rows, box.height() - top)), ratio).height();
    if (pixels.width() > kLargestPictureSide || pixels.height() > kLargestPictureSide)
        throw Error(msg::PictureTooLarge);
    if (size)
        size(pixels);
    for (int top = 0; top < box.height(); top += rows)
        band(pictureOf(chart, QRect(box.x(), box.y() + top, box.width(), std::min(rows, box.height() - top)), scale));
    return pixels;
}

QByteArray chartPictureFile(TMDIChild *chart, PictureType type, std::optional<qreal> scale)
{
    switch (type) {
    case PictureType::Png: return pngOf(chart, scale);
    case PictureType::Svg: return svgOf(chart);
    case PictureType::Pdf: return pdfOf(chart);
    }
    return {};
}

void writeChartFile(TMDIChild *chart, PictureType type, const QString &fileName, std::optional<qreal> scale)
{
    if (type != PictureType::Png) {
        writePictureFile(fileName, chartPictureFile(chart, type, scale));
        return;
    }
    // Drawn, packed and written a band at a time, into a file that takes
    // its place only once whole.
    TextWriter file(toPath(fileName), false);
    std::unique_ptr<PngWriter> png;
    chartPictureBands(
        chart, scale, [&](const QImage &band) { png->addRows(band); }, kPictureBandBytes,
        [&](QSize pixels) {
            png = std::make_unique<PngWriter>(pixels.width(), pixels.height(), [&file](const char *data, qsizetype size) {
                file.write(std::string_view(data, std::size_t(size)));
            });
        });
    png->finish();
    file.close();
}

void writePictureFile(const QString &fileName, const QByteArray &bytes)
{
    // In place only once complete, as Save writes; but a picture can be
    // drawn again, so it does not wait for the disk, which took a sixth of a
    // command line export.
    TextWriter file(toPath(fileName), false);
    file.write(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    file.close();
}

void printChart(QPrinter &printer, TMDIChild *chart)
{
    if (printModule().isPrinting(printer))
        throw Error(msg::PrintingInProgress);
    chart->settleLabels();
    printModule().setDocumentName(printer, titleOf(chart));
    QPainter canvas;
    if (!canvas.begin(&printer))
        throw Error(msg::PrinterNotValid);
    // Device pixels of the printable area, read once the job has begun.
    const QSize box = chart->PaintBox1->size();
    const qreal scale = qMin(qreal(printer.width()) / box.width(), qreal(printer.height()) / box.height());
    canvas.scale(scale, scale);
    drawVectors(canvas, chart);
    canvas.end();
}

} // namespace omq

bool TExportDialog::Execute(QWidget *parent, const QString &personName)
{
    using omq::PictureType;
    QFileDialog dialog(parent, QObject::tr("Export Chart"));
    dialog.setObjectName("ExportDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (PictureType type : omq::kTypes)
        filters.append(omq::filterOf(type));
    dialog.setNameFilters(filters);
    const auto typeOfFilter = [&](const QString &filter) {
        const auto at = filters.indexOf(filter);
        return at < 0 ? PictureType::Png : omq::kTypes[std::size_t(at)];
    };
    dialog.selectNameFilter(omq::filterOf(omq::lastType));
    dialog.setDefaultSuffix(omq::extensionOf(omq::lastType));
    dialog.setDirectory(omq::lastFolder.isEmpty() ? QDir::currentPath() : omq::lastFolder);
    dialog.selectFile(omq::fileNameFor(personName) + '.' + omq::extensionOf(omq::lastType));
    // Qt's own dialog, which has room for the scale.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *scales = new QComboBox(&dialog);
    scales->setObjectName("ScaleCombo");
    const qreal own = parent ? parent->devicePixelRatioF() : 1;
    std::vector<qreal> offered(omq::kScales.begin(), omq::kScales.end());
    if (own >= omq::kSmallestPictureScale && own <= omq::kLargestPictureScale
        && std::find(offered.begin(), offered.end(), own) == offered.end())
        offered.insert(std::upper_bound(offered.begin(), offered.end(), own), own);
    for (qreal scale : offered)
        scales->addItem(QLocale().toString(scale) + QStringLiteral("×"), scale);
    // Untouched, the picture is what the window shows.
    scales->setCurrentIndex(std::max(0, int(scales->findData(own))));
    scales->setEnabled(omq::lastType == PictureType::Png);
    auto *scaleLabel = new QLabel(QObject::tr("PNG s&cale:"), &dialog);
    scaleLabel->setObjectName("ScaleLabel");
    scaleLabel->setBuddy(scales);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(scaleLabel, row, 0);
        grid->addWidget(scales, row, 1);
    }
    // Another filter renames the offered file to its extension.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const PictureType type = typeOfFilter(filter);
        scales->setEnabled(type == PictureType::Png);
        dialog.setDefaultSuffix(omq::extensionOf(type));
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.size() != 1)
            return;
        const QFileInfo file(chosen.constFirst());
        try {
            omq::pictureTypeOf(file.fileName().toStdString());
        } catch (const omq::Error &) {
            return;
        }
        dialog.selectFile(file.completeBaseName() + '.' + omq::extensionOf(type));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString name = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    try {
        Type = omq::pictureTypeOf(QFile::encodeName(name).toStdString());
    } catch (const omq::Error &) {
        Type = typeOfFilter(dialog.selectedNameFilter());
        name += '.' + QString::fromLatin1(omq::extensionOf(Type));
    }
    FileName = name;
    Scale = Type == PictureType::Png ? scales->currentData().toReal() : own;
    omq::lastFolder = QFileInfo(name).absolutePath();
    omq::lastType = Type;
    return true;
}
