/*
 * Checks the about box: its fixed layout, the stars that appear in Panel1 and the credit line in
 * Label1 that moves left. Some tests call Timer1Timer or Timer2Timer directly on a box that is not
 * open, which gives an exact number of ticks. Others open it from the main window and act through
 * a ModalScript, because the call that opens the box does not return until it closes. The two star
 * block tests compare the panel's logical picture with the device pixels painted from it.
 */
#include "About.h"
#include "Application.h"
#include "Main.h"
#include "TestKit.h"

#include <QAction>
#include <QBackingStore>
#include <QFontDatabase>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

namespace {
// The device pixels that a logical pixel covers at a scale, its edges rounded
// as a filled rectangle's are.
QRect blockOf(int x, int y, qreal scale, QPoint origin = {})
{
    // The origin is added before scaling, so rounding happens once, on the absolute place. At
    // scale 1.25 with v = 1 and o = 1 the edge is 2.5, rounded to 3; rounding the two parts apart
    // would give 1 + 1 = 2.
    const auto edge = [&](int v, int o) { return qRound((v + o) * scale); };
    // The right and bottom edges are the next pixel's left and top edges less one, so neighbouring
    // blocks meet without gap or overlap. At 1.25, pixel 0 covers device column 0 and pixel 1
    // covers columns 1 and 2.
    return QRect(QPoint(edge(x, origin.x()), edge(y, origin.y())),
                 QPoint(edge(x + 1, origin.x()) - 1, edge(y + 1, origin.y()) - 1));
}

// Where a logical pixel's block in the device picture is not all its colour.
QString blocksFilled(const QImage &device, const QImage &logical, const QRect &part, qreal scale, QPoint origin = {})
{
    // Stops at the first device pixel that differs and describes it; an empty string means that
    // the whole part matches. The alpha byte is set on both sides, so only red, green and blue
    // count.
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRect block = blockOf(x, y, scale, origin);
            for (int by = block.top(); by <= block.bottom(); ++by)
                for (int bx = block.left(); bx <= block.right(); ++bx)
                    if ((device.pixel(bx, by) | 0xff000000u) != (logical.pixel(x, y) | 0xff000000u))
                        return QString("(%1,%2): device (%3,%4) is %5, not %6")
                            .arg(x).arg(y).arg(bx).arg(by)
                            .arg(device.pixel(bx, by), 8, 16).arg(logical.pixel(x, y), 8, 16);
        }
    return {};
}
} // namespace

// A slot ending in _data supplies the rows for the slot of the same name. QtTest runs init() and
// cleanup() around each row, so rows do not see each other's changes to the box.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture_ = std::make_unique<ProgramFixture>(); }
    // The program must go here and not in the next init(): the assignment there builds the new
    // fixture before it releases the old one, so two programs would exist at once. The fixture's
    // destructor also needs the failed test to be still current for its screenshot.
    void cleanup() { fixture_.reset(); }

    void form();
    void creditFace();
    void placedAtCreation();
    void scrollAndWrap_data();
    void scrollAndWrap();
    void colourValues_data();
    void colourValues();
    void starsFallInTheField();
    void closingStopsBothTimers_data();
    void closingStopsBothTimers();
    void escapeDoesNothing();
    void secondShowing();
    void starBlocks_data();
    void starBlocks();
    void starBlocksOnScreen();

private:
    std::unique_ptr<ProgramFixture> fixture_;
};

