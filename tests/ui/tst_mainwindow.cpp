/*
 * Runs the whole program under Qt Test and checks its main window from outside: enabling of
 * commands, menus, tool buttons, hints, window arrangement, fonts, keys, error boxes, help and
 * exit. A ProgramFixture brings the program up before a test and takes it down after, so tests
 * share no state through it. They reach controls by object name under MainForm, open charts with
 * NewChartWindow, act through triggered actions or simulated input, and then read back geometry,
 * captions and focus. Work that Qt posts for later, such as repaints and deferred deletes, has to
 * be let run before results are read.
 */
#include "About.h"
#include "Application.h"
#include "Childwin.h"
#include "HelpViewer.h"
#include "HintTracker.h"
#include "Main.h"
#include "Printing.h"
#include "TestKit.h"
#include "errors.h"
#include "unit2.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <iterator>
#include <utility>

namespace {
// Menu actions and tool buttons that are expected to be enabled exactly while a chart window is
// open. The two kinds are mixed in one list, and enabled() sorts them out by name.
const QStringList kRuled = {"FileSaveItem", "print", "WindowCascadeItem", "WindowTileItem",
                            "WindowArrangeItem", "WindowMinimizeItem", "SaveBtn", "SpeedButton2"};
// The counterpart of kRuled: these stay enabled with no chart open too, and are checked both at
// the start and after the last chart has closed.
const QStringList kAlwaysOn = {"FileNewItem", "FileOpenItem", "Exit1", "HelpAboutItem", "About1",
                               "SpeedButton1", "OpenBtn", "SpeedButton3", "SpeedButton4", "ExitBtn"};

// Looks for an action first and falls back to a widget, so menu items and tool buttons can be
// asked about alike. A name that matches neither stops at the assertion, which points to a
// misspelt or renamed control.
bool enabled(const QString &name)
{
    if (auto *a = MainForm->findChild<QAction *>(name))
        return a->isEnabled();
    auto *w = MainForm->findChild<QWidget *>(name);
    Q_ASSERT(w);
    return w->isEnabled();
}

QMdiArea *area() { return MainForm->findChild<QMdiArea *>("MDIClient"); }
QString statusText() { return MainForm->findChild<QStatusBar *>("StatusBar")->currentMessage(); }

// A chart is the widget inside a QMdiSubWindow, so its parent is the frame that is moved,
// minimised and closed. The chart passed in must not be null; a parent of another type gives null.
QMdiSubWindow *frameOf(TMDIChild *child) { return qobject_cast<QMdiSubWindow *>(child->parentWidget()); }

// Having no window gives a text of its own, so that a failed comparison prints "none" beside the
// expected caption instead of following a null pointer.
QString captionOf(QMdiSubWindow *w) { return w ? w->windowTitle() : QString("none"); }

// Creation order is the order the charts were opened in and does not change with activation, so
// the result can be compared with a fixed list.
QStringList captions()
{
    QStringList list;
    for (QMdiSubWindow *w : area()->subWindowList(QMdiArea::CreationOrder))
        list.append(w->windowTitle());
    return list;
}

// Types the chords as a user does: the first chord's modifiers go down
// before and up after all of them, each key goes down and up in turn, and
// every event goes where the keyboard's events go at that moment (the
// focused control, else the active window) unless a target is given.
void typeChords(const QStringList &chords, QWidget *target = nullptr)
{
    // A key may destroy the widget it is sent to, for example by closing its chart. The QPointer
    // then turns null, and the remaining events go to the focus as if no target had been given.
    QPointer<QWidget> fixed = target;
    // Asked anew for each event, because a chord can move the focus to another chart between a
    // key's press and its release.
    const auto receiver = [&]() -> QWidget * {
        if (fixed)
            return fixed;
        return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    };
    // The modifiers come from the first chord alone and stay down to the end, so the chords in one
    // call are expected to share them. The list must not be empty.
    const Qt::KeyboardModifiers held = QKeySequence(chords.first())[0].keyboardModifiers();
    const std::pair<Qt::Key, Qt::KeyboardModifier> modifierKeys[] = {{Qt::Key_Shift, Qt::ShiftModifier},
                                                                      {Qt::Key_Control, Qt::ControlModifier}};
    // Holds the modifiers that are down before the event being sent. For Ctrl+Shift+Tab, Shift
    // goes down with none, Control with Shift, and Tab with both; at the end Control goes up with
    // both and Shift with Shift alone.
    Qt::KeyboardModifiers down;
    for (const auto &[key, modifier] : modifierKeys)
        if (held & modifier) {
            QTest::simulateEvent(receiver(), true, key, down, QString(), false);
            down |= modifier;
        }
    for (const QString &chord : chords) {
        const QKeyCombination c = QKeySequence(chord)[0];
        QTest::simulateEvent(receiver(), true, c.key(), c.keyboardModifiers(), QString(), false);
        // The release may reach another window than the press did, as it does for a user whose key
        // press has just switched charts.
        QTest::simulateEvent(receiver(), false, c.key(), c.keyboardModifiers(), QString(), false);
    }
    // Modifiers come up in the reverse of the order they went down.
    for (auto it = std::crbegin(modifierKeys); it != std::crend(modifierKeys); ++it)
        if (held & it->second) {
            QTest::simulateEvent(receiver(), false, it->first, down, QString(), false);
            down &= ~it->second;
        }
    QCoreApplication::processEvents();
    // processEvents() by itself may leave deferred deletes waiting. Sending them here means that a
    // chart closed by the keys is destroyed on return, and callers can test their QPointers at
    // once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Points the mouse at a spot in the widget's own coordinates and brings the hint up to date. The
// point (-1, -1) stands for the widget's centre.
void hover(QWidget *w, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = w->rect().center();
    QTest::mouseMove(w, at);
    // The hint is worked out in the tracker's idle step. Running that step by hand saves waiting
    // for the event loop, so the status bar can be read straight after this call.
    Application->Hints()->idle();
}
} // namespace

// Qt Test runs the private slots as tests, in the order they are declared. A slot whose name ends
// in _data fills the table for the test of the same name and runs before init(), so it must not
// touch MainForm or the other forms.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before every row of a table, not once per test function, so the rows of windowKeys, for
    // example, do not inherit charts from one another.
    void init() { fixture_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { fixture_.reset(); }

    void startsAsTheProgram();
    void aboutBoxBuiltWhenWanted();
    void enablingFollowsChartWindows();
    void disabledShortcutsDoNothing();
    void menuTable_data();
    void menuTable();
    void toolButtons_data();
    void toolButtons();
    void pointerHints_data();
    void pointerHints();
    void menuHints();
    void tileStacksTwoWindows();
    void cascadeAndArrangeIcons();
    void minimizeAllLeastRecentFirst();
    void minimizeAllWithAMaximizedChart();
    void minimizeAllDrawsCaptions();
    void minimizeAllLinesIconsUpAsTheAreaDoes();
    void arrangingLeavesUpdatesAsFound_data();
    void arrangingLeavesUpdatesAsFound();
    void arrangingRepaintsWhatMoved_data();
    void arrangingRepaintsWhatMoved();
    void windowMenuListsCharts();
    void chartWindowFrame();
    void formFonts_data();
    void formFonts();
    void closingChartFreesIt();
    void windowKeys_data();
    void windowKeys();
    void closeKeysAskTheChart_data();
    void closeKeysAskTheChart();
    void windowKeysHaveOneOwner();
    void errorDisplay_data();
    void errorDisplay();
    void handlerErrorIsShownAndProgramGoesOn();
    void helpViewerFindsFile();
    void helpViewerMissingFile();
    void exitEndsWithoutAsking();

private:
    // Held by pointer so that a test can end the program early, as aboutBoxBuiltWhenWanted does.
    // The reset in cleanup() then finds it empty and does nothing.
    std::unique_ptr<ProgramFixture> fixture_;
};

void TestMainWindow::startsAsTheProgram()
{
    QCOMPARE(Application->Title, QString("Omnira Biorhythm Quendar"));
    QCOMPARE(Application->HelpFile, QString("omq.hlp"));
    QCOMPARE(MainForm->windowTitle(), QString("Omnira Biorhythm"));
    QCOMPARE(MainForm->frameGeometry().size(), QSize(526, 361));
    const QRect screen = MainForm->screen()->availableGeometry();
    // QRect::center() works in whole pixels, so a window and a screen whose sizes differ by an odd
    // number cannot share a centre exactly. One pixel either way is allowed for that.
    QVERIFY(qAbs(MainForm->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(MainForm->frameGeometry().center().y() - screen.center().y()) <= 1);
    QVERIFY(AboutBox && Form1);
    QVERIFY(!AboutBox->isVisible() && !Form1->isVisible());
    QCOMPARE(area()->background().color(), QColor(0, 255, 255));
    QCOMPARE(MainForm->findChild<QWidget *>("SpeedPanel")->height(), 30);
    QCOMPARE(MainForm->findChild<QStatusBar *>("StatusBar")->height(), 19);
    QVERIFY(statusText().isEmpty());
}

// The box is built by the first use of AboutBox as a pointer, not at start. The test therefore has
// to count boxes without mentioning AboutBox until it wants one.
void TestMainWindow::aboutBoxBuiltWhenWanted()
{
    // Counts by looking through the application's top-level widgets, because asking AboutBox
    // itself would build the very thing being counted.
    const auto aboutBoxes = [] {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += qobject_cast<TAboutBox *>(w) != nullptr;
        return n;
    };
    // Gives work posted during the start a chance to run, so a box built a little late would be
    // counted as well.
    QCoreApplication::processEvents();
    QCOMPARE(aboutBoxes(), 0);
    // The conversion to a plain pointer is what builds the box.
    TAboutBox *box = AboutBox;
    QVERIFY(box);
    // A second conversion must hand back the same box, and the count below confirms that no other
    // was made beside it.
    QCOMPARE(static_cast<TAboutBox *>(AboutBox), box);
    QCOMPARE(aboutBoxes(), 1);
    // Once the program has gone, nothing builds it again.
    fixture_.reset();
    QCOMPARE(aboutBoxes(), 0);
    QVERIFY(!static_cast<TAboutBox *>(AboutBox));
    QVERIFY(!static_cast<TForm1 *>(Form1));
}

// Walks through no chart, one, two, one and none, because the commands must depend on whether a
// chart exists and not on which one was closed last.
void TestMainWindow::enablingFollowsChartWindows()
{
    for (const QString &name : kRuled)
        QVERIFY2(!enabled(name), qPrintable(name));
    for (const QString &name : kAlwaysOn)
        QVERIFY2(enabled(name), qPrintable(name));

    MainForm->NewChartWindow("one");
    for (const QString &name : kRuled)
        QVERIFY2(enabled(name), qPrintable(name));
    TMDIChild *first = MainForm->ActiveMDIChild();
    MainForm->NewChartWindow("two");
    TMDIChild *second = MainForm->ActiveMDIChild();
    QVERIFY(first != second);

    // Closing the inactive one leaves one chart: still enabled.
    frameOf(first)->close();
    // Lets what the close has posted run before the charts are counted.
    QCoreApplication::processEvents();
    QCOMPARE(MainForm->MDIChildCount(), 1);
    QVERIFY(enabled("FileSaveItem"));
    frameOf(second)->close();
    QCoreApplication::processEvents();
    QCOMPARE(MainForm->MDIChildCount(), 0);
    for (const QString &name : kRuled)
        QVERIFY2(!enabled(name), qPrintable(name));
    for (const QString &name : kAlwaysOn)
        QVERIFY2(enabled(name), qPrintable(name));
}

// The spies listen to triggered(), which a disabled QAction does not emit, so a count of 0 shows
// that the key stopped at the action and not merely that no dialog came up.
void TestMainWindow::disabledShortcutsDoNothing()
{
    auto *save = MainForm->findChild<QAction *>("FileSaveItem");
    auto *print = MainForm->findChild<QAction *>("print");
    QSignalSpy saved(save, &QAction::triggered);
    QSignalSpy printed(print, &QAction::triggered);
    QTest::keySequence(MainForm, QKeySequence("Ctrl+S"));
    QTest::keySequence(MainForm, QKeySequence("Ctrl+P"));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(printed.count(), 0);
    QVERIFY(!QApplication::activeModalWidget());

    // The same keys reach their commands once a chart is open.
    MainForm->NewChartWindow("chart");
    MainForm->activateWindow();
    // Both commands open modal dialogs, which would hold the test inside keySequence(). The script
    // closes each by its object name, without a choice being made in it.
    ModalScript script;
    script.on("SaveDialog1", [](QWidget *w) { w->close(); });
    script.on("PrintDialog1", [](QWidget *w) { w->close(); });
    QTest::keySequence(MainForm, QKeySequence("Ctrl+S"));
    // Shortcuts are matched against the active window. After the save dialog has closed, the main
    // window must be active again or Ctrl+P would not be recognised.
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    QTest::keySequence(MainForm, QKeySequence("Ctrl+P"));
    // The spies have been counting since before the chart was opened, so 1 covers both halves of
    // the test: nothing while disabled, one trigger after.
    QCOMPARE(saved.count(), 1);
    QCOMPARE(printed.count(), 1);
}

void TestMainWindow::menuTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("hint");
    QTest::newRow("New") << "FileNewItem" << "File1" << "&New" << "F2" << "Create a new biorhythm";
    QTest::newRow("Open") << "FileOpenItem" << "File1" << "&Open" << "F3" << "Open an existing biorhythm";
    QTest::newRow("Save") << "FileSaveItem" << "File1" << "&Save" << "Ctrl+S" << "Save current biorhythm";
    QTest::newRow("Print") << "print" << "File1" << "&Print" << "Ctrl+P" << "Print the active window";
    QTest::newRow("Exit") << "Exit1" << "File1" << "E&xit" << "" << "Exits the Program";
    QTest::newRow("Cascade") << "WindowCascadeItem" << "Window1" << "&Cascade" << "" << "Arrange windows to overlap";
    QTest::newRow("Tile") << "WindowTileItem" << "Window1" << "&Tile" << "" << "Arrange windows without overlap";
    QTest::newRow("Arrange") << "WindowArrangeItem" << "Window1" << "&Arrange Icons" << ""
                             << "Arrange window icons at bottom of main window";
    QTest::newRow("Minimize") << "WindowMinimizeItem" << "Window1" << "&Minimize All" << "" << "Minimize all windows";
    QTest::newRow("Help") << "HelpAboutItem" << "Help1" << "&Help" << "F1" << "Show help";
    QTest::newRow("About") << "About1" << "Help1" << "About" << "Ctrl+A" << "About me";
}

void TestMainWindow::menuTable()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, hint);
    auto *action = MainForm->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->statusTip(), hint);
    // findChild() would find the action anywhere under the main window, so its place in the right
    // menu is checked separately.
    auto *owner = MainForm->findChild<QMenu *>(menu);
    QVERIFY(owner && owner->actions().contains(action));
}

