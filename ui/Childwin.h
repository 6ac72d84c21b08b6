#pragma once
// A chart window: one person's biorhythm over the 30 days from a start date,
// drawn afresh from its record at every paint.
#include "ChartPainter.h"
#include "ui_Childwin.h"

#include <QWidget>

#include <cstdint>

class QCloseEvent;
class QContextMenuEvent;
class QKeyEvent;
class QMenu;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TMDIChild : public QWidget, public Ui::TMDIChild {
    Q_OBJECT

public:
    explicit TMDIChild(QWidget *parent = nullptr);

    // The form's design size: a paint box of 414 x 184 inside the panel.
    QSize sizeHint() const override;

    void FormClose(QObject *Sender, TCloseAction &Action);
    void PaintBox1Paint(QObject *Sender);

    // The commands of the chart's context menu.
    void CopyItemClick(QObject *Sender);
    void ExportItemClick(QObject *Sender);
    void PrintChartItemClick(QObject *Sender);
    // The context menu, built the first time it is asked for.
    QMenu *ChartMenu();

    // What the drawing reads of the record.
    omq::ChartData chartData() const;
    // The labels as they lie over the chart now, bottom first, in the paint
    // box's coordinates.
    QList<omq::ChartLabel> chartLabels() const;
    // Places the labels round after round until they rest where their
    // widths put them, as a shown window's own repaints bring them there.
    void settleLabels();

    // The record. Creators fill it and refresh PaintBox1; nothing checks it.
    std::int32_t DaysAlive = 0;
    QString PersonName;
    double BirthDate = 0;
    double StartDate = 0;

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Places and captions a paint has worked out, applied once it is over.
    struct LabelPlace {
        TLabel *label;
        QPoint place;
        QString caption; // null: keep
    };
    // Works out the labels' places and captions for a W x H box.
    void planLabels(int W, int H);
    // Applies them; true when a label moved or changed its size.
    bool placeLabels();
    void bindChartActions();
    void showChartMenu(const QPoint &globalPos);

    QList<LabelPlace> pending_;
    bool placing_ = false;
    QMenu *chartMenu_ = nullptr;
};