void TestAbout::form()
{
    QCOMPARE(AboutBox->windowTitle(), QString("About Omnira Biorhyth 2.0"));
    // Equal minimum and maximum sizes keep the user from resizing the box. Panel1 reaches to x = 8
    // + 281 = 289, beyond the width of 254, so its right part is cut off.
    QCOMPARE(AboutBox->minimumSize(), QSize(254, 166));
    QCOMPARE(AboutBox->maximumSize(), QSize(254, 166));
    QVERIFY(!(AboutBox->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(AboutBox->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(AboutBox->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(AboutBox->Panel1->geometry(), QRect(8, 8, 281, 153));
    QCOMPARE(AboutBox->Button1->geometry(), QRect(96, 136, 57, 25));
    QVERIFY(AboutBox->Button1->isDefault());
    QCOMPARE(AboutBox->Timer1->interval(), 10);
    QCOMPARE(AboutBox->Timer2->interval(), 100);
    QVERIFY(!AboutBox->Timer1->isActive() && !AboutBox->Timer2->isActive());
    QVERIFY(AboutBox->Label1->font().bold() && AboutBox->Label1->font().italic());
    QCOMPARE(AboutBox->Label1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QVERIFY(AboutBox->Label1->autoFillBackground());
    // Stacked between the field and the button.
    const QObjectList stack = AboutBox->children();
    // Qt keeps child widgets in stacking order, later ones on top, so a higher index means nearer
    // to the viewer.
    QVERIFY(stack.indexOf(AboutBox->Panel1) < stack.indexOf(AboutBox->Label1));
    QVERIFY(stack.indexOf(AboutBox->Label1) < stack.indexOf(AboutBox->Button1));
}

void TestAbout::creditFace()
{
    // The script face is looked up when the box first shows: 19 pixels, bold
    // italic, a script face where the system has one, one line sized to it.
    QFont credit;
    QSize size, hint;
    ModalScript script;
    script.on("AboutBox", [&](QWidget *w) {
        credit = AboutBox->Label1->font();
        size = AboutBox->Label1->size();
        hint = AboutBox->Label1->sizeHint();
        w->close();
    });
    // Returns only once the box has closed, so the step has to be queued before. The step just
    // copies values out, as a failing QCOMPARE inside the lambda would leave the lambda and not
    // the test.
    MainForm->findChild<QAction *>("About1")->trigger();
    QVERIFY(script.finished());
    QCOMPARE(credit.pixelSize(), 19);
    QVERIFY(credit.bold() && credit.italic());
    const QStringList families = QFontDatabase::families();
    if (families.contains("Viner Hand ITC"))
        QCOMPARE(credit.family(), QString("Viner Hand ITC"));
    else if (families.contains("Dancing Script"))
        QCOMPARE(credit.family(), QString("Dancing Script"));
    QVERIFY(!AboutBox->Label1->text().contains('\n'));
    QCOMPARE(size, hint);
}

void TestAbout::placedAtCreation()
{
    // At 281 the label starts outside the box, which is 254 wide, and one tick moves it 4 pixels
    // left.
    QCOMPARE(AboutBox->Label1->pos(), QPoint(281, 76));
    AboutBox->Timer2Timer(AboutBox->Timer2);
    QCOMPARE(AboutBox->Label1->pos(), QPoint(277, 76));
}

void TestAbout::scrollAndWrap_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("after");
    // A position below the limit of -680 is set to 277, which is the starting place 281 less one
    // step of 4. At the limit itself the label still takes a normal step, to -684.
    QTest::newRow("inside") << 100 << 96;
    QTest::newRow("-680 does not wrap yet") << -680 << -684;
    QTest::newRow("-681 wraps") << -681 << 277;
    QTest::newRow("far left wraps") << -5000 << 277;
}

void TestAbout::scrollAndWrap()
{
    QFETCH(int, left);
    QFETCH(int, after);
    // The label as wide as the form made it: 8 - 683 - 5 is the wrap limit.
    AboutBox->Label1->resize(683, 31);
    AboutBox->Label1->move(left, 76);
    AboutBox->Timer2Timer(AboutBox->Timer2);
    QCOMPARE(AboutBox->Label1->pos(), QPoint(after, 76));
}

void TestAbout::colourValues_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("colour");
    const QPalette p = QGuiApplication::palette();
    // With the top bit clear the low three bytes are blue, green and red from high to low, so
    // 0x123456 gives red 0x56, green 0x34 and blue 0x12. With it set, the low byte picks a palette
    // colour, or black where it names none.
    QTest::newRow("00FF0000 blue") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("000000FF red") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("0000FF00 green") << 0x0000FF00u << QColor(0, 255, 0);
    QTest::newRow("7F123456: high byte plays no part") << 0x7F123456u << QColor(0x56, 0x34, 0x12);
    QTest::newRow("80000005 window background") << 0x80000005u << p.color(QPalette::Active, QPalette::Base);
    QTest::newRow("FFABCD05 other bits play no part") << 0xFFABCD05u << p.color(QPalette::Active, QPalette::Base);
    QTest::newRow("8000000F button face") << 0x8000000Fu << p.color(QPalette::Active, QPalette::Button);
    QTest::newRow("80000008 window text") << 0x80000008u << p.color(QPalette::Active, QPalette::Text);
    QTest::newRow("80000019 names nothing") << 0x80000019u << QColor(Qt::black);
    QTest::newRow("800000FF names nothing") << 0x800000FFu << QColor(Qt::black);
}

void TestAbout::colourValues()
{
    QFETCH(quint32, value);
    QFETCH(QColor, colour);
    QCOMPARE(ColourOfValue(value, QGuiApplication::palette()), colour);
}

void TestAbout::starsFallInTheField()
{
    // A fixed seed makes the tick repeatable, so the test can replay it with a generator of its
    // own.
    AboutBox->Random().seed(12345);
    AboutBox->Panel1->Clear();
    AboutBox->Timer1Timer(AboutBox->Timer1);
    const QImage field = AboutBox->Panel1->Picture();
    QCOMPARE(field.size(), QSize(281, 153));
    // The same draws, in the same order: colour, then y, then x.
    std::mt19937 same(12345);
    QImage expected(281, 153, QImage::Format_RGB32);
    expected.fill(Qt::black);
    for (int i = 0; i < 10; ++i) {
        // Each draw has its own statement because the order of evaluation within one call's
        // arguments is not fixed. The bounds are inclusive, hence 152 and 280 for a field of 281
        // by 153.
        const std::uint32_t c = same();
        const int y = std::uniform_int_distribution<int>(0, 152)(same);
        const int x = std::uniform_int_distribution<int>(0, 280)(same);
        expected.setPixel(x, y, ColourOfValue(c, QGuiApplication::palette()).rgb());
    }
    QCOMPARE(field, expected);
    // Sizes are read afresh for every tick.
    AboutBox->Panel1->resize(3, 2);
    // Twenty ticks make 200 draws for a field of only six pixels.
    for (int i = 0; i < 20; ++i)
        AboutBox->Timer1Timer(AboutBox->Timer1);
    QCOMPARE(AboutBox->Panel1->Picture().size(), QSize(3, 2));
}

void TestAbout::closingStopsBothTimers_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("close box") << "close";
    QTest::newRow("system menu") << "window";
}

void TestAbout::closingStopsBothTimers()
{
    QFETCH(QString, how);
    bool running = false;
    // Starts at a value that the box is not expected to report, so a missing finished signal shows
    // as a failure.
    int result = -1;
    connect(AboutBox, &QDialog::finished, this, [&](int r) { result = r; });
    ModalScript script;
    script.on("AboutBox", [&](QWidget *w) {
        running = AboutBox->Timer1->isActive() && AboutBox->Timer2->isActive();
        if (how == "ok")
            QTest::mouseClick(AboutBox->Button1, Qt::LeftButton);
        else if (how == "enter")
            typeKey(w, Qt::Key_Return);
        else if (how == "close")
            w->close();
        else
            w->windowHandle()->close();
    });
    MainForm->findChild<QAction *>("About1")->trigger();
    QVERIFY(script.finished());
    QVERIFY(running);
    QVERIFY(!AboutBox->Timer1->isActive());
    QVERIFY(!AboutBox->Timer2->isActive());
    QVERIFY(!AboutBox->isVisible());
    // QDialog itself uses 0 for rejected and 1 for accepted; here each way of closing must end
    // with 2.
    QCOMPARE(result, 2);
}

void TestAbout::escapeDoesNothing()
{
    bool open = false;
    ModalScript script;
    script.on("AboutBox", [&](QWidget *w) {
        typeKey(w, Qt::Key_Escape);
        // Lets a close that was only posted take effect before the box is looked at.
        QCoreApplication::processEvents();
        open = w->isVisible();
        QTest::mouseClick(AboutBox->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(MainForm->findChild<QToolButton *>("SpeedButton3"), Qt::LeftButton);
    QVERIFY(script.finished());
    QVERIFY(open);
}

void TestAbout::secondShowing()
{
    QPoint left;
    bool black = false;
    int stars = 0;
    ModalScript script;
    script.on("AboutBox", [&](QWidget *) {
        // Let both animations run a while.
        QTest::qWait(350);
        const QImage field = AboutBox->Panel1->Picture();
        for (int y = 0; y < field.height(); ++y)
            for (int x = 0; x < field.width(); ++x)
                stars += field.pixel(x, y) != qRgb(0, 0, 0);
        left = AboutBox->Label1->pos();
        QTest::mouseClick(AboutBox->Button1, Qt::LeftButton);
    });
    // ModalScript holds this step back until the window of the first step has been hidden, so it
    // runs in the second showing. By then the field must be black again, while the label stays
    // where the first showing left it.
    script.on("AboutBox", [&](QWidget *) {
        black = AboutBox->Panel1->Picture() == [] {
            QImage i(281, 153, QImage::Format_RGB32);
            i.fill(Qt::black);
            return i;
        }();
        QCOMPARE(AboutBox->Label1->pos(), left);
        QTest::mouseClick(AboutBox->Button1, Qt::LeftButton);
    });
    MainForm->findChild<QAction *>("About1")->trigger();
    MainForm->findChild<QAction *>("About1")->trigger();
    QVERIFY(script.finished());
    // One tick colours at most ten pixels, so more than ten prove that Timer1 fired repeatedly.
    // Likewise the first Timer2 tick reaches 277, and a smaller x needs a second one.
    QVERIFY(stars > 10);
    QVERIFY(left.x() < 277);
    QVERIFY(black);
}

void TestAbout::starBlocks_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void TestAbout::starBlocks()
{
    // On a high-density screen each star fills its logical pixel.
    QFETCH(qreal, scale);
    AboutBox->Random().seed(777);
    AboutBox->Panel1->Clear();
    for (int i = 0; i < 300; ++i)
        AboutBox->Timer1Timer(AboutBox->Timer1);
    // Neighbours of other colours, so that blocks must tile.
    for (int x = 0; x < 12; ++x)
        AboutBox->Panel1->SetPixel(100 + x, 40, x % 2 ? QColor(255, 255, 0) : QColor(0, 0, 255));
    const QImage field = AboutBox->Panel1->Picture();
    // Rounded up so that the last block fits: at 1.5 the width is 421.5 and the last edge rounds
    // to 422. The red fill makes device pixels that the panel leaves unpainted show up as
    // differences.
    QImage shown(qCeil(281 * scale), qCeil(153 * scale), QImage::Format_RGB32);
    shown.setDevicePixelRatio(scale);
    shown.fill(Qt::red);
    AboutBox->Panel1->render(&shown);
    shown.setDevicePixelRatio(1);
    const QString wrong = blocksFilled(shown, field, field.rect(), scale);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestAbout::starBlocksOnScreen()
{
    // Run with QT_SCALE_FACTOR set: stars set one by one while the box shows.
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    // With both timers stopped, no new star or label move can change the picture between painting
    // and comparing.
    AboutBox->Timer1->stop();
    AboutBox->Timer2->stop();
    const qreal scale = AboutBox->devicePixelRatio();
    if (scale == 1) {
        AboutBox->hide();
        QSKIP("needs a scale other than 1 (QT_SCALE_FACTOR)");
    }
    AboutBox->Panel1->Clear();
    // Paints the cleared field first, so the stars set next arrive as updates to a field already
    // on screen.
    QCoreApplication::processEvents();
    // Fifteen hues 24 degrees apart, in runs of three that step down a row, so blocks have
    // neighbours both beside and diagonally below them.
    for (int x = 0; x < 15; ++x)
        AboutBox->Panel1->SetPixel(20 + x, 10 + x / 3, QColor::fromHsv(x * 24, 255, 255));
    AboutBox->Panel1->SetPixel(200, 30, Qt::white);
    QCoreApplication::processEvents();
    QPaintDevice *device = AboutBox->backingStore() ? AboutBox->backingStore()->paintDevice() : nullptr;
    // The cast below is valid only for a backing store that paints into a QImage.
    QVERIFY(device && device->devType() == QInternal::Image);
    QImage screen = static_cast<QImage *>(device)->convertToFormat(QImage::Format_RGB32);
    screen.setDevicePixelRatio(1);
    // The part takes in the stars at x 20 to 34 and the white one at (200, 30), with a margin in
    // which a block that spills over would show. The panel's position is passed because the
    // backing store covers the whole box.
    const QString wrong = blocksFilled(screen, AboutBox->Panel1->Picture(), QRect(18, 8, 190, 25), scale,
                                       AboutBox->Panel1->pos());
    // Hidden before the check, since a failing QVERIFY2 returns at once.
    AboutBox->hide();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
