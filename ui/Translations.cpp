#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QTranslator>

namespace omq {

namespace {
const QString kCatalogues = QStringLiteral(":/translations");

// What a resource folder holds, by name.
struct ResourceFolder : QResource {
    using QResource::children;
    using QResource::QResource;
};

bool isCLocale(const QString &name)
{
    return name.isEmpty() || name == u"C" || name == u"POSIX" || name.startsWith(u"C.") || name.startsWith(u"C@");
}

bool serves(const QString &catalogue, const QLocale &wanted)
{
    const QLocale have(catalogue);
    if (have.language() != wanted.language() || have.script() != wanted.script())
        return false;
    // "de" names no territory: it serves Austria as well as Germany.
    return !catalogue.contains(u'_') || have.territory() == wanted.territory();
}
} // namespace

QStringList availableLanguages()
{
    // The names from the resources' index alone: listed as files, each
    // catalogue is opened, and its pages come into memory in any language.
    // Picked out by hand: a name filter would start the regular expression
    // engine, half a MiB of the start-up's memory, for this one pattern.
    QStringList languages;
    QStringList files = ResourceFolder(kCatalogues).children();
    files.sort();
    for (const QString &file : std::as_const(files)) {
        if (file.size() > 7 && file.startsWith(u"omq_", Qt::CaseInsensitive) && file.endsWith(u".qm", Qt::CaseInsensitive))
            languages.append(file.mid(4, file.size() - 7));
    }
    return languages;
}

QString chooseLanguage(const QStringList &uiLanguages, const QString &messagesLocale, const QStringList &available)
{
    if (isCLocale(messagesLocale))
        return {};
    for (const QString &name : uiLanguages) {
        if (isCLocale(name))
            return {};
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English)
            return {};
        for (const QString &catalogue : available) {
            if (serves(catalogue, wanted))
                return catalogue;
        }
    }
    return {};
}

QString messagesLocale()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

std::vector<std::unique_ptr<QTranslator>> InstallTranslations()
{
    std::vector<std::unique_ptr<QTranslator>> installed;
    const QString language = chooseLanguage(QLocale::system().uiLanguages(), messagesLocale(), availableLanguages());
    if (language.isEmpty())
        return installed;
    const std::pair<QString, QString> catalogues[] = {
        {kCatalogues, QStringLiteral("omq_") + language},
        // Qt's own dialogs and buttons; where Qt's catalogue is not
        // installed they stay in English.
        {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("qtbase_") + language},
    };
    for (const auto &[folder, name] : catalogues) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
            installed.push_back(std::move(translator));
    }
    return installed;
}

} // namespace omq
