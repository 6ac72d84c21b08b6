#include "Childwin.h"

#include "Application.h"
#include "HintTracker.h"
#include "Locale.h"
#include "curve.h"
#include "datevalue.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScopeGuard>
#include <QTimer>

#include <array>
#include <vector>

namespace {
const std::array<QColor, 3> kCurveColours = {QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 0, 255)};

// A horizontal or vertical line from the start point up to, not including,
// the end point, as the platform's line drawing does.
void lineTo(QPainter &canvas, int x0, int y0, int x1, int y1)
{
    if (x0 == x1 && y0 != y1) {
        const int top = y0 < y1 ? y0 : y1 + 1;
        canvas.fillRect(x0, top, 1, y0 < y1 ? y1 - y0 : y0 - y1, Qt::black);
    } else if (y0 == y1 && x0 != x1) {
        const int left = x0 < x1 ? x0 : x1 + 1;
        canvas.fillRect(left, y0, x0 < x1 ? x1 - x0 : x0 - x1, 1, Qt::black);
    }
}

// Day and month, always day first: 7 March reads 7/3.
QString dayMonth(double date)
{
    const omq::Ymd d = omq::decodeDate(date);
    return QStringLiteral("%1/%2").arg(d.day).arg(d.month);
}
} // namespace

TMDIChild::TMDIChild(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    // uic creates the laid-out paint box after the labels; the labels must
    // lie above it.
    PaintBox1->lower();
    HintTracker::applyHints(this);
    connect(PaintBox1, &TPaintBox::OnPaint, this, [this](QObject *sender) { Handle([&] { PaintBox1Paint(sender); }); });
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

    lineTo(canvas, 10, H / 2, W - 10, H / 2);
    lineTo(canvas, 10, 5, 10, H - 5);
    for (int k = 0; k < 30; ++k) {
        const int x = 10 + k * (W / 30);
        lineTo(canvas, x, H / 2 + 5, x, H / 2 - 5);
    }

    // Places use the widths the labels have now, before their new captions.
    // A label that moves or resizes here is painted over the chart again,
    // and that paint places the labels by their new widths; Qt drops repaints
    // asked for during a paint, so ask once it is over.
    const std::array<TLabel *, 9> labels = {Label1, Label2, Label4, Label5, Label6, Label7, shape1, shape2, shape3};
    std::array<QRect, 9> before;
    for (std::size_t i = 0; i < labels.size(); ++i)
        before[i] = labels[i]->geometry();
    const auto repaintIfMoved = qScopeGuard([&] {
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (labels[i]->geometry() != before[i]) {
                QTimer::singleShot(0, PaintBox1, qOverload<>(&QWidget::update));
                return;
            }
    });
    Label1->move(W / 2 - Label1->width() / 2, 10);
    Label1->setCaption("Biorhythm of " + PersonName + " from " + omq::shortDateText(StartDate));
    Label2->move(1, 5);
    Label2->setCaption("+");
    Label4->move(1, H - 20);
    Label4->setCaption("-");

    QString text = dayMonth(StartDate);
    Label5->move(2, H / 2 + 3);
    Label5->setCaption(text);
    text = dayMonth(StartDate + 15);
    Label6->move(W / 2 - Label6->width() / 2, H / 2 + 3);
    Label6->setCaption(text);
    text = dayMonth(StartDate + 29);
    Label7->move(W - Label7->width() - 8, H / 2 + 3);
    Label7->setCaption(text);

    shape1->move(5, shape1->y());
    shape2->move(shape1->width() + 10, shape2->y());
    shape3->move(shape1->width() + shape2->width() + 15, shape3->y());
    for (TLabel *legend : {shape1, shape2, shape3})
        legend->move(legend->x(), H - 15);

    if (!omq::hasCurvePoints(W))
        return;
    std::vector<int> rows(static_cast<std::size_t>(W - 19));
    std::vector<QPoint> points;
    points.reserve(rows.size());
    for (std::size_t c = 0; c < 3; ++c) {
        omq::curveRows(W, H, DaysAlive, omq::kPeriods[c], rows.data());
        points.clear();
        for (std::size_t i = 0; i < rows.size(); ++i)
            points.emplace_back(10 + int(i), rows[i]);
        canvas.setPen(QPen(kCurveColours[c], 0));
        canvas.drawPoints(points.data(), int(points.size()));
    }
}
