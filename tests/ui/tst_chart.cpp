#include "Application.h"
#include "Childwin.h"
#include "TestKit.h"
#include "curve.h"
#include "datevalue.h"

#include <QPainter>
#include <QBackingStore>
#include <QtTest>

namespace {
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kCurve[3] = {qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 255)};

// What the paint box should show, from the drawing rules alone: white,
// the axes and ticks without their end pixels, then the curves in order.
QImage expectedChart(int W, int H, std::int32_t days)
{
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(kWhite);
    const auto set = [&](int x, int y, QRgb c) {
        if (x >= 0 && y >= 0 && x < W && y < H)
            img.setPixel(x, y, c);
    };
    // Lines run from the start point toward the end point, which they miss.
    const auto line = [&](int x0, int y0, int x1, int y1) {
        while (x0 != x1 || y0 != y1) {
            set(x0, y0, kBlack);
            x0 += (x1 > x0) - (x1 < x0);
            y0 += (y1 > y0) - (y1 < y0);
        }
    };
    const int h = H / 2;
    line(10, h, W - 10, h);
    line(10, 5, 10, H - 5);
    for (int k = 0; k < 30; ++k)
        line(10 + k * (W / 30), h + 5, 10 + k * (W / 30), h - 5);
    if (W > 20)
        for (int c = 0; c < 3; ++c)
            for (int x = 10; x <= W - 10; ++x)
                set(x, omq::curveRow(x, W, H, days, omq::kPeriods[c]), kCurve[c]);
    return img;
}

// A chart window whose paint box is exactly W x H.
std::unique_ptr<TMDIChild> chartOf(int W, int H, std::int32_t days, double start = 36526, QString name = "Ann")
{
    auto child = std::make_unique<TMDIChild>();
    child->DaysAlive = days;
    child->PersonName = name;
    child->StartDate = start;
    child->resize(W + 4, H + 4);
    child->show();
    if (!QTest::qWaitForWindowExposed(child.get()))
        qWarning("chart window not exposed");
    Q_ASSERT(child->PaintBox1->size() == QSize(W, H));
    return child;
}

// Through a pixmap the curve points go through QPainter; rendered into an
// image they are written straight into its pixels. Both must agree.
QImage grabBox(TMDIChild *c) { return c->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage renderBox(TMDIChild *c, QImage::Format format)
{
    QImage img(c->PaintBox1->size(), format);
    img.fill(Qt::white);
    c->PaintBox1->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img.convertToFormat(QImage::Format_RGB32);
}

// What the window paints into: its backing store, all of it, not only what
// was last flushed to the screen.
QImage onScreen(QWidget *w)
{
    QPaintDevice *device = w->backingStore() ? w->backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<QImage *>(device)->convertToFormat(QImage::Format_RGB32).copy();
}

// The first differing pixel, for a readable failure.
QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QString("size %1x%2 vs %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QString("(%1,%2): %3 vs %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
    return {};
}

// The device pixels that a logical pixel covers at a scale: its edges
// rounded as a filled rectangle's are, so that blocks tile without gaps.
QRect blockOf(int x, int y, qreal scale, QPointF offset = {})
{
    const int left = qRound(x * scale + offset.x()), right = qRound((x + 1) * scale + offset.x());
    const int top = qRound(y * scale + offset.y()), bottom = qRound((y + 1) * scale + offset.y());
    return QRect(left, top, right - left, bottom - top);
}

// A logical picture as a screen at that scale shows it: each pixel a block.
QImage scaledUp(const QImage &logical, qreal scale, QSize device)
{
    QImage img(device, QImage::Format_RGB32);
    img.fill(kWhite);
    for (int y = 0; y < logical.height(); ++y)
        for (int x = 0; x < logical.width(); ++x) {
            const QRect block = blockOf(x, y, scale) & img.rect();
            for (int by = block.top(); by <= block.bottom(); ++by)
                for (int bx = block.left(); bx <= block.right(); ++bx)
                    img.setPixel(bx, by, logical.pixel(x, y));
        }
    return img;
}

// Every curve point that shows in the logical chart fills its whole block
// in the device picture; empty when so, else the first point that does not.
QString curveBlocksFilled(const QImage &device, int W, int H, std::int32_t days, qreal scale, QPointF offset = {},
                          const QRegion &covered = {})
{
    const QImage logical = expectedChart(W, H, days);
    int checked = 0;
    for (int c = 0; c < 3; ++c)
        for (int x = 10; x <= W - 10; ++x) {
            const int y = omq::curveRow(x, W, H, days, omq::kPeriods[c]);
            if (y < 0 || y >= H || logical.pixel(x, y) != kCurve[c])
                continue; // off the box, or under a later curve
            const QRect block = blockOf(x, y, scale, offset);
            if (covered.intersects(block))
                continue;
            ++checked;
            for (int by = block.top(); by <= block.bottom(); ++by)
                for (int bx = block.left(); bx <= block.right(); ++bx)
                    if (device.pixel(bx, by) != kCurve[c])
                        return QString("curve %1, point (%2,%3): device pixel (%4,%5) is %6")
                            .arg(c).arg(x).arg(y).arg(bx).arg(by).arg(device.pixel(bx, by), 8, 16);
        }
    return checked > 3 * (W - 19) / 2 ? QString() : QString("only %1 points seen").arg(checked);
}

// Lets the repaints that label changes cause run to their end.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}
} // namespace

