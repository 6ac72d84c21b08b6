#include "unit2.h"

#include "Application.h"
#include "Controls.h"
#include "HintTracker.h"
#include "Placement.h"
#include "datevalue.h"
#include "Locale.h"
#include "errors.h"
#include "textfile.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QStyleOptionButton>

#include <algorithm>
#include <optional>
#include <utility>

const WhenWanted<TForm1> Form1;

namespace {
constexpr double kDefaultBirthDate = 25219; // 16 January 1969
// In the current directory, which follows the last chart file confirmed.
const QString kRememberedFile = QStringLiteral("omq.ini");
} // namespace

TForm1::TForm1(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    WhenWanted<TForm1>::built(this);
    SetUpForm(this, [this] { setupUi(this); });
    HintTracker::applyHints(this);
    connect(Date1, &TDatePicker::OnChange, this, [this](QObject *s) { Handle([&] { Date1Change(s); }); });
    connect(Date2, &TDatePicker::OnChange, this, [this](QObject *s) { Handle([&] { Date2Change(s); }); });
    // The result is OK before the click handler runs, and stays OK whatever
    // the handler does.
    connect(Button1, &QPushButton::clicked, this, [this] {
        setResult(mrOk);
        Handle([&] { Button1Click(Button1); });
        done(mrOk);
    });
    connect(Button2, &QPushButton::clicked, this, [this] { Handle([&] { Button2Click(Button2); }); });
    for (TDatePicker *picker : {Date1, Date2})
        picker->installEventFilter(this);
    new TOuterPlacement(this, QSize(), TOuterPlacement::KeepLastPlace);
    FormCreate(this);
}

TForm1::~TForm1()
{
    WhenWanted<TForm1>::gone(this);
}

int TForm1::ShowModal()
{
    Handle([&] { FormShow(this); });
    fitButtons();
    return exec();
}

void TForm1::fitButtons()
{
    // Measured at the first showing, not at start-up, when nobody sees them.
    if (buttonsFitted_)
        return;
    buttonsFitted_ = true;
    // A caption in another language may need more room than the form gives:
    // both buttons then widen alike to the left, right edges kept, never
    // over the name box.
    int wanted = 0;
    for (QPushButton *button : {Button1, Button2}) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        wanted = std::max(wanted, needed - room);
    }
    const int free = Button1->x() - (Edit1->geometry().right() + 2);
    const int grow = std::min(wanted, free);
    if (grow <= 0)
        return;
    for (QPushButton *button : {Button1, Button2})
        button->setGeometry(button->geometry().adjusted(-grow, 0, 0, 0));
}

void TForm1::FormCreate(QObject *)
{
    Date1->SetDate(kDefaultBirthDate);
    Date2->SetDate(omq::today());
}

void TForm1::FormShow(QObject *)
{
    const auto path = omq::toPath(kRememberedFile);
    std::optional<omq::TextReader> file;
    try {
        file.emplace(path);
    } catch (const omq::IoError &) {
        // Missing or unreadable: start it afresh with the defaults.
        omq::TextWriter defaults(path);
        defaults.writeLine("Dude");
        defaults.writeLine(omq::toBytes(omq::fileDateText(kDefaultBirthDate)));
        defaults.close();
        file.emplace(path);
    }
    Edit1->setText(omq::fromBytes(file->readLine()));
    Date1->SetDate(omq::parseShortDate(file->readLine()));
    Date2->SetDate(omq::today());
    file->close();
}

void TForm1::dateRule()
{
    if (Date2->Date() >= Date1->Date())
        return;
    QMessageBox box(QMessageBox::NoIcon, Application->Title, MessageText(omq::msg::BirthAfterStart), QMessageBox::Ok);
    box.setObjectName("DateRuleBox");
    new TOuterPlacement(&box, QSize(), TOuterPlacement::CentreEveryTime);
    ++ruleShown_;
    box.exec();
    Date1->SetDate(omq::today() - 2);
    Date2->SetDate(omq::today());
}

void TForm1::Date1Change(QObject *)
{
    dateRule();
}

void TForm1::Date2Change(QObject *)
{
    dateRule();
}

void TForm1::Button1Click(QObject *)
{
    // Replaced only once complete: a failure leaves the earlier file whole.
    omq::TextWriter file(omq::toPath(kRememberedFile));
    file.writeLine(omq::toBytes(Edit1->text()));
    file.writeLine(omq::toBytes(omq::fileDateText(Date1->Date())));
    file.close();
}

void TForm1::Button2Click(QObject *)
{
    close();
}

void TForm1::reject()
{
    done(mrCancel);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a date picker commits the typed date, then presses OK. Where
    // that date brings up the date rule, the dialog stays open with the
    // reset dates, as it does when OK is clicked with the mouse.
    if (event->type() == QEvent::KeyPress && (watched == Date1 || watched == Date2)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const int shown = ruleShown_;
            static_cast<TDatePicker *>(watched)->interpretText();
            if (ruleShown_ != shown)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // No cancel button: Escape does nothing.
    if (IsPlainEscape(event))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}
