#pragma once
// Where a top-level window stands on the screen, by its outer rectangle:
// frame and caption bar included, as the user sees it.
#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <optional>

class QWidget;

// Puts a window's outer rectangle in its place at each showing: centred on
// the screen, or where it last stood. A window manager frames a window only
// once it is shown, and tells the frame's size when it likes; until the user
// moves or resizes the window, the place is applied again whenever the frame
// or the window's own size changes. Without a window manager the window's
// client area is its outer rectangle. On Wayland, where the compositor
// places windows, only the outer size is applied.
class TOuterPlacement : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    enum Later { CentreEveryTime, KeepLastPlace };

    // outerSize: the outer size to give the window; empty keeps the size the
    // window gives itself. Lives as long as the window.
    TOuterPlacement(QWidget *window, QSize outerSize, Later later);
    ~TOuterPlacement() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frame() const;
    QRect outer() const;
    QRect outerAsQtSaw() const;
    void place(bool again = false);
    void placeAgainIfAstray();
    void check(bool resized, bool fromWindowSystem);

    QWidget *window_;
    QSize outerSize_;
    Later later_;
    // The outer top-left where the window stood when last hidden.
    std::optional<QPoint> lastPlace_;
    // During a showing: placing until the user moves or resizes the window,
    // centred or at corner_.
    bool following_ = false;
    bool centred_ = true;
    QPoint corner_;
    // What the last placement asked for, with the frame and the client size
    // it knew; settled once the window stood there.
    QRect target_;
    QMargins placedWith_;
    QSize clientPlaced_;
    bool settled_ = false;
    bool placing_ = false;
    bool checkPending_ = false;
    // Requests made again this showing, and the wait before the next.
    int replaced_ = 0;
    QTimer astray_;
};
