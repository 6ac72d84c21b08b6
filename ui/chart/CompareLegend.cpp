#include "CompareLegend.h"

#include "ChartStrokes.h"
#include "CycleLegend.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

TCompareLegend::TCompareLegend(QWidget *parent, const TLabel *like) : TLabel(parent)
{
    setObjectName("CompareLegend");
    setFont(like->font());
    QPalette palette = like->palette();
    // The name in a neutral grey: the sample carries the colours.
    palette.setColor(QPalette::WindowText, QColor(96, 96, 96));
    setPalette(palette);
    setAutoFillBackground(true);
    setAlignment(like->alignment());
    setContentsMargins(omq::kLegendSampleRoom, 0, 0, 0);
    hide();
}

void TCompareLegend::Follow(bool shown, const QString &name, const QList<QColor> &colours)
{
    name_ = shown ? name : QString();
    colours_ = colours;
    setVisible(shown);
    update();
}

TCompareLegend::Place TCompareLegend::PlaceIn(int W, int rowTop, int legendRight, const QList<QRect> &others) const
{
    const QFontMetrics metrics(font());
    const int height = sizeHint().height();
    const auto inRow = [&](const QRect &other, int top) { return other.intersects(QRect(0, top, W, height)); };
    // The room on the legend's row after its entries, up to the next label
    // or the box's edge.
    const int after = legendRight + kLegendGap;
    int end = W - kLegendGap;
    for (const QRect &other : others)
        if (inRow(other, rowTop) && other.right() >= after)
            end = std::min(end, other.left() - kLegendGap);
    const int here = end - after;
    // The room at the right end of the row above, after its last label.
    const int above = rowTop - kLegendRowStep;
    int start = 0;
    for (const QRect &other : others)
        if (inRow(other, above))
            start = std::max(start, other.right() + 1 + kLegendGap);
    const int there = above >= 0 ? W - kLegendGap - start : -1;
    // A pixel or two more than the text's advance, as a label measures it.
    const auto caption = [&](int room) {
        return metrics.elidedText(name_, Qt::ElideRight, std::max(0, room - omq::kLegendSampleRoom - 2));
    };
    if (omq::kLegendSampleRoom + 2 + metrics.horizontalAdvance(name_) <= here || there <= here)
        return {QPoint(std::max(0, std::min(after, W - kLegendGap - width())), rowTop), caption(here)};
    // Right-aligned by the width its caption gives it: a round of placing
    // after the caption changes.
    return {QPoint(std::max(start, W - kLegendGap - width()), above), caption(there)};
}

void TCompareLegend::paintEvent(QPaintEvent *event)
{
    TLabel::paintEvent(event);
    QPainter canvas(this);
    omq::drawLegendSample(canvas, rect(), colours_);
}
