/*
 * Finds a help file in a fixed order of folders and shows it in a single window. ShowContents
 * makes the window when there is none, loads the file anew on each call and brings the window to
 * the front. A closed window deletes itself, which turns the guarded pointer null, so the next
 * call builds another.
 */
#include "HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifndef OMQ_DATADIR
#define OMQ_DATADIR ""
#endif

namespace {
QPointer<THelpViewer> viewer;
} // namespace

THelpViewer::THelpViewer() : browser_(new QTextBrowser(this))
{
    setObjectName("HelpViewer");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    browser_->setObjectName("HelpText");
    browser_->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
}

QString THelpViewer::Locate(const QString &helpFile)
{
    const QStringList folders = {
        QDir::currentPath(),
        QCoreApplication::applicationDirPath(),
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/omq"),
        QStringLiteral(OMQ_DATADIR),
    };
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        // An absolute helpFile disregards the folder, so the first round already decides it.
        const QFileInfo info(QDir(folder), helpFile);
        if (info.isFile())
            return info.canonicalFilePath();
    }
    return {};
}

void THelpViewer::load(const QString &helpFile)
{
    const QString path = Locate(helpFile);
    // Set before the file is opened: it is empty when nothing was found, but still names a file
    // that cannot be read.
    shownFile_ = path;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        setWindowTitle(tr("Help"));
        browser_->setPlainText(tr("The help file \"%1\" cannot be found or read.").arg(helpFile));
        return;
    }
    // setHtml gives the browser no file of its own, so relative images and links are looked up in
    // this folder.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setHtml(QString::fromUtf8(file.readAll()));
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Help") : title);
}

THelpViewer *THelpViewer::ShowContents(const QString &helpFile)
{
    if (!viewer)
        viewer = new THelpViewer;
    viewer->load(helpFile);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void THelpViewer::Quit()
{
    delete viewer.data();
}
