#pragma once
// Keeps the application's current hint: the long hint of the control under
// the pointer (disabled ones included, else of its nearest enclosing control
// with one), of a highlighted menu item, or nothing once a menu closes.
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class HintTracker : public QObject {
    Q_OBJECT

public:
    explicit HintTracker(QObject *parent = nullptr);

    // Sets tooltips and status tips from the "hint" property ("short|long")
    // of the form and its controls, menus and actions.
    static void applyHints(QWidget *form);
    // The long hint of a control or of its nearest enclosing control with one.
    static QString hintOf(const QWidget *control);

    void watchMenuBar(QMenuBar *bar);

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
