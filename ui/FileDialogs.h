#pragma once
// The open, save and print dialogs of the main window. Each file dialog
// remembers the full name last confirmed in it and offers it next time.
#include <QString>

class QPrinter;
class QWidget;

class TFileDialog {
public:
    enum Kind { Open, Save };

    // filter is "label|pattern", e.g. "OMQFiles(*.omq)|*.omq".
    TFileDialog(Kind kind, const QString &filter, const QString &defaultExt);

    // Shows the dialog modally. On confirmation takes the full name and makes
    // its folder the current directory. Throws omq::IoError "Too many open
    // files" when the dialog could not start.
    bool Execute(QWidget *parent);

    QString FileName;
    const Kind kind;
    const QString Filter;
    const QString DefaultExt;
};

class TPrintDialog {
public:
    // Shows Qt's print dialog on the printer: all pages only.
    bool Execute(QWidget *parent, QPrinter &printer);
};
