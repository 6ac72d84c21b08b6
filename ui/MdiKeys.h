#pragma once
// The keys of a multiple-document program, the same on every platform:
// Ctrl+F4 and Ctrl+W close the active chart window, Ctrl+F6 and Ctrl+Tab go
// to the next one, Ctrl+Shift+F6 and Ctrl+Shift+Tab to the previous one.
// Next and previous follow the Window menu's order (the order the windows
// were opened in), round from the last to the first.
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Gives the keys to the window that holds the area, wherever the focus is
// in it. Qt's own Ctrl+Tab of the area (back through the activation history
// when pressed quickly, forward through the list when Ctrl is held longer)
// never sees the key.
void installWindowKeys(QMdiArea *area, QWidget *window);

// Takes Qt's keys off the Close item of the sub-window's own menu, which
// would otherwise share them with the window's command (a key with two
// commands runs neither); the item still names Ctrl+F4.
void leaveKeysToMainWindow(QMdiSubWindow *window);
