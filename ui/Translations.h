#pragma once
// The user's language: our catalogue and Qt's own, chosen from the system's
// languages and installed before any window exists.
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace omq {

// The languages we have a catalogue for, by catalogue name ("de", "pt_BR").
QStringList availableLanguages();

// The catalogue for the first of the user's languages (most wanted first, as
// QLocale::uiLanguages() gives them) that we have one for; empty for English.
// English, or the C locale for messages (messagesLocale: LC_ALL, else
// LC_MESSAGES, else LANG), keeps the program's own texts, whatever LANGUAGE
// says, as gettext does. A catalogue with a territory (pt_BR) serves only
// that territory; one without (de) serves every territory of its language.
QString chooseLanguage(const QStringList &uiLanguages, const QString &messagesLocale, const QStringList &available);

// The locale that names the language of messages, from the environment.
QString messagesLocale();

// Loads and installs our catalogue and Qt's (qtbase_<language>) for the
// system's language. The translators stay installed while they live.
std::vector<std::unique_ptr<QTranslator>> InstallTranslations();

} // namespace omq
