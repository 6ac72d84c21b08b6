#pragma once
// What screen readers are told beyond Qt 6.4's own accessibility: the chart
// is read as a chart, and a menu item's check as it changes.
class QAction;

namespace omq {

// Installs the factory that reads the chart's paint box as a chart; before
// the first window.
void installAccessibility();

// Tells screen readers each time the checkable action is checked or
// unchecked. Qt does not, and a screen reader keeps reading the state it
// heard last.
void reportCheckChanges(QAction *action);

} // namespace omq
