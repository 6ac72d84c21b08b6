// Sharing a chart from its window: the context menu, Copy, Export and
// Print Chart.
#include "Application.h"
#include "ChartExport.h"
#include "Childwin.h"
#include "Main.h"
#include "PictureChecks.h"
#include "PngFile.h"
#include "TestKit.h"
#include "datevalue.h"
#include "errors.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtTest>

#include <cstring>
#include <stdexcept>

#include <unistd.h>

namespace {
// A day number that counts 1 May 2024 as 45413. The other number the tests pass beside it, 20194,
// is the days lived by then: 16 January 1969 to 1 May 2024 is 20194 days, which is why
// exportedAtScale can ask for the same chart by those two dates.
const double k1May2024 = 45413;

// Types the name into the dialog's file name box and presses Enter.
ModalScript::Action choose(const QString &name, int filter = -1)
{
    // The name and filter are captured by value because the action runs later, when the dialog is
    // up and choose has long returned.
    return [name, filter](QWidget *w) {
        auto *edit = w->findChild<QLineEdit *>("fileNameEdit");
        auto *types = w->findChild<QComboBox *>("fileTypeCombo");
        if (!edit || !types) {
            // A dialog without the expected widgets is closed, not left open: the caller is
            // blocked in it and would hang.
            w->close();
            return;
        }
        // A filter is picked as a user does, from the keyboard.
        if (filter >= 0) {
            types->setFocus();
            // The filter must be an index the box really has. Down stops at the last item, so a
            // larger number would keep this loop running for good.
            while (types->currentIndex() < filter)
                QTest::keyClick(types, Qt::Key_Down);
            while (types->currentIndex() > filter)
                QTest::keyClick(types, Qt::Key_Up);
        }
        // The name goes in after the filter, since a change of filter rewrites the extension of
        // the name on offer, as exportOffersTheNameAndTheLastFolder checks. Typed first, the name
        // might not survive as given.
        edit->setFocus();
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// Exports the chart through its menu item and dialog; the error shown, if any.
QString exportThroughDialog(TMDIChild *chart, const QString &name, int filter = -1)
{
    QString error;
    ModalScript script;
    // Both dialogs are scripted before the trigger, which returns only once they are closed. By
    // then readMessage has filled error, or left it empty if no error box came up.
    script.on("ExportDialog", choose(name, filter)).on("ErrorBox", readMessage(&error));
    chart->ExportItem->trigger();
    // An empty result means success, so a dialog that never opened needs a text of its own.
    // Otherwise a test that expects no error would pass without having exported anything.
    return script.seen().startsWith("ExportDialog") ? error : QString("<dialog not driven>");
}

// Picks the item of a combo box with this text from the keyboard, as a user
// does; false when there is none.
bool pickFromKeyboard(QComboBox *box, const QString &text)
{
    box->setFocus();
    // Starting from the first item makes one downward pass enough, wherever the selection was. The
    // loop stops at the last item, so a text that is not in the list ends the search and gives
    // false.
    QTest::keyClick(box, Qt::Key_Home);
    while (box->currentText() != text && box->currentIndex() < box->count() - 1)
        QTest::keyClick(box, Qt::Key_Down);
    return box->currentText() == text;
}

// What omq --export draws at a scale: the chart of shownChart(box, 20194,
// 1 May 2024, "Ann") in a window on a screen of that density.
QImage exportedAtScale(const QString &folder, const QSize &box, const QString &scale)
{
    // The child gets the test's environment without its display, platform and scale settings. An
    // inherited QT_SCALE_FACTOR, for one, would multiply with --scale and change the picture's
    // size.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        env.remove(name);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(OMQ_PROGRAM, {"--export", "window.png", "--scale", scale, "--size",
                          QString("%1x%2").arg(box.width()).arg(box.height()), "--name", "Ann", "--birth", "1969-01-16",
                          "--start", "2024-05-01"});
    // A failed start, a timeout of one minute, a crash or a nonzero exit code all give a null
    // image, which the caller notices when it compares sizes.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QImage picture(folder + "/window.png");
    // The picture is already in memory here. Removing the file keeps a later call from reading an
    // old picture if its own run wrote none.
    QFile::remove(folder + "/window.png");
    return picture;
}

// A chart window in the main window whose paint box is box, labels at rest.
TMDIChild *mdiChart(const QSize &box, const QString &name = "Ann")
{
    TMDIChild *chart = openDrawnChart(name, 20194, k1May2024);
    QWidget *window = chart->parentWidget();
    // The window is resized by what the paint box lacks, since the frame and the controls around
    // it take the same room at either size. If the box were 400 x 170, for instance, the window
    // would grow by 14 x 14 to give 414 x 184.
    window->resize(window->size() + box - chart->PaintBox1->size());
    // The layout may follow the resize only after events have run, so the size is waited for
    // before the repaints are left to settle.
    waitFor([&] { return chart->PaintBox1->size() == box; });
    settleRepaints();
    return chart;
}

// The deflated rows of a PNG, from whatever chunks carry them.
QByteArray pngData(const QByteArray &png)
{
    QByteArray data;
    // The walk starts after the 8-byte signature. Each chunk is a 4-byte big-endian length, a
    // 4-byte type, the data and a 4-byte CRC, so the next one is 12 + length further on: a 13-byte
    // IHDR at 8 puts the following chunk at 33. The loop condition keeps the reads of length and
    // type inside the array.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == "IDAT")
            data += png.mid(at + 8, length);
        at += 12 + length;
    }
    return data;
}

