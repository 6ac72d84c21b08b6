#pragma once
// The user's chart options, kept in the program's own settings file (INI,
// "omq/omq.conf" in the user's configuration folder; never in omq.ini).
// Read once, when first asked for; each change is written at once and
// announced to every chart window. A file that cannot be read (not a plain
// file, too large) counts as no settings and is left as it is; a change
// that cannot be written still holds for this run. Either is said once in
// the status bar (Notice).
#include <QObject>
#include <QString>

#include <array>

class TPreferences : public QObject {
    Q_OBJECT

public:
    enum Option { ShowValues, ShowToday, ShowCritical, ShowAverage, ColourBlind };
    static constexpr int kOptionCount = 5;

    explicit TPreferences(QObject *parent = nullptr);

    // Where the file lies: $XDG_CONFIG_HOME/omq/omq.conf, or the platform's
    // configuration folder.
    static QString FileName();

    bool Get(Option option) const;
    // Keeps the value and writes it; emits Changed when it changed.
    void Set(Option option, bool on);

signals:
    void Changed();
    // Something the user should know about the file, for the status bar.
    void Notice(const QString &text) const;

private:
    void load() const;

    mutable bool loaded_ = false;
    mutable std::array<bool, kOptionCount> values_{};
    mutable QString fileName_;
};
