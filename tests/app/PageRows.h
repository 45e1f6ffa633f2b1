#pragma once

// Rows on the tool pages of the main window, shared by the tests that look at pages with rows:
// small media made with the real tools, dropped on each page's add panel, and rows put in every
// state a row can show by telling them what their job did.

#include "jobs/AbstractJob.h"
#include "jobs/JobManager.h"
#include "media/intake/AddFileWd.h"
#include "tests/support/MediaFactory.h"
#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/gif/VideoToGifListItemWidget.h"
#include "tools/image/ImageConverterListItemWidget.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMimeData>
#include <QtTest>

#include <functional>

namespace pagerows {

struct RowsPage
{
    const char *page;
    // The main window's slot that brings the page forward.
    const char *show;
    const char *list;
    // Files dropped on the page to give it rows.
    QStringList files;
};

inline const QStringList &clipNames()
{
    static const QStringList names { "idle.mkv", "waiting.mkv", "running.mkv", "finished.mkv",
        "failed.mkv" };
    return names;
}

inline QStringList inFolder(const QString &folder, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << folder + QLatin1Char('/') + name;
    return paths;
}

// The seven tool pages with the files each gets, from folder; every row but the first is put in
// a state of its own by putRowsInTheirStates.
inline QList<RowsPage> rowsPages(const QString &folder)
{
    return {
        { "videoConvertPage", "onBtnConverterClicked", "avconverterListWidget",
            inFolder(folder, clipNames()) },
        { "avCompressorPage", "onBtnCompressorClicked", "listwidget_compressor",
            inFolder(folder, clipNames()) },
        { "videoTrimmerPage", "onBtnTrimmerClicked", "avconverterListWidget",
            inFolder(folder, clipNames()) },
        { "videoMergerPage", "onBtnMergerClicked", "avconverterListWidget",
            inFolder(folder, { "first.mkv", "second.mkv" }) },
        { "videoToGifPage", "onBtnVideoToGifClicked", "avconverterListWidget",
            inFolder(folder, clipNames()) },
        { "imageConverterPage", "onBtnImageConverterClicked", "page_processing_list",
            inFolder(folder, { "idle.png", "waiting.png", "running.png", "failed.jpg" }) },
        { "audioEnhancerPage", "onBtnEnhancerClicked", "enhancerListWidget",
            inFolder(folder, { "voice.wav", "song.mp3" }) },
    };
}

// Makes the files rowsPages names in folder; a file already there is kept.
inline bool makeRowsMedia(const QString &folder)
{
    using testsupport::MediaFactory;
    if (!QDir().mkpath(folder))
        return false;
    const auto make
        = [&folder](const QString &name, const std::function<bool(const QString &)> &how) {
              const QString path = folder + QLatin1Char('/') + name;
              return QFileInfo(path).size() > 0 || how(path);
          };
    for (const QString &name : clipNames() + QStringList { "first.mkv", "second.mkv" }) {
        if (!make(name, [](const QString &path) { return MediaFactory::makeVideo(path); }))
            return false;
    }
    for (const char *name : { "idle.png", "waiting.png", "running.png", "failed.jpg" }) {
        if (!make(name, [](const QString &path) { return MediaFactory::makeImage(path); }))
            return false;
    }
    for (const char *name : { "voice.wav", "song.mp3" }) {
        if (!make(name, [](const QString &path) { return MediaFactory::makeAudio(path); }))
            return false;
    }
    return true;
}

inline QList<QWidget *> rowsOf(QWidget *page, const char *listName)
{
    QList<QWidget *> rows;
    auto *list = page->findChild<QListWidget *>(QLatin1String(listName));
    for (int i = 0; list && i < list->count(); ++i)
        rows << list->itemWidget(list->item(i));
    return rows;
}

inline bool parsing()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->inherits("AddFileDialog") && w->isVisible())
            return true;
    }
    return false;
}

inline int jobIdOf(QWidget *row)
{
    if (auto *converter = qobject_cast<AVConverterListItemWidget *>(row))
        return converter->jobId();
    if (auto *compressor = qobject_cast<AVCompressorListItemWidget *>(row))
        return compressor->jobId();
    if (auto *gif = qobject_cast<VideoToGifListItemWidget *>(row))
        return gif->jobId();
    if (auto *image = qobject_cast<ImageConverterListItemWidget *>(row))
        return image->jobId();
    return -1;
}

// Tells a row its job reached the state, as the job manager would.
inline void report(QWidget *row, AbstractJob::JobState state, double progress = -1)
{
    QMetaObject::invokeMethod(row, "onJobStateChanged", Qt::DirectConnection,
        Q_ARG(int, jobIdOf(row)), Q_ARG(AbstractJob::JobState, state));
    if (progress >= 0)
        QMetaObject::invokeMethod(row, "onProgressUpdated", Qt::DirectConnection,
            Q_ARG(int, jobIdOf(row)), Q_ARG(double, progress));
}

// Drops the page's files on its add panel and waits until they are rows, after any it had.
inline void addRows(QWidget *page, const RowsPage &rows)
{
    const int before = rowsOf(page, rows.list).size();
    QWidget *panel = page->findChild<AddFileWd *>("page_processing_add_file");
    QVERIFY2(panel, rows.page);
    QMimeData files;
    QList<QUrl> urls;
    for (const QString &file : rows.files)
        urls << QUrl::fromLocalFile(file);
    files.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &drop);
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(page, rows.list).size(), before + rows.files.size(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!parsing(), 60000);
}

// Rows after the first are put in the states waiting, running, finished and failed by hand, so
// nothing hangs on timing; from here on the rows hear no job of their own. Their conversions are
// started, so the tools should be stand-ins that never end.
inline void putRowsInTheirStates(QWidget *page, const char *listName)
{
    for (QWidget *row : rowsOf(page, listName)) {
        QObject::disconnect(JobManager::instance(), nullptr, row, nullptr);
        // A finished row would leave the list.
        QObject::disconnect(row, nullptr, page, nullptr);
    }
    const QList<QWidget *> rows = rowsOf(page, listName);
    for (int i = 1; i < rows.size(); ++i)
        QVERIFY(QMetaObject::invokeMethod(rows.at(i), "onBtnConvertClicked"));
    const QList<AbstractJob::JobState> states { AbstractJob::Waiting, AbstractJob::Running,
        AbstractJob::Completed, AbstractJob::Failed };
    const bool image = qobject_cast<ImageConverterListItemWidget *>(rows.first());
    for (int i = 1; i < rows.size(); ++i) {
        // The image list has no finished row: its third row fails.
        const AbstractJob::JobState state
            = image && i == 3 ? AbstractJob::Failed : states.at(i - 1);
        if (state != AbstractJob::Waiting)
            report(rows.at(i), AbstractJob::Running);
        report(rows.at(i), state, state == AbstractJob::Running ? 63.0 : -1);
    }
}

} // namespace pagerows
