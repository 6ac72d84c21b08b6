#pragma once
// Keeps the application's current hint: the long hint of the control under
// the pointer (disabled ones included, else of its nearest enclosing control
// with one), of a highlighted menu item, or nothing once a menu closes.
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

// A control whose status text follows the pointer over it, such as a chart
// reading out the day under the pointer. It is asked before the hints of the
// controls under the pointer; a null text leaves the status bar to them.
class HintSource {
public:
    virtual QString hintAt(const QPoint &globalPos) const = 0;

protected:
    ~HintSource() = default;
};

class HintTracker : public QObject {
    Q_OBJECT

public:
    explicit HintTracker(QObject *parent = nullptr);

    // Sets tooltips and status tips from the "hint" property ("short|long")
    // of the form and its controls, menus and actions.
    static void applyHints(QWidget *form);
    // The long hint of a control or of its nearest enclosing control with one.
    static QString hintOf(const QWidget *control);
    // What the status bar shows with the pointer at globalPos over control:
    // the text of the nearest enclosing hint source that has one, else
    // hintOf(control).
    static QString hintAt(const QWidget *control, const QPoint &globalPos);

    void watchMenuBar(QMenuBar *bar);
    // A menu that pops up by itself (a context menu and its submenus): its
    // items' hints while it is open, nothing once it closes.
    void watchMenu(QMenu *menu);

    // What runs when the event queue runs empty: take the control under the
    // pointer, unless a menu is open.
    void idle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleIdle();
    void menuHighlight(QMenu *menu);
    void menuClosed();

    bool idlePending_ = false;
};