// A file that cannot be opened reads as empty, so checks on its first bytes or its content fail
// instead of crashing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. The tests share nothing but env_, the program in its own empty folder,
// which init and cleanup renew around every row. Tests can therefore list the folder and expect
// exactly the files they made.
class TestShare : public QObject {
    Q_OBJECT

private slots:
    // A fixed locale keeps the dates and numbers in the charts' texts from following the settings
    // of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { env_ = std::make_unique<ProgramInFreshFolder>(); }
    // The old program has to go here, before the next init. The assignment there builds the new
    // one before it drops the old, so without this reset two would be alive at once.
    void cleanup() { env_.reset(); }

    void menuItems_data();
    void menuItems();
    void menuOpens_data();
    void menuOpens();
    void copyIsWhatTheWindowShows_data();
    void copyIsWhatTheWindowShows();
    void copyShortcut();
    void exportPngIsWhatTheWindowShows_data();
    void exportPngIsWhatTheWindowShows();
    void exportPngAtAScale_data();
    void exportPngAtAScale();
    void exportScaleIsForPngOnly();
    void exportVectors_data();
    void exportVectors();
    void exportTypes_data();
    void exportTypes();
    void exportOffersTheNameAndTheLastFolder();
    void exportErrors_data();
    void exportErrors();
    void exportDenied();
    void printChart_data();
    void printChart();
    void printChartErrors();
    void pngFiles_data();
    void pngFiles();
    void pngWriterErrors();
    void bandsAreThePicture_data();
    void bandsAreThePicture();

private:
    std::unique_ptr<ProgramInFreshFolder> env_;
};

void TestShare::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("tip");
    // The first column is the object name by which the test finds the action, and an empty
    // shortcut stands for none at all.
    QTest::newRow("copy") << "CopyItem" << "&Copy" << "Ctrl+C" << "Copy the chart to the clipboard as a picture";
    QTest::newRow("export") << "ExportItem" << "&Export…" << ""
                            << "Save the chart as a PNG picture, an SVG drawing or a PDF document";
    QTest::newRow("print chart") << "PrintChartItem" << "&Print Chart…" << "" << "Print this chart alone on one page";
}

void TestShare::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, tip);
    TMDIChild *chart = openDrawnChart("Ann", 0, k1May2024);
    auto *action = chart->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->parent(), chart);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut().toString(), shortcut);
    QCOMPARE(action->statusTip(), tip);
    QVERIFY(action->isEnabled());
    // Its shortcut works where the chart has the focus, and only there.
    QVERIFY(chart->actions().contains(action));
    if (!shortcut.isEmpty())
        QCOMPARE(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    // The menu: Copy, Export, a line, Print Chart; the chart's options
    // follow after another line.
    const QList<QAction *> items = chart->ChartMenu()->actions();
    // More than five means that items 0 to 4 can be indexed and that at least one option follows
    // the second line.
    QVERIFY(items.size() > 5);
    QCOMPARE(items[0], chart->CopyItem);
    QCOMPARE(items[1], chart->ExportItem);
    QVERIFY(items[2]->isSeparator());
    QCOMPARE(items[3], chart->PrintChartItem);
    QVERIFY(items[4]->isSeparator());
}

void TestShare::menuOpens_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right click on the chart") << "right click";
    QTest::newRow("right click on the title") << "right click on a label";
    QTest::newRow("menu key") << "menu key";
    QTest::newRow("shift+F10") << "shift+F10";
}

void TestShare::menuOpens()
{
    QFETCH(QString, how);
    TMDIChild *chart = openDrawnChart("Ann", 0, k1May2024);
    chart->setFocus();
    // The key rows send their events to the chart, so it has to hold the focus before anything is
    // pressed.
    QVERIFY(waitFor([&] { return chart->hasFocus(); }));
    QPoint at;
    // Clicks go through the window, where Qt turns a right click into a
    // context menu event for the widget under the pointer.
    const auto rightClick = [](QWidget *target, const QPoint &pos) {
        QWidget *top = target->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, target->mapTo(top, pos));
        // The click's place in screen coordinates is where the menu's top-left corner is expected.
        return target->mapToGlobal(pos);
    };
    if (how == "right click") {
        at = rightClick(chart->PaintBox1, QPoint(60, 40));
    } else if (how == "right click on a label") {
        at = rightClick(chart->Label1, QPoint(3, 3));
    } else if (how == "menu key") {
        QTest::keyClick(chart, Qt::Key_Menu);
    } else {
        QTest::keyClick(chart, Qt::Key_F10, Qt::ShiftModifier);
    }
    QMenu *menu = chart->ChartMenu();
    QVERIFY(waitFor([&] { return QApplication::activePopupWidget() == menu; }));
    // The two keyboard rows never set at, so it is still null. They have no exact place to
    // compare, only the chart's area in which the menu must open.
    if (!at.isNull())
        QCOMPARE(menu->pos(), at);
    else // from the keyboard, over the chart
        QVERIFY(QRect(chart->mapToGlobal(QPoint(0, 0)), chart->size()).contains(menu->pos()));
    // An open popup grabs mouse and keyboard and would swallow the input of the next row, so the
    // test waits until it is gone.
    menu->close();
    QVERIFY(waitFor([] { return !QApplication::activePopupWidget(); }));
}

