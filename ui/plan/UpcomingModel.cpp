/*
 * Serves the events as a flat table and decides their order and visibility. The model answers with
 * display texts for the view and with numbers under SortRole and KindRole, which the filter uses
 * to compare and to select rows. setEvents replaces events and cycles together, since the cycles
 * decide how many columns there are. tableTexts reads a model through the general interface, so
 * given the filter it yields the rows in their shown order.
 */
#include "UpcomingModel.h"

#include "CalendarTexts.h"
#include "Locale.h"
#include "datevalue.h"

#include <QDate>
#include <QLocale>

// A full reset, because the number of columns may change along with the rows. columnCycles_ is the
// same set as cycles_ in list form, and the two must change together.
void TUpcomingModel::setEvents(std::vector<omq::DayEvent> events, omq::CycleSet cycles)
{
    beginResetModel();
    events_ = std::move(events);
    cycles_ = cycles;
    columnCycles_ = cycles.list();
    endResetModel();
}

int TUpcomingModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent would be a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(events_.size());
}

int TUpcomingModel::columnCount(const QModelIndex &parent) const
{
    // Four fixed columns and one for each cycle: 7 with three cycles, 6 with two. The enum's
    // ColumnCount is right only for three.
    return parent.isValid() ? 0 : FirstValueColumn + int(columnCycles_.size());
}

QVariant TUpcomingModel::data(const QModelIndex &index, int role) const
{
    // The column check also guards cycleOf, which indexes its list without a check of its own.
    if (!index.isValid() || index.row() >= int(events_.size()) || index.column() >= columnCount())
        return {};
    const omq::DayEvent &e = events_[std::size_t(index.row())];
    const int column = index.column();
    // percent is indexed by the cycle's own number, not by the column's place, so a value stays
    // with its cycle when others are left out.
    const int value = column >= FirstValueColumn ? e.percent[int(cycleOf(column))] : 0;
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case DateColumn: return omq::shortDateText(omq::DateValue(e.date));
        case WeekdayColumn: return QLocale().dayName(omq::toQDate(omq::DateValue(e.date)).dayOfWeek(), QLocale::ShortFormat);
        case EventColumn: return omq::eventName(e);
        case CyclesColumn: return omq::eventCycles(e, cycles_);
        default: return omq::percentText(value);
        }
    case Qt::TextAlignmentRole:
        if (column >= FirstValueColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    // Sorted as texts, a value of 100 would come before 20; as numbers they fall in their true
    // order. Critical days sort by the kind's place in the enum, and the cycles column by its bits
    // as a number.
    case SortRole:
        switch (column) {
        case DateColumn: return qlonglong(e.date);
        // Monday first, as ISO counts; the date decides among equals.
        case WeekdayColumn: return omq::toQDate(omq::DateValue(e.date)).dayOfWeek();
        case EventColumn: return int(e.kind);
        case CyclesColumn: return int(e.cycles);
        default: return value;
        }
    case KindRole:
        return int(e.kind);
    default:
        return {};
    }
}

QVariant TUpcomingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections out of range go to the base class, so the default case below meets only value
    // columns.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case DateColumn: return tr("Date");
    case WeekdayColumn: return tr("Day");
    case EventColumn: return tr("Event");
    case CyclesColumn: return tr("Cycles");
    default: return omq::eventCycleName(cycleOf(section));
    }
}

TUpcomingFilter::TUpcomingFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    // lessThan reads this role from both cells, and its toLongLong needs the numbers found there.
    setSortRole(TUpcomingModel::SortRole);
}

void TUpcomingFilter::setGroups(unsigned groups)
{
    // An unchanged mask returns early and spares filtering every row again.
    if (groups == groups_)
        return;
    groups_ = groups;
    invalidateFilter();
}

// Each group is a single bit, so the result can be tested against the mask with &. A kind added to
// the enum needs a case here, or it falls under Critical.
TUpcomingFilter::Group TUpcomingFilter::groupOf(omq::EventKind kind)
{
    using omq::EventKind;
    switch (kind) {
    case EventKind::Critical: return Critical;
    case EventKind::DoubleCritical:
    case EventKind::TripleCritical: return DoubleTriple;
    case EventKind::Peak:
    case EventKind::Low: return PeaksLows;
    case EventKind::AllHigh:
    case EventKind::AllLow: return HighLow;
    }
    return Critical;
}

bool TUpcomingFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Column 0 will do, as KindRole gives the same answer in every column.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto kind = static_cast<omq::EventKind>(index.data(TUpcomingModel::KindRole).toInt());
    return groups_ & groupOf(kind);
}

bool TUpcomingFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const qlonglong a = left.data(sortRole()).toLongLong(), b = right.data(sortRole()).toLongLong();
    if (a != b)
        return a < b;
    // The list comes sorted by date, then kind: equals keep that order.
    return left.row() < right.row();
}

std::vector<omq::DayEvent> TUpcomingFilter::shownEvents() const
{
    const auto *model = qobject_cast<const TUpcomingModel *>(sourceModel());
    std::vector<omq::DayEvent> shown;
    if (!model)
        return shown;
    // Rows are counted in the filter and mapped back to the model, which keeps the order on
    // screen. With a source of another type the result is empty.
    for (int row = 0; row < rowCount(); ++row)
        shown.push_back(model->events()[std::size_t(mapToSource(index(row, 0)).row())]);
    return shown;
}

namespace omq {

// The row numbers are those of the model passed in: for the filter, its own rows and not the
// source's. They are taken in the order given, so a caller wanting screen order sorts them first.
QList<QStringList> tableTexts(const QAbstractItemModel &model, const QList<int> &rows)
{
    QList<QStringList> table;
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c)
        header << model.headerData(c, Qt::Horizontal).toString();
    table << header;
    const auto addRow = [&](int r) {
        QStringList texts;
        for (int c = 0; c < model.columnCount(); ++c)
            texts << model.index(r, c).data().toString();
        table << texts;
    };
    if (rows.isEmpty()) {
        for (int r = 0; r < model.rowCount(); ++r)
            addRow(r);
    } else {
        for (int r : rows)
            addRow(r);
    }
    return table;
}

} // namespace omq
