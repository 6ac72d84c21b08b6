#include "Application.h"
#include "Childwin.h"
#include "Main.h"
#include "Printing.h"
#include "PictureChecks.h"
#include "TestKit.h"
#include "printsize.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolButton>
#include <QtTest>

namespace {
const QRgb kCurve[3] = {qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 255)};

// Renders the top-left part of a PDF's first page at the given resolution.
QImage renderPdf(const QString &pdf, int dpi, QSize part)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("page");
    const int rc = QProcess::execute("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile",
                                                  "-x", "0", "-y", "0", "-W", QString::number(part.width()), "-H",
                                                  QString::number(part.height()), pdf, out});
    if (rc != 0)
        return {};
    return QImage(out + ".png").convertToFormat(QImage::Format_RGB32);
}

// The first image embedded in a PDF, as stored.
QImage embeddedImage(const QString &pdf)
{
    QTemporaryDir dir;
    if (QProcess::execute("pdfimages", {"-png", "-f", "1", "-l", "1", pdf, dir.filePath("img")}) != 0)
        return {};
    return QImage(dir.filePath("img-000.png")).convertToFormat(QImage::Format_RGB32);
}

// Where the window shows a chart colour (a curve, the client area, white,
// black), the picture shows the same; empty when so, else the first pixel.
QString sameWhereColoured(const QImage &picture, const QImage &window)
{
    const QList<QRgb> colours = {kCurve[0], kCurve[1], kCurve[2], qRgb(0, 255, 255), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    int seen[6] = {};
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            const qsizetype i = colours.indexOf(window.pixel(x, y) | 0xff000000u);
            if (i < 0)
                continue;
            ++seen[i];
            if ((picture.pixel(x, y) | 0xff000000u) != colours[i])
                return QString("(%1,%2)").arg(x).arg(y);
        }
    for (int n : seen)
        if (n == 0)
            return "a colour is missing from the window";
    return {};
}

int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    for (const QString &line : text.split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

int count(const QImage &img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            n += (line[x] | 0xff000000u) == colour;
    }
    return n;
}
} // namespace

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing here may reach a spooler of the machine: no printers, no default.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init() { fixture_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { fixture_.reset(); }

    void exactColoursStayExact();
    void manyColoursTakeTheCommonest();
    void captureIsTheWindowFrame();
    void printToPdf_data();
    void printToPdf();
    void noDefaultPrinter();
    void printingInProgress();
    void printerNotValid();

private:
    std::unique_ptr<ProgramFixture> fixture_;
};

void TestPrint::exactColoursStayExact()
{
    // 256 colours keep every pixel; the 257th colour must give way.
    QImage img(256, 3, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
        img.setPixel(x, 0, qRgb(x, 255 - x, (x * 7) & 255));
        img.setPixel(x, 1, qRgb(x, 255 - x, (x * 7) & 255));
        img.setPixel(x, 2, qRgb(x, 255 - x, (x * 7) & 255));
    }
    QImage indexed = omq::toIndexed8(img);
    QCOMPARE(indexed.format(), QImage::Format_Indexed8);
    QCOMPARE(indexed.colorCount(), 256);
    QCOMPARE(indexed.convertToFormat(QImage::Format_RGB32), img);
    img.setPixel(5, 2, qRgb(6, 249, 43));
    indexed = omq::toIndexed8(img);
    QCOMPARE(indexed.colorCount(), 256);
    QVERIFY(!indexed.colorTable().contains(qRgb(6, 249, 43)));
    QCOMPARE(indexed.convertToFormat(QImage::Format_RGB32).pixel(5, 2), qRgb(6, 249, 42)); // its nearest

    // A chart's own colours are among those kept, whatever else is on screen.
    openDrawnChart("Ann", 10000, 36526);
    const QImage capture = omq::captureWindow(MainForm);
    const QImage picture = omq::toIndexed8(capture).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(sameWhereColoured(picture, capture), QString());
}

void TestPrint::manyColoursTakeTheCommonest()
{
    // 300 colours of 20 pixels each, and a small block of a colour of its
    // own: that one goes, each of its pixels to the same nearest colour.
    QImage img(300, 24, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 20; ++y)
            img.setPixel(x, y, qRgb(x % 256, x < 256 ? 0 : 200, x < 256 ? 50 : 100));
    for (int y = 20; y < 24; ++y)
        for (int x = 0; x < 300; ++x)
            img.setPixel(x, y, qRgb(10, 0, 50));
    for (int y = 20; y < 24; ++y)
        for (int x = 100; x < 104; ++x)
            img.setPixel(x, y, qRgb(121, 3, 52));
    const QImage indexed = omq::toIndexed8(img);
    QCOMPARE(indexed.colorCount(), 256);
    const QImage back = indexed.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(back.pixel(0, 22), qRgb(10, 0, 50));
    for (int y = 20; y < 24; ++y)
        for (int x = 100; x < 104; ++x)
            QCOMPARE(back.pixel(x, y), qRgb(121, 0, 50));
    // Every pixel takes a colour of the table, the nearest one.
    const QList<QRgb> table = indexed.colorTable();
    const auto distance = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return r * r + g * g + bl * bl;
    };
    for (int x = 0; x < 300; x += 7) {
        const QRgb was = img.pixel(x, 10), now = back.pixel(x, 10);
        QVERIFY(table.contains(now));
        for (QRgb t : table)
            QVERIFY(distance(was, now) <= distance(was, t));
    }
}