class TestChart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { fixture_ = std::make_unique<ProgramFixture>(false); }
    void cleanup() { fixture_.reset(); }

    void wholeChart_data();
    void wholeChart();
    void namedPixels_data();
    void namedPixels();
    void renderedRegion_data();
    void renderedRegion();
    void designSizeAxesAndTicks();
    void narrowBoxes_data();
    void narrowBoxes();
    void dateLabels_data();
    void dateLabels();
    void titleAndMarks();
    void labelsComeToRest();
    void titleAtElevenPixels();
    void labelsHideWhatLiesBeneath();
    void onScreenRepaintKeepsLabels();
    void repaintsStop();
    void highDensity_data();
    void highDensity();
    void highDensityOnScreen();

private:
    std::unique_ptr<ProgramFixture> fixture_;
};

void TestChart::wholeChart_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("days");
    QTest::newRow("design size, born today") << 414 << 184 << 0;
    QTest::newRow("design size, 10000 days") << 414 << 184 << 10000;
    QTest::newRow("design size, -5 days") << 414 << 184 << -5;
    QTest::newRow("odd height") << 300 << 101 << 12345;
    QTest::newRow("21 wide: one column") << 21 << 60 << 7;
    QTest::newRow("3,000,000 days at 1020") << 1020 << 400 << 3000000;
    QTest::newRow("largest day count") << 1020 << 400 << 2147483647;
    QTest::newRow("smallest day count") << 1020 << 400 << int(-2147483647 - 1);
}

void TestChart::wholeChart()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, days);
    auto c = chartOf(W, H, days);
    const QImage expected = expectedChart(W, H, days);
    const QImage shown = grabBox(c.get());
    QVERIFY2(shown == expected, qPrintable(firstDifference(shown, expected)));
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        const QImage rendered = renderBox(c.get(), f);
        QVERIFY2(rendered == expected, qPrintable(firstDifference(rendered, expected)));
    }
}

