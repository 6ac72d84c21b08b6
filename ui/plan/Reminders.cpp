/*
 * Keeps a list of chart files in the settings, and an autostart entry that exists to match it.
 * Files and Has read the list through the preferences; Set changes it in Update's first callback
 * and brings the entry into line in the second. Trouble with the settings and trouble with the
 * entry are caught separately and each reported through Notice. Names are compared byte for byte,
 * so a chart file should be given in the form that ListName returns.
 */
#include "Reminders.h"

#include "Application.h"
#include "Locale.h"
#include "Preferences.h"
#include "configfile.h"
#include "errors.h"
#include "reminders.h"
#include "textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The running program's absolute name, byte for byte.
std::string programPath()
{
    char buffer[PATH_MAX];
    // readlink writes no closing zero, so the length is taken from n; a result that fills the
    // buffer may have been cut short and is not used.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // A program replaced since it started shows as "... (deleted)".
    if (n > 0 && std::size_t(n) < sizeof buffer) {
        const std::string path(buffer, std::size_t(n));
        // A name with that ending normally fails this test, and the path Qt knows is used instead.
        if (::access(path.c_str(), X_OK) == 0)
            return path;
    }
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

// The entry there while the list holds anyone, none otherwise. Anything
// but a plain file in its place is left as it is.
void keepAutostartEntry(bool wanted)
{
    const QString fileName = TReminders::AutostartFileName();
    const std::filesystem::path path = omq::toPath(fileName);
    struct stat st {};
    // stat follows links, so a link to a plain file passes as one; the unlink below would then
    // remove the link, not the file it leads to.
    const bool there = ::stat(path.c_str(), &st) == 0;
    if (there && !S_ISREG(st.st_mode))
        throw omq::IoError(omq::io::AccessDenied);
    // Nothing wanted and nothing there is no error: the function just returns.
    if (!wanted) {
        if (there && ::unlink(path.c_str()) != 0)
            throw omq::IoError(omq::ioErrorCode(errno, path));
        return;
    }
    // The autostart folder may not exist yet; mkpath also succeeds where it already does.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        throw omq::IoError(omq::io::InvalidFilename);
    omq::writeConfigFile(path, omq::remindAutostartEntry(programPath()));
}
} // namespace

TReminders::TReminders(TPreferences &preferences, QObject *parent) : QObject(parent), preferences_(preferences)
{
}

QString TReminders::ListName(const QString &fileName)
{
    // Without a current folder a relative name names nothing for certain.
    std::error_code failed;
    const std::filesystem::path path = std::filesystem::absolute(omq::toPath(fileName), failed);
    if (failed || fileName.isEmpty())
        return {};
    // Works on the text alone, without looking at the disk: "/a/./b/../c" becomes "/a/c", links
    // are not resolved and the file need not exist.
    return omq::fromBytes(path.lexically_normal().native());
}

QString TReminders::AutostartFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
         + QStringLiteral("/autostart/omq-remind.desktop");
}

std::vector<std::string> TReminders::Files() const
{
    return omq::remindFiles(preferences_.Settings());
}

bool TReminders::Has(const QString &chartFile) const
{
    const std::vector<std::string> files = Files();
    return std::find(files.begin(), files.end(), omq::toBytes(chartFile)) != files.end();
}

void TReminders::Set(const QString &chartFile, bool on)
{
    const std::string file = omq::toBytes(chartFile);
    QString entryProblem;
    bool listed = false;
    try {
        preferences_.Update(
            [&](omq::IniSettings &settings) {
                std::vector<std::string> files = omq::remindFiles(settings);
                // Taken out in both cases, so a file is never listed twice: adding A to the list
                // A, B gives B, A.
                files.erase(std::remove(files.begin(), files.end(), file), files.end());
                if (on)
                    files.push_back(file);
                omq::setRemindFiles(settings, files);
            },
            [&](const omq::IniSettings &settings) {
                // Under the settings' lock: a second copy changing the list
                // meanwhile cannot leave the entry out of step with it.
                listed = !omq::remindFiles(settings).empty();
                // Caught inside the callback, so that trouble with the entry is not reported as
                // settings not saved; the text waits in entryProblem until Update has returned.
                try {
                    keepAutostartEntry(listed);
                } catch (const omq::Error &e) {
                    entryProblem = MessageText(e);
                } catch (const std::bad_alloc &) {
                    entryProblem = MessageText(omq::msg::OutOfMemory);
                }
            });
    } catch (const omq::Error &e) {
        emit Notice(QCoreApplication::translate("TPreferences", "Settings not saved: %1").arg(MessageText(e)));
        return;
    } catch (const std::bad_alloc &) {
        emit Notice(QCoreApplication::translate("TPreferences", "Settings not saved: %1")
                        .arg(MessageText(omq::msg::OutOfMemory)));
        return;
    }
    if (entryProblem.isEmpty())
        return;
    // listed tells which way the entry was to go. Taking one of two files off the list still
    // writes the entry, so a failure then reads "not set up".
    emit Notice(listed ? tr("Reminders at login not set up: %1").arg(entryProblem)
                       : tr("Reminders at login not turned off: %1").arg(entryProblem));
}
