#pragma once
// The About box: a star field that grows while a credit line scrolls by.
#include <QDialog>
#include <QImage>
#include <QTimer>

#include <cstdint>
#include <random>

// A drawing area that keeps the single pixels set on it; black when cleared.
class TStarField : public QWidget {
    Q_OBJECT

public:
    explicit TStarField(QWidget *parent = nullptr);

    void SetPixel(int x, int y, const QColor &colour);
    void Clear();
    QImage Picture();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The picture follows the size, also while hidden.
    void fit();

    QImage picture_;
};

#include "WhenWanted.h"
#include "ui_About.h"

// A 32-bit colour value: with the top bit clear red, green and blue in the
// three low bytes; with it set, the system colour named by the lowest byte
// (the usual indices of desktop colour schemes), black where none is named.
QColor ColourOfValue(std::uint32_t value, const QPalette &palette);

class TAboutBox : public QDialog, public Ui::TAboutBox {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    QTimer *Timer1;
    QTimer *Timer2;

    void FormCreate(QObject *Sender);
    void FormClose(QObject *Sender);
    void Timer1Timer(QObject *Sender);
    void FormShow(QObject *Sender);
    void Timer2Timer(QObject *Sender);
    void Button1Click(QObject *Sender);

    // Only the tests seed it otherwise than from the clock.
    std::mt19937 &Random() { return random_; }

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chooseCreditFace();

    std::mt19937 random_;
    bool faceChosen_ = false;
};

// Built when first wanted.
extern const WhenWanted<TAboutBox> AboutBox;
