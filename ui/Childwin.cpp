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

    lineTo(canvas, 10, H / 2, W - 10, H / 2);
    lineTo(canvas, 10, 5, 10, H - 5);
    for (int k = 0; k < 30; ++k) {
        const int x = 10 + k * (W / 30);
        lineTo(canvas, x, H / 2 + 5, x, H / 2 - 5);
    }

    // Places use the widths the labels have now, before their new captions.
    // Qt loses the repaints that moving a widget asks for during a paint, so
    // the labels take their places and captions as soon as the paint is over;
    // the repaints that causes run this handler again, and the labels come to
    // rest at the places that their new widths give.
    pending_.clear();
    const auto place = [this](TLabel *label, int left, int top, const QString &caption = QString()) {
        pending_.append({label, QPoint(left, top), caption});
    };
    place(Label1, W / 2 - Label1->width() / 2, 10,
          "Biorhythm of " + PersonName + " from " + omq::shortDateText(StartDate));
    place(Label2, 1, 5, "+");
    place(Label4, 1, H - 20, "-");
    QString text = dayMonth(StartDate);
    place(Label5, 2, H / 2 + 3, text);
    text = dayMonth(StartDate + 15);
    place(Label6, W / 2 - Label6->width() / 2, H / 2 + 3, text);
    text = dayMonth(StartDate + 29);
    place(Label7, W - Label7->width() - 8, H / 2 + 3, text);
    place(shape1, 5, H - 15);
    place(shape2, shape1->width() + 10, H - 15);
    place(shape3, shape1->width() + shape2->width() + 15, H - 15);
    if (!placing_) {
        placing_ = true;
        QTimer::singleShot(0, this, &TMDIChild::placeLabels);
    }

    if (!omq::hasCurvePoints(W))
        return;
    CurvePixels pixels(canvas, QRect(0, 0, W, H));
    std::vector<int> rows(static_cast<std::size_t>(W - 19));
    for (std::size_t c = 0; c < 3; ++c) {
        omq::curveRows(W, H, DaysAlive, omq::kPeriods[c], rows.data());
        pixels.set(rows, 10, kCurveColours[c]);
    }
}
