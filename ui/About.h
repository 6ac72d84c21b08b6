#pragma once
// The About box.
#include "ui_About.h"

#include <QDialog>

class TAboutBox : public QDialog, public Ui::TAboutBox {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    void Button1Click(QObject *Sender);
};

extern TAboutBox *AboutBox;
