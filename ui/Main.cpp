#include "Main.h"

#include "About.h"
#include "Application.h"
#include "Childwin.h"
#include "Controls.h"
#include "FileDialogs.h"
#include "HelpViewer.h"
#include "HintTracker.h"
#include "Locale.h"
#include "MdiArrange.h"
#include "MdiKeys.h"
#include "Placement.h"
#include "PrintModule.h"
#include "Printing.h"
#include "ui_Main.h"
#include "unit2.h"

#include "chartfile.h"
#include "datevalue.h"
#include "errors.h"
#include "textfile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QScopeGuard>
#include <QShowEvent>

#include <algorithm>
#include <optional>

TMainForm *MainForm = nullptr;

namespace {
// The outer size of the main window, frame and caption included.
constexpr QSize kOuterSize(526, 361);
} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>()),
      openDialog_(std::make_unique<TFileDialog>(TFileDialog::Open, tr("OMQFiles(*.omq)|*.omq"), "omq")),
      saveDialog_(std::make_unique<TFileDialog>(TFileDialog::Save, tr("OMQFiles (*.omq)|*.omq"), "omq")),
      printDialog_(std::make_unique<TPrintDialog>())
{
    MainForm = this;
    SetUpForm(this, [this] { ui->setupUi(this); });
    HintTracker::applyHints(this);
    bindCommands();
    installWindowKeys(ui->MDIClient, this);
    new TOuterPlacement(this, kOuterSize, TOuterPlacement::KeepLastPlace);
    FormCreate(this);
}

TMainForm::~TMainForm()
{
    FormDestroy(this);
    // The chart windows and the actions go down with the frame, in an order
    // of Qt's; the rule has nothing to do then.
    disconnect(ui->MDIClient, nullptr, this, nullptr);
    for (QMdiSubWindow *window : ui->MDIClient->subWindowList())
        disconnect(window, nullptr, this, nullptr);
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::FormCreate(QObject *)
{
    connect(Application, &TApplication::OnHint, this, [this] { DisplayHint(Application); });
    connect(Application, &TApplication::OnNotice, ui->StatusBar, [this](const QString &text) {
        ui->StatusBar->showMessage(text);
    });
    connect(Application, &TApplication::ActiveFormChange, this, [this] { UpdateMenuItems(Application); });
    connect(ui->MDIClient, &QMdiArea::subWindowActivated, this, [this] { UpdateMenuItems(ui->MDIClient); });
    Application->Hints()->watchMenuBar(ui->MainMenu1);
}

void TMainForm::FormDestroy(QObject *)
{
    if (Application)
        disconnect(Application, &TApplication::ActiveFormChange, this, nullptr);
}

void TMainForm::bindCommands()
{
    const auto bind = [this](auto *control, auto signal, void (TMainForm::*handler)(QObject *)) {
        connect(control, signal, this, [this, control, handler] { Handle([&] { (this->*handler)(control); }); });
    };
    bind(ui->FileNewItem, &QAction::triggered, &TMainForm::FileNewItemClick);
    bind(ui->SpeedButton1, &QToolButton::clicked, &TMainForm::SpeedButton1Click);
    bind(ui->FileOpenItem, &QAction::triggered, &TMainForm::FileOpenItemClick);
    bind(ui->OpenBtn, &QToolButton::clicked, &TMainForm::FileOpenItemClick);
    bind(ui->FileSaveItem, &QAction::triggered, &TMainForm::FileSaveItemClick);
    bind(ui->SaveBtn, &QToolButton::clicked, &TMainForm::FileSaveItemClick);
    bind(ui->print, &QAction::triggered, &TMainForm::printClick);
    bind(ui->SpeedButton2, &QToolButton::clicked, &TMainForm::SpeedButton2Click);
    bind(ui->ExitBtn, &QToolButton::clicked, &TMainForm::printClick);
    bind(ui->Exit1, &QAction::triggered, &TMainForm::Exit1Click);
    bind(ui->WindowCascadeItem, &QAction::triggered, &TMainForm::WindowCascadeItemClick);
    bind(ui->WindowTileItem, &QAction::triggered, &TMainForm::WindowTileItemClick);
    bind(ui->WindowArrangeItem, &QAction::triggered, &TMainForm::WindowArrangeItemClick);
    bind(ui->WindowMinimizeItem, &QAction::triggered, &TMainForm::WindowMinimizeItemClick);
    bind(ui->HelpAboutItem, &QAction::triggered, &TMainForm::HelpAboutItemClick);
    bind(ui->SpeedButton4, &QToolButton::clicked, &TMainForm::HelpAboutItemClick);
    bind(ui->About1, &QAction::triggered, &TMainForm::About1Click);
    bind(ui->SpeedButton3, &QToolButton::clicked, &TMainForm::SpeedButton3Click);
    connect(ui->Window1, &QMenu::aboutToShow, this, &TMainForm::fillWindowMenu);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        UpdateMenuItems(this);
}

// ---- chart windows ----

void TMainForm::NewChartWindow(const QString &caption)
{
    auto *child = new TMDIChild;
    child->setWindowTitle(omq::displayText(caption));
    QMdiSubWindow *window = ui->MDIClient->addSubWindow(child);
    leaveKeysToMainWindow(window);
    shareSystemMenuIcons(window);
    connect(window, &QObject::destroyed, this, &TMainForm::chartWindowGone);
    window->adjustSize();
    window->show();
    ui->MDIClient->setActiveSubWindow(window);
    child->setFocus();
}

void TMainForm::shareSystemMenuIcons(QMdiSubWindow *window)
{
    // Each window's menu reads its own copies of the style's pictures, a
    // fifth of a chart window's memory: the first window's serve them all.
    QMenu *menu = window->systemMenu();
    if (!menu)
        return;
    const QList<QAction *> items = menu->actions();
    if (systemMenuIcons_.isEmpty()) {
        for (QAction *item : items)
            systemMenuIcons_.append(item->icon());
        return;
    }
    for (qsizetype i = 0; i < items.size() && i < systemMenuIcons_.size(); ++i)
        if (!items[i]->icon().isNull() && !systemMenuIcons_[i].isNull())
            items[i]->setIcon(systemMenuIcons_[i]);
}

void TMainForm::chartWindowGone(QObject *window)
{
    dyingWindow_ = window;
    UpdateMenuItems(this);
    dyingWindow_ = nullptr;
}

QList<TMDIChild *> TMainForm::MDIChildren() const
{
    QList<TMDIChild *> children;
    const auto windows = ui->MDIClient->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it == dyingWindow_)
            continue;
        if (auto *child = qobject_cast<TMDIChild *>((*it)->widget()))
            children.append(child);
    }
    return children;
}