// "left" is the button's x position in the panel, "picture" the side of its square icon in pixels,
// and "file" the base name from which the resource path of the sharp pictures is made.
void TestMainWindow::toolButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("file");
    QTest::newRow("New") << "SpeedButton1" << 8 << "New" << "Show a new biorhythm" << 16 << "new";
    QTest::newRow("Open") << "OpenBtn" << 31 << "Open" << "Open a biorhythm from a file" << 20 << "open";
    QTest::newRow("Save") << "SaveBtn" << 55 << "Save" << "Save to a file" << 20 << "save";
    QTest::newRow("Print") << "SpeedButton2" << 88 << "Print" << "Print a biorhythm" << 16 << "print";
    QTest::newRow("About") << "SpeedButton3" << 120 << "About" << "About the Program" << 16 << "about";
    QTest::newRow("Help") << "SpeedButton4" << 144 << "Help" << "Help me!!!!" << 16 << "help";
    QTest::newRow("Exit") << "ExitBtn" << 176 << "Exit" << "Exit the Omnira Biorhythm" << 20 << "exit";
}

void TestMainWindow::toolButtons()
{
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(QString, tooltip);
    QFETCH(QString, status);
    QFETCH(int, picture);
    QFETCH(QString, file);
    auto *b = MainForm->findChild<QToolButton *>(name);
    QVERIFY(b);
    QCOMPARE(b->parentWidget()->objectName(), QString("SpeedPanel"));
    // The geometry is relative to SpeedPanel, whose height of 30 leaves 2 pixels above a button
    // and 3 below it: 2 + 25 + 3.
    QCOMPARE(b->geometry(), QRect(left, 2, 25, 25));
    QVERIFY(b->autoRaise());
    QCOMPARE(b->toolTip(), tooltip);
    QCOMPARE(b->statusTip(), status);
    QCOMPARE(b->iconSize(), QSize(picture, picture));
    // A picture for the normal and one for the greyed state, and they differ.
    const QImage normal = b->icon().pixmap(b->iconSize(), 1.0, QIcon::Normal).toImage();
    // The ratio is given as 1.0 here and for the normal picture, so that both are rendered at the
    // plain size whatever the density of the screen.
    const QImage greyed = b->icon().pixmap(b->iconSize(), 1.0, QIcon::Disabled).toImage();
    QVERIFY(!normal.isNull() && !greyed.isNull());
    QVERIFY(normal != greyed);
    // A picture that is entirely transparent would pass the checks so far. One pixel with some
    // opacity is enough to rule that out, and the loops stop at the first.
    bool opaque = false;
    for (int y = 0; y < normal.height() && !opaque; ++y)
        for (int x = 0; x < normal.width() && !opaque; ++x)
            opaque = qAlpha(normal.pixel(x, y)) > 0;
    QVERIFY(opaque);
    // On a screen of twice the density (QT_SCALE_FACTOR=2), the sharp
    // renderings drawn at twice the size, not the small ones stretched.
    if (qApp->devicePixelRatio() != 2)
        return;
    for (const auto &[mode, suffix] : {std::pair{QIcon::Normal, ""}, std::pair{QIcon::Disabled, "-grey"}}) {
        const QPixmap sharp = b->icon().pixmap(b->iconSize(), 2.0, mode);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        const QImage twice(QString(":/pictures/%1%2@2x.png").arg(file, suffix));
        QCOMPARE(twice.size(), 2 * b->iconSize());
        // QImage counts images of different formats as unequal even when their pixels match, so
        // both sides are brought to the same format first.
        QCOMPARE(sharp.toImage().convertToFormat(QImage::Format_ARGB32), twice.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestMainWindow::pointerHints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("status");
    QTest::newRow("Open button") << "OpenBtn" << QPoint(-1, -1) << "Open a biorhythm from a file";
    // No chart is open in this test, so the button is disabled. Qt does not deliver mouse events
    // to a disabled widget's handlers, yet its hint is wanted all the same.
    QTest::newRow("disabled Save button") << "SaveBtn" << QPoint(-1, -1) << "Save to a file";
    QTest::newRow("Help button") << "SpeedButton4" << QPoint(-1, -1) << "Help me!!!!";
    // The rightmost button ends at 176 + 25 = 201, so x = 400 is well clear of the buttons, and y
    // = 15 is half the panel's height.
    QTest::newRow("free tool bar space") << "SpeedPanel" << QPoint(400, 15) << "";
    QTest::newRow("client area") << "MDIClient" << QPoint(-1, -1) << "";
    QTest::newRow("status bar") << "StatusBar" << QPoint(-1, -1) << "";
}

void TestMainWindow::pointerHints()
{
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QString, status);
    // Start from a hint, so that clearing it shows too.
    hover(MainForm->findChild<QWidget *>("ExitBtn"));
    QCOMPARE(statusText(), QString("Exit the Omnira Biorhythm"));
    hover(MainForm->findChild<QWidget *>(control), at);
    // The hint is checked at both ends of its path, in Application and in the status bar, so a
    // failure shows which half broke.
    QCOMPARE(Application->Hint(), status);
    QCOMPARE(statusText(), status);
}

// Goes through a real menu with mouse and keys. The hints arrive as the event loop runs, which is
// why each step waits for its text instead of comparing at once.
void TestMainWindow::menuHints()
{
    auto *file = MainForm->findChild<QMenu *>("File1");
    auto *save = MainForm->findChild<QAction *>("FileSaveItem");
    auto *bar = MainForm->findChild<QMenuBar *>("MainMenu1");
    QVERIFY(!save->isEnabled());

    // actionGeometry() gives the title's rectangle in the menu bar's own coordinates, which are
    // the ones mouseClick() expects.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    // The menu has to be up before the mouse is pointed at the items in it.
    QVERIFY(waitFor([&] { return file->isVisible(); }));
    QVERIFY(waitFor([] { return statusText() == "File related commands"; }));

    // A disabled item shows its hint too.
    QTest::mouseMove(file, file->actionGeometry(save).center());
    QVERIFY(waitFor([] { return statusText() == "Save current biorhythm"; }));
    auto *open = MainForm->findChild<QAction *>("FileOpenItem");
    QTest::mouseMove(file, file->actionGeometry(open).center());
    QVERIFY(waitFor([] { return statusText() == "Open an existing biorhythm"; }));

    // Closing the menu without a choice empties the bar.
    QTest::keyClick(file, Qt::Key_Escape);
    // The first Escape closes the menu but leaves its title selected in the bar. This one leaves
    // the bar as well, so that no menu hint has a reason to stay.
    QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(waitFor([&] { return !file->isVisible(); }));
    QVERIFY(waitFor([] { return statusText().isEmpty(); }));
}

void TestMainWindow::tileStacksTwoWindows()
{
    MainForm->NewChartWindow("top");
    MainForm->NewChartWindow("bottom");
    MainForm->findChild<QAction *>("WindowTileItem")->trigger();
    const QRect client = area()->viewport()->rect();
    const auto windows = area()->subWindowList();
    QCOMPARE(windows.size(), 2);
    // The list says nothing of where the windows stand, so they are sorted by position: from here
    // on a is the upper and b the lower.
    QRect a = windows[0]->geometry(), b = windows[1]->geometry();
    if (a.top() > b.top())
        std::swap(a, b);
    QCOMPARE(a.left(), 0);
    QCOMPARE(b.left(), 0);
    QCOMPARE(a.width(), client.width());
    QCOMPARE(b.width(), client.width());
    QCOMPARE(a.top(), 0);
    // QRect::bottom() is top + height - 1, the last row inside the rectangle. One more is the
    // first free row, so the strips touch without gap or overlap.
    QCOMPARE(b.top(), a.bottom() + 1);
    // An odd height cannot be halved evenly: 301 rows, for example, make strips of 150 and 151.
    QVERIFY(qAbs(a.height() - b.height()) <= 1);
    QVERIFY(b.bottom() <= client.bottom());
    // The active chart takes the top strip.
    QCOMPARE(MainForm->ActiveMDIChild()->parentWidget()->geometry().top(), 0);
}

void TestMainWindow::cascadeAndArrangeIcons()
{
    for (const char *c : {"a", "b", "c"})
        MainForm->NewChartWindow(c);
    MainForm->findChild<QAction *>("WindowCascadeItem")->trigger();
    // In stacking order, neighbours in the list lie directly over one another. They must differ in
    // position, or one would hide the other completely.
    const auto windows = area()->subWindowList(QMdiArea::StackingOrder);
    for (int i = 1; i < windows.size(); ++i)
        QVERIFY(windows[i]->pos() != windows[i - 1]->pos());

    for (QMdiSubWindow *w : area()->subWindowList())
        w->showMinimized();
    // Scatter them, then arrange them back along the bottom.
    int y = 10;
    // Places the icons at y = 40, 70 and 100 with the same x, well away from a row along the
    // bottom, so that leaving them where they are would fail the checks.
    for (QMdiSubWindow *w : area()->subWindowList())
        w->move(40, y += 30);
    MainForm->findChild<QAction *>("WindowArrangeItem")->trigger();
    const QRect client = area()->viewport()->rect();
    // Creation order makes icons[0] the chart opened first, which is the one expected in the
    // corner.
    const auto icons = area()->subWindowList(QMdiArea::CreationOrder);
    // From the bottom-left corner along the bottom, rows going upward.
    QCOMPARE(icons[0]->geometry().bottomLeft(), QPoint(0, client.bottom()));
    for (int i = 0; i < icons.size(); ++i) {
        QVERIFY(client.contains(icons[i]->geometry()));
        // Allows two rows. With icons of height h, the lowest row ends at the client's bottom and
        // the next h higher; a third would end 2 * h higher and fail.
        QVERIFY(icons[i]->geometry().bottom() > client.bottom() - 2 * icons[i]->height());
        for (int k = 0; k < i; ++k)
            QVERIFY(!icons[i]->geometry().intersects(icons[k]->geometry()));
    }
    // The second icon starts where the first one ends, on the same bottom line.
    QCOMPARE(icons[1]->geometry().bottomLeft(), QPoint(icons[0]->width(), client.bottom()));
}

// Records the order in which the windows become minimised and compares it with the activation
// history, oldest first and the active chart last.
void TestMainWindow::minimizeAllLeastRecentFirst()
{
    QList<QMdiSubWindow *> frames;
    for (const char *c : {"first", "second", "third"}) {
        MainForm->NewChartWindow(c);
        frames.append(frameOf(MainForm->ActiveMDIChild()));
    }
    // Activation history: third, first, then second (active).
    area()->setActiveSubWindow(frames[0]);
    area()->setActiveSubWindow(frames[1]);
    QStringList order;
    // Ties the connections to this function. Declared after order, it is destroyed before it, so
    // no lambda can write to a list that has gone.
    QObject context;
    for (QMdiSubWindow *f : frames)
        connect(f, &QMdiSubWindow::windowStateChanged, &context, [&order, f](Qt::WindowStates was, Qt::WindowStates now) {
            // The signal also reports other changes, such as a window becoming active. Only the
            // step from not minimised to minimised is recorded, so a window is not listed again
            // while it stays an icon.
            if ((now & Qt::WindowMinimized) && !(was & Qt::WindowMinimized))
                order.append(f->windowTitle());
        });
    MainForm->findChild<QAction *>("WindowMinimizeItem")->trigger();
    QCOMPARE(order, QStringList({"third", "first", "second"}));
    for (QMdiSubWindow *f : frames)
        QVERIFY(f->isMinimized());
}

// When the active window is maximised, QMdiArea by default maximises the one activated next.
// Minimising the windows in turn could so leave another one maximised, and therefore each frame is
// checked for both states.
void TestMainWindow::minimizeAllWithAMaximizedChart()
{
    for (const char *c : {"first", "second", "third"})
        MainForm->NewChartWindow(c);
    frameOf(MainForm->ActiveMDIChild())->showMaximized();
    MainForm->findChild<QAction *>("WindowMinimizeItem")->trigger();
    QCoreApplication::processEvents();
    for (QMdiSubWindow *f : area()->subWindowList())
        QVERIFY2(f->isMinimized() && !f->isMaximized(), qPrintable(f->windowTitle()));
}

void TestMainWindow::minimizeAllDrawsCaptions()
{
    // The captions cover a plain word, an ampersand that could be taken for a mnemonic mark, and a
    // text that has to be shortened to fit.
    const QStringList captions = {"first", "Bob & Co 1/1/00", "a caption far too long for the bar of a minimised window"};
    for (const QString &c : captions)
        MainForm->NewChartWindow(c);
    MainForm->findChild<QAction *>("WindowMinimizeItem")->trigger();
    QCoreApplication::processEvents();
    const auto frames = area()->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(frames.size(), captions.size());
    for (int i = 0; i < frames.size(); ++i) {
        QMdiSubWindow *f = frames[i];
        QCOMPARE(f->windowTitle(), captions[i]);
        // Taken before the title is touched, so it holds what the command itself left in the bar.
        const QImage shown = f->grab().toImage();
        // Given its caption afresh, the window draws the same bar.
        f->setWindowTitle(captions[i] + "?");
        // The detour through another title is needed because QWidget ignores a title equal to the
        // one it has, and nothing would be drawn afresh.
        f->setWindowTitle(captions[i]);
        QVERIFY2(f->grab().toImage() == shown, qPrintable(captions[i]));
    }
}

// Takes the area's own placing of icons as the measure: the charts are minimised singly, their
// places noted, and then restored for the command to put them there in one go.
void TestMainWindow::minimizeAllLinesIconsUpAsTheAreaDoes()
{
    for (const char *c : {"a", "b", "c", "d"})
        MainForm->NewChartWindow(c);
    const auto frames = area()->subWindowList(QMdiArea::CreationOrder);
    // One window is disabled beforehand, so that the command can be seen to give back the state it
    // found and not simply enable everything.
    frames[2]->setEnabled(false);
    // Where the area puts them when they are minimised one at a time.
    for (QMdiSubWindow *f : frames)
        f->showMinimized();
    QList<QRect> byArea;
    for (QMdiSubWindow *f : frames)
        byArea.append(f->geometry());
    for (QMdiSubWindow *f : frames)
        f->showNormal();
    // Restoring the windows has moved the activation about. It is set to a known chart here, and
    // the command must leave it there.
    area()->setActiveSubWindow(frames[1]);

    MainForm->findChild<QAction *>("WindowMinimizeItem")->trigger();
    QCoreApplication::processEvents();
    for (int i = 0; i < frames.size(); ++i) {
        QVERIFY2(frames[i]->isMinimized(), qPrintable(frames[i]->windowTitle()));
        QCOMPARE(frames[i]->geometry(), byArea[i]);
        // A window switched off before stays so; the others are back on.
        QCOMPARE(frames[i]->isEnabled(), i != 2);
    }
    QCOMPARE(area()->activeSubWindow(), frames[1]);
    // The area still hears each window: one restored and minimised again
    // goes back to its place among the icons.
    frames[0]->showNormal();
    // Moved away first, so that ending up at byArea[0] shows a fresh placing and not a window that
    // merely stayed put.
    frames[0]->move(200, 100);
    frames[0]->showMinimized();
    QCOMPARE(frames[0]->geometry(), byArea[0]);
}

// Three commands, each with updates on and off, make six rows. Running with updates off shows
// whether a command restores the earlier setting or just switches updates on when it has finished.
void TestMainWindow::arrangingLeavesUpdatesAsFound_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("updating");
    for (const char *command : {"WindowCascadeItem", "WindowTileItem", "WindowMinimizeItem"}) {
        QTest::addRow("%s", command) << command << true;
        QTest::addRow("%s, updates off", command) << command << false;
    }
}

