#pragma once
// The main window: a multiple-document frame that owns every command.
#include <QIcon>
#include <QList>
#include <QMainWindow>

#include <memory>

namespace Ui {
class TMainForm;
}
class QMdiSubWindow;
class QPrinter;
class TMDIChild;
class TFileDialog;
class TPrintDialog;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // Creates a chart window with the caption, shown and active.
    void NewChartWindow(const QString &caption);
    // The chart window that has or last had the focus; null when none.
    TMDIChild *ActiveMDIChild() const;
    int MDIChildCount() const;
    // Most recently active first.
    QList<TMDIChild *> MDIChildren() const;

    // The command handlers; Sender is the control that ran the command.
    void SpeedButton1Click(QObject *Sender);
    void FileNewItemClick(QObject *Sender);
    void FileOpenItemClick(QObject *Sender);
    void FileSaveItemClick(QObject *Sender);
    // What Open and Save do once their dialog has given a file name.
    void OpenChartFile(const QString &fileName);
    void SaveChartFile(const QString &fileName);
    // What Print does once its dialog was confirmed on the printer.
    void PrintPicture(QPrinter &printer);
    void printClick(QObject *Sender);
    void SpeedButton2Click(QObject *Sender);
    void Exit1Click(QObject *Sender);
    void WindowCascadeItemClick(QObject *Sender);
    void WindowTileItemClick(QObject *Sender);
    void WindowArrangeItemClick(QObject *Sender);
    void WindowMinimizeItemClick(QObject *Sender);
    void HelpAboutItemClick(QObject *Sender);
    void About1Click(QObject *Sender);
    void SpeedButton3Click(QObject *Sender);

    void DisplayHint(QObject *Sender);
    void UpdateMenuItems(QObject *Sender);

    TFileDialog *OpenDialog() const { return openDialog_.get(); }
    TFileDialog *SaveDialog1() const { return saveDialog_.get(); }
    TPrintDialog *PrintDialog1() const { return printDialog_.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate(QObject *Sender);
    void FormDestroy(QObject *Sender);
    void bindCommands();
    void fillWindowMenu();
    void chartWindowGone(QObject *window);
    void shareSystemMenuIcons(QMdiSubWindow *window);

    std::unique_ptr<Ui::TMainForm> ui;
    std::unique_ptr<TFileDialog> openDialog_;
    std::unique_ptr<TFileDialog> saveDialog_;
    std::unique_ptr<TPrintDialog> printDialog_;
    QList<QAction *> windowListActions_;
    // The pictures of a chart window's system menu, the same for each.
    QList<QIcon> systemMenuIcons_;
    QObject *dyingWindow_ = nullptr;
};

extern TMainForm *MainForm;
