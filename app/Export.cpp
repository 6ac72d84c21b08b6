#include "Export.h"

#include "Application.h"

#include "ChartExport.h"
#include "Childwin.h"
#include "CommandLine.h"
#include "Locale.h"
#include "Startup.h"

#include "bytetext.h"
#include "chartfile.h"
#include "cycles.h"
#include "errors.h"
#include "picturefile.h"
#include "span.h"
#include "textfile.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTranslator>

#include <cstdio>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

#if defined(OMQ_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace omq {

namespace {
// Reading the system's font configuration is the largest part of drawing
// text the first time, and needs nothing of Qt's: it runs beside the
// application's start, and is done before the first label is measured.
class FontConfiguration {
public:
    FontConfiguration()
    {
#if defined(OMQ_HAVE_FONTCONFIG)
        try {
            reader_ = std::thread([] { FcInit(); });
        } catch (const std::system_error &) {
            // Without a thread Qt reads it when first needed.
        }
#endif
    }
    ~FontConfiguration() { wait(); }
    void wait()
    {
        if (reader_.joinable())
            reader_.join();
    }

private:
    std::thread reader_;
};

// An error about a file says which one, in the user's language.
[[noreturn]] void rethrowFor(const QString &fileName, const Error &error)
{
    throw Error(escapedControls(QFile::encodeName(fileName).toStdString()) + ": " + toBytes(MessageText(error)));
}

void readChartFile(const QString &fileName, TMDIChild &chart)
{
    // As Open reads it, so that a file fails here as it fails there.
    ChartRecord record;
    try {
        TextReader file(toPath(fileName));
        readChart(file, systemShortDateFormat(), currentYear(), record);
        file.close();
    } catch (const Error &e) {
        rethrowFor(fileName, e);
    }
    chart.setRecord(record);
}

void exportChart(const CommandLine &commandLine, FontConfiguration &fonts)
{
    const bool byName = commandLine.name || commandLine.birth || commandLine.start;
    if (commandLine.files.size() > 1 || (byName && !commandLine.files.isEmpty()))
        throw Error(msg::ExportOneChart);
    if (commandLine.files.isEmpty() && !(commandLine.name && commandLine.birth && commandLine.start))
        throw Error(msg::ExportNeedsChart);
    const QString out = *commandLine.exportTo;
    const PictureType type = pictureTypeOf(QFile::encodeName(out).toStdString());
    const PictureSize size =
        commandLine.size ? parsePictureSize(commandLine.size->toStdString()) : kDesignPictureSize;
    std::optional<qreal> scale;
    if (commandLine.scale) {
        scale = parsePictureScale(commandLine.scale->toStdString());
        // Vectors have no pixels to scale.
        if (type != PictureType::Png)
            throw Error(msg::ScaleNeedsPng);
        scaledPictureSize(size, *scale);
    }
    // The plain chart unless asked otherwise: never what the user's windows
    // show, so that a script's pictures do not depend on it.
    const int days = commandLine.days ? parseSpan(commandLine.days->toStdString()) : kDefaultSpan;
    const CycleSet cycles = commandLine.cycles ? parseCycles(commandLine.cycles->toStdString()) : CycleSet::primary();

    TMDIChild chart;
    chart.SetView(cycles, days);
    if (byName) {
        chart.BirthDate = parseIsoDate(commandLine.birth->toStdString());
        chart.StartDate = parseIsoDate(commandLine.start->toStdString());
        chart.PersonName = *commandLine.name;
        // As the data entry dialog refuses it.
        if (chart.BirthDate > chart.StartDate)
            throw Error(msg::BirthAfterStart);
        // As New counts the days.
        chart.DaysAlive = static_cast<std::int32_t>(wholeDays(chart.StartDate) - wholeDays(chart.BirthDate));
    } else {
        readChartFile(commandLine.files.constFirst(), chart);
    }

    // A window of its own size that no screen shows; its labels are laid out
    // and fitted as they would be on screen.
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    fonts.wait();
    const QSize box(size.width, size.height);
    chart.resize(box + QSize(4, 4));
    chart.show();
    chart.resize(chart.size() + box - chart.PaintBox1->size());
    try {
        writeChartFile(&chart, type, out, scale);
    } catch (const IoError &e) {
        rethrowFor(out, e);
    }
}
} // namespace

namespace {
// The full stop of the user's language, as the error display ends a message.
std::string stop()
{
    return QCoreApplication::translate("TApplication", ".", "the full stop that ends an error message").toStdString();
}

// Qt's own notes (no runtime folder, what the offscreen platform lacks) are
// not the user's business here: stderr carries our one line.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}
} // namespace

int RunExport(const CommandLine &commandLine, int &argc, char **argv)
{
    FontConfiguration fonts;
    qInstallMessageHandler(quietMessages);
    // Never a window on any screen, nor a display needed: the offscreen
    // platform, at one device pixel per pixel unless a scale is asked for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
                                "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(scaling);
    // At a scale, the screen of that density: the window is laid out and
    // drawn there as on any such screen, frame and all. A scale refused here
    // is said below, once it can be said in the user's language.
    if (commandLine.scale) {
        try {
            parsePictureScale(commandLine.scale->toStdString());
            qputenv("QT_SCALE_FACTOR", commandLine.scale->toLatin1());
        } catch (const Error &) {
        }
    }
    QApplication app(argc, argv);
    // Qt hands the configuration back as the application goes: the reading
    // must be over by then, also when the export stopped early.
    const auto readingDone = qScopeGuard([&fonts] { fonts.wait(); });
    const auto translators = PrepareApplication();
    try {
        exportChart(commandLine, fonts);
    } catch (const Error &e) {
        // In the user's language, as the error display would say it.
        std::fprintf(stderr, "omq: %s\n", withPeriod(MessageText(e).toLocal8Bit().toStdString(), stop()).c_str());
        return 1;
    } catch (const std::bad_alloc &) {
        // Nearly all of an export's memory is the picture's.
        std::fprintf(stderr, "omq: %s\n", withPeriod(MessageText(msg::PictureTooLarge).toLocal8Bit().toStdString(), stop()).c_str());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "omq: %s\n", escapedControls(e.what()).c_str());
        return 1;
    }
    return 0;
}

} // namespace omq