void TestMainWindow::arrangingLeavesUpdatesAsFound()
{
    QFETCH(QString, command);
    QFETCH(bool, updating);
    for (const char *c : {"a", "b", "c"})
        MainForm->NewChartWindow(c);
    // Qt passes this setting down to child widgets, so with false the frames and the charts inside
    // them are switched off along with the area.
    area()->setUpdatesEnabled(updating);
    MainForm->findChild<QAction *>(command)->trigger();
    QCOMPARE(area()->updatesEnabled(), updating);
    for (QMdiSubWindow *w : area()->subWindowList()) {
        // Frame and chart are asked separately, since switching updates on for a parent can also
        // switch on children that were meant to stay off.
        QCOMPARE(w->updatesEnabled(), updating);
        QCOMPARE(w->widget()->updatesEnabled(), updating);
    }
    area()->setUpdatesEnabled(true);
}

void TestMainWindow::arrangingRepaintsWhatMoved_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("command");
    // From one arrangement to another, so that every window moves.
    QTest::newRow("tiled, then cascaded") << "WindowTileItem" << "WindowCascadeItem";
    QTest::newRow("cascaded, then tiled") << "WindowCascadeItem" << "WindowTileItem";
    QTest::newRow("tiled, then minimised") << "WindowTileItem" << "WindowMinimizeItem";
}

