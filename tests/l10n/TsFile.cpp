/*
 * Loads Qt Linguist catalogues in one forward pass and lets tests look up a finished text in the
 * result. When parsing fails, read() sets error but still returns the messages gathered so far, so
 * callers test error before they use the list. shippedTsFiles() supplies the paths to read, sorted
 * by name.
 */
#include "TsFile.h"

#include "l10n_config.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

QString TsMessage::where() const
{
    return QStringLiteral("%1: \"%2\"%3").arg(context, source, comment.isEmpty() ? QString() : " (" + comment + ")");
}

TsFile TsFile::read(const QString &path)
{
    TsFile ts;
    ts.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                ts.language = xml.attributes().value("language").toString();
            } else if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                // Starting afresh drops the fields of the message before; otherwise a message
                // without a comment would inherit one. The context name comes ahead of its
                // messages in the file, so it is carried over here.
                message = TsMessage{context, {}, {}, {}, {}};
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"comment") {
                message.comment = xml.readElementText();
            } else if (name == u"translation") {
                message.type = xml.attributes().value("type").toString();
                // Plural forms sit in child elements. Their texts are joined into one string,
                // where the default mode would raise an error.
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            ts.messages.append(message);
        }
    }
    if (xml.hasError())
        ts.error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return ts;
}

QString TsFile::translate(const QString &context, const QString &source, const QString &comment) const
{
    for (const TsMessage &m : messages) {
        // The first match decides: if it is unfinished, the result is a null string and later
        // entries are not tried.
        if (m.context == context && m.source == source && m.comment == comment)
            return m.type.isEmpty() ? m.translation : QString();
    }
    return {};
}

QStringList shippedTsFiles()
{
    QStringList files;
    const QDir dir(QStringLiteral(OMQ_TS_DIR));
    for (const QString &name : dir.entryList({QStringLiteral("omq_*.ts")}, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}
