#include "PlanFiles.h"

#include "Descriptors.h"
#include "Locale.h"
#include "textfile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace omq {

namespace {
// The folder of the last plan file saved while the program runs.
QString lastFolder;
} // namespace

bool askSaveFile(QWidget *parent, const QString &objectName, const QString &title, const QString &filter,
                 const QString &suffix, const QString &offered, QString &fileName)
{
    // The dialog starts threads, which abort the program where no
    // descriptor is left: say so instead.
    requireFreeDescriptors(kDialogDescriptors);
    QFileDialog dialog(parent, title);
    dialog.setObjectName(objectName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // Where the last file went, while that folder is still there.
    dialog.setDirectory(!lastFolder.isEmpty() && QDir(lastFolder).exists() ? lastFolder : QDir::currentPath());
    dialog.selectFile(offered + '.' + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    lastFolder = QFileInfo(fileName).absolutePath();
    return true;
}

void writePlanFile(const QString &fileName, std::string_view bytes)
{
    TextWriter file(toPath(fileName));
    file.write(bytes);
    file.close();
}

} // namespace omq
