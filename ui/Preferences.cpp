#include "Preferences.h"

#include <QSettings>
#include <QStandardPaths>

namespace {
const char *const kKeys[TPreferences::kOptionCount] = {
    "Chart/ValuesUnderPointer", "Chart/Today", "Chart/CriticalDays", "Chart/Average", "Chart/ColourBlindColours",
};
} // namespace

TPreferences::TPreferences(QObject *parent) : QObject(parent)
{
}

QString TPreferences::FileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/omq/omq.conf");
}

void TPreferences::load() const
{
    if (loaded_)
        return;
    loaded_ = true;
    fileName_ = FileName();
    const QSettings settings(fileName_, QSettings::IniFormat);
    for (int i = 0; i < kOptionCount; ++i)
        values_[std::size_t(i)] = settings.value(kKeys[i], false).toBool();
}

bool TPreferences::Get(Option option) const
{
    load();
    return values_[std::size_t(option)];
}

void TPreferences::Set(Option option, bool on)
{
    load();
    if (values_[std::size_t(option)] == on)
        return;
    values_[std::size_t(option)] = on;
    // A file that cannot be written (a read-only home) costs the user only
    // the memory of the choice, which still holds for this run.
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.setValue(kKeys[option], on);
    settings.sync();
    emit Changed();
}