// What the screen shows once the windows have moved is the window as it
// draws itself afresh: nothing left where a window stood before.
void TestMainWindow::arrangingRepaintsWhatMoved()
{
    QFETCH(QString, first);
    QFETCH(QString, command);
    for (const char *c : {"Ann 1/1/00", "Bob 2/2/00", "Cy 3/3/00", "Di 4/4/00", "Ed 5/5/00"})
        MainForm->NewChartWindow(c);
    // The captured image includes the window's frame. The difference of the two corners is the
    // frame's thickness at the left and top, for example (4, 23), and it moves the rectangle onto
    // the contents.
    const QRect client(MainForm->geometry().topLeft() - MainForm->frameGeometry().topLeft(), MainForm->size());
    const auto shown = [&client] { return omq::captureWindow(MainForm).copy(client); };
    // Converted because images in different formats do not compare equal, whatever their pixels.
    const auto fresh = [] { return MainForm->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    MainForm->findChild<QAction *>(first)->trigger();
    // A repaint reaches the screen through the event loop, so the comparison is repeated until it
    // holds or the time allowed runs out.
    QTRY_VERIFY(shown() == fresh());
    const QImage before = shown();
    MainForm->findChild<QAction *>(command)->trigger();
    QTRY_VERIFY(shown() == fresh());
    // Guards against an empty success: a command that moved nothing would also leave the screen
    // equal to a fresh drawing.
    QVERIFY(shown() != before);
}

void TestMainWindow::windowMenuListsCharts()
{
    MainForm->NewChartWindow("Ann 1/1/00");
    MainForm->NewChartWindow("Bob & Co");
    auto *menu = MainForm->findChild<QMenu *>("Window1");
    // The chart list is filled in when the menu is about to show. Emitting the signal does that
    // without opening a popup.
    emit menu->aboutToShow();
    QList<QAction *> actions = menu->actions();
    // Four fixed commands, the separator and two charts: indexes 0 to 3, 4, and 5 to 6.
    QCOMPARE(actions.size(), 4 + 1 + 2);
    QVERIFY(actions[4]->isSeparator());
    QCOMPARE(actions[5]->text(), QString("&1 Ann 1/1/00"));
    // The first ampersand marks the digit as the mnemonic. The one in the caption is doubled so
    // that the menu shows it as a character and does not underline what follows.
    QCOMPARE(actions[6]->text(), QString("&2 Bob && Co"));
    // The check mark goes with the active chart, here the one opened last.
    QVERIFY(actions[6]->isChecked());
    actions[5]->trigger();
    QCOMPARE(MainForm->ActiveMDIChild()->windowTitle(), QString("Ann 1/1/00"));
    // Rebuilt at every showing, without doubling.
    emit menu->aboutToShow();
    // Read from the menu again, because the list copied earlier belongs to the previous showing
    // and its items may have been replaced.
    QCOMPARE(menu->actions().size(), 7);
    QVERIFY(menu->actions()[5]->isChecked());
}

void TestMainWindow::chartWindowFrame()
{
    MainForm->NewChartWindow("Caption");
    TMDIChild *c = MainForm->ActiveMDIChild();
    QVERIFY(c);
    QCOMPARE(c->objectName(), QString("MDIChild"));
    QCOMPARE(c->windowTitle(), QString("Caption"));
    QVERIFY(c->isVisible());
    QCOMPARE(c->DaysAlive, 0);
    QVERIFY(c->PersonName.isEmpty());
    QCOMPARE(c->BirthDate, 0.0);
    QCOMPARE(c->StartDate, 0.0);
    // The paint box fills the panel inside its two 1-pixel bevels.
    QCOMPARE(c->PaintBox1->geometry(), c->Panel1->rect().adjusted(2, 2, -2, -2));
    QCOMPARE(c->PaintBox1->toolTip(), QString("Blue:Physical.  Green:Emotional.   Violet:Intellectual."));
    // The status bar hint and the tooltip are the same text, so the legend of the curves shows in
    // both places.
    QCOMPARE(c->PaintBox1->statusTip(), c->PaintBox1->toolTip());
    // What one label on the chart must look like. The loop below goes through the captions and the
    // three legend labels with it.
    struct Expect {
        TLabel *label;
        QColor colour;
        int pixels; // character height: 8 point at 96 dpi is 11 pixels, 9 point 12
    };
    const QColor purple(128, 0, 128);
    for (const Expect &e : {Expect{c->Label1, Qt::red, 11}, Expect{c->Label2, purple, 12}, Expect{c->Label4, purple, 12},
                            Expect{c->Label5, purple, 11}, Expect{c->Label6, purple, 11}, Expect{c->Label7, purple, 11},
                            Expect{c->shape1, QColor(0, 0, 255), 11}, Expect{c->shape2, QColor(0, 255, 0), 11},
                            Expect{c->shape3, QColor(255, 0, 255), 11}}) {
        QCOMPARE(e.label->parentWidget(), c->Panel1);
        QCOMPARE(e.label->palette().color(QPalette::WindowText), e.colour);
        QCOMPARE(e.label->palette().color(QPalette::Window), QColor(Qt::white));
        // Without this a child widget does not paint its palette's background, and the paint box
        // beneath would show through the label.
        QVERIFY(e.label->autoFillBackground());
        QVERIFY(e.label->font().bold());
        QCOMPARE(e.label->font().family(), QString("Times New Roman"));
        QCOMPARE(e.label->font().pixelSize(), e.pixels);
    }
    QCOMPARE(c->shape1->text(), QString("Physical"));
    QCOMPARE(c->shape2->text(), QString("Emotional"));
    QCOMPARE(c->shape3->text(), QString("Intellectual"));
    // Labels lie above the paint box.
    const QList<QObject *> stack = c->Panel1->children();
    // Among siblings, children() lists widgets from the bottom of the stack to the top, so a
    // higher index means drawn above. Three labels stand for the rest.
    for (TLabel *label : {c->Label1, c->Label7, c->shape3})
        QVERIFY(stack.indexOf(label) > stack.indexOf(c->PaintBox1));
}

void TestMainWindow::formFonts_data()
{
    // Character heights in pixels: 8 point at 96 dpi is 11 pixels (not
    // Qt's 10.67), 10 point 13, 14 point 19.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("main window") << "MainForm" << "" << "MS Sans Serif" << 11 << false;
    QTest::newRow("status bar") << "MainForm" << "StatusBar" << "MS Sans Serif" << 11 << false;
    QTest::newRow("chart window") << "MDIChild" << "" << "System" << 13 << false;
    QTest::newRow("dialog") << "Form1" << "" << "MS Sans Serif" << 11 << false;
    QTest::newRow("dialog name box") << "Form1" << "Edit1" << "MS Sans Serif" << 11 << false;
    for (const char *label : {"Label1", "Label2", "Label3"})
        QTest::addRow("dialog %s", label) << "Form1" << label << "MS Sans Serif" << 11 << true;
    QTest::newRow("About box") << "AboutBox" << "" << "MS Sans Serif" << 11 << false;
    QTest::newRow("About OK") << "AboutBox" << "Button1" << "MS Sans Serif" << 11 << false;
    // 14 * 96 / 72 is 18.67, which rounds to 19 pixels.
    QTest::newRow("credit line") << "AboutBox" << "Label1" << "Viner Hand ITC" << 19 << true;
}

void TestMainWindow::formFonts()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    MainForm->NewChartWindow("Caption");
    // The casts bring the branches to one type, since AboutBox and Form1 are not plain pointers. A
    // form is asked for only on the rows that name it. The last branch serves the chart window,
    // which the line above has opened.
    QWidget *form = window == "MainForm" ? static_cast<QWidget *>(MainForm)
                  : window == "Form1"    ? static_cast<QWidget *>(Form1)
                  : window == "AboutBox" ? static_cast<QWidget *>(AboutBox)
                                         : MainForm->ActiveMDIChild();
    QWidget *w = control.isEmpty() ? form : form->findChild<QWidget *>(control);
    QVERIFY(w);
    // family() returns the name that was asked for, not the face found for it, so this holds on a
    // machine without the font too.
    QCOMPARE(w->font().family(), family);
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(w->font().bold(), bold);
    // Drawn at that height, whatever face stands in for the family.
    QCOMPARE(QFontInfo(w->font()).pixelSize(), pixels);
}

