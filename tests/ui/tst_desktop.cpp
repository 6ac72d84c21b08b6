// The windows on a real desktop: an X server with a window manager that
// frames windows once they are shown (tests/desktop/desktop.sh runs this).
// Places are read from outside, as xwininfo and _NET_FRAME_EXTENTS give them,
// and the user's drags go through the window manager.
#include "About.h"
#include "Application.h"
#include "Childwin.h"
#include "Main.h"
#include "TestKit.h"
#include "datevalue.h"
#include "unit2.h"

#include <QGuiApplication>
#include <QMargins>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

namespace {
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

int field(const QString &text, const QString &label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + R"(:\s*(-?\d+))");
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The frame the window manager put around the window: left, top, right, bottom.
QMargins frameExtents(QWidget *w)
{
    const QString out = run("xprop", {"-id", QString::number(w->winId()), "_NET_FRAME_EXTENTS"});
    const QRegularExpressionMatch m = QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))").match(out);
    if (!m.hasMatch())
        return {};
    return QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt());
}

// The outer rectangle, frame and caption included, in screen coordinates.
QRect outerRect(QWidget *w)
{
    const QString info = run("xwininfo", {"-id", QString::number(w->winId())});
    const QRect client(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"), field(info, "Width"),
                       field(info, "Height"));
    return client.marginsAdded(frameExtents(w));
}

QString describe(const QRect &r)
{
    return QString("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

bool centred(const QRect &outer)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return qAbs((outer.x() + outer.width() / 2.0) - (area.x() + area.width() / 2.0)) <= 1
        && qAbs((outer.y() + outer.height() / 2.0) - (area.y() + area.height() / 2.0)) <= 1;
}

// Waits until the window manager has framed the window and the rectangle
// meets the condition; the last rectangle read is left in outer.
bool framedAnd(QWidget *w, QRect &outer, const std::function<bool(const QRect &)> &condition, int ms = 3000)
{
    return waitFor([&] {
        outer = outerRect(w);
        return !frameExtents(w).isNull() && condition(outer);
    }, ms);
}

// A user's mouse or keys through the X server, as xdotool plays them; the
// program goes on with its events meanwhile, as it does on a desktop.
void xdotool(const QStringList &args)
{
    QProcess xdotool;
    xdotool.start("xdotool", args);
    QVERIFY(waitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000));
}

// A drag with the mouse, from one screen point to another.
void drag(QPoint from, QPoint to)
{
    const QPoint middle = (from + to) / 2;
    xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1", "sleep", "0.1",
             "mousemove", QString::number(middle.x()), QString::number(middle.y()), "sleep", "0.1",
             "mousemove", QString::number(to.x()), QString::number(to.y()), "sleep", "0.1", "mouseup", "1"});
}

// The middle of the caption bar.
QPoint caption(QWidget *w, const QRect &outer)
{
    return QPoint(outer.center().x(), outer.top() + frameExtents(w).top() / 2);
}

// Shows a dialog as the program does, acting on it with the step.
void showDialog(const QString &window, const ModalScript::Action &act)
{
    ModalScript script;
    if (window == "DateRuleBox") {
        const double day = omq::encodeDate(2000, 6, 15);
        script.on("Form1", [=](QWidget *) {
            Form1->Date1->SetDate(day);
            Form1->Date2->SetDate(day);
            Form1->Date1->setFocus();
            Form1->Date1->setCurrentSection(QDateTimeEdit::DaySection);
            QTest::keyClick(Form1->Date1, Qt::Key_Up);
        });
        script.on("DateRuleBox", act);
        script.on("Form1", [](QWidget *w) { w->close(); });
        MainForm->SpeedButton1Click(nullptr);
    } else {
        script.on(window, act);
        if (window == "Form1")
            MainForm->SpeedButton1Click(nullptr);
        else
            MainForm->About1Click(nullptr);
    }
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
}
} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { env_ = std::make_unique<ProgramInFreshFolder>(); }
    void cleanup() { env_.reset(); }

    void mainWindowOuterRectangle();
    void mainWindowStaysWhereTheUserPutsIt();
    void dialogsCentredFirst_data();
    void dialogsCentredFirst();
    void dialogsKeepTheirPlace_data();
    void dialogsKeepTheirPlace();
    void windowKeys_data();
    void windowKeys();