int TMainForm::MDIChildCount() const
{
    return int(MDIChildren().size());
}

TMDIChild *TMainForm::ActiveMDIChild() const
{
    QMdiSubWindow *window = ui->MDIClient->currentSubWindow();
    if (!window || window == dyingWindow_)
        return nullptr;
    return qobject_cast<TMDIChild *>(window->widget());
}

// ---- commands ----

void TMainForm::FileNewItemClick(QObject *)
{
    SpeedButton1Click(ui->SpeedButton1);
}

void TMainForm::SpeedButton1Click(QObject *)
{
    if (Form1->ShowModal() != mrOk)
        return;
    const QString caption = Form1->Edit1->text() + ' ' + omq::shortDateText(Form1->Date2->Date());
    NewChartWindow(caption);
    TMDIChild *chart = ActiveMDIChild();
    chart->BirthDate = Form1->Date1->Date();
    chart->StartDate = Form1->Date2->Date();
    chart->PersonName = Form1->Edit1->text();
    chart->DaysAlive = static_cast<std::int32_t>(omq::wholeDays(chart->StartDate) - omq::wholeDays(chart->BirthDate));
    chart->PaintBox1->repaint();
}

void TMainForm::FileOpenItemClick(QObject *)
{
    if (OpenDialog()->Execute(this))
        OpenChartFile(OpenDialog()->FileName);
}