void TestMainWindow::closingChartFreesIt()
{
    MainForm->NewChartWindow("gone");
    // QPointers turn null when their object is destroyed, which lets the test tell a freed chart
    // from one that is merely hidden.
    QPointer<TMDIChild> child = MainForm->ActiveMDIChild();
    QPointer<QMdiSubWindow> frame = frameOf(child);
    frame->close();
    // No event loop is running here, so deletes put off by the close are sent by hand. Without
    // this the pointers could still be set although the program is right.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!child);
    QVERIFY(!frame);
    QVERIFY(area()->subWindowList().isEmpty());
    QCOMPARE(MainForm->ActiveMDIChild(), nullptr);
}

// The keys of a multiple-document program. Next and previous follow the
// Window menu's order (the order the charts were opened in), round from
// the last to the first. The chart two places on was active before, so
// that a step back through that history shows, and so do two steps where
// one was meant.
void TestMainWindow::windowKeys_data()
{
    QTest::addColumn<QString>("state"); // of the active chart before the keys
    QTest::addColumn<QString>("from"); // the active chart; A to E opened in this order
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("active"); // afterwards
    QTest::addColumn<QString>("closed");
    // One case without its state, so that the same cases can be combined with each state in the
    // loops below.
    struct Row {
        const char *name;
        const char *from;
        QStringList keys;
        const char *active;
        const char *closed;
    };
    // A closed chart leaves the next one in the list active, as its close
    // box does.
    const Row rows[] = {
        {"Ctrl+F4 closes", "B", {"Ctrl+F4"}, "C", "B"},
        {"Ctrl+W closes", "B", {"Ctrl+W"}, "C", "B"},
        {"Ctrl+F6 to the next", "B", {"Ctrl+F6"}, "C", ""},
        {"Ctrl+Tab to the next", "B", {"Ctrl+Tab"}, "C", ""},
        {"Ctrl+Shift+F6 to the previous", "B", {"Ctrl+Shift+F6"}, "A", ""},
        {"Ctrl+Shift+Tab to the previous", "B", {"Ctrl+Shift+Tab"}, "A", ""},
        // X delivers Shift+Tab as Backtab.
        {"Ctrl+Shift+Backtab to the previous", "B", {"Ctrl+Shift+Backtab"}, "A", ""},
        {"Ctrl held, Tab three times", "B", {"Ctrl+Tab", "Ctrl+Tab", "Ctrl+Tab"}, "E", ""},
        {"Ctrl held, F6 three times", "B", {"Ctrl+F6", "Ctrl+F6", "Ctrl+F6"}, "E", ""},
        {"Ctrl+Shift held, Tab twice", "B", {"Ctrl+Shift+Tab", "Ctrl+Shift+Tab"}, "E", ""},
        {"Ctrl+Shift held, F6 twice", "B", {"Ctrl+Shift+F6", "Ctrl+Shift+F6"}, "E", ""},
    };
    // Five states times eleven cases make 55 rows. From B, three steps forward go through C and D
    // to E; two steps back go through A and round to E.
    for (const char *state : {"normal", "maximized", "minimized", "keys to the paint box", "no focus"})
        for (const Row &row : rows)
            QTest::addRow("%s, %s", state, row.name) << state << row.from << row.keys << row.active << row.closed;
    // Going round the ends of the list is tried in the normal state only, which adds five rows.
    const Row round[] = {
        {"Ctrl+F6 from the last to the first", "E", {"Ctrl+F6"}, "A", ""},
        {"Ctrl+Tab from the last to the first", "E", {"Ctrl+Tab"}, "A", ""},
        {"Ctrl+Shift+F6 from the first to the last", "A", {"Ctrl+Shift+F6"}, "E", ""},
        {"Ctrl+Shift+Tab from the first to the last", "A", {"Ctrl+Shift+Tab"}, "E", ""},
        {"Ctrl+F4 on the last", "E", {"Ctrl+F4"}, "A", "E"},
    };
    for (const Row &row : round)
        QTest::addRow("normal, %s", row.name) << "normal" << row.from << row.keys << row.active << row.closed;
}

