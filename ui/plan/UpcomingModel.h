#pragma once
// The days ahead as a table: a model over the core's plain list of events,
// and the sorting and filtering the Upcoming Days window puts over it.
#include "events.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <vector>

class TUpcomingModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // After the first four, a value column for each cycle considered, in
    // menu order: with the three primary cycles, the ones named here.
    enum Column { DateColumn, WeekdayColumn, EventColumn, CyclesColumn, PhysicalColumn, EmotionalColumn,
                  IntellectualColumn, ColumnCount };
    static constexpr int FirstValueColumn = PhysicalColumn;
    // What a column sorts by: a number, so that dates, kinds and values sort
    // as what they are, not as their texts.
    static constexpr int SortRole = Qt::UserRole;
    // The event's kind (omq::EventKind as an int), in every column.
    static constexpr int KindRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // The events of the cycles considered, which the value columns show.
    void setEvents(std::vector<omq::DayEvent> events, omq::CycleSet cycles = omq::CycleSet::primary());
    const std::vector<omq::DayEvent> &events() const { return events_; }
    omq::CycleSet cycles() const { return cycles_; }
    // The cycle of a value column.
    omq::Cycle cycleOf(int column) const { return columnCycles_[std::size_t(column - FirstValueColumn)]; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<omq::DayEvent> events_;
    omq::CycleSet cycles_ = omq::CycleSet::primary();
    std::vector<omq::Cycle> columnCycles_ = cycles_.list();
};

// Sorts by SortRole (the earlier row first among equals) and shows only the
// kinds asked for.
class TUpcomingFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // The groups of kinds the window's boxes turn on and off.
    enum Group : unsigned { Critical = 1, DoubleTriple = 2, PeaksLows = 4, HighLow = 8, AllGroups = 15 };

    explicit TUpcomingFilter(QObject *parent = nullptr);

    void setGroups(unsigned groups);
    unsigned groups() const { return groups_; }
    static Group groupOf(omq::EventKind kind);

    // The events shown, in the order shown.
    std::vector<omq::DayEvent> shownEvents() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    unsigned groups_ = AllGroups;
};

namespace omq {
// The rows of a table model as text: the header's captions first, then each
// row's shown texts; only the rows given when rows is not empty.
QList<QStringList> tableTexts(const QAbstractItemModel &model, const QList<int> &rows = {});
} // namespace omq
