#include "Controls.h"

#include "Locale.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QSignalBlocker>

bool IsPlainEscape(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

namespace {
// Takes the form's own size the moment setupUi sets it, before the controls
// exist: set afterwards, the new font went down to every control once more,
// three in a hundred of the instructions to the main window's first paint.
class PixelSizeWhenSet : public QObject {
public:
    explicit PixelSizeWhenSet(QWidget *form) : form_(form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == form_ && event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "fontPixelSize") {
            QFont font = form_->font();
            font.setPixelSize(form_->property("fontPixelSize").toInt());
            form_->setFont(font);
        }
        return false;
    }

private:
    QWidget *form_;
};
} // namespace

void SetUpForm(QWidget *form, const std::function<void()> &setupUi)
{
    const PixelSizeWhenSet early(form);
    setupUi();
}

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    canvas_ = &painter;
    emit OnPaint(this);
    canvas_ = nullptr;
}

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void TLabel::setFontPixelSize(int pixels)
{
    QFont f = font();
    f.setPixelSize(pixels);
    setFont(f);
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    adjustSize();
}

bool TLabel::event(QEvent *event)
{
    const bool done = QLabel::event(event);
    // Fit when shown: forms set the caption after polishing, and measuring a
    // label nobody sees yet would load its font at start-up for nothing.
    if (event->type() == QEvent::Show || (event->type() == QEvent::FontChange && isVisible()))
        adjustSize();
    return done;
}


namespace {
const QDate kFirstDate(1601, 1, 1);
const QDate kLastDate(9999, 12, 31);
} // namespace

TDatePicker::TDatePicker(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDateRange(kFirstDate, kLastDate);
    // Typed digits count once the field is left, not at every keystroke.
    setKeyboardTracking(false);
    setDisplayFormat(displayFormatFor(QLocale().dateFormat(QLocale::ShortFormat)));
    connect(this, &QDateEdit::dateChanged, this, [this] { emit OnChange(this); });
}

QString TDatePicker::displayFormatFor(const QString &localePattern)
{
    const auto format = omq::ShortDateFormat::fromLocalePattern(localePattern.toStdString()).withFourDigitYear();
    QString out;
    for (const auto &part : format.parts()) {
        if (!out.isEmpty())
            out += QChar(format.separator());
        switch (part.field) {
        case omq::ShortDateFormat::Field::Day: out += part.width == 2 ? "dd" : "d"; break;
        case omq::ShortDateFormat::Field::Month: out += part.width == 2 ? "MM" : "M"; break;
        case omq::ShortDateFormat::Field::Year: out += "yyyy"; break;
        }
    }
    return out;
}

double TDatePicker::Date() const
{
    return omq::fromQDate(date());
}

void TDatePicker::SetDate(double value)
{
    const QDate d = omq::toQDate(value);
    if (!d.isValid() || d < minimumDate() || d > maximumDate())
        return;
    const QSignalBlocker quiet(this);
    setDate(d);
}

