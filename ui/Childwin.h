#pragma once
// A chart window: one person's biorhythm over the days from a start date,
// drawn afresh from its record at every paint.
#include "ChartPainter.h"
#include "HintTracker.h"
#include "Preferences.h"
#include "chartfile.h"
#include "ui_Childwin.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class TChartViewItems;
class TCompareLegend;
class TCycleLegend;
class QCloseEvent;
class QContextMenuEvent;
class QKeyEvent;
class QWheelEvent;
class QMenu;
class TChartComparison;
class TChartOptionItems;
class TPointerReading;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TMDIChild : public QWidget, public Ui::TMDIChild, public HintSource {
    Q_OBJECT

public:
    explicit TMDIChild(QWidget *parent = nullptr);
    ~TMDIChild() override;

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
    // Its submenu of the other chart windows to compare with.
    QMenu *CompareMenu();

    // Moves the chart through time: StartDate and DaysAlive by the same
    // number of days, within the dates 1601 to 9999 and the 32-bit day
    // count; then repaints. The caption stays.
    void MoveBy(std::int64_t days);
    // To the 30 days from today, also for a person not yet born (the day
    // count then negative, as any chart may have).
    void MoveToToday();
    // Shows the next longer (step 1) or shorter (-1) span, for every chart.
    void StepSpan(int step);

    // Draws that chart window's person over this chart; null ends it. Ends
    // by itself when that window closes.
    void CompareWith(TMDIChild *other);
    TMDIChild *ComparedWith() const;

    // The cycles the chart shows and its span in days: the user's (the
    // three primary cycles over 30 days without an application), unless
    // SetView fixed them for this window alone, as an export from the
    // command line does.
    omq::CycleSet Cycles() const;
    int Span() const;
    void SetView(omq::CycleSet cycles, int span);

    // What the drawing adds to the chart now: the user's options, today,
    // the day under the pointer and the comparison.
    omq::ChartOptions chartOptions() const;

    // Over the chart: the values of the day under the pointer and the
    // comparison, as the options ask; null elsewhere or with neither.
    QString hintAt(const QPoint &globalPos) const override;

    // Today's date; the tests pin it.
    static double (*Today)();

    // The record as a chart file holds it, and back: names as their bytes.
    omq::ChartRecord record() const;
    void setRecord(const omq::ChartRecord &record);

    // What the drawing reads of the record.
    omq::ChartData chartData() const;
    // The labels as they lie over the chart now, bottom first, in the paint
    // box's coordinates.
    QList<omq::ChartLabel> chartLabels() const;
    // Places the labels round after round until they rest where their
    // widths put them, as a shown window's own repaints bring them there.
    void settleLabels();

    // The chart file it was opened from or last saved to, as the reminder
    // list names it; empty for a chart made with New. Remind Me needs one.
    QString ChartFile() const { return chartFile_; }
    void SetChartFile(const QString &fileName);

    // The record. Creators fill it and refresh PaintBox1; nothing checks it.
    std::int32_t DaysAlive = 0;
    QString PersonName;
    double BirthDate = 0;
    double StartDate = 0;

signals:
    // MoveBy or MoveToToday changed StartDate and DaysAlive.
    void Moved();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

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
    // The preferences changed: menu checks, legend, pointer, picture.
    void optionsChanged();
    // The compared person's legend entry follows the comparison and colours.
    void updateCompareLegend();
    void updateAccessibleTexts();
    // Remind Me: enabled with a chart file, checked while it is listed.
    void updateRemindItem();

    QList<LabelPlace> pending_;
    bool placing_ = false;
    QMenu *chartMenu_ = nullptr;
    TChartOptionItems *optionItems_ = nullptr;
    TChartComparison *comparison_ = nullptr;
    TPointerReading *pointer_ = nullptr;
    TCompareLegend *compareLegend_ = nullptr;
    TChartViewItems *viewItems_ = nullptr;
    std::unique_ptr<TCycleLegend> legend_;
    QString describedFor_;
    std::optional<std::pair<omq::CycleSet, int>> view_;
    QString chartFile_;
};
