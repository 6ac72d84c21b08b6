#pragma once
// The user's chart options, kept in the program's own settings file (INI,
// "omq/omq.conf" in the user's configuration folder; never in omq.ini).
// Read once, when first asked for; each change is written at once and
// announced to every chart window. A file that cannot be read (not a plain
// file, too large) counts as no settings and is left as it is; a change
// that cannot be written still holds for this run. Either is said once in
// the status bar (Notice). The same file keeps more than the options (the
// reminder list, Reminders.h): this object reads and writes it for all.
#include "cycles.h"
#include "inifile.h"
#include "span.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class TPreferences : public QObject {
    Q_OBJECT

public:
    enum Option { ShowValues, ShowToday, ShowCritical, ShowAverage, ColourBlind, SmoothCurves };
    static constexpr int kOptionCount = 6;

    explicit TPreferences(QObject *parent = nullptr);

    // Where the file lies: $XDG_CONFIG_HOME/omq/omq.conf, or the platform's
    // configuration folder.
    static QString FileName();

    bool Get(Option option) const;
    // Keeps the value and writes it; emits Changed when it changed.
    void Set(Option option, bool on);

    // The cycles a chart shows and its span in days: the three primary
    // cycles over 30 days unless changed. Set keeps and writes them as the
    // options are kept, and emits Changed when they changed; a span other
    // than one of kSpans is ignored.
    omq::CycleSet Cycles() const;
    void SetCycles(omq::CycleSet cycles);
    int Span() const;
    void SetSpan(int days);

    // What the file held when first read, with this run's own changes to
    // it since; empty when it could not be read.
    const omq::IniSettings &Settings() const;
    // Makes change to what the file holds now and writes the result, under
    // the file's lock; then runs written with it, the lock still held.
    // Settings() is then what was written. Throws omq::Error (the file left
    // as it was) and std::bad_alloc.
    void Update(const std::function<void(omq::IniSettings &)> &change,
                const std::function<void(const omq::IniSettings &)> &written = {});

signals:
    void Changed();
    // Something the user should know about the file, for the status bar.
    void Notice(const QString &text) const;

private:
    void load() const;
    // Keeps a changed value and writes it under key, then emits Changed.
    void store(const char *key, const std::string &text);

    mutable bool loaded_ = false;
    mutable std::array<bool, kOptionCount> values_{};
    mutable omq::CycleSet cycles_ = omq::CycleSet::primary();
    mutable int span_ = omq::kDefaultSpan;
    mutable omq::IniSettings settings_;
    mutable QString fileName_;
};
