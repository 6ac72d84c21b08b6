#include "PrintModule.h"

#include "errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#ifndef OMQ_LIBDIR
#define OMQ_LIBDIR ""
#endif
#ifndef OMQ_LIBDIR_FROM_BINDIR
#define OMQ_LIBDIR_FROM_BINDIR "../lib/omq"
#endif

namespace omq {

QString installedPrintModule()
{
    return QDir(QStringLiteral(OMQ_LIBDIR)).filePath(QString::fromLatin1(kPrintModuleFile));
}

namespace {
// The module, or nothing; failed names the file that was there but could not
// be loaded, if one was.
const PrintModule *load(QString &failed)
{
    // Beside the program, as the build leaves it; else where it is installed,
    // relative to the program first, as a package puts it under a prefix of
    // its own. Never a search path: only these files are loaded.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kPrintModuleFile);
    const QString files[] = {program.filePath(name),
                             QDir(program.filePath(QStringLiteral(OMQ_LIBDIR_FROM_BINDIR))).filePath(name),
                             installedPrintModule()};
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        // Never unloaded: the printer it made lives as long as the program.
        QLibrary library(file);
        if (auto entry = reinterpret_cast<PrintModuleEntry>(library.resolve(kPrintModuleEntry)))
            if (const PrintModule *module = entry())
                return module;
        if (failed.isEmpty())
            failed = file;
    }
    return nullptr;
}
} // namespace

const PrintModule &printModule()
{
    static const PrintModule *module = nullptr;
    QString failed;
    if (!module)
        module = load(failed);
    if (!module)
        throw Error(msg::PrintModuleMissing,
                    QFile::encodeName(failed.isEmpty() ? installedPrintModule() : failed).toStdString());
    return *module;
}

} // namespace omq