void TestShare::copyIsWhatTheWindowShows_data()
{
    QTest::addColumn<QSize>("box");
    QTest::newRow("414 x 184") << QSize(414, 184);
    QTest::newRow("1000 x 500") << QSize(1000, 500);
    QTest::newRow("21 x 60") << QSize(21, 60);
}

void TestShare::copyIsWhatTheWindowShows()
{
    QFETCH(QSize, box);
    auto chart = shownChart(box, 20194, k1May2024, "Ann");
    QCOMPARE(chart->PaintBox1->size(), box);
    // The clipboard outlives a single row. Emptied first, it cannot hand over a picture from an
    // earlier copy and hide a Copy that did nothing.
    QGuiApplication::clipboard()->clear();
    chart->CopyItem->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    const QImage shown = onScreen(chart.get());
    QVERIFY(!shown.isNull());
    QCOMPARE(copied.size(), box);
    QVERIFY2(firstDifference(copied, shown).isEmpty(), qPrintable(firstDifference(copied, shown)));
    // A second reference, painted afresh by Qt. The paint box's geometry is relative to Panel1, so
    // the grab covers just the box, with the labels that lie on top of it.
    const QImage grabbed = chart->Panel1->grab(chart->PaintBox1->geometry()).toImage();
    QVERIFY2(firstDifference(copied, grabbed).isEmpty(), qPrintable(firstDifference(copied, grabbed)));
}

void TestShare::copyShortcut()
{
    // Keyboard focus matters here, so the chart sits in the main window as it does in use, unlike
    // the one shownChart gives the other copy test.
    TMDIChild *chart = mdiChart(QSize(414, 184));
    QTest::mouseClick(chart->PaintBox1, Qt::LeftButton, {}, QPoint(200, 30));
    // The click may put the focus on the chart or on a control inside it. Either will do, because
    // the shortcut's context includes the chart's children.
    QVERIFY(waitFor([&] { return chart->isAncestorOf(QApplication::focusWidget()) || chart->hasFocus(); }));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(waitFor([] { return !QGuiApplication::clipboard()->image().isNull(); }));
    const QImage copied = QGuiApplication::clipboard()->image();
    const QImage shown = onScreen(chart);
    QVERIFY2(firstDifference(copied, shown).isEmpty(), qPrintable(firstDifference(copied, shown)));
}

void TestShare::exportPngIsWhatTheWindowShows_data()
{
    copyIsWhatTheWindowShows_data();
}

