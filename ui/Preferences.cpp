/*
 * Answers chart options from memory and passes each change on to the settings file. Getters and
 * setters first call load(), which fills the mutable members once, so even const getters can
 * trigger the read. A setter that sees a new value changes its member, then store() has Update()
 * rewrite the file. Changed follows even when store() caught an error from the write, because the
 * member already holds the new value.
 */
#include "Preferences.h"

#include "Application.h"
#include "ConfigFiles.h"
#include "Locale.h"
#include "configfile.h"
#include "errors.h"
#include "inifile.h"
#include "span.h"

namespace {
// Indexed by Option, so the order must match the enum: ShowCritical is 2 and finds
// "Chart/CriticalDays".
const char *const kKeys[TPreferences::kOptionCount] = {
    "Chart/ValuesUnderPointer", "Chart/Today", "Chart/CriticalDays", "Chart/Average", "Chart/ColourBlindColours",
    "Chart/SmoothCurves",
};
const char *const kCyclesKey = "Chart/Cycles";
const char *const kSpanKey = "Chart/Span";
} // namespace

TPreferences::TPreferences(QObject *parent) : QObject(parent)
{
}

QString TPreferences::FileName()
{
    return omq::configFolder() + QStringLiteral("/omq.conf");
}

void TPreferences::load() const
{
    if (loaded_)
        return;
    // Set before reading, so a failed read is not tried again and a slot of Notice that calls a
    // getter does not start a second load.
    loaded_ = true;
    fileName_ = FileName();
    try {
        const auto bytes = omq::readConfigFile(omq::toPath(fileName_));
        settings_ = omq::IniSettings::parse(bytes ? *bytes : std::string());
        for (int i = 0; i < kOptionCount; ++i)
            values_[std::size_t(i)] = settings_.boolValue(kKeys[i], false);
        // A value this version cannot read leaves the default in place.
        if (const auto cycles = settings_.value(kCyclesKey)) {
            // A try of its own: unreadable cycles neither skip the span below nor raise the
            // notice.
            try {
                cycles_ = cycles->empty() ? omq::CycleSet() : omq::parseCycles(*cycles);
            } catch (const omq::Error &) {
            }
        }
        if (const auto span = settings_.value(kSpanKey)) {
            try {
                span_ = omq::parseSpan(*span);
            } catch (const omq::Error &) {
            }
        }
    } catch (const omq::Error &e) {
        emit Notice(tr("Settings not read: %1").arg(MessageText(e)));
    }
}

bool TPreferences::Get(Option option) const
{
    load();
    return values_[std::size_t(option)];
}

void TPreferences::Set(Option option, bool on)
{
    // Must come before the comparison: a first load after the assignment would overwrite the new
    // value with the file's.
    load();
    if (values_[std::size_t(option)] == on)
        return;
    values_[std::size_t(option)] = on;
    store(kKeys[option], on ? "true" : "false");
}

omq::CycleSet TPreferences::Cycles() const
{
    load();
    return cycles_;
}

void TPreferences::SetCycles(omq::CycleSet cycles)
{
    load();
    if (cycles_ == cycles)
        return;
    cycles_ = cycles;
    // No cycle at all is kept as an empty value.
    store(kCyclesKey, omq::cyclesText(cycles));
}

int TPreferences::Span() const
{
    load();
    return span_;
}

void TPreferences::SetSpan(int days)
{
    load();
    if (span_ == days || !omq::isSpan(days))
        return;
    span_ = days;
    store(kSpanKey, std::to_string(days));
}

void TPreferences::store(const char *key, const std::string &text)
{
    try {
        Update([&](omq::IniSettings &settings) { settings.setValue(key, text); });
    } catch (const omq::Error &e) {
        emit Notice(tr("Settings not saved: %1").arg(MessageText(e)));
    } catch (const std::bad_alloc &) {
        emit Notice(tr("Settings not saved: %1").arg(MessageText(omq::msg::OutOfMemory)));
    }
    emit Changed();
}

const omq::IniSettings &TPreferences::Settings() const
{
    load();
    return settings_;
}

void TPreferences::Update(const std::function<void(omq::IniSettings &)> &change,
                          const std::function<void(const omq::IniSettings &)> &written)
{
    load();
    // What the file holds now, with this one change: a copy running beside
    // this one keeps its own.
    omq::IniSettings settings;
    omq::updateConfigFile(
        fileName_,
        [&](const std::optional<std::string> &bytes) {
            settings = omq::IniSettings::parse(bytes ? *bytes : std::string());
            change(settings);
            return std::optional<std::string>(settings.format());
        },
        [&] {
            // The member changes only here, so an exception thrown earlier leaves it as it was.
            // The option members are not refreshed: what another copy wrote shows in Settings()
            // but not in Get().
            settings_ = settings;
            if (written)
                written(settings_);
        });
}