void TestChart::namedPixels_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");
    const QRgb blue = kCurve[0], green = kCurve[1], violet = kCurve[2];
    // Where all three start on the axis, the intellectual colour shows.
    QTest::newRow("0: start") << 0 << QPoint(10, 92) << violet;
    QTest::newRow("0: x 11 row 91") << 0 << QPoint(11, 91) << violet;
    QTest::newRow("0: physical 86.69 cut to 86") << 0 << QPoint(404, 6) << blue;
    QTest::newRow("0: row 5 stays white") << 0 << QPoint(404, 5) << kWhite;
    QTest::newRow("0: physical -75.16 cut to -75") << 0 << QPoint(207, 167) << blue;
    QTest::newRow("0: row 168 stays white") << 0 << QPoint(207, 168) << kWhite;
    QTest::newRow("10000: physical x 10") << 10000 << QPoint(10, 182) << blue;
    QTest::newRow("10000: emotional x 10") << 10000 << QPoint(10, 21) << green;
    QTest::newRow("10000: intellectual x 10") << 10000 << QPoint(10, 75) << violet;
    QTest::newRow("10000: physical x 404") << 10000 << QPoint(404, 45) << blue;
    QTest::newRow("10000: emotional x 404") << 10000 << QPoint(404, 3) << green;
    QTest::newRow("10000: intellectual x 404") << 10000 << QPoint(404, 126) << violet;
    QTest::newRow("-5: physical x 10") << -5 << QPoint(10, 182) << blue;
    QTest::newRow("-5: physical x 404") << -5 << QPoint(404, 45) << blue;
}

void TestChart::namedPixels()
{
    QFETCH(int, days);
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    auto c = chartOf(414, 184, days);
    QCOMPARE(QString::number(grabBox(c.get()).pixel(at), 16), QString::number(colour, 16));
}

void TestChart::renderedRegion_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("two bands") << (QRegion(0, 20, 414, 30) + QRegion(100, 0, 50, 184)) << QPoint();
    QTest::newRow("a frame") << (QRegion(0, 0, 414, 184) - QRegion(20, 20, 374, 144)) << QPoint();
    QTest::newRow("one column") << QRegion(207, 0, 1, 184) << QPoint();
    QTest::newRow("two bands, moved") << (QRegion(0, 20, 414, 30) + QRegion(100, 0, 50, 184)) << QPoint(7, 5);
}

// Only a region of the box rendered, as a partial repaint does: the curve
// pixels inside it are drawn, none outside.
void TestChart::renderedRegion()
{
    QFETCH(QRegion, region);
    QFETCH(QPoint, offset);
    auto c = chartOf(414, 184, 10000);
    const QImage expected = expectedChart(414, 184, 10000);
    QImage img(414 + 20, 184 + 20, QImage::Format_RGB32);
    img.fill(kWhite);
    c->PaintBox1->render(&img, offset, region, QWidget::DrawChildren);
    // The region's top-left corner lands on the offset.
    const QPoint shift = offset - region.boundingRect().topLeft();
    int drawn = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QPoint p = QPoint(x, y) - shift;
            const QRgb want = region.contains(p) ? expected.pixel(p) : kWhite;
            if (img.pixel(x, y) != want)
                QFAIL(qPrintable(QString("(%1,%2): %3 vs %4").arg(x).arg(y).arg(img.pixel(x, y), 8, 16).arg(want, 8, 16)));
            drawn += want != kWhite;
        }
    }
    QVERIFY(drawn > 0);
}

void TestChart::designSizeAxesAndTicks()
{
    // A day count whose curves stay off the axis row and the tick rows at
    // the columns checked, so that only axes and ticks are seen there.
    auto c = chartOf(414, 184, 0);
    const QImage img = grabBox(c.get());
    const auto curveAt = [](int x, int y) {
        for (int p : omq::kPeriods)
            if (omq::curveRow(x, 414, 184, 0, p) == y)
                return true;
        return false;
    };
    for (int x = 0; x < 414; ++x) {
        if (curveAt(x, 92))
            continue;
        QCOMPARE(img.pixel(x, 92) == kBlack, x >= 10 && x <= 403);
    }
    for (int k = 0; k < 30; ++k) {
        const int x = 10 + 13 * k;
        for (int y = 80; y < 105; ++y) {
            if (curveAt(x, y) || y == 92)
                continue;
            QVERIFY2((img.pixel(x, y) == kBlack) == (x == 10 || (y >= 88 && y <= 97)),
                     qPrintable(QString("tick %1 row %2").arg(x).arg(y)));
        }
    }
    // The last tick stands at 387, short of the axis end.
    QCOMPARE(img.pixel(400, 95), kWhite);
}