private:
    std::unique_ptr<ProgramInFreshFolder> env_;
};

void TestDesktop::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server with a window manager (tests/desktop/desktop.sh)");
    if (run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).indexOf("window id") < 0)
        QSKIP("no window manager runs on this X server");
}

void TestDesktop::mainWindowOuterRectangle()
{
    // 526 x 361 outside, centred, once the frame is known.
    QRect outer;
    QVERIFY2(framedAnd(MainForm, outer, [](const QRect &r) { return r.size() == QSize(526, 361) && centred(r); }, 5000),
             qPrintable(describe(outer)));
    QTest::qWait(300);
    QCOMPARE(outerRect(MainForm), outer);
}

void TestDesktop::mainWindowStaysWhereTheUserPutsIt()
{
    QRect outer;
    QVERIFY2(framedAnd(MainForm, outer, [](const QRect &r) { return r.size() == QSize(526, 361) && centred(r); }, 5000),
             qPrintable(describe(outer)));
    const QPoint grip = caption(MainForm, outer);
    drag(grip, grip + QPoint(-90, -70));
    const QRect moved = outer.translated(-90, -70);
    QVERIFY2(framedAnd(MainForm, outer, [&](const QRect &r) { return r == moved; }), qPrintable(describe(outer)));
    // The bottom right corner, dragged out.
    drag(outer.bottomRight() - QPoint(2, 2), outer.bottomRight() + QPoint(38, 28));
    const QRect resized = moved.adjusted(0, 0, 40, 30);
    QVERIFY2(framedAnd(MainForm, outer, [&](const QRect &r) { return r == resized; }), qPrintable(describe(outer)));
    QTest::qWait(500);
    QCOMPARE(outerRect(MainForm), resized);
}

void TestDesktop::dialogsCentredFirst_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("data entry dialog") << "Form1";
    QTest::newRow("About box") << "AboutBox";
    QTest::newRow("date rule message") << "DateRuleBox";
}

void TestDesktop::dialogsCentredFirst()
{
    // Centred by the outer rectangle, caption bar included.
    QFETCH(QString, window);
    QRect outer;
    bool isCentred = false;
    showDialog(window, [&](QWidget *w) {
        isCentred = framedAnd(w, outer, centred);
        if (auto *box = qobject_cast<QMessageBox *>(w))
            readMessage(nullptr)(box);
        else
            w->close();
    });
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(isCentred, qPrintable(describe(outer) + " on " + describe(area)));
}

void TestDesktop::dialogsKeepTheirPlace_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("data entry dialog") << "Form1";
    QTest::newRow("About box") << "AboutBox";
}

void TestDesktop::dialogsKeepTheirPlace()
{
    // Dragged away by the user, a dialog comes back where it last stood.
    QFETCH(QString, window);
    QRect outer, left, again;
    bool back = false;
    showDialog(window, [&](QWidget *w) {
        framedAnd(w, outer, centred, 2000);
        drag(caption(w, outer), caption(w, outer) + QPoint(80, 60));
        // Where the window manager put it (edges may pull it a little), once
        // it stays there and the program has seen it, as it sees the move
        // before the user's next click.
        QRect previous;
        waitFor([&] {
            left = outerRect(w);
            const bool still = left == previous;
            previous = left;
            return still && left != outer && w->frameGeometry() == left;
        }, 2500);
        w->close();
    });
    const QPoint shift = left.topLeft() - outer.topLeft();
    QVERIFY2(shift.manhattanLength() >= 40, qPrintable("the drag moved it from " + describe(outer) + " to " + describe(left)));
    showDialog(window, [&](QWidget *w) {
        back = framedAnd(w, again, [&](const QRect &r) { return r == left; });
        w->close();
    });
    QVERIFY2(back, qPrintable(describe(again) + ", left at " + describe(left)));
}

