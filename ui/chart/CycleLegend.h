#pragma once
// The legend's captions of the cycles shown and of their average: the
// form's three for the primary cycles and its one for the average, the
// others made when first shown, so that a chart of the primary cycles
// costs no more than it did.
#include "ChartPainter.h"
#include "Controls.h"

#include <QList>
#include <QPalette>
#include <QPoint>

#include <array>
#include <functional>

// The legend's rows lie this far apart, its entries this far from each
// other and from the box's sides.
constexpr int kLegendRowStep = 15;
constexpr int kLegendGap = 5;

class TCycleLegend {
public:
    // The form's captions; made captions go into the primary ones' parent
    // and are handed to made, for the window to watch them as its own.
    TCycleLegend(const std::array<TLabel *, 3> &primary, TLabel *average, std::function<void(TLabel *)> made);

    // Shows the captions of the options' cycles in their colours, and the
    // average's with its curve, hiding the rest; true when one came or went.
    bool Show(const omq::ChartOptions &options);

    // A cycle's caption, made if need be.
    TLabel *Caption(omq::Cycle cycle);

    // The captions shown, in the menu's order, the average's last.
    QList<TLabel *> Shown() const;

    struct Layout {
        QList<QPair<TLabel *, QPoint>> places;
        int rowTop = 0;   // of the top row, the last filled
        int rowRight = 0; // where that row's entries end
    };
    // Where the captions shown go in a W x H box: from the left at the
    // bottom, 5 pixels apart; with wrap, an entry that would pass the box's
    // right edge starts a new row above. Without wrap all stay on one row,
    // as the form's three and the average always were.
    Layout Place(int W, int H, bool wrap) const;

private:
    std::array<TLabel *, omq::kCycleCount> captions_{};
    std::array<QPalette, 3> palettes_;
    TLabel *average_;
    QPalette averagePalette_;
    std::function<void(TLabel *)> made_;
};
