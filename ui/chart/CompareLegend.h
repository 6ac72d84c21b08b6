#pragma once
// The compared person's entry in a chart's legend: a short dashed sample in
// the compared colours, then the person's name, where it covers no other
// caption of the legend.
#include "Controls.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class TCompareLegend : public TLabel {
    Q_OBJECT

public:
    // Hidden until it follows a comparison; its font and background are
    // those of like, a caption of the legend.
    TCompareLegend(QWidget *parent, const TLabel *like);

    // Shown for a comparison with that name, its sample in those colours;
    // hidden without one.
    void Follow(bool shown, const QString &name, const QList<QColor> &colours);
    const QList<QColor> &Colours() const { return colours_; }
    const QString &Name() const { return name_; }

    struct Place {
        QPoint at;
        QString caption;
    };
    // Where it goes and what it says, the legend's row starting at rowTop
    // and its entries ending at legendRight, clear of the other labels
    // (others) and within the box's width W: after the entries on their row
    // where the whole name fits; else at the right end of the row above
    // where that has more room; else on the legend's row all the same. The
    // name is cut short with "…" where its room is too small for it.
    Place PlaceIn(int W, int rowTop, int legendRight, const QList<QRect> &others) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name_;
    QList<QColor> colours_;
};