void TestMainWindow::windowKeys()
{
    QFETCH(QString, state);
    QFETCH(QString, from);
    QFETCH(QStringList, keys);
    QFETCH(QString, active);
    QFETCH(QString, closed);
    const QStringList opened = {"A", "B", "C", "D", "E"};
    QMap<QString, QPointer<TMDIChild>> charts;
    for (const QString &c : opened) {
        MainForm->NewChartWindow(c);
        charts[c] = MainForm->ActiveMDIChild();
    }
    // Two places on, counted round the end: from B it is D, and from E it is (4 + 2) % 5 = 1,
    // which is B.
    const QString before = opened[(opened.indexOf(from) + 2) % opened.size()];
    area()->setActiveSubWindow(frameOf(charts[before]));
    QMdiSubWindow *start = frameOf(charts[from]);
    area()->setActiveSubWindow(start);
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    // Null lets typeChords() follow the focus. The states that need the keys to arrive at a
    // particular widget set it.
    QWidget *target = nullptr;
    if (state == "maximized") {
        start->showMaximized();
    } else if (state == "minimized") {
        start->showMinimized();
        // Made active once more, so that the keys start from this chart even though it is an icon
        // now.
        area()->setActiveSubWindow(start);
    } else if (state == "keys to the paint box") {
        QTest::mouseClick(charts[from]->PaintBox1, Qt::LeftButton, {}, QPoint(60, 40));
        target = charts[from]->PaintBox1;
    }
    // Keys typed before the focus has arrived would go to another window. The focus may be on the
    // frame itself or on something inside it, and both count.
    QVERIFY(waitFor([&] { return start->isAncestorOf(QApplication::focusWidget()) || start->hasFocus(); }));
    if (state == "no focus") {
        // The wait above has made sure that some widget has the focus, so the pointer is not null.
        // It comes after the wait because clearing the focus earlier would make that condition
        // fail.
        QApplication::focusWidget()->clearFocus();
        target = MainForm;
    }
    // Confirms the starting point. currentSubWindow() is used because, unlike activeSubWindow(),
    // it still names the window while the application is inactive.
    QCOMPARE(captionOf(area()->currentSubWindow()), from);

    typeChords(keys, target);

    QCOMPARE(captionOf(area()->currentSubWindow()), active);
    QStringList left = opened;
    // Closing B leaves A, C, D and E. When the row names no closed chart, nothing matches and the
    // whole list stays.
    left.removeAll(closed);
    QCOMPARE(captions(), left);
    for (const QString &c : opened)
        QVERIFY2(bool(charts[c]) == (c != closed), qPrintable(c));
    QCOMPARE(MainForm->MDIChildCount(), int(left.size()));
    // The keyboard goes on where the window went.
    QMdiSubWindow *now = area()->currentSubWindow();
    QVERIFY(now->isAncestorOf(QApplication::focusWidget()) || now->hasFocus());
    // The maximised state must move along with the activation, so the current window has it and
    // the others do not.
    if (state == "maximized") {
        for (QMdiSubWindow *w : area()->subWindowList())
            QVERIFY2(w->isMaximized() == (w == now), qPrintable(w->windowTitle()));
    } else if (state == "minimized" && closed.isEmpty()) {
        // Stepping away must not restore the icon. The condition on closed also keeps this line
        // from using start after its window has been deleted.
        QVERIFY(start->isMinimized());
    }
}

