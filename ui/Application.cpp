#include "Application.h"

#include "Descriptors.h"
#include "HintTracker.h"
#include "errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QScopeGuard>
#include <QWindow>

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
    QMessageBox box(QMessageBox::Critical, Title, QString::fromStdString(omq::withPeriod(message.toStdString())),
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
        ShowError(QString::fromLocal8Bit(e.message().data(), qsizetype(e.message().size())));
    } catch (const std::exception &e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unknown error"));
    }
}

QPrinter &TApplication::Printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}