void TestChart::narrowBoxes_data()
{
    QTest::addColumn<int>("W");
    QTest::newRow("5") << 5;
    QTest::newRow("10") << 10;
    QTest::newRow("19") << 19;
    QTest::newRow("20, zero plot width") << 20;
}

void TestChart::narrowBoxes()
{
    QFETCH(int, W);
    QString error;
    ModalScript script;
    script.on("ErrorBox", readMessage(&error));
    auto c = chartOf(W, 120, 100);
    settle();
    {
        const QImage shown = grabBox(c.get());
        QVERIFY2(shown == expectedChart(W, 120, 100), qPrintable(firstDifference(shown, expectedChart(W, 120, 100))));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY(shown.pixel(x, y) == kWhite || shown.pixel(x, y) == kBlack);
    }
    // Labels are still placed and captioned.
    QCOMPARE(c->Label5->text(), QString("1/1"));
    QCOMPARE(c->Label2->pos(), QPoint(1, 5));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestChart::dateLabels_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::newRow("1 Jan 2000") << omq::encodeDate(2000, 1, 1) << "1/1" << "16/1" << "30/1";
    QTest::newRow("20 Feb 2001") << omq::encodeDate(2001, 2, 20) << "20/2" << "7/3" << "21/3";
    QTest::newRow("leap February") << omq::encodeDate(2024, 2, 20) << "20/2" << "6/3" << "20/3";
    QTest::newRow("date value 0") << 0.0 << "30/12" << "14/1" << "28/1";
    QTest::newRow("end of 9999") << omq::encodeDate(9999, 12, 31) << "31/12" << "15/1" << "29/1";
}

void TestChart::dateLabels()
{
    QFETCH(double, start);
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    auto c = chartOf(414, 184, 0, start);
    settle();
    QCOMPARE(c->Label5->text(), first);
    QCOMPARE(c->Label6->text(), middle);
    QCOMPARE(c->Label7->text(), last);
    QCOMPARE(c->Label5->pos(), QPoint(2, 95));
    for (TLabel *l : {c->Label5, c->Label6, c->Label7})
        QCOMPARE(l->y(), 95);
}

void TestChart::titleAndMarks()
{
    auto c = chartOf(414, 184, 0, omq::encodeDate(2000, 1, 1), "");
    settle();
    // An empty name: "Biorhythm of " runs straight into " from ".
    QCOMPARE(c->Label1->text(), QString("Biorhythm of  from 1/1/00"));
    QCOMPARE(c->Label2->text(), QString("+"));
    QCOMPARE(c->Label2->pos(), QPoint(1, 5));
    QCOMPARE(c->Label4->text(), QString("-"));
    QCOMPARE(c->Label4->pos(), QPoint(1, 184 - 20));
    // The legend follows the widths of its captions.
    QCOMPARE(c->shape1->pos(), QPoint(5, 169));
    QCOMPARE(c->shape2->pos(), QPoint(c->shape1->width() + 10, 169));
    QCOMPARE(c->shape3->pos(), QPoint(c->shape1->width() + c->shape2->width() + 15, 169));
    // Labels fit their captions.
    for (TLabel *l : {c->Label1, c->Label5, c->shape3})
        QCOMPARE(l->size(), l->sizeHint());
}

