#pragma once
// The user's chart options, kept in the program's own settings file (INI,
// "omq/omq.conf" in the user's configuration folder; never in omq.ini).
// Read once, when first asked for; each change is written at once and
// announced to every chart window.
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

private:
    void load() const;

    mutable bool loaded_ = false;
    mutable std::array<bool, kOptionCount> values_{};
    mutable QString fileName_;
};
