#pragma once
// Calendar and CSV files read back by other programs: Debian's Python
// (icalendar, csv) and khal, a real calendar client.
#include "events.h"

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// The file as Python's icalendar reads it (strictly UTF-8):
// {"name", "events": [{"uid", "start" (yyyy-mm-dd), "end", "summary",
// "description", "categories", "transp", "alarms": [{"trigger" (seconds),
// "action", "description"}]}]}; on failure an empty object and the reason.
QJsonObject icsAsPython(const QString &path, QString *error);

// The records of a CSV file as Python's csv module reads it (RFC 4180
// dialect); empty with the reason on failure.
QList<QStringList> csvAsPython(const QString &path, QString *error);

// "2024-05-01" for a whole-day date value, and back.
QString isoDay(qint64 date);

// A khal calendar in a folder of its own, never the user's.
class KhalCalendar {
public:
    KhalCalendar();
    // Why khal cannot run here; empty when it can.
    QString missing() const { return missing_; }
    bool import(const QString &ics);
    // "yyyy-mm-dd summary" for each event from..to, sorted.
    bool list(const QString &from, const QString &to, QStringList *lines);
    // The events the calendar holds, one file each.
    int eventFiles() const;

private:
    bool run(const QStringList &arguments, QByteArray *output);

    QString missing_;
    QString khal_;
    QTemporaryDir dir_;
    QString config_;
    QProcessEnvironment env_;
};

// The English summary a calendar event of this person should carry, made
// here from the event itself: "Ann: Critical day, Physical".
QString englishSummary(const QString &person, const omq::DayEvent &event);
