#pragma once
// Small controls that forms place by name: a paint box that hands its
// painting to a handler, and a label that sizes itself to its caption.
#include <QDateEdit>
#include <QLabel>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QPainter;

// Escape with no modifier: dialogs without a cancel button ignore it.
bool IsPlainEscape(const QKeyEvent *event);

// Forms give character heights in pixels, as the property "fontPixelSize"
// (uic knows only point sizes, and 8 point is 10.67 pixels, not 11): a
// TLabel's own, and a dynamic property of the form itself, which this
// applies as it runs the form's setupUi. They are logical pixels, so they
// still scale on high-density screens.
void SetUpForm(QWidget *form, const std::function<void()> &setupUi);

class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent = nullptr);
    // The painter of the paint under way; null outside OnPaint.
    QPainter *Canvas() const { return canvas_; }

signals:
    void OnPaint(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPainter *canvas_ = nullptr;
};

class TLabel : public QLabel {
    Q_OBJECT
    // Set by the forms: the character height in pixels.
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    explicit TLabel(QWidget *parent = nullptr);
    int fontPixelSize() const { return font().pixelSize(); }
    void setFontPixelSize(int pixels);
    // Sets the caption and fits the label to it; an equal caption changes nothing.
    void setCaption(const QString &caption);
    QString caption() const { return text(); }

protected:
    bool event(QEvent *event) override;
};


// A date picker holding a date value: date only, the system's short date
// order with a four-digit year, a drop-down calendar. Dates set by code
// outside 1601-01-01 .. 9999-12-31 leave it unchanged, and never run
// OnChange, which reports the user's changes only.
class TDatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit TDatePicker(QWidget *parent = nullptr);

    double Date() const;
    void SetDate(double value);

    // The display format: the system's short date fields, year in four digits.
    static QString displayFormatFor(const QString &localePattern);

signals:
    void OnChange(QObject *Sender);
};
