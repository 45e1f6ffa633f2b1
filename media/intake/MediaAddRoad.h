#pragma once

#include "media/intake/AVFileParseWorker.h"

#include <QStringList>
#include <functional>

class AddFileDialog;
class AddFileFailedDialog;
class QDropEvent;
class QWidget;

// The way files reach a media tool page, the same on every page: the file and folder pickers,
// the add menu, drops, the parse in the shared pool behind the progress dialog, and the list of
// refused files. Texts come from the page, so they keep the page's translation context.
namespace MediaAddRoad {

// The files the user picked with the page's filter, empty when cancelled; the folder they
// came from is remembered for the next pick.
QStringList chooseFiles(QWidget *page, const QString &caption, const QString &filter);

// The folder the user picked; empty when cancelled, or when it holds nothing (the user is told
// emptyMessage), or when holdsFiles says it holds nothing the page takes. The folder is
// remembered for the next pick.
QString chooseFolder(QWidget *page, const QString &emptyMessage,
    const std::function<bool(const QString &)> &holdsFiles = nullptr);

// Opens the add menu just under the page's add button.
void popUpMenu(QWidget *page, QWidget *addButton, const std::function<void()> &addFiles,
    const std::function<void()> &addFolder);

// The local files of a drop.
QStringList droppedFiles(const QDropEvent *event);

struct Parse
{
    QStringList fileOrFolderList;
    QStringList supportedFormats;
    bool videoRequired = false;
    // Called once at the end, on the page's thread; the worker is the caller's to delete.
    std::function<void(AVFileParseWorker *, const QStringList &, const QStringList &)> finished;
};

// Sets up the parse, with dialog showing its progress and able to cancel it, and the end
// reaching page. The page connects sFileAdded to its own slot (so the slot can tell the worker
// by its sender) and then calls startParse, which queues it in the pool all parses share; the
// probes of all parses together run at most parseLimit() tools at once, the others wait their
// turn instead of starting together and slowing each other's start past its limit.
AVFileParseWorker *prepareParse(QObject *page, AddFileDialog *dialog, const Parse &parse);
void startParse(AVFileParseWorker *worker);
int parseLimit();

// Lists refused files over window without waiting for the user. While the list is open, the
// refusals of further adds (adds that arrive together) join it instead of opening one more.
AddFileFailedDialog *showRefusals(QWidget *window, const QString &title,
    const QStringList &unsupported, const QStringList &cantParse);

} // namespace MediaAddRoad
