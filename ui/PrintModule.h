#pragma once
// Qt's printing and SVG libraries sit in a module of ours, loaded the first
// time something is printed or written as SVG: the program starts without
// them. What the program asks of those libraries goes through here; the rest
// of printing is painting on the printer, as on any paged device.
#include <QString>

#include <memory>

class QIODevice;
class QPaintDevice;
class QPrinter;
class QSize;
class QWidget;

namespace omq {

class PrintModule {
public:
    // Whether the system names a default printer.
    virtual bool hasDefaultPrinter() const = 0;
    // A printer at the printer's own resolution, for the default printer.
    virtual std::unique_ptr<QPrinter> newPrinter() const = 0;
    // Whether a job is open on the printer.
    virtual bool isPrinting(const QPrinter &printer) const = 0;
    // The name the job has in the printer's queue.
    virtual void setDocumentName(QPrinter &printer, const QString &name) const = 0;
    // Qt's print dialog on the printer, all pages only; whether the user
    // confirmed it.
    virtual bool execPrintDialog(QPrinter &printer, QWidget *parent) const = 0;
    // An SVG document of size points written to out when painting on it
    // ends, a point to a pixel, with the title and description given as
    // they stand (Qt does not escape them).
    virtual std::unique_ptr<QPaintDevice> newSvg(QIODevice *out, const QSize &size, const QString &title,
                                                 const QString &description) const = 0;

protected:
    ~PrintModule() = default;
};

// The module's file, the function in it that gives the module, and where an
// installed program keeps it.
inline const char *const kPrintModuleFile = "omq-print.so";
inline const char *const kPrintModuleEntry = "omq_print_module";
using PrintModuleEntry = const PrintModule *(*)();
QString installedPrintModule();

// The module, loaded when first asked for: from beside the program, else from
// where it is installed. Throws omq::Error when it cannot be loaded.
const PrintModule &printModule();

} // namespace omq
