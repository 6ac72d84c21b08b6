#include "About.h"

#include "Application.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    AboutBox = this;
    setupUi(this);
    connect(Button1, &QPushButton::clicked, this, [this] { Handle([&] { Button1Click(Button1); }); });
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::Button1Click(QObject *)
{
    reject();
}
