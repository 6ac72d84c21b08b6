#pragma once
// The data entry dialog "Enter your data": a name, a birth date and the
// date the chart starts from.
#include "ui_unit2.h"

#include <QDialog>

#include <functional>

// Modal results as the program reports them.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TForm1 : public QDialog, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Fills the dialog, shows it modally and returns mrOk or mrCancel.
    int ShowModal();

    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void Date1Change(QObject *Sender);
    void Date2Change(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dateRule();
    void fitButtons();

    bool buttonsFitted_ = false;

    // How many times the date rule's message has shown.
    int ruleShown_ = 0;
};

// The dialog is built the first time something reaches for it, by what
// start-up hands to SetForm1Builder(); until then nobody sees it, and the
// main window shows sooner without it. Form1 stands for the one dialog.
class TForm1Access {
public:
    TForm1 *get() const;
    TForm1 *operator->() const { return get(); }
    operator TForm1 *() const { return get(); }
};

extern const TForm1Access Form1;

// What builds the dialog when it is first wanted (empty: nothing does).
void SetForm1Builder(std::function<void()> build);
