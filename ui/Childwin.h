#pragma once
// A chart window: one person's biorhythm over the 30 days from a start date,
// drawn afresh from its record at every paint.
#include "ui_Childwin.h"

#include <QWidget>

#include <cstdint>

class QCloseEvent;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TMDIChild : public QWidget, public Ui::TMDIChild {
    Q_OBJECT

public:
    explicit TMDIChild(QWidget *parent = nullptr);

    // The form's design size: a paint box of 414 x 184 inside the panel.
    QSize sizeHint() const override;

    void FormClose(QObject *Sender, TCloseAction &Action);
    void PaintBox1Paint(QObject *Sender);

    // The record. Creators fill it and refresh PaintBox1; nothing checks it.
    std::int32_t DaysAlive = 0;
    QString PersonName;
    double BirthDate = 0;
    double StartDate = 0;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Places and captions a paint has worked out, applied once it is over.
    struct LabelPlace {
        TLabel *label;
        QPoint place;
        QString caption; // null: keep
    };
    void placeLabels();

    QList<LabelPlace> pending_;
    bool placing_ = false;
};
