#include "Childwin.h"

#include "Application.h"
#include "ChartPainter.h"
#include "HintTracker.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTimer>

TMDIChild::TMDIChild(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    ApplyFontPixelSizes(this);
    // uic creates the laid-out paint box after the labels; the labels must
    // lie above it.
    PaintBox1->lower();
    HintTracker::applyHints(this);
    connect(PaintBox1, &TPaintBox::OnPaint, this, [this](QObject *sender) { Handle([&] { PaintBox1Paint(sender); }); });
}

void TMDIChild::placeLabels()
{
    placing_ = false;
    bool changed = false;
    for (const LabelPlace &p : std::as_const(pending_)) {
        const QRect was = p.label->geometry();
        p.label->move(p.place);
        if (!p.caption.isNull())
            p.label->setCaption(p.caption);
        changed = changed || p.label->geometry() != was;
    }
    pending_.clear();
    // The labels lie over the chart like parts of it: where one moved or
    // changed its size, the chart is painted again, which places the labels
    // by their new widths. Qt alone would not, the labels being opaque.
    if (changed)
        PaintBox1->update();
}

QSize TMDIChild::sizeHint() const
{
    return QSize(418, 188);
}

void TMDIChild::closeEvent(QCloseEvent *event)
{
    TCloseAction action = TCloseAction::caMinimize;
    FormClose(this, action);
    if (action == TCloseAction::caFree) {
        if (auto *window = qobject_cast<QMdiSubWindow *>(parentWidget()))
            window->setAttribute(Qt::WA_DeleteOnClose);
        event->accept();
    } else {
        event->ignore();
    }
}

void TMDIChild::FormClose(QObject *, TCloseAction &Action)
{
    Action = TCloseAction::caFree;
}

void TMDIChild::PaintBox1Paint(QObject *)
{
    QPainter &canvas = *PaintBox1->Canvas();
    const int W = PaintBox1->width();
    const int H = PaintBox1->height();

    omq::drawAxes(canvas, W, H);

    // Places use the widths the labels have now, before their new captions.
    // Qt loses the repaints that moving a widget asks for during a paint, so
    // the labels take their places and captions as soon as the paint is over;
    // the repaints that causes run this handler again, and the labels come to
    // rest at the places that their new widths give.
    pending_.clear();
    const auto place = [this](TLabel *label, int left, int top, const QString &caption = QString()) {
        pending_.append({label, QPoint(left, top), caption});
    };
    place(Label1, W / 2 - Label1->width() / 2, 10, omq::chartTitle(PersonName, StartDate));
    place(Label2, 1, 5, "+");
    place(Label4, 1, H - 20, "-");
    QString text = omq::dayMonth(StartDate);
    place(Label5, 2, H / 2 + 3, text);
    text = omq::dayMonth(StartDate + 15);
    place(Label6, W / 2 - Label6->width() / 2, H / 2 + 3, text);
    text = omq::dayMonth(StartDate + 29);
    place(Label7, W - Label7->width() - 8, H / 2 + 3, text);
    place(shape1, 5, H - 15);
    place(shape2, shape1->width() + 10, H - 15);
    place(shape3, shape1->width() + shape2->width() + 15, H - 15);
    if (!placing_) {
        placing_ = true;
        QTimer::singleShot(0, this, &TMDIChild::placeLabels);
    }

    omq::drawCurves(canvas, W, H, DaysAlive);
}
