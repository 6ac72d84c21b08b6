/*
 * Turns chart options into a set of legend labels: which are visible, in what colours and at what
 * places. Show makes missing labels and toggles them, Shown reads the result back from the labels'
 * own hidden flags, and Place lays out what Shown returns, so a layout is up to date only after
 * Show has run. Place just computes positions; moving the labels is left to its caller.
 */
#include "CycleLegend.h"

#include "ChartReading.h"

TCycleLegend::TCycleLegend(const std::array<TLabel *, 3> &primary, TLabel *average, std::function<void(TLabel *)> made)
    : average_(average), averagePalette_(average->palette()), made_(std::move(made))
{
    for (std::size_t i = 0; i < 3; ++i) {
        captions_[i] = primary[i];
        // Copied before Show changes any palette, so that the form's colours can come back when
        // colourBlind is switched off.
        palettes_[i] = primary[i]->palette();
    }
}

TLabel *TCycleLegend::Caption(omq::Cycle cycle)
{
    // A reference into the array, so that a label made below is kept and the next call returns it.
    TLabel *&caption = captions_[std::size_t(cycle)];
    if (!caption) {
        const TLabel *like = captions_[0];
        caption = new TLabel(like->parentWidget());
        caption->setObjectName(QStringLiteral("%1Legend").arg(QString::fromLatin1(omq::cycleInfo(cycle).name)));
        caption->setFont(like->font());
        caption->setAutoFillBackground(true);
        caption->setTextFormat(Qt::PlainText);
        caption->setAlignment(like->alignment());
        caption->setCaption(omq::cycleName(cycle));
        // An explicit hide keeps the label from appearing along with its parent before Show asks
        // for it.
        caption->hide();
        if (made_)
            made_(caption);
    }
    return caption;
}

bool TCycleLegend::Show(const omq::ChartOptions &options)
{
    bool changed = false;
    const auto show = [&](TLabel *label, bool on, const QPalette &palette) {
        label->setPalette(palette);
        // isHidden() is the label's own flag, whatever its window's state, so this holds when a
        // label is hidden but wanted or visible but unwanted.
        if (label->isHidden() == on) {
            label->setVisible(on);
            changed = true;
        }
    };
    for (const omq::CycleInfo &info : omq::kCycles) {
        const auto i = std::size_t(info.cycle);
        const bool on = options.cycles.contains(info.cycle);
        // Skipped before Caption is called, which would make a label just to hide it.
        if (!on && !captions_[i])
            continue;
        QPalette palette = i < 3 ? palettes_[i] : captions_[0] ? palettes_[0] : QPalette();
        // The form's own colours stay as they are in the usual palette.
        if (i >= 3 || options.colourBlind)
            palette.setColor(QPalette::WindowText, omq::cycleColour(info.cycle, options));
        show(Caption(info.cycle), on, palette);
    }
    QPalette palette = averagePalette_;
    if (options.colourBlind)
        palette.setColor(QPalette::WindowText, omq::averageColour(options));
    show(average_, options.average && !options.cycles.empty(), palette);
    return changed;
}

QList<TLabel *> TCycleLegend::Shown() const
{
    QList<TLabel *> shown;
    for (TLabel *caption : captions_)
        if (caption && !caption->isHidden())
            shown.append(caption);
    if (!average_->isHidden())
        shown.append(average_);
    return shown;
}

TCycleLegend::Layout TCycleLegend::Place(int W, int H, bool wrap) const
{
    Layout layout;
    int x = kLegendGap;
    int top = H - kLegendRowStep;
    bool rowEmpty = true;
    for (TLabel *caption : Shown()) {
        // With W = 100 and captions 40 wide, the first two go to x = 5 and 50; the third would end
        // at 135, past 95, and starts a row 15 pixels higher. A caption wider than the box still
        // gets placed, as an empty row never wraps.
        if (wrap && !rowEmpty && x + caption->width() > W - kLegendGap) {
            x = kLegendGap;
            top -= kLegendRowStep;
        }
        layout.places.append({caption, QPoint(x, top)});
        x += caption->width() + kLegendGap;
        rowEmpty = false;
    }
    layout.rowTop = top;
    // Takes off the gap added after the last entry.
    layout.rowRight = rowEmpty ? 0 : x - kLegendGap;
    return layout;
}