void TestMainWindow::closeKeysAskTheChart_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Ctrl+F4") << "Ctrl+F4";
    QTest::newRow("Ctrl+W") << "Ctrl+W";
}

// The keys close a chart as its close box does: the chart is asked first,
// and the last one closed greys out the commands that need a chart.
void TestMainWindow::closeKeysAskTheChart()
{
    QFETCH(QString, key);
    MainForm->NewChartWindow("first");
    MainForm->NewChartWindow("second");
    QPointer<TMDIChild> second = MainForm->ActiveMDIChild();
    // Stands in for a chart that refuses to close, by answering its close event in place of the
    // chart.
    struct Refuse : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::Close)
                return false;
            // Returning true alone would not refuse the close: a close event starts out accepted,
            // and QWidget::close() goes by that flag.
            event->ignore();
            return true;
        }
    } refuse;
    // Set on the chart and not on its frame. QMdiSubWindow asks the widget inside it when it is
    // closed and stays open if that widget refuses.
    second->installEventFilter(&refuse);
    typeChords({key});
    QVERIFY(second);
    QCOMPARE(MainForm->ActiveMDIChild(), second.data());
    QCOMPARE(MainForm->MDIChildCount(), 2);

    second->removeEventFilter(&refuse);
    // With the filter gone the same key closes the chart, which shows that the refusal had kept it
    // open before.
    typeChords({key});
    QVERIFY(!second);
    QCOMPARE(MainForm->ActiveMDIChild()->windowTitle(), QString("first"));
    QVERIFY(enabled("FileSaveItem"));
    typeChords({key});
    QCOMPARE(MainForm->MDIChildCount(), 0);
    for (const QString &name : kRuled)
        QVERIFY2(!enabled(name), qPrintable(name));
    // With no chart left the keys do nothing.
    typeChords({key});
    // The main window must take neither key for itself; in particular the close key must not close
    // the program's window once the charts are gone.
    typeChords({"Ctrl+F6"});
    QVERIFY(MainForm->isVisible());
}

