#pragma once
// The program's application object: its title and help file, the current
// hint, the one printer, and the error display that every handler reports to.
#include <QObject>
#include <QString>

#include <exception>
#include <memory>

class QPrinter;
class HintTracker;
class TPreferences;
class TReminders;
namespace omq {
class Error;
}

class TApplication : public QObject {
    Q_OBJECT

public:
    TApplication();
    ~TApplication() override;

    QString Title;
    QString HelpFile;

    QString Hint() const { return hint_; }
    // Runs OnHint when the text changes.
    void SetHint(const QString &hint);
    HintTracker *Hints() const { return hints_.get(); }

    // The error display: a stop box captioned with the title, one OK button.
    void ShowError(const QString &message);
    // Shows the message of whatever a handler threw.
    void ShowException(const std::exception_ptr &error);

    // Lives as long as the program, so the next dialog offers the last choice.
    QPrinter &Printer();

    // The user's chart options, read from their file when first asked for.
    TPreferences &Preferences();
    // The reminder list, kept in the same settings file.
    TReminders &Reminders();

signals:
    void OnHint();
    // The keyboard focus went to another of the program's windows, or the
    // active one went away.
    void ActiveFormChange();
    // A note for the status bar that no control's hint would give, such as
    // a settings file that could not be read.
    void OnNotice(const QString &text);

private:
    QString hint_;
    std::unique_ptr<HintTracker> hints_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<TPreferences> preferences_;
    std::unique_ptr<TReminders> reminders_;
};

extern TApplication *Application;

// A message of the core in the user's language: its pattern looked up in the
// catalogue, then its argument filled in.
QString MessageText(const omq::Error &error);
// One of the core's fixed messages (omq::msg) in the user's language.
QString MessageText(const char *message);

// Runs an event handler; an error it throws ends it and is shown, and never
// reaches Qt's event loop.
template <typename F>
void Handle(F &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        if (Application)
            Application->ShowException(std::current_exception());
    }
}
