/*
 * Draws a table of texts on a printer with QPainter, page by page. Both entry points build the
 * same fonts and line heights from the printer, so the count rowsPerPage gives is worked out just
 * as printTable works out its own, as long as the page setup stays the same. printTable then
 * measures the columns, finds one horizontal scale for them, and repeats title, page number and
 * captions on each page above its share of the rows.
 */
#include "TablePrint.h"

#include "PrintModule.h"
#include "errors.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace omq {

namespace {
// The table's text in points, whatever the printer's resolution.
constexpr qreal kTextPoints = 10;
constexpr qreal kTitlePoints = 12;

struct PageFonts {
    QFont text;
    QFont bold;
    QFont title;

    // Fonts made for the device take its resolution, so a point size measures the same on paper at
    // any dpi. bold is copied from text after the size is set and so shares it.
    explicit PageFonts(QPaintDevice *device)
        : text(QFont(), device), bold(QFont(), device), title(QFont(), device)
    {
        text.setPointSizeF(kTextPoints);
        bold = text;
        bold.setBold(true);
        title.setPointSizeF(kTitlePoints);
        title.setBold(true);
    }
};

// Heights in device pixels: the title line with a gap under it, then the
// captions' line with a rule, then the rows.
struct PageLines {
    qreal title;
    qreal row;
    qreal top; // where the captions' line starts

    explicit PageLines(const PageFonts &fonts, QPaintDevice *device)
    {
        const QFontMetricsF titleMetrics(fonts.title, device), textMetrics(fonts.text, device);
        title = titleMetrics.height();
        row = textMetrics.lineSpacing() * 1.25;
        top = title * 1.8;
    }
    // Below top come the captions, a quarter row of space, then the rows: hence the 1.25 taken
    // off. With a height of 1000, top 36 and rows of 20, 964 / 20 - 1.25 is 46.95, so 46 rows fit.
    // The minimum of one also keeps printTable from dividing by zero.
    int rowsOn(qreal pageHeight) const { return std::max(1, int((pageHeight - top) / row - 1.25)); }
};

QString pageText(int page, int pages)
{
    return QCoreApplication::translate("Planning", "Page %1 of %2").arg(page).arg(pages);
}
} // namespace

int rowsPerPage(QPrinter &printer)
{
    const PageFonts fonts(&printer);
    return PageLines(fonts, &printer).rowsOn(printer.height());
}

void printTable(QPrinter &printer, const PrintedTable &table)
{
    if (printModule().isPrinting(printer))
        throw Error(msg::PrintingInProgress);
    // Set before begin, which starts the job under this name.
    printModule().setDocumentName(printer, table.title);
    QPainter canvas;
    if (!canvas.begin(&printer))
        throw Error(msg::PrinterNotValid);
    // Device pixels of the printable area, known once the job has begun.
    const qreal width = printer.width(), height = printer.height();
    PageFonts fonts(&printer);
    const PageLines lines(fonts, &printer);

    // Each column as wide as its widest text and a gap.
    const qsizetype columns = table.captions.size();
    QList<qreal> widths(columns, 0);
    const QFontMetricsF text(fonts.text, &printer), bold(fonts.bold, &printer);
    const qreal gap = text.horizontalAdvance(QStringLiteral("MM"));
    for (qsizetype c = 0; c < columns; ++c) {
        widths[c] = bold.horizontalAdvance(table.captions[c]);
        for (const QStringList &row : table.rows)
            widths[c] = std::max(widths[c], text.horizontalAdvance(row.value(c)));
    }
    qreal total = 0;
    for (qreal w : widths)
        total += w + gap;
    // Too wide for the page: everything below the title narrower alike.
    const qreal squeeze = total > width ? width / total : 1.0;

    const int perPage = lines.rowsOn(height);
    // Rounded up: at 46 rows a page, 93 rows take 3 pages. No rows would give 0, raised to 1 so
    // that the heading still prints.
    const int pages = std::max(1, int((table.rows.size() + perPage - 1) / perPage));
    for (int page = 0; page < pages; ++page) {
        // begin has already opened the first page, so only later ones are asked for.
        if (page > 0 && !printer.newPage())
            throw Error(msg::PrinterNotValid);
        const QString number = pageText(page + 1, pages);
        canvas.setFont(fonts.text);
        const qreal numberWidth = text.horizontalAdvance(number);
        canvas.drawText(QRectF(width - numberWidth, 0, numberWidth, lines.title), Qt::AlignRight | Qt::AlignBottom, number);
        canvas.setFont(fonts.title);
        const QFontMetricsF titleMetrics(fonts.title, &printer);
        canvas.drawText(QRectF(0, 0, width - numberWidth - gap, lines.title), Qt::AlignLeft | Qt::AlignBottom,
                        titleMetrics.elidedText(table.title, Qt::ElideRight, width - numberWidth - gap));

        canvas.save();
        canvas.translate(0, lines.top);
        // Only x is scaled, so the row heights behind perPage still hold. A total of 1200 on a
        // width of 900 gives 0.75.
        canvas.scale(squeeze, 1);
        const auto drawRow = [&](const QStringList &cells, qreal y) {
            qreal x = 0;
            for (qsizetype c = 0; c < columns; ++c) {
                const Qt::Alignment align = table.rightAligned.value(c) ? Qt::AlignRight : Qt::AlignLeft;
                canvas.drawText(QRectF(x, y, widths[c], lines.row), align | Qt::AlignVCenter, cells.value(c));
                x += widths[c] + gap;
            }
        };
        canvas.setFont(fonts.bold);
        drawRow(table.captions, 0);
        // A pen of width 0 is cosmetic: one device pixel thick, whatever the squeeze.
        canvas.setPen(QPen(Qt::black, 0));
        canvas.drawLine(QPointF(0, lines.row), QPointF(total, lines.row));
        canvas.setFont(fonts.text);
        const qsizetype first = qsizetype(page) * perPage;
        const qsizetype last = std::min<qsizetype>(first + perPage, table.rows.size());
        for (qsizetype r = first; r < last; ++r)
            drawRow(table.rows[r], lines.row * (1 + r - first) + lines.row * 0.25);
        canvas.restore();
    }
    canvas.end();
}

} // namespace omq
