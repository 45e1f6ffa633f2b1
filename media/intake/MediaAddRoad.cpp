#include "media/intake/MediaAddRoad.h"

#include "core/FileUtils.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "platform/Cores.h"
#include "widgets/MessageDialog.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

namespace MediaAddRoad {

namespace {

// Marks the refusal dialog that later refusals join while it is open.
const char *const kGathersRefusals = "gathersRefusals";

// Every parse of every page runs here. A worker walks its entries and waits for its probes, which
// run in the workers' one probe pool; the adds beyond these wait their turn.
QThreadPool *parsePool()
{
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(platform::usableCores());
        return made;
    }();
    return pool;
}

// The workers handed to the pool, for the quit to stop them; touched on the GUI thread only.
QList<QPointer<AVFileParseWorker>> &startedWorkers()
{
    static QList<QPointer<AVFileParseWorker>> workers;
    return workers;
}

void stopParsesOnQuit()
{
    static bool connected = false;
    if (connected || !QCoreApplication::instance())
        return;
    connected = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        parsePool()->clear();
        for (const QPointer<AVFileParseWorker> &worker : qAsConst(startedWorkers())) {
            if (worker)
                worker->cancel();
        }
    });
}

} // namespace

int parseLimit()
{
    return AVFileParseWorker::probeLimit();
}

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
    // Shown on its own, a window of its own takes no keys until the window system makes it the
    // active one.
    menu->activateWindow();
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
    // The worker stays on the page's thread; only its process() runs in the pool.
    auto *worker = new AVFileParseWorker;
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
    stopParsesOnQuit();
    QList<QPointer<AVFileParseWorker>> &workers = startedWorkers();
    workers.removeAll(nullptr);
    workers.append(worker);
    // The worker is not deleted before its end is told, which it tells last.
    parsePool()->start([worker] { worker->process(); });
}

AddFileFailedDialog *showRefusals(QWidget *window, const QString &title,
    const QStringList &unsupported, const QStringList &cantParse)
{
    for (AddFileFailedDialog *open : window->findChildren<AddFileFailedDialog *>()) {
        if (open->property(kGathersRefusals).toBool() && open->isVisible()) {
            open->addFailedFiles(unsupported, cantParse);
            return open;
        }
    }
    auto *failed = new AddFileFailedDialog(window);
    failed->setProperty(kGathersRefusals, true);
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->setWindowModality(Qt::ApplicationModal);
    failed->setTitle(title);
    failed->addFailedFiles(unsupported, cantParse);
    failed->show();
    // Closed, it takes no more: a later refusal opens a dialog of its own.
    QObject::connect(failed, &QDialog::finished, failed,
        [failed] { failed->setProperty(kGathersRefusals, false); });
    return failed;
}

} // namespace MediaAddRoad
