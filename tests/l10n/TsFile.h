#pragma once
// A Qt Linguist .ts file as the tests read it: each message with its
// context, source, comment, translation and state.
#include <QList>
#include <QString>

struct TsMessage {
    QString context;
    QString source;
    QString comment;
    QString translation;
    // "" when finished; else "unfinished", "vanished" or "obsolete".
    QString type;

    QString where() const;
};

struct TsFile {
    QString path;
    QString language;
    QList<TsMessage> messages;
    // Empty when the file was read whole.
    QString error;

    static TsFile read(const QString &path);
    // The finished translation of a text, or a null string when there is none.
    QString translate(const QString &context, const QString &source, const QString &comment = {}) const;
};

// The .ts files of the shipped languages, by language ("de" -> omq_de.ts).
QStringList shippedTsFiles();