void TMainForm::OpenChartFile(const QString &fileName)
{
    omq::TextReader file(omq::toPath(fileName));
    NewChartWindow(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
    // The window keeps each field that was read, also when a later line
    // fails; the file is closed before the error shows.
    TMDIChild *chart = ActiveMDIChild();
    omq::ChartRecord record;
    const auto keep = qScopeGuard([&] { chart->setRecord(record); });
    omq::readChart(file, omq::systemShortDateFormat(), omq::currentYear(), record);
    file.close();
    chart->SetChartFile(fileName);
    chart->PaintBox1->repaint();
}

void TMainForm::FileSaveItemClick(QObject *)
{
    if (ActiveMDIChild() && SaveDialog1()->Execute(this))
        SaveChartFile(SaveDialog1()->FileName);
}

void TMainForm::SaveChartFile(const QString &fileName)
{
    // Written beside the file and put in its place only when complete: a
    // failure leaves the earlier file whole.
    omq::TextWriter file(omq::toPath(fileName));
    // Four-digit years, so that a date reads back in its own century.
    omq::writeChart(file, ActiveMDIChild()->record(), omq::systemShortDateFormat().withFourDigitYear());
    file.close();
    ActiveMDIChild()->SetChartFile(fileName);
}

void TMainForm::printClick(QObject *)
{
    SpeedButton2Click(ui->SpeedButton2);
}

void TMainForm::SpeedButton2Click(QObject *)
{
    if (!omq::printModule().hasDefaultPrinter())
        throw omq::Error(omq::msg::NoDefaultPrinter);
    QPrinter &printer = Application->Printer();
    if (!PrintDialog1()->Execute(this, printer))
        return;
    PrintPicture(printer);
}

void TMainForm::PrintPicture(QPrinter &printer)
{
    // A job still open on the printer: said before anything is captured.
    if (omq::printModule().isPrinting(printer))
        throw omq::Error(omq::msg::PrintingInProgress);
    // The screen as it stands once the dialog is gone: our windows repainted
    // where it stood, its frame taken away.
    const QImage capture = omq::captureWindowRepainted(this);
    omq::printPicture(printer, omq::toIndexed8(capture));
}

void TMainForm::Exit1Click(QObject *)
{
    close();
}

void TMainForm::WindowCascadeItemClick(QObject *)
{
    // Each window moved with updates on had the area work out what it
    // uncovered among all the others: one repaint at the end instead, of
    // the area as a whole, which the overlapping windows keep simple.
    const UpdatesHeld held(ui->MDIClient, UpdatesHeld::Repaint::AsOne);
    ui->MDIClient->cascadeSubWindows();
}

void TMainForm::WindowTileItemClick(QObject *)
{
    const UpdatesHeld held(ui->MDIClient);
    tileHorizontally(ui->MDIClient);
}

void TMainForm::WindowArrangeItemClick(QObject *)
{
    arrangeIcons(ui->MDIClient);
}

void TMainForm::WindowMinimizeItemClick(QObject *)
{
    QMdiArea *area = ui->MDIClient;
    QMdiSubWindow *active = area->currentSubWindow();
    // Qt maximises the window it activates next when a maximised one goes,
    // which would bring a chart back up; and a window shown minimised
    // activates itself, which passes over every other window's caption, so
    // many windows took time by their square. Disabled windows do neither.
    const bool wasSet = area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    std::optional<UpdatesHeld> held(std::in_place, area);
    // Least recently active first, so the active chart goes last.
    QList<QWidget *> windows;
    const QList<TMDIChild *> children = MDIChildren();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        windows.append((*it)->parentWidget());
    // Laying out their captions again and again was two thirds of the
    // windows' work: they do without until they and their layouts have
    // settled. Updates are off meanwhile, so no bar shows without one.
    CaptionsSetAside setAside(windows);
    // A window switched off before stays so.
    QList<QWidget *> switchedOff;
    for (QWidget *window : windows) {
        if (window->isEnabled()) {
            window->setEnabled(false);
            switchedOff.append(window);
        }
    }
    {
        // The area lines every minimised window up again whenever it hears
        // of one, each time over all of them: it hears only of the last.
        const QList<QWidget *> allButLast = windows.mid(0, windows.size() - 1);
        const StateChangesUnheard unheard(area, allButLast);
        for (QWidget *window : allButLast)
            window->showMinimized();
    }
    if (!windows.isEmpty())
        windows.last()->showMinimized();
    for (QWidget *window : switchedOff)
        window->setEnabled(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    setAside.restore();
    held.reset();
    if (active)
        area->setActiveSubWindow(active);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, wasSet);
}

void TMainForm::HelpAboutItemClick(QObject *)
{
    THelpViewer::ShowContents(Application->HelpFile);
}

void TMainForm::About1Click(QObject *)
{
    AboutBox->exec();
}

void TMainForm::SpeedButton3Click(QObject *)
{
    AboutBox->exec();
}

// ---- hints, enabling, window menu ----

void TMainForm::DisplayHint(QObject *)
{
    ui->StatusBar->showMessage(Application->Hint());
}

void TMainForm::UpdateMenuItems(QObject *)
{
    const bool any = MDIChildCount() > 0;
    for (QAction *a : {ui->FileSaveItem, ui->print, ui->WindowCascadeItem, ui->WindowTileItem,
                       ui->WindowArrangeItem, ui->WindowMinimizeItem})
        a->setEnabled(any);
    ui->SaveBtn->setEnabled(any);
    ui->SpeedButton2->setEnabled(any);
}

void TMainForm::fillWindowMenu()
{
    qDeleteAll(windowListActions_);
    windowListActions_.clear();
    const auto windows = ui->MDIClient->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    windowListActions_.append(ui->Window1->addSeparator());
    int number = 0;
    for (QMdiSubWindow *window : windows) {
        ++number;
        QString caption = window->windowTitle();
        caption.replace('&', "&&");
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(caption) : caption;
        QAction *action = ui->Window1->addAction(text);
        action->setCheckable(true);
        action->setChecked(window == ui->MDIClient->currentSubWindow());
        connect(action, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (!window)
                return;
            if (window->isMinimized())
                window->showNormal();
            ui->MDIClient->setActiveSubWindow(window);
        });
        windowListActions_.append(action);
    }
}