void TestChart::labelsComeToRest()
{
    auto c = chartOf(414, 184, 0, omq::encodeDate(2000, 1, 1), "A");
    settle();
    const auto atRest = [&] {
        const int W = c->PaintBox1->width();
        return c->Label1->x() == W / 2 - c->Label1->width() / 2 && c->Label1->y() == 10
            && c->Label6->x() == W / 2 - c->Label6->width() / 2
            && c->Label7->x() + c->Label7->width() == W - 8;
    };
    QVERIFY(atRest());
    // A much longer caption and other dates: placed by the old widths first,
    // then by the new ones once the repaints have run.
    c->PersonName = "Maximilian Alexander von Humboldt-Wallenstein";
    c->StartDate = omq::encodeDate(2001, 11, 20);
    c->PaintBox1->repaint();
    QVERIFY(waitFor([&] { return atRest() && c->Label7->text() == "19/12"; }));
    // And after the window is resized.
    c->resize(600, 300);
    QVERIFY(waitFor(atRest));
    QCOMPARE(c->Label4->y(), 296 - 20);
}

void TestChart::titleAtElevenPixels()
{
    // The title's character height is 11 pixels (8 point at 96 dpi): as
    // wide as its caption in that face, and centred by that width.
    auto c = chartOf(414, 184, 0, omq::encodeDate(2000, 1, 1), "Ann");
    settle();
    QLabel reference(c->Label1->text());
    QFont face("Times New Roman");
    face.setBold(true);
    face.setPixelSize(11);
    reference.setFont(face);
    reference.adjustSize();
    QCOMPARE(c->Label1->size(), reference.size());
    QCOMPARE(c->Label1->x(), 414 / 2 - reference.width() / 2);
}

void TestChart::labelsHideWhatLiesBeneath()
{
    auto c = chartOf(414, 184, 10000, omq::encodeDate(2000, 1, 1), "Ann");
    settle();
    const QImage panel = c->Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int hidden = 0;
    for (TLabel *label : {c->Label1, c->Label5, c->Label6, c->Label7}) {
        const QRect r = label->geometry();
        for (int i = 0; i < 3; ++i)
            for (int x = 10; x <= 404; ++x) {
                const QPoint p(x + 2, omq::curveRow(x, 414, 184, 10000, omq::kPeriods[i]) + 2);
                if (!r.contains(p))
                    continue;
                ++hidden;
                QVERIFY(panel.pixel(p) != kCurve[i]);
            }
    }
    QVERIFY(hidden > 0);
}

void TestChart::onScreenRepaintKeepsLabels()
{
    // On screen the curve pixels go straight into the backing store; a
    // paint must leave alone what lies outside the area it paints, such as a
    // label over a curve pixel.
    auto c = chartOf(414, 184, 10000, omq::encodeDate(2000, 1, 1), "Ann");
    settle();
    struct Hidden {
        TLabel *label;
        QPoint at; // in the window
        QRgb colour;
    };
    QList<Hidden> hidden;
    for (TLabel *label : {c->Label1, c->Label5, c->Label6, c->Label7})
        for (int i = 0; i < 3; ++i)
            for (int x = 10; x <= 404; ++x) {
                const QPoint p = c->PaintBox1->mapTo(c.get(), QPoint(x, omq::curveRow(x, 414, 184, 10000, omq::kPeriods[i])));
                if (label->geometry().contains(label->parentWidget()->mapFrom(c.get(), p)))
                    hidden.append({label, p, kCurve[i]});
            }
    QVERIFY(!hidden.isEmpty());
    const auto labelsIntact = [&](const QImage &img) {
        for (const Hidden &h : hidden)
            if (img.pixel(h.at) == h.colour) {
                qWarning() << "curve pixel over" << h.label->objectName() << h.at;
                return false;
            }
        return true;
    };
    const QImage before = onScreen(c.get());
    QVERIFY(!before.isNull());
    QVERIFY(labelsIntact(before));
    // Repaint the rows of the box above or below the first such label.
    const QRect label = hidden.first().label->geometry().translated(-2, -2);
    const QRect part = label.top() > 184 - label.bottom() ? QRect(0, 0, 414, label.top())
                                                           : QRect(0, label.bottom() + 1, 414, 184 - label.bottom() - 1);
    c->PaintBox1->repaint(part);
    settle();
    QImage after = onScreen(c.get());
    QVERIFY(labelsIntact(after));
    QVERIFY2(after == before, qPrintable(firstDifference(after, before)));
    c->PaintBox1->repaint();
    settle();
    after = onScreen(c.get());
    QVERIFY(labelsIntact(after));
    QVERIFY2(after == before, qPrintable(firstDifference(after, before)));
}

