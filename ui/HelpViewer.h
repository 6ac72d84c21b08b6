#pragma once
// Our help system: finds the help file by name and shows its contents page.
#include <QDialog>

class QTextBrowser;

class THelpViewer : public QDialog {
    Q_OBJECT

public:
    // Shows the contents of the named help file, or says that it is missing.
    static THelpViewer *ShowContents(const QString &helpFile);
    // Closes the viewer, if open: the program is done with the file.
    static void Quit();

    // Where a help file of that name is found: the current directory, the
    // program's own, then the installed data folder. Empty when missing.
    static QString Locate(const QString &helpFile);

    QString shownFile() const { return shownFile_; }

private:
    THelpViewer();
    void load(const QString &helpFile);

    QTextBrowser *browser_;
    QString shownFile_;
};
