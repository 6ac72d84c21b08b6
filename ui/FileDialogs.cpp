#include "FileDialogs.h"

#include "Descriptors.h"
#include "PrintModule.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

TFileDialog::TFileDialog(Kind kind, const QString &filter, const QString &defaultExt)
    : kind(kind), Filter(filter), DefaultExt(defaultExt)
{
}

bool TFileDialog::Execute(QWidget *parent)
{
    // The dialog starts threads, which abort the program where no
    // descriptor is left: say so instead.
    omq::requireFreeDescriptors(omq::kDialogDescriptors);
    QFileDialog dialog(parent);
    dialog.setObjectName(kind == Open ? "OpenDialog" : "SaveDialog1");
    dialog.setAcceptMode(kind == Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // A name of a file that does not exist is accepted; opening it reports.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (kind == Save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt reads the label's own "(*.omq)" as the pattern list.
    dialog.setNameFilter(Filter.section('|', 0, 0));
    dialog.setDefaultSuffix(DefaultExt);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    QDir::setCurrent(QFileInfo(FileName).absolutePath());
    return true;
}

bool TPrintDialog::Execute(QWidget *parent, QPrinter &printer)
{
    // Its file name box starts a thread too.
    omq::requireFreeDescriptors(omq::kDialogDescriptors);
    return omq::printModule().execPrintDialog(printer, parent);
}