void TestChart::repaintsStop()
{
    auto c = chartOf(414, 184, 0);
    int paints = 0;
    connect(c->PaintBox1, &TPaintBox::OnPaint, this, [&] { ++paints; });
    c->PersonName = "Someone else entirely";
    c->PaintBox1->repaint();
    settle();
    paints = 0;
    QTest::qWait(100);
    QCOMPARE(paints, 0);
}

void TestChart::highDensity_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("target");
    for (qreal scale : {1.25, 1.5, 2.0})
        for (const char *target : {"image", "premultiplied image", "24-bit image", "pixmap"})
            QTest::addRow("%s at %g", target, scale) << scale << QString(target);
}

void TestChart::highDensity()
{
    // At a scale s the chart is the 1x chart with each pixel made a block,
    // curve points included: whether the pixels are written straight into
    // an image or go through the painter.
    QFETCH(qreal, scale);
    QFETCH(QString, target);
    const int W = 416, H = 184, days = 10000;
    auto c = chartOf(W, H, days);
    const QSize device(qCeil(W * scale), qCeil(H * scale));
    QImage shown;
    if (target == "pixmap") {
        QPixmap pixmap(device);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::white);
        c->PaintBox1->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
        shown = pixmap.toImage();
    } else {
        const QImage::Format format = target == "image" ? QImage::Format_RGB32
                                    : target == "premultiplied image" ? QImage::Format_ARGB32_Premultiplied
                                                                      : QImage::Format_RGB888;
        shown = QImage(device, format);
        shown.setDevicePixelRatio(scale);
        shown.fill(Qt::white);
        c->PaintBox1->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    shown = shown.convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    QVERIFY2(curveBlocksFilled(shown, W, H, days, scale).isEmpty(), qPrintable(curveBlocksFilled(shown, W, H, days, scale)));
    const QImage expected = scaledUp(expectedChart(W, H, days), scale, device);
    QVERIFY2(shown == expected, qPrintable(firstDifference(shown, expected)));
}

void TestChart::highDensityOnScreen()
{
    // Run with QT_SCALE_FACTOR set: the window's own pixels and its grab.
    auto c = chartOf(414, 184, 10000, omq::encodeDate(2000, 1, 1), "Ann");
    settle();
    const qreal scale = c->devicePixelRatio();
    if (scale == 1)
        QSKIP("needs a scale other than 1 (QT_SCALE_FACTOR)");
    // Labels lie over some points; their blocks are theirs.
    QRegion covered;
    for (TLabel *label : c->findChildren<TLabel *>()) {
        const QRect r(label->mapTo(c.get(), QPoint()), label->size());
        covered += QRect(QPoint(qFloor(r.left() * scale), qFloor(r.top() * scale)),
                         QPoint(qCeil((r.right() + 1) * scale), qCeil((r.bottom() + 1) * scale)));
    }
    const QPoint box = c->PaintBox1->mapTo(c.get(), QPoint());
    const QImage screen = onScreen(c.get());
    QVERIFY(!screen.isNull());
    QCOMPARE(screen.devicePixelRatio(), scale);
    QString blocks = curveBlocksFilled(screen, 414, 184, 10000, scale, QPointF(box) * scale, covered);
    QVERIFY2(blocks.isEmpty(), qPrintable("on screen: " + blocks));
    QImage grabbed = c->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed.devicePixelRatio(), scale);
    blocks = curveBlocksFilled(grabbed, 414, 184, 10000, scale);
    QVERIFY2(blocks.isEmpty(), qPrintable("grab: " + blocks));
}

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
