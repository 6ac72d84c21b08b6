#pragma once
// The files a plan is saved in: asking where, and writing them as Save
// replaces a file.
#include <QString>

#include <string_view>

class QWidget;

namespace omq {

// Qt's save dialog for one kind of file, offering the offered name (to which
// it adds the suffix) in the folder last saved to; true with an absolute
// fileName once confirmed. Throws IoError "Too many open files" when the
// dialog could not start.
bool askSaveFile(QWidget *parent, const QString &objectName, const QString &title, const QString &filter,
                 const QString &suffix, const QString &offered, QString &fileName);

// Replaces the file only once every byte is on the disk; an earlier file
// stays whole on failure. Throws IoError.
void writePlanFile(const QString &fileName, std::string_view bytes);

} // namespace omq
