/*
 * Changes a configuration file in one locked step: makes its folder, takes a lock file beside it,
 * hands the bytes read now to change, then writes or removes the file.
 */
#include "ConfigFiles.h"

#include "Locale.h"
#include "configfile.h"
#include "errors.h"
#include "textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace omq {

QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/omq");
}

void updateConfigFile(const QString &fileName,
                      const std::function<std::optional<std::string>(const std::optional<std::string> &)> &change,
                      const std::function<void()> &written)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        throw IoError(io::InvalidFilename);
    // QLockFile reads a lock it finds with a blocking open: anything but a
    // plain file there is a lock nobody can take.
    const QString lockName = fileName + QStringLiteral(".lock");
    struct stat st {};
    // lstat does not follow links, so a symbolic link under the lock's name is refused too; where
    // nothing exists, QLockFile creates the file.
    if (::lstat(QFile::encodeName(lockName).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw Error(msg::FileLocked);
    QLockFile lock(lockName);
    if (!lock.tryLock(kConfigLockWaitMs)) {
        if (lock.error() == QLockFile::PermissionError)
            throw IoError(io::AccessDenied);
        throw Error(msg::FileLocked);
    }
    const std::filesystem::path path = toPath(fileName);
    const std::optional<std::string> bytes = change(readConfigFile(path));
    // No bytes means removal, and a file already gone (ENOENT) counts as removed.
    if (bytes) {
        writeConfigFile(path, *bytes);
    } else if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        throw IoError(ioErrorCode(errno, path));
    }
    // An exception above skips this; otherwise it runs before lock's destructor releases the file.
    if (written)
        written();
}

} // namespace omq