// Each of the keys belongs to one command where the active chart has the
// focus: not to a menu item too, nor twice over (Qt then runs neither).
// What the other chart windows hold counts only while they are active.
void TestMainWindow::windowKeysHaveOneOwner()
{
    MainForm->NewChartWindow("first");
    MainForm->NewChartWindow("second");
    // Called ahead of the collection below, so that any actions it adds to the chart are counted
    // among the owners.
    MainForm->ActiveMDIChild()->ChartMenu();
    // Climbs from the object through its parents, and the first chart frame met decides. What
    // belongs to no frame, such as the main menu, gives false and is counted.
    const auto inactiveWindow = [](QObject *o) {
        for (; o; o = o->parent())
            if (auto *w = qobject_cast<QMdiSubWindow *>(o))
                return w != area()->currentSubWindow();
        return false;
    };
    // Lists the owners by name and does not just count them, so that a failure says which commands
    // share the key.
    QMap<QKeySequence, QStringList> owners;
    for (QAction *a : MainForm->findChildren<QAction *>())
        if (!inactiveWindow(a))
            for (const QKeySequence &k : a->shortcuts())
                owners[k].append(a->objectName() + " " + a->text());
    // In Qt a key can be claimed by a QAction or by a QShortcut, and one of each clashes just as
    // two actions do, so both go into the same map.
    for (QShortcut *s : MainForm->findChildren<QShortcut *>())
        if (!inactiveWindow(s))
            for (const QKeySequence &k : s->keys())
                owners[k].append(s->objectName());
    for (const char *key : {"Ctrl+F4", "Ctrl+W", "Ctrl+F6", "Ctrl+Shift+F6", "Ctrl+Tab", "Ctrl+Shift+Tab"})
        QVERIFY2(owners.value(QKeySequence(key)).size() == 1,
                 qPrintable(QString("%1: %2").arg(key, owners.value(QKeySequence(key)).join(", "))));
    // Every menu's keys as before.
    for (const char *key : {"F1", "F2", "F3", "Ctrl+S", "Ctrl+P", "Ctrl+A"})
        QCOMPARE(owners.value(QKeySequence(key)).size(), 1);
    QCOMPARE(owners.value(QKeySequence("Ctrl+C")).size(), 1);
    // A chart window's own menu still names its key for Close.
    const QList<QAction *> system = frameOf(MainForm->ActiveMDIChild())->systemMenu()->actions();
    // Relies on Close being the last entry of the frame's system menu.
    QAction *close = system.last();
    // A menu can name its key in the text after a tab or through the action's shortcut. From
    // "Close\tCtrl+F4", section() takes what follows the tab.
    const QString named = close->text().contains('\t') ? close->text().section('\t', 1)
                                                       : close->shortcut().toString(QKeySequence::NativeText);
    QCOMPARE(named, QKeySequence("Ctrl+F4").toString(QKeySequence::NativeText));
}

// The rows fix the rule for the end of a message: a full stop is added after a letter or a digit,
// while a message that ends in an exclamation mark is shown as it is.
void TestMainWindow::errorDisplay_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "File not found" << "File not found.";
    QTest::newRow("digit") << "I/O error 112" << "I/O error 112.";
    QTest::newRow("bang") << "Please enter a new date!" << "Please enter a new date!";
    QTest::newRow("markup stays text") << "'<b>x</b>' is not a valid date" << "'<b>x</b>' is not a valid date.";
}

void TestMainWindow::errorDisplay()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QString text, title;
    // These starting values differ from the expected ones, so a box that never came up could not
    // pass the comparisons.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    ModalScript script;
    // Runs while ShowError() is held up by the modal box. What is to be checked must be copied out
    // now, as the box cannot be counted on afterwards.
    script.on("ErrorBox", [&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        title = box->windowTitle();
        icon = box->icon();
        buttons = int(box->buttons().size());
        format = box->textFormat();
        readMessage(&text)(w);
    });
    Application->ShowError(message);
    QVERIFY(script.finished());
    QCOMPARE(text, shown);
    QCOMPARE(title, QString("Omnira Biorhythm Quendar"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    // As plain text the tags in a message appear as typed. Automatic detection could take "<b>"
    // for markup and drop it from view.
    QCOMPARE(format, Qt::PlainText);
}

void TestMainWindow::handlerErrorIsShownAndProgramGoesOn()
{
    // An error in a paint handler ends the handler and is shown; what ran
    // before it stays done.
    bool before = false;
    QString text;
    ModalScript script;
    script.on("ErrorBox", readMessage(&text));
    // The exception must end inside Handle(). If it came out, the checks below would not be
    // reached.
    Handle([&] {
        before = true;
        throw omq::IoError(3);
    });
    QVERIFY(before);
    QCOMPARE(text, QString("Invalid filename."));
    QVERIFY(MainForm->isVisible());
}

void TestMainWindow::helpViewerFindsFile()
{
    QTemporaryDir dir;
    // The name is the one Application->HelpFile holds at the start, so the menu command looks for
    // this file.
    QFile file(dir.filePath("omq.hlp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>Test Help</title></head><body><h1>Contents</h1></body></html>");
    file.close();
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    MainForm->findChild<QAction *>("HelpAboutItem")->trigger();
    // Put back before the first check that follows, because a failing QVERIFY leaves the function
    // at once and later tests would run in a deleted directory.
    QDir::setCurrent(old);
    THelpViewer *shown = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<THelpViewer *>(w); v && v->isVisible())
            shown = v;
    QVERIFY(shown);
    // Canonical paths resolve symbolic links and relative parts, so the same file compares equal
    // even if the temporary directory is reached through a link.
    QCOMPARE(QFileInfo(shown->shownFile()).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    QCOMPARE(shown->windowTitle(), QString("Test Help"));
    QVERIFY(shown->findChild<QTextBrowser *>()->toPlainText().contains("Contents"));
    THelpViewer::Quit();
}

// A missing file must still bring up the viewer. It reports no shown file and names the one it
// looked for in its text.
void TestMainWindow::helpViewerMissingFile()
{
    THelpViewer *shown = THelpViewer::ShowContents("no-such-help-file.hlp");
    QVERIFY(shown->isVisible());
    QVERIFY(shown->shownFile().isEmpty());
    QVERIFY(shown->findChild<QTextBrowser *>()->toPlainText().contains("no-such-help-file.hlp"));
    THelpViewer::Quit();
}

void TestMainWindow::exitEndsWithoutAsking()
{
    MainForm->NewChartWindow("unsaved");
    bool asked = false;
    // Looks for a question from within. A modal box would run its own event loop during trigger(),
    // and the timer would fire there and see it. Without a box the timer waits for processEvents()
    // below and finds nothing.
    QTimer::singleShot(0, [&] { asked = QApplication::activeModalWidget() != nullptr; });
    MainForm->findChild<QAction *>("Exit1")->trigger();
    QVERIFY(!MainForm->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(!asked);
}

// Supplies main() with a QApplication and runs the class. The moc output is included below because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
