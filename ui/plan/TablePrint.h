#pragma once
// A table printed as text and lines, page after page, each page headed by
// the table's title, its page number and the columns' captions.
#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;

namespace omq {

struct PrintedTable {
    QString title;
    QStringList captions;
    QList<QStringList> rows;
    QList<bool> rightAligned; // per column; missing ones are left-aligned
};

// Prints it on the printer in one job, the rows split over as many pages as
// they need; a table without rows prints its heading. Columns as wide as
// their widest text, made narrower all together where the page is not wide
// enough. Throws omq::Error when the printer is busy or the job cannot begin.
void printTable(QPrinter &printer, const PrintedTable &table);

// How many rows a page holds with the printer's page and the printed font,
// at least one.
int rowsPerPage(QPrinter &printer);

} // namespace omq
