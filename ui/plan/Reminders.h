#pragma once
// The reminder list: chart files whose people "omq --remind" tells of their
// critical days today and tomorrow. Kept in the program's settings file
// through TPreferences (never in omq.ini); while the list holds anyone, an
// autostart entry runs "omq --remind" at login. A change is made to what
// the settings file holds now, so a second running copy keeps its own; what
// cannot be written is said in the status bar (Notice), and the list and
// the entry stay as they were.
#include <QObject>
#include <QString>

#include <string>
#include <vector>

class TPreferences;

class TReminders : public QObject {
    Q_OBJECT

public:
    explicit TReminders(TPreferences &preferences, QObject *parent = nullptr);

    // The chart files as the list keeps them: the bytes of absolute names.
    std::vector<std::string> Files() const;
    bool Has(const QString &chartFile) const;
    // Adds the chart file to the list or takes it out, and sets up or
    // removes the autostart entry to match the list.
    void Set(const QString &chartFile, bool on);

    // A chart file's name as the list keeps it: absolute, its "." and ".."
    // taken out, every other byte as it was; empty when it cannot be told
    // (no current folder).
    static QString ListName(const QString &fileName);
    // $XDG_CONFIG_HOME/autostart/omq-remind.desktop, or the platform's
    // configuration folder's.
    static QString AutostartFileName();

signals:
    // Something the user should know, for the status bar.
    void Notice(const QString &text) const;

private:
    TPreferences &preferences_;
};
