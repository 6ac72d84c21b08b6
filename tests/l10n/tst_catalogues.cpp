// The translation sources: complete, up to date with the code, and each
// translation keeping what the program relies on in its source text.
#include "TsFile.h"
#include "l10n_config.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// %1, %2, %s, %d: what the code fills in.
QStringList placeholders(const QString &text)
{
    // A percent sign before a space or at the end of the text does not count. The whole match is
    // kept, so the list holds "%1" and not "1".
    static const QRegularExpression re(QStringLiteral("%(\\d+|s|d)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorted because a translation may reorder them: "%1 of %2" and "%2: %1" both give %1,%2.
    // Repeats stay in the list, so %1 used twice instead of once is a difference.
    found.sort();
    return found;
}

// Access keys: single "&" before a character ("&&" is a plain ampersand).
int accelerators(const QString &text)
{
    int n = 0;
    // Stops one short of the end, since a final "&" has no character to mark. In "Save && &Quit"
    // the pair is stepped over and the count is 1.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            ++n;
        // Skips the character after the "&" as well; otherwise the second half of "&&" would be
        // taken for the start of an access key.
        ++i;
    }
    return n;
}

QStringList problems(const TsMessage &m)
{
    QStringList found;
    if (placeholders(m.source) != placeholders(m.translation))
        found << QStringLiteral("placeholders %1 became %2")
                     .arg(placeholders(m.source).join(','), placeholders(m.translation).join(','));
    if (accelerators(m.source) != accelerators(m.translation))
        found << QStringLiteral("%1 access key(s) became %2").arg(accelerators(m.source)).arg(accelerators(m.translation));
    // A hint "short|long" keeps its two parts; a file filter "label|pattern"
    // keeps its pattern.
    const QStringList from = m.source.split(u'|');
    // split() keeps empty parts, and a text without "|" is a single part. An empty translation of
    // a non-empty source is therefore reported below as an empty part 1.
    const QStringList to = m.translation.split(u'|');
    if (from.size() != to.size()) {
        found << QStringLiteral("%1 part(s) separated by \"|\" became %2").arg(from.size()).arg(to.size());
    } else {
        for (qsizetype i = 0; i < from.size(); ++i) {
            if (!from[i].isEmpty() && to[i].trimmed().isEmpty())
                found << QStringLiteral("part %1 of the \"|\" text is empty").arg(i + 1);
            // The comparison is exact, spaces included: for "Text|*.txt" the second part has to
            // stay "*.txt".
            if (from[i].startsWith(u"*.") && to[i] != from[i])
                found << QStringLiteral("the file pattern %1 became %2").arg(from[i], to[i]);
        }
    }
    return found;
}
} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void translationsKeepTheirShape_data();
    void translationsKeepTheirShape();
    void lupdateFindsNothingToDo();
};

void TestCatalogues::translationsKeepTheirShape_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = shippedTsFiles();
    // Without catalogues there would be no rows and nothing would be checked, so an empty list
    // counts as a failure.
    QVERIFY2(!files.isEmpty(), "no translations/omq_*.ts");
    for (const QString &path : files)
        QTest::newRow(qPrintable(QFileInfo(path).completeBaseName())) << path;
}

void TestCatalogues::translationsKeepTheirShape()
{
    QFETCH(QString, path);
    const TsFile ts = TsFile::read(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QVERIFY(!ts.messages.isEmpty());
    // Problems are gathered over the whole catalogue before the verdict, so one run shows them
    // all.
    QStringList wrong;
    for (const TsMessage &m : ts.messages) {
        for (const QString &problem : problems(m))
            wrong << QStringLiteral("  %1 -> \"%2\": %3").arg(m.where(), m.translation, problem);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(path + ":\n" + wrong.join('\n')));
}

void TestCatalogues::lupdateFindsNothingToDo()
{
    // On copies: the repository's files stay as they are.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QStringList copies;
    for (const QString &path : shippedTsFiles()) {
        const QString copy = scratch.filePath(QFileInfo(path).fileName());
        QVERIFY(QFile::copy(path, copy));
        copies << copy;
    }
    QVERIFY(!copies.isEmpty());
    QStringList arguments{OMQ_LUPDATE_ARGUMENTS};
    // lupdate takes the names after -ts as the files to update and writes its result back into
    // them, which is why they are the copies.
    arguments << QStringLiteral("-ts") << copies;
    QProcess lupdate;
    // With both channels merged, readAll() below puts errors and normal output into the failure
    // message in the order they arrived.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(OMQ_LUPDATE), arguments);
    // This is also false when the program could not be started. The limit is two minutes.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             qPrintable("lupdate failed: " + QString::fromLocal8Bit(lupdate.readAll())));

    QStringList found;
    for (const QString &copy : copies) {
        const TsFile ts = TsFile::read(copy);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        for (const TsMessage &m : ts.messages) {
            // After the run, a text new in the code stands as unfinished and one gone from the
            // code as vanished or obsolete. A non-empty type thus covers both directions, along
            // with entries that were never finished.
            if (!m.type.isEmpty())
                found << QStringLiteral("  %1: %2 [%3]").arg(QFileInfo(copy).fileName(), m.where(), m.type);
        }
    }
    QVERIFY2(found.isEmpty(),
             qPrintable("the sources and translations/*.ts disagree; run `cmake --build build --target omq_lupdate`"
                        " and translate the entries marked unfinished:\n" + found.join('\n')));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
