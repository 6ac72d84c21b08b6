// The module that holds what the program needs of Qt's printing and SVG
// libraries; only omq_print_module() is visible from outside.
#include "PrintModule.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>

namespace {

// Puts Qt's printer, print dialog and SVG generator behind the virtual functions of
// omq::PrintModule, reached through one shared object. That object keeps no state: new devices
// pass to the caller as unique_ptr, and the other methods work on the printer they are given.
class QtPrintModule final : public omq::PrintModule {
public:
    // Qt returns a null info object when no default printer is set.
    bool hasDefaultPrinter() const override { return !QPrinterInfo::defaultPrinter().isNull(); }

    std::unique_ptr<QPrinter> newPrinter() const override
    {
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    }

    // Active lasts from the start of painting to its end; idle, aborted and error states all give
    // false.
    bool isPrinting(const QPrinter &printer) const override { return printer.printerState() == QPrinter::Active; }

    void setDocumentName(QPrinter &printer, const QString &name) const override { printer.setDocName(name); }

    bool execPrintDialog(QPrinter &printer, QWidget *parent) const override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName("PrintDialog1");
        // With these three choices off, only the whole document can be printed, which matches
        // AllPages below.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        return dialog.exec() == QDialog::Accepted;
    }

    std::unique_ptr<QPaintDevice> newSvg(QIODevice *out, const QSize &size, const QString &title,
                                         const QString &description) const override
    {
        auto svg = std::make_unique<QSvgGenerator>();
        // The generator doesn't own the device, so it must stay alive until painting ends, when
        // the SVG is written.
        svg->setOutputDevice(out);
        // At 72 dots per inch a pixel is a point.
        svg->setResolution(72);
        svg->setSize(size);
        // One drawing unit equals one pixel: a 720 by 360 size gives the view box 0 0 720 360, ten
        // inches by five.
        svg->setViewBox(QRect(QPoint(0, 0), size));
        svg->setTitle(title);
        svg->setDescription(description);
        return svg;
    }
};

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by name.
extern "C" Q_DECL_EXPORT const omq::PrintModule *omq_print_module()
{
    // Built on the first call and shared by later ones; callers must not delete it.
    static const QtPrintModule module;
    return &module;
}
