#include "Application.h"

#include "Descriptors.h"
#include "HintTracker.h"
#include "Locale.h"
#include "Preferences.h"
#include "PrintModule.h"
#include "Reminders.h"
#include "bytetext.h"
#include "errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QScopeGuard>
#include <QWindow>

#include <new>

TApplication *Application = nullptr;

TApplication::TApplication() : hints_(std::make_unique<HintTracker>(this))
{
    Application = this;
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TApplication::ActiveFormChange);
}

TApplication::~TApplication()
{
    if (Application == this)
        Application = nullptr;
}

void TApplication::SetHint(const QString &hint)
{
    if (hint == hint_)
        return;
    hint_ = hint;
    emit OnHint();
}

void TApplication::ShowError(const QString &message)
{
    // The reserve is for this: a program out of descriptors can still say so.
    omq::releaseReservedDescriptors();
    const auto takeBack = qScopeGuard([] { omq::reserveDescriptors(); });
    // The period goes on the text in the user's language, with its own stop.
    const std::string stop = tr(".", "the full stop that ends an error message").toStdString();
    QMessageBox box(QMessageBox::Critical, Title, QString::fromStdString(omq::withPeriod(message.toStdString(), stop)),
                    QMessageBox::Ok);
    box.setObjectName("ErrorBox");
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TApplication::ShowException(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const omq::Error &e) {
        ShowError(MessageText(e));
    } catch (const std::bad_alloc &) {
        ShowError(MessageText(omq::msg::OutOfMemory));
    } catch (const std::exception &e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowError(tr("Unknown error"));
    }
}

QPrinter &TApplication::Printer()
{
    if (!printer_)
        printer_ = omq::printModule().newPrinter();
    return *printer_;
}

TPreferences &TApplication::Preferences()
{
    if (!preferences_) {
        preferences_ = std::make_unique<TPreferences>();
        connect(preferences_.get(), &TPreferences::Notice, this, &TApplication::OnNotice);
    }
    return *preferences_;
}

TReminders &TApplication::Reminders()
{
    if (!reminders_) {
        reminders_ = std::make_unique<TReminders>(Preferences());
        connect(reminders_.get(), &TReminders::Notice, this, &TApplication::OnNotice);
    }
    return *reminders_;
}

QString MessageText(const omq::Error &error)
{
    const std::string &pattern = error.pattern();
    // A text with a NUL in it came from a file: it is in no catalogue.
    const std::string translated = pattern.find('\0') == std::string::npos
        ? omq::toBytes(MessageText(pattern.c_str()))
        : pattern;
    // What the user typed or a file held, echoed: its control characters
    // shown, not obeyed.
    return omq::fromBytes(error.hasArgument()
                              ? omq::formatMessage(translated, omq::escapedControls(error.argument()))
                              : translated);
}

QString MessageText(const char *message)
{
    return QCoreApplication::translate("Messages", message);
}
