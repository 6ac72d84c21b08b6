#pragma once
// Another chart window's person drawn over a chart: the Compare With
// submenu, whom it names, and how far apart the two births lie.
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

class QActionGroup;
class QMenu;
class TMDIChild;

class TChartComparison : public QObject {
    Q_OBJECT

public:
    explicit TChartComparison(TMDIChild *chart);

    // The submenu of the other chart windows, built when first asked for
    // and filled each time it opens.
    QMenu *Menu();

    // Compares with that window's person; null (or the chart itself) ends
    // it. Ends by itself when that window closes.
    void With(TMDIChild *other);
    TMDIChild *Other() const { return other_; }

    // Days from the compared person's birth date to the chart's own; 0
    // without a comparison.
    std::int64_t BirthDelta() const;
    // The compared person's name, or that window's caption for a chart
    // without one; empty without a comparison.
    QString Name() const;

signals:
    // Another person, or none: the chart is to be drawn again.
    void Changed();

private:
    void fillMenu();

    TMDIChild *chart_;
    QMenu *menu_ = nullptr;
    QActionGroup *group_ = nullptr;
    QPointer<TMDIChild> other_;
    QMetaObject::Connection gone_;
};
