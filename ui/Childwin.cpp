#include "Childwin.h"

#include "Application.h"
#include "HintTracker.h"
#include "Locale.h"
#include "curve.h"
#include "datevalue.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPaintEngine>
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

// Sets the single pixels of a curve, one per column. Where the painter
// draws straight into an image of 32-bit pixels without scaling (the window's
// backing store, an image being rendered), the pixels are written directly,
// clipped to the box and to the area being painted: through QPainter each
// point costs some twenty times more, more than its sine.
class CurvePixels {
public:
    CurvePixels(QPainter &canvas, const QRect &box) : canvas_(canvas)
    {
        QPaintEngine *engine = canvas.paintEngine();
        const QTransform t = canvas.deviceTransform();
        if (!engine || engine->type() != QPaintEngine::Raster || canvas.hasClipping()
            || t.type() > QTransform::TxTranslate || !engine->paintDevice()
            || engine->paintDevice()->devType() != QInternal::Image)
            return;
        auto *image = static_cast<QImage *>(engine->paintDevice());
        if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32
            && image->format() != QImage::Format_ARGB32_Premultiplied)
            return;
        offset_ = QPoint(qRound(t.dx()), qRound(t.dy()));
        QRegion clip = engine->systemClip();
        if (clip.isEmpty())
            clip = QRegion(image->rect());
        clip &= box.translated(offset_) & image->rect();
        clip_.assign(clip.begin(), clip.end());
        image_ = image;
    }

    void set(const std::vector<int> &rows, int firstColumn, const QColor &colour)
    {
        if (!image_) {
            points_.clear();
            for (std::size_t i = 0; i < rows.size(); ++i)
                points_.emplace_back(firstColumn + int(i), rows[i]);
            canvas_.setPen(QPen(colour, 0));
            canvas_.drawPoints(points_.data(), int(points_.size()));
            return;
        }
        const QRgb rgb = colour.rgb();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QPoint p(firstColumn + int(i) + offset_.x(), rows[i] + offset_.y());
            for (const QRect &r : clip_) {
                if (r.contains(p)) {
                    reinterpret_cast<QRgb *>(image_->scanLine(p.y()))[p.x()] = rgb;
                    break;
                }
            }
        }
    }

private:
    QPainter &canvas_;
    QImage *image_ = nullptr;
    QPoint offset_;
    std::vector<QRect> clip_;
    std::vector<QPoint> points_;
};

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
    CurvePixels pixels(canvas, QRect(0, 0, W, H));
    std::vector<int> rows(static_cast<std::size_t>(W - 19));
    for (std::size_t c = 0; c < 3; ++c) {
        omq::curveRows(W, H, DaysAlive, omq::kPeriods[c], rows.data());
        pixels.set(rows, 10, kCurveColours[c]);
    }
}
