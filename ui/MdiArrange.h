#pragma once
// Arrangements of the chart windows that QMdiArea does not offer itself.
#include <QList>
#include <QObject>

class QMdiArea;
class QWidget;

// Tiles the open (not minimised) windows in columns of full-width strips:
// two windows lie one above the other, each as wide as the area.
void tileHorizontally(QMdiArea *area);

// Lines the minimised windows up along the bottom edge, left to right.
void arrangeIcons(QMdiArea *area);

// Holds the widget's updates back while it lives, then repaints it once;
// an area whose updates were already off stays so.
class UpdatesHeld {
public:
    // How the widget is repainted when let go: each of its controls asking
    // on its own, or its rectangle as one, so that they need not ask. As one
    // is far less work where the windows overlap, as cascaded ones do; more
    // where many lie side by side, as tiled ones do, each weighed against
    // the rest.
    enum class Repaint { ByControls, AsOne };
    explicit UpdatesHeld(QWidget *widget, Repaint repaint = Repaint::ByControls);
    ~UpdatesHeld();
    UpdatesHeld(const UpdatesHeld &) = delete;
    UpdatesHeld &operator=(const UpdatesHeld &) = delete;

private:
    QWidget *widget_;
    bool wasEnabled_;
    Repaint repaint_;
};

// Keeps the area from hearing the windows' state changes while it lives
// (it lines up every minimised window each time it hears of one), then lets
// it hear them again. Where this Qt's area hears them some other way, it
// does nothing.
class StateChangesUnheard {
public:
    StateChangesUnheard(QMdiArea *area, const QList<QWidget *> &windows);
    ~StateChangesUnheard();
    StateChangesUnheard(const StateChangesUnheard &) = delete;
    StateChangesUnheard &operator=(const StateChangesUnheard &) = delete;

private:
    QMdiArea *area_;
    QList<QWidget *> unheard_;
};

// Makes sub-windows lay out their title bars without a caption, their
// captions unchanged, until restore() or the end of its life: then they lay
// their captions out again. A sub-window elides and shapes its caption each
// time it works out its title bar, hundreds of times while it changes state.
class CaptionsSetAside : public QObject {
public:
    explicit CaptionsSetAside(const QList<QWidget *> &windows);
    ~CaptionsSetAside() override;
    void restore();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> windows_;
};