void TestPrint::captureIsTheWindowFrame()
{
    const QImage capture = omq::captureWindow(MainForm);
    QCOMPARE(capture.size(), MainForm->frameGeometry().size());
    QCOMPARE(capture.size(), QSize(526, 361));
    // The client area's aqua shows inside the capture.
    const QPoint inside = MainForm->findChild<QWidget *>("MDIClient")->mapTo(MainForm, QPoint(20, 20))
                        + (MainForm->geometry().topLeft() - MainForm->frameGeometry().topLeft());
    QCOMPARE(capture.pixel(inside), qRgb(0, 255, 255));
}

void TestPrint::printToPdf_data()
{
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::newRow("portrait") << QPageLayout::Portrait;
    QTest::newRow("landscape") << QPageLayout::Landscape;
}

void TestPrint::printToPdf()
{
    QFETCH(QPageLayout::Orientation, orientation);
    openDrawnChart("Ann", 10000, 36526);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    printer.setResolution(300);
    MainForm->PrintPicture(printer);
    QCOMPARE(printer.printerState(), QPrinter::Idle);
    QCOMPARE(pdfPages(pdf), 1);

    // Where it must stand: the printable area's corner, the computed size.
    const QRect area = printer.pageLayout().paintRectPixels(300);
    const omq::PrintedSize size = omq::printedSize(area.width(), area.height(), 526, 361);
    QVERIFY(size.width == area.width() * 3 / 4 || size.height == area.height() * 3 / 4);
    const QImage page = renderPdf(pdf, 300, QSize(area.left() + size.width + 40, area.top() + size.height + 40));
    QVERIFY(!page.isNull());
    const QRect drawn = nonWhiteBounds(page);
    QVERIFY2(qAbs(drawn.left() - area.left()) <= 1 && qAbs(drawn.top() - area.top()) <= 1,
             qPrintable(QString("drawn at %1,%2, area at %3,%4").arg(drawn.left()).arg(drawn.top()).arg(area.left()).arg(area.top())));
    QVERIFY2(qAbs(drawn.width() - size.width) <= 1 && qAbs(drawn.height() - size.height) <= 1,
             qPrintable(QString("drawn %1x%2, computed %3x%4").arg(drawn.width()).arg(drawn.height()).arg(size.width).arg(size.height)));
    // The picture goes in without loss: the curves keep their exact colours,
    // pixel for pixel as the window showed them.
    const QImage embedded = embeddedImage(pdf);
    QCOMPARE(embedded.size(), QSize(526, 361));
    // (The frame that the offscreen platform makes up has no fixed pixels.)
    const QRect client(MainForm->geometry().topLeft() - MainForm->frameGeometry().topLeft(), MainForm->size());
    QCOMPARE(sameWhereColoured(embedded.copy(client), omq::captureWindow(MainForm).copy(client)), QString());
    for (QRgb colour : kCurve)
        QVERIFY2(count(embedded, colour) > 100, qPrintable(QString::number(colour, 16)));
}

void TestPrint::noDefaultPrinter()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    // ExitBtn prints: without a default printer it says so, before any
    // dialog, and the program goes on.
    QString error;
    ModalScript script;
    script.on("ErrorBox", readMessage(&error));
    QTest::mouseClick(MainForm->findChild<QToolButton *>("ExitBtn"), Qt::LeftButton);
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QCOMPARE(script.seen(), QStringList{"ErrorBox"});
    QCOMPARE(error, QString("There is no default printer currently selected."));
    QVERIFY(MainForm->isVisible());
}

void TestPrint::printingInProgress()
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("busy.pdf"));
    QPainter job(&printer);
    QCOMPARE(printer.printerState(), QPrinter::Active);
    QString error;
    ModalScript script;
    script.on("ErrorBox", readMessage(&error));
    Handle([&] { MainForm->PrintPicture(printer); });
    QVERIFY(script.finished());
    QCOMPARE(error, QString("Printing in progress."));
    job.end();
}

void TestPrint::printerNotValid()
{
    // The job cannot begin: the printer's output cannot be opened.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/nonexistent-folder/page.pdf");
    QString error;
    ModalScript script;
    script.on("ErrorBox", readMessage(&error));
    Handle([&] { MainForm->PrintPicture(printer); });
    QVERIFY(script.finished());
    QCOMPARE(error, QString("Printer selected is not valid."));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