void TestShare::exportPngIsWhatTheWindowShows()
{
    QFETCH(QSize, box);
    auto chart = shownChart(box, 20194, k1May2024, "Ann");
    const QString file = env_->folder.filePath("chart.png");
    // An empty string is what exportThroughDialog returns after a dialog that was driven and
    // raised no error.
    QCOMPARE(exportThroughDialog(chart.get(), file), QString());
    const QImage exported(file);
    QCOMPARE(exported.size(), box);
    const QImage shown = onScreen(chart.get());
    QVERIFY2(firstDifference(exported, shown).isEmpty(), qPrintable(firstDifference(exported, shown)));
    // Nothing else is left in the folder: no temporary file.
    QCOMPARE(QDir(env_->folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.png"});
}

void TestShare::exportPngAtAScale_data()
{
    QTest::addColumn<QString>("scale"); // as --scale takes it
    QTest::addColumn<QSize>("box");
    QTest::newRow("2, design size") << "2" << QSize(414, 184);
    QTest::newRow("2, odd size") << "2" << QSize(415, 185);
    QTest::newRow("1.5, design size") << "1.5" << QSize(414, 184);
    QTest::newRow("1.5, odd size") << "1.5" << QSize(415, 185);
    QTest::newRow("4, 300 x 150") << "4" << QSize(300, 150);
}

void TestShare::exportPngAtAScale()
{
    QFETCH(QString, scale);
    QFETCH(QSize, box);
    auto chart = shownChart(box, 20194, k1May2024, "Ann");
    const QString file = env_->folder.filePath("chart.png");
    QString error, picked;
    ModalScript script;
    script.on("ExportDialog", [&](QWidget *w) {
        auto *scales = w->findChild<QComboBox *>("ScaleCombo");
        auto *types = w->findChild<QComboBox *>("fileTypeCombo");
        // The type comes first because the scale box is enabled for PNG only, which is item 0. The
        // type offered may be left over from an earlier export, so it is chosen explicitly.
        if (!scales || !types || !pickFromKeyboard(types, types->itemText(0))
            || !pickFromKeyboard(scales, scale + QString::fromUtf8("×"))) {
            w->close();
            return;
        }
        // Read now, while the dialog exists; choose closes it on the next line.
        picked = scales->currentText();
        choose(file)(w);
    });
    script.on("ErrorBox", readMessage(&error));
    chart->ExportItem->trigger();
    QCOMPARE(script.seen().value(0), QString("ExportDialog"));
    QCOMPARE(picked, scale + QString::fromUtf8("×"));
    QCOMPARE(error, QString());
    const QImage exported(file);
    // Halves round up here: 415 x 185 at 1.5 is 622.5 x 277.5 and becomes 623 x 278 pixels.
    QCOMPARE(exported.size(), (QSizeF(box) * scale.toDouble()).toSize());

    // Pixel for pixel what a window on a screen of that density shows, as
    // the command line draws it.
    QImage window = exportedAtScale(env_->folder.path(), box, scale);
    QCOMPARE(window.size(), exported.size());
    QImage drawn = exported;
    // True only for a fractional scale such as 1.5; at 2 and 4 the whole pictures are compared.
    if (scale.toDouble() != std::floor(scale.toDouble())) {
        // There the frame of the window's panel reaches a device pixel into
        // the box's top row and left column, which a picture drawn from a
        // window at another ratio does not have.
        const QRect inner = window.rect().adjusted(1, 1, 0, 0);
        window = window.copy(inner);
        drawn = drawn.copy(inner);
    }
    QVERIFY2(firstDifference(drawn, window).isEmpty(), qPrintable(firstDifference(drawn, window)));
}

void TestShare::exportScaleIsForPngOnly()
{
    // The scale is offered for PNG only, at the window's own ratio; an SVG
    // chosen after picking a scale is the same drawing as without.
    auto chart = shownChart(QSize(414, 184), 20194, k1May2024, "Ann");
    // Both start with the value the test does not want, so a script that gives up early cannot
    // pass for a good result.
    bool forPng = false, forSvg = true;
    QString untouched;
    ModalScript script;
    script.on("ExportDialog", [&](QWidget *w) {
        auto *scales = w->findChild<QComboBox *>("ScaleCombo");
        auto *types = w->findChild<QComboBox *>("fileTypeCombo");
        if (!scales || !types || !pickFromKeyboard(types, types->itemText(0))) {
            w->close();
            return;
        }
        forPng = scales->isEnabled();
        untouched = scales->currentText();
        // The scale is picked while PNG is still chosen and the box can be used. Only then does
        // the type change to SVG, which leaves a picked scale behind that the drawing must ignore.
        pickFromKeyboard(scales, QString::fromUtf8("3×"));
        pickFromKeyboard(types, types->itemText(1));
        forSvg = scales->isEnabled();
        choose(env_->folder.filePath("scaled.svg"))(w);
    });
    chart->ExportItem->trigger();
    QVERIFY(script.finished());
    QVERIFY(forPng);
    QVERIFY(!forSvg);
    QCOMPARE(untouched, QString::fromUtf8("1×"));
    // The same chart again with no scale touched, so the two files can be compared byte for byte.
    QCOMPARE(exportThroughDialog(chart.get(), env_->folder.filePath("plain.svg"), 1), QString());
    QCOMPARE(readAll(env_->folder.filePath("scaled.svg")), readAll(env_->folder.filePath("plain.svg")));
}

void TestShare::exportVectors_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    for (const char *type : {"svg", "pdf"}) {
        QTest::addRow("%s 414 x 184", type) << QSize(414, 184) << "Ann" << type;
        QTest::addRow("%s 1000 x 500", type) << QSize(1000, 500) << "Ann" << type;
        QTest::addRow("%s 21 x 60", type) << QSize(21, 60) << "Ann" << type;
    }
    QTest::newRow("svg, markup in the name") << QSize(414, 184) << "Ann & <Bob> \"B\"" << "svg";
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and "\x01B" would be the single character 0x1B. XML 1.0 allows neither control character, so
    // the writer cannot simply copy the name.
    QTest::newRow("svg, control characters in the name") << QSize(414, 184) << QString("A\x01" "B\x1f") << "svg";
}

void TestShare::exportVectors()
{
    QFETCH(QSize, box);
    QFETCH(QString, name);
    QFETCH(QString, type);
    auto chart = shownChart(box, 20194, k1May2024, name);
    const QString file = env_->folder.filePath("chart." + type);
    QCOMPARE(exportThroughDialog(chart.get(), file), QString());
    // The expected labels are read from the live chart, not written down here. The count of nine
    // guards against an empty list, with which there would be no label to miss in the file.
    const ExpectedChart expected = expectedOf(chart.get());
    QCOMPARE(expected.labels.size(), 9);
    if (type == "svg") {
        const QString problems = svgProblems(readAll(file), expected);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    } else {
        const QString problems = pdfProblems(file, expected);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
}

void TestShare::exportTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter"); // 0 PNG, 1 SVG, 2 PDF
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    const QByteArray png("\x89PNG\r\n\x1a\n"), svg("<?xml"), pdf("%PDF");
    // A known extension in the typed name decides the format, whatever its case and whatever the
    // filter says. With no extension, or an unknown one such as .jpg, the filter's extension is
    // appended and its format written.
    QTest::newRow("extension over filter") << "chart.svg" << 0 << "chart.svg" << svg;
    QTest::newRow("upper-case extension") << "CHART.PDF" << 0 << "CHART.PDF" << pdf;
    QTest::newRow("no extension, SVG filter") << "chart" << 1 << "chart.svg" << svg;
    QTest::newRow("no extension, PDF filter") << "chart" << 2 << "chart.pdf" << pdf;
    QTest::newRow("no extension, PNG filter") << "chart" << 0 << "chart.png" << png;
    QTest::newRow("other extension, PNG filter") << "chart.jpg" << 0 << "chart.jpg.png" << png;
}

void TestShare::exportTypes()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    TMDIChild *chart = mdiChart(QSize(414, 184));
    QCOMPARE(exportThroughDialog(chart, env_->folder.filePath(typed), filter), QString());
    // Exactly one file under exactly this name: a second one, or the name as typed beside the
    // completed one, fails.
    QCOMPARE(QDir(env_->folder.path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(readAll(env_->folder.filePath(written)).startsWith(magic));
}

void TestShare::exportOffersTheNameAndTheLastFolder()
{
    TMDIChild *chart = mdiChart(QSize(414, 184), "Ann/Bob");
    // A folder other than the current one, so that the folder remembered by the export can be told
    // from the program's own.
    QTemporaryDir elsewhere;
    QString offered, offeredAfterFilter, folderOffered;
    ModalScript script;
    script.on("ExportDialog", [&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // Picks the SVG filter from the keyboard.
        auto *types = w->findChild<QComboBox *>("fileTypeCombo");
        types->setFocus();
        // Home and then one Down lands on item 1, SVG, from whatever type was selected.
        QTest::keyClick(types, Qt::Key_Home);
        QTest::keyClick(types, Qt::Key_Down);
        offeredAfterFilter = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        choose(elsewhere.filePath("first"))(w);
    });
    chart->ExportItem->trigger();
    QVERIFY(script.finished());
    // The person's name, without what a file name cannot hold, with the
    // extension of the type offered; then of the filter chosen.
    QVERIFY2(QStringList({"Ann_Bob.png", "Ann_Bob.svg", "Ann_Bob.pdf"}).contains(offered), qPrintable(offered));
    QCOMPARE(offeredAfterFilter, QString("Ann_Bob.svg"));
    QVERIFY(QFile::exists(elsewhere.filePath("first.svg")));
    // Unlike Save, Export leaves the current folder alone.
    QCOMPARE(QDir::currentPath(), QFileInfo(env_->folder.path()).canonicalFilePath());

    // Another chart window offers the folder and the type used last.
    TMDIChild *other = mdiChart(QSize(300, 150), "Cy");
    ModalScript again;
    again.on("ExportDialog", [&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        folderOffered = dialog->directory().absolutePath();
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // Only the offer is of interest, so the dialog is closed without an export.
        w->close();
    });
    other->ExportItem->trigger();
    QVERIFY(again.finished());
    QCOMPARE(folderOffered, QFileInfo(elsewhere.path()).absoluteFilePath());
    QCOMPARE(offered, QString("Cy.svg"));
}

void TestShare::exportErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    // Linux lets /dev/full be opened, but every write to it fails for lack of space. That reaches
    // the error raised while writing, where the other two rows fail on the path itself.
    QTest::newRow("full disk") << "/dev/full" << "I/O error 112.";
    QTest::newRow("missing folder") << "nofolder/chart.png" << "Invalid filename.";
    QTest::newRow("a folder as the file") << "folder.png" << "File access denied.";
}

void TestShare::exportErrors()
{
    // As the dialog would have confirmed these names.
    QFETCH(QString, path);
    QFETCH(QString, error);
    // Gives the third row a folder with the name of a picture. It is made before the listing
    // below, so it counts as already there.
    QDir(env_->folder.path()).mkdir("folder.png");
    TMDIChild *chart = mdiChart(QSize(414, 184));
    // Taken once the chart is open, so files the program has made by then are not mistaken for
    // leftovers of the export.
    const QStringList before = QDir(env_->folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QString shown;
    ModalScript script;
    script.on("ErrorBox", readMessage(&shown));
    // The file is written without the dialog, which would refuse or question such names itself.
    // Handle turns the exception into the error box that the script reads.
    Handle([&] { omq::writePictureFile(path, omq::chartPictureFile(chart, omq::PictureType::Png)); });
    QVERIFY(script.finished());
    QCOMPARE(shown, error);
    QCOMPARE(QDir(env_->folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void TestShare::exportDenied()
{
    if (::geteuid() != 0)
        QSKIP("needs root to mount a read-only place");
    MountedFolder ro{env_->folder.filePath("ro")};
    // The old file has to be written while the place can still be written to. Finding it alone at
    // the end shows that the failed export neither removed it nor left a temporary file.
    writeBytes(ro.path + "/old.png", "old");
    if (!ro.makeReadOnly())
        QSKIP("this machine refuses mounts");
    TMDIChild *chart = mdiChart(QSize(414, 184));
    QCOMPARE(exportThroughDialog(chart, ro.path + "/new.png"), QString("File access denied."));
    QVERIFY(!QFile::exists(ro.path + "/new.png"));
    QCOMPARE(QDir(ro.path).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"});
}

void TestShare::printChart_data()
{
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QSize>("box");
    QTest::newRow("landscape") << QPageLayout::Landscape << QSize(414, 184);
    QTest::newRow("portrait") << QPageLayout::Portrait << QSize(414, 184);
    QTest::newRow("tall chart, landscape") << QPageLayout::Landscape << QSize(200, 400);
}

void TestShare::printChart()
{
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QSize, box);
    auto chart = shownChart(box, 20194, k1May2024, "Ann");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    omq::printChart(printer, chart.get());
    // An idle printer shows that printChart ended its job. Until then the PDF is incomplete and
    // the tools below could not read it.
    QCOMPARE(printer.printerState(), QPrinter::Idle);
    QCOMPARE(printer.docName(), omq::chartTitle("Ann", k1May2024));

    QString info, images, text;
    QVERIFY(runTool("pdfinfo", {pdf}, &info));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY(runTool("pdfimages", {"-list", pdf}, &images));
    // pdfimages prints two heading lines and then one line per image, so two lines in all mean
    // that the chart went out as vectors and text.
    QCOMPARE(images.split('\n', Qt::SkipEmptyParts).size(), 2); // headings only: no raster image
    QVERIFY(runTool("pdftotext", {pdf, "-"}, &text));
    for (const omq::ChartLabel &label : chart->chartLabels())
        QVERIFY2(text.contains(label.text), qPrintable(label.text + " in " + text));

    // As wide as the printable area, or as high where the chart is tall,
    // at its top-left corner, shape kept.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    QTemporaryDir pages;
    // At 72 dots per inch one pixel of the page picture is one point, so the bounds found in it
    // compare directly with the paint area in points.
    QVERIFY(runTool("pdftoppm", {"-png", "-r", "72", "-singlefile", pdf, pages.filePath("page")}));
    const QImage page = QImage(pages.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    const QRect drawn = nonWhiteBounds(page);
    // The smaller ratio is the one at which both sides fit. On a landscape A4 page of about 842 x
    // 595 points, before margins, a 200 x 400 chart gives 4.21 and 1.49, so height decides; a 414
    // x 184 chart gives 2.03 and 3.23, so width does.
    const double scale = std::min(area.width() / box.width(), area.height() / box.height());
    const QString where = QString("drawn %1,%2 %3x%4 in %5,%6 %7x%8")
                              .arg(drawn.left()).arg(drawn.top()).arg(drawn.width()).arg(drawn.height())
                              .arg(area.left()).arg(area.top()).arg(area.width()).arg(area.height());
    // The tolerances are in chart pixels times the scale, plus one page pixel for rounding. Ink
    // need not start at the chart's very corner, and the top is allowed more blank space than the
    // left.
    QVERIFY2(qAbs(drawn.left() - area.left()) <= 1.5 * scale + 1, qPrintable(where));
    QVERIFY2(qAbs(drawn.top() - area.top()) <= 6 * scale + 1, qPrintable(where));
    // The curves and the axis reach to 10 pixels of the chart's side.
    QVERIFY2(qAbs(drawn.right() - (area.left() + (box.width() - 9) * scale)) <= 2, qPrintable(where));
    QVERIFY2(drawn.bottom() <= area.top() + box.height() * scale + 1, qPrintable(where));
    QVERIFY2(drawn.bottom() >= area.top() + (box.height() - 10) * scale, qPrintable(where));
}

void TestShare::printChartErrors()
{
    auto chart = shownChart(QSize(414, 184), 20194, k1May2024, "Ann");
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("busy.pdf"));
    {
        // An open painter keeps the printer active, which is the state printChart must refuse. The
        // block ends the job before the printer gets its next file name, as QPrinter does not take
        // a new one while it is printing.
        QPainter job(&printer);
        QString error;
        ModalScript script;
        script.on("ErrorBox", readMessage(&error));
        Handle([&] { omq::printChart(printer, chart.get()); });
        QVERIFY(script.finished());
        QCOMPARE(error, QString("Printing in progress."));
    }
    printer.setOutputFileName("/nonexistent-folder/page.pdf");
    QString error;
    ModalScript script;
    script.on("ErrorBox", readMessage(&error));
    // The folder does not exist, so the job cannot start; the failure has to come out as an error
    // box and not as a silent return.
    Handle([&] { omq::printChart(printer, chart.get()); });
    QVERIFY(script.finished());
    QCOMPARE(error, QString("Printer selected is not valid."));

    // What follows holds only where no default printer is set up, so elsewhere the test stops
    // here, with its first two cases already checked.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    ModalScript noPrinter;
    noPrinter.on("ErrorBox", readMessage(&error));
    chart->PrintChartItem->trigger();
    QVERIFY(noPrinter.finished());
    // Only the error box may appear: the missing printer is noticed before any print dialog opens.
    QCOMPARE(noPrinter.seen(), QStringList{"ErrorBox"});
    QCOMPARE(error, QString("There is no default printer currently selected."));
}

void TestShare::pngFiles_data()
{
    QTest::addColumn<QImage>("picture");
    const auto noise = [](int w, int h, QImage::Format format) {
        QImage img(w, h, format);
        quint32 seed = 12345;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A fixed seed makes the same noise on every run. The shift drops the low bits,
                // which vary least in such a generator, and leaves 24 bits of colour; the top byte
                // is set to opaque, so premultiplied ARGB holds the same colours.
                seed = seed * 1664525u + 1013904223u;
                img.setPixel(x, y, 0xff000000u | (seed >> 8));
            }
        return img;
    };
    QTest::newRow("1 x 1") << noise(1, 1, QImage::Format_RGB32);
    QTest::newRow("every colour bit, odd width") << noise(333, 97, QImage::Format_RGB32);
    QTest::newRow("one row") << noise(1000, 1, QImage::Format_RGB32);
    QTest::newRow("one column") << noise(1, 700, QImage::Format_RGB32);
    QTest::newRow("opaque ARGB") << noise(64, 64, QImage::Format_ARGB32_Premultiplied);
    // Three bytes a pixel make rows of 150 bytes, which QImage pads to 152. A writer that took the
    // row stride for the row's data would show up here.
    QTest::newRow("24-bit") << noise(50, 30, QImage::Format_RGB888);
    QImage white(2000, 900, QImage::Format_RGB32);
    white.fill(Qt::white);
    QTest::newRow("large and white") << white;
}

void TestShare::pngFiles()
{
    QFETCH(QImage, picture);
    const QByteArray png = omq::pngBytes(picture);
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    // Qt's reader checks every chunk's CRC and the zlib stream's checksum.
    QImage back;
    QVERIFY(back.loadFromData(png, "PNG"));
    QCOMPARE(back.size(), picture.size());
    // PNGs are written without alpha even from an ARGB picture, as a chart has no transparent
    // parts.
    QVERIFY(!back.hasAlphaChannel());
    QVERIFY2(firstDifference(back, picture).isEmpty(), qPrintable(firstDifference(back, picture)));
    // Only the 2000 x 900 row is this large. Its raw pixels take over 5 MB, so a limit of 50000
    // bytes can be met only by real compression.
    if (picture.width() * picture.height() > 1000000)
        QVERIFY(png.size() < 50000); // deflated, not stored
    QVERIFY(omq::pngBytes(QImage()).isEmpty());

    // Written in bands of any height: the same pixels, and the same deflated
    // rows, whatever the bands (only the chunks they travel in may differ).
    for (int rows : {1, 7, 64, picture.height()}) {
        QByteArray banded;
        omq::PngWriter writer(picture.width(), picture.height(),
                              [&](const char *data, qsizetype size) { banded.append(data, size); });
        for (int top = 0; top < picture.height(); top += rows)
            writer.addRows(picture.copy(0, top, picture.width(), std::min(rows, picture.height() - top)));
        writer.finish();
        QImage read;
        QVERIFY2(read.loadFromData(banded, "PNG"), qPrintable(QString("bands of %1 rows").arg(rows)));
        QVERIFY2(firstDifference(read, picture).isEmpty(), qPrintable(firstDifference(read, picture)));
        // The compressor must therefore carry its state across bands and not flush at their ends,
        // or the deflated bytes would depend on the band height.
        QCOMPARE(pngData(banded), pngData(png));
    }
}

// Rows that do not make up the picture, and a sink that fails part way:
// the writer says so and writes nothing more.
void TestShare::pngWriterErrors()
{
    QImage rows(40, 10, QImage::Format_RGB32);
    rows.fill(Qt::white);
    QByteArray out;
    const auto keep = [&out](const char *data, qsizetype size) { out.append(data, size); };
    {
        omq::PngWriter writer(40, 20, keep);
        writer.addRows(rows);
        // Ten of twenty rows are in, so finish must refuse. The refused calls here must leave the
        // writer usable and the count of rows unchanged: the next ten rows complete the picture,
        // one more row is too many, and finish then succeeds.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.finish());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.addRows(QImage(41, 1, QImage::Format_RGB32)));
        writer.addRows(rows);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.addRows(QImage(40, 1, QImage::Format_RGB32)));
        writer.finish();
    }
    QVERIFY(QImage::fromData(out, "PNG").size() == QSize(40, 20));

    // Noise packs badly: the sink hears from the writer before the end.
    QImage noise(1000, 1000, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    qsizetype written = 0;
    int calls = 0;
    const auto failing = [&](const char *, qsizetype size) {
        // The first call succeeds and the second throws before its bytes are counted, so written
        // holds only what the sink accepted.
        if (++calls == 2)
            throw omq::IoError(ENOSPC);
        written += size;
    };
    omq::PngWriter writer(1000, 1000, failing);
    QVERIFY_THROWS_EXCEPTION(omq::IoError, writer.addRows(noise));
    // The exception has passed through addRows and no third call came, so the writer did not go on
    // with a sink that had failed.
    QCOMPARE(calls, 2);
    QVERIFY(written < 1000);
}

void TestShare::bandsAreThePicture_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<double>("scale"); // 0: the window's own
    QTest::addColumn<qsizetype>("bandBytes");
    // The band size is given in bytes: pixels across, times 4 bytes, times the rows wanted. 414 *
    // 4 * 10 asks for ten rows at a time, 623 is 415 * 1.5 rounded up, and a size of 1 is less
    // than a row and asks for the smallest band there is.
    QTest::newRow("own ratio") << QSize(414, 184) << 0.0 << qsizetype(414 * 4 * 10);
    QTest::newRow("odd size, bands of a row") << QSize(415, 185) << 1.0 << qsizetype(1);
    QTest::newRow("odd size, bands of 13 rows") << QSize(601, 333) << 1.0 << qsizetype(601 * 4 * 13);
    QTest::newRow("1.5, odd size") << QSize(415, 185) << 1.5 << qsizetype(623 * 4 * 30);
    QTest::newRow("1.5, one-row bands become two") << QSize(301, 151) << 1.5 << qsizetype(1);
    QTest::newRow("1.25") << QSize(500, 299) << 1.25 << qsizetype(625 * 4 * 40);
    QTest::newRow("2") << QSize(414, 184) << 2.0 << qsizetype(828 * 4 * 50);
    // Whole pixels only every hundred rows.
    QTest::newRow("1.37") << QSize(300, 450) << 1.37 << qsizetype(411 * 4 * 60);
    QTest::newRow("1.1") << QSize(333, 250) << 1.1 << qsizetype(366 * 4 * 30);
}

// The rows of each band are the rows of the whole picture, drawn as the
// window draws it: at every ratio, whatever the band's height.
void TestShare::bandsAreThePicture()
{
    QFETCH(QSize, box);
    QFETCH(double, scale);
    QFETCH(qsizetype, bandBytes);
    auto chart = shownChart(box, 20194, k1May2024, "Zoë Ærø");
    const std::optional<qreal> ratio = scale > 0 ? std::optional<qreal>(scale) : std::nullopt;
    // The picture drawn in one piece is the reference. Both sides are converted to RGB32 so that
    // rows can be copied and compared whatever format the drawing uses.
    const QImage whole = omq::chartPicture(chart.get(), ratio).convertToFormat(QImage::Format_RGB32);
    QImage joined(whole.size(), QImage::Format_RGB32);
    // Red marks the rows that no band delivers, so a gap appears as a difference instead of as
    // leftover memory.
    joined.fill(Qt::red);
    int top = 0, bands = 0;
    QSize told;
    const QSize size = omq::chartPictureBands(
        chart.get(), ratio,
        [&](const QImage &band) {
            // A failed QCOMPARE in this lambda returns from the lambda only. The band is then not
            // counted, and the test goes on to fail at the total below as well.
            QCOMPARE(band.width(), whole.width());
            const QImage rows = band.convertToFormat(QImage::Format_RGB32);
            // The second condition keeps surplus rows from being written past the end of joined.
            // They still count in top, so the comparison with the full height reports them.
            for (int y = 0; y < rows.height() && top + y < joined.height(); ++y)
                std::memcpy(joined.scanLine(top + y), rows.constScanLine(y), std::size_t(rows.bytesPerLine()));
            top += band.height();
            ++bands;
        },
        bandBytes, [&](QSize pixels) { told = pixels; });
    QCOMPARE(size, whole.size());
    // The size is checked both ways it is given out: as the return value and through the callback
    // that tells it.
    QCOMPARE(told, whole.size());
    QCOMPARE(top, whole.height());
    // With fewer bands the picture would hardly have been split, and the comparison would say
    // little about the seams.
    QVERIFY2(bands > 3, qPrintable(QString::number(bands)));
    joined.setDevicePixelRatio(1);
    QImage plain = whole;
    plain.setDevicePixelRatio(1);
    QVERIFY2(firstDifference(joined, plain).isEmpty(), qPrintable(firstDifference(joined, plain)));
}

// Builds the QApplication that widgets need and runs the slots. The include after it is there
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestShare)
#include "tst_share.moc"
