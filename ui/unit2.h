#pragma once
// The data entry dialog "Enter your data": a name, a birth date and the
// date the chart starts from.
#include "WhenWanted.h"
#include "ui_unit2.h"

#include <QDialog>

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

// The one dialog, built when first wanted.
extern const WhenWanted<TForm1> Form1;
