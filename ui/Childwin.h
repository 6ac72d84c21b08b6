#pragma once
// A chart window: one person's biorhythm over the 30 days from a start date,
// drawn afresh from its record at every paint.
#include "ChartPainter.h"
#include "HintTracker.h"
#include "Preferences.h"
#include "chartfile.h"
#include "ui_Childwin.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <array>
#include <utility>
#include <cstdint>

class QActionGroup;
class TCompareLegend;
class QCloseEvent;
class QContextMenuEvent;
class QKeyEvent;
class QMenu;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TMDIChild : public QWidget, public Ui::TMDIChild, public HintSource {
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
    // Its submenu of the other chart windows to compare with.
    QMenu *CompareMenu();

    // Moves the chart through time: StartDate and DaysAlive by the same
    // number of days, within the dates 1601 to 9999 and the 32-bit day
    // count; then repaints. The caption stays.
    void MoveBy(std::int64_t days);
    // To the 30 days from today, also for a person not yet born (the day
    // count then negative, as any chart may have).
    void MoveToToday();

    // Draws that chart window's person over this chart; null ends it. Ends
    // by itself when that window closes.
    void CompareWith(TMDIChild *other);
    TMDIChild *ComparedWith() const { return compared_; }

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
    bool eventFilter(QObject *watched, QEvent *event) override;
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
    void bindOptions();
    void showChartMenu(const QPoint &globalPos);
    // The menu's option items, each with the option it turns on and off.
    std::array<std::pair<QAction *, TPreferences::Option>, TPreferences::kOptionCount> optionItems() const;
    bool option(TPreferences::Option option) const;
    // The preferences changed: menu checks, legend, pointer, picture.
    void optionsChanged();
    // The chart's day (0 to 29) under the pointer at globalPos; -1 when the
    // pointer is not over the chart.
    int dayUnder(const QPoint &globalPos) const;
    // Follows the pointer with the line of the day under it.
    void followPointer();
    void fillCompareMenu();
    // The compared person's legend entry follows the comparison and colours.
    void updateCompareLegend();
    // Days from the compared person's birth date to this one's.
    std::int64_t birthDelta() const;
    QString comparedName() const;
    void updateAccessibleTexts();
    // Remind Me: enabled with a chart file, checked while it is listed.
    void updateRemindItem();

    QList<LabelPlace> pending_;
    bool placing_ = false;
    QMenu *chartMenu_ = nullptr;
    QMenu *compareMenu_ = nullptr;
    QActionGroup *compareGroup_ = nullptr;
    TCompareLegend *compareLegend_ = nullptr;
    int pointerDay_ = -1;
    QPointer<TMDIChild> compared_;
    QMetaObject::Connection comparedGone_;
    // What the form gives the legend and the chart's hint, for the colours
    // of the form.
    std::array<QPalette, 4> legendPalettes_;
    QString chartHint_;
    QString chartTip_;
    QString describedFor_;
    QString chartFile_;
};
