#include "media/intake/MediaAddRoad.h"

#include "core/FileUtils.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileMenu.h"
#include "widgets/MessageDialog.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QThread>
#include <QUrl>

namespace MediaAddRoad {

QStringList chooseFiles(QWidget *page, const QString &caption, const QString &filter)
{
    const QStringList files
        = chooseOpenFiles(page, caption, StoragePath::lastAddFileDir(), filter, nullptr);
    if (!files.isEmpty())
        StoragePath::setLastAddFileDir(QFileInfo(files.first()).absolutePath());
    return files;
}

QString chooseFolder(QWidget *page, const QString &emptyMessage,
    const std::function<bool(const QString &)> &holdsFiles)
{
    const QString folder = chooseDirectory(page, QString(), StoragePath::lastAddFileDir());
    if (folder.isEmpty())
        return QString();
    if (isDirEmpty(folder) || (holdsFiles && !holdsFiles(folder))) {
        MessageDialog::showMessage(emptyMessage, page->window());
        return QString();
    }
    StoragePath::setLastAddFileDir(folder);
    return folder;
}

void popUpMenu(QWidget *page, QWidget *addButton, const std::function<void()> &addFiles,
    const std::function<void()> &addFolder)
{
    const QPoint at = page->mapToGlobal(addButton->geometry().bottomLeft()) + QPoint(-20, -10);
    auto *menu = new AddFileMenu(page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->move(at);
    menu->show();
    menu->setFocus();
    QObject::connect(menu, &AddFileMenu::sMenuAddFile, page, addFiles);
    QObject::connect(menu, &AddFileMenu::sMenuAddFolder, page, addFolder);
}

QStringList droppedFiles(const QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls())
        files << url.toLocalFile();
    return files;
}

AVFileParseWorker *prepareParse(QObject *page, AddFileDialog *dialog, const Parse &parse)
{
    auto *worker = new AVFileParseWorker;
    auto *thread = new QThread;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, &AVFileParseWorker::process);
    QObject::connect(thread, &QThread::finished, thread, &QThread::deleteLater);
    QObject::connect(worker, &AVFileParseWorker::sFinished, thread, &QThread::quit);

    dialog->setModal(true);
    dialog->moveToCenter();
    dialog->show();
    dialog->setCancelDelegate(worker);
    QObject::connect(worker, &AVFileParseWorker::sProgressUpdated, dialog,
        &AddFileDialog::setFileNameAndProgress);
    const auto finished = parse.finished;
    QObject::connect(worker, &AVFileParseWorker::sFinished, page,
        [finished, worker](const QStringList &unsupported, const QStringList &cantParse) {
            finished(worker, unsupported, cantParse);
        });
    if (parse.videoRequired)
        worker->setVideoRequired();
    worker->setSupportedFormats(parse.supportedFormats);
    worker->setFileOrFolderList(parse.fileOrFolderList);
    return worker;
}

void startParse(AVFileParseWorker *worker)
{
    worker->thread()->start(QThread::InheritPriority);
}

} // namespace MediaAddRoad
