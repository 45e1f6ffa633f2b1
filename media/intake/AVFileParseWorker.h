#pragma once

#include "media/MediaInfo.h"
#include "media/intake/IAddFileCancelDelegate.h"

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QPixmap>
#include <QStringList>

#include <atomic>

// Turns the files and folders added to an audio or video page into media records off the GUI
// thread (a pool thread, or a thread of its own): a count pass over the entries, then a parse
// pass that probes each file and grabs its thumbnail, one tool at a time, reporting by queued
// signal. One worker serves one add-files action.
class AVFileParseWorker : public QObject, public IAddFileCancelDelegate
{
    Q_OBJECT

public:
    struct AVFileInfo
    {
        QString filePath; // as the worker got it, not made absolute
        QPixmap thumbnail;
        MediaInfo mediaInfo;
    };

    explicit AVFileParseWorker(QObject *parent = nullptr);

    void setFileOrFolderList(const QStringList &list);
    void setSupportedFormats(const QStringList &formats);
    void setVideoRequired();

    // Safe from any thread; the worker stops at its next test point.
    void cancel() override;

public slots:
    // The whole job; runs once. Before its last signal the worker hands itself back to the
    // application's main thread, so a deferred deletion asked for by the page is carried out
    // there even after the worker's own thread has stopped; sFinished is then sent from that
    // thread, after this call has let go of the worker.
    void process();

signals:
    void sProgressUpdated(QString fileName, int current, int total);
    void sFileAdded(AVFileInfo mediaFileInfo);
    void sFinished(QStringList unsupportedFileList, QStringList cantParseFileList);

private:
    // Walks a folder for plain files (no hidden files, no symbolic links), calling visit for
    // each, until the walk ends or the worker is cancelled.
    template <typename Visit> void walkFolder(const QString &folder, Visit visit);
    void parseMediaFile(const QString &path);

    std::atomic_bool m_cancelled { false };
    QStringList m_fileOrFolderList;
    QStringList m_supportedFormats;
    QStringList m_unsupportedFiles;
    QStringList m_cantParseFiles;
    // Per added folder, the files whose names the walk cannot give back to the system.
    QHash<QString, QStringList> m_unnamable;
    int m_total = 0;
    int m_current = 0;
    bool m_videoRequired = false;
};

Q_DECLARE_METATYPE(AVFileParseWorker::AVFileInfo)