void TestDesktop::windowKeys_data()
{
    // Chart windows A to E, opened in this order (the Window menu's); B is
    // active, and D was before it.
    QTest::addColumn<QString>("state"); // of B
    QTest::addColumn<QStringList>("keys"); // as xdotool plays them
    QTest::addColumn<QString>("active"); // afterwards
    QTest::addColumn<QString>("closed");
    const auto key = [](const char *chord) { return QStringList{"key", chord}; };
    for (const char *state : {"normal", "maximized", "minimized", "chart clicked"}) {
        QTest::addRow("%s, Ctrl+F4", state) << state << key("ctrl+F4") << "C" << "B";
        QTest::addRow("%s, Ctrl+W", state) << state << key("ctrl+w") << "C" << "B";
        QTest::addRow("%s, Ctrl+F6", state) << state << key("ctrl+F6") << "C" << "";
        QTest::addRow("%s, Ctrl+Shift+F6", state) << state << key("ctrl+shift+F6") << "A" << "";
        QTest::addRow("%s, Ctrl+Tab", state) << state << key("ctrl+Tab") << "C" << "";
        QTest::addRow("%s, Ctrl+Shift+Tab", state) << state << key("ctrl+shift+Tab") << "A" << "";
    }
    QTest::newRow("normal, Ctrl held, Tab three times")
        << "normal" << QStringList{"keydown", "ctrl", "key", "Tab", "key", "Tab", "key", "Tab", "keyup", "ctrl"} << "E"
        << "";
    QTest::newRow("normal, Ctrl+Shift held, F6 twice")
        << "normal" << QStringList{"keydown", "ctrl", "keydown", "shift", "key", "F6", "key", "F6", "keyup", "shift", "keyup", "ctrl"}
        << "E" << "";
}

// The keys of the chart windows, pressed on the X server's keyboard.
void TestDesktop::windowKeys()
{
    QFETCH(QString, state);
    QFETCH(QStringList, keys);
    QFETCH(QString, active);
    QFETCH(QString, closed);
    auto *area = MainForm->findChild<QMdiArea *>("MDIClient");
    QMap<QString, QMdiSubWindow *> windows;
    for (const char *caption : {"A", "B", "C", "D", "E"}) {
        MainForm->NewChartWindow(caption);
        windows[caption] = area->currentSubWindow();
    }
    QPointer<QMdiSubWindow> start = windows["B"];
    area->setActiveSubWindow(windows["D"]);
    area->setActiveSubWindow(start);
    if (state == "maximized") {
        start->showMaximized();
    } else if (state == "minimized") {
        start->showMinimized();
        area->setActiveSubWindow(start);
    } else if (state == "chart clicked") {
        // Tiled, B lies in sight; a click on its chart makes it active after D.
        MainForm->findChild<QAction *>("WindowTileItem")->trigger();
        area->setActiveSubWindow(windows["D"]);
        QWidget *box = qobject_cast<TMDIChild *>(start->widget())->PaintBox1;
        const QPoint at = box->mapToGlobal(QPoint(20, 20));
        // Tiling lays the windows out through the window manager: slow under load.
        QVERIFY(waitFor([&] { return QApplication::widgetAt(at) == box; }, 10000));
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        QVERIFY(waitFor([&] { return area->currentSubWindow() == start; }));
    }
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    QVERIFY(waitFor([&] { return start->isAncestorOf(QApplication::focusWidget()) || start->hasFocus(); }));

    xdotool(keys);
    const auto caption = [&] { return area->currentSubWindow() ? area->currentSubWindow()->windowTitle() : QString(); };
    const auto settled = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return caption() == active && bool(start) == closed.isEmpty();
    };
    waitFor(settled);
    // And no more happens: the keys worked once.
    QTest::qWait(600);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(caption(), active);
    QCOMPARE(bool(start), closed.isEmpty());
    QCOMPARE(area->subWindowList().size(), closed.isEmpty() ? 5 : 4);
    if (state == "maximized")
        QVERIFY(area->currentSubWindow()->isMaximized());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
