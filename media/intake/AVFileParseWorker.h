#pragma once

#include "media/MediaInfo.h"
#include "media/intake/IAddFileCancelDelegate.h"
#include "platform/FileIdentity.h"

#include <QMetaType>
#include <QObject>
#include <QPixmap>
#include <QStringList>

#include <atomic>
#include <memory>

// Turns the files and folders added to an audio or video page into media records off the GUI
// thread (a pool thread, or a thread of its own): a count pass over the entries, then a parse
// pass that hands each file to the probe pool (ffprobe or a plain WAV's own header, and a
// thumbnail for video), where files are probed side by side, and reports them by queued signal
// in the order it took them up. One worker serves one add-files action.
class AVFileParseWorker : public QObject, public IAddFileCancelDelegate
{
    Q_OBJECT

public:
    struct AVFileInfo
    {
        QString filePath; // as the worker got it, not made absolute
        QPixmap thumbnail;
        MediaInfo mediaInfo;
        // Which file the facts were read from.
        platform::FileIdentity identity;
    };

    explicit AVFileParseWorker(QObject *parent = nullptr);

    void setFileOrFolderList(const QStringList &list);
    void setSupportedFormats(const QStringList &formats);
    void setVideoRequired();
    // How many probes run at once, those of every worker together.
    static int probeLimit();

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
    enum class Outcome { Added, Unsupported, CantParse, Dropped };
    struct Pending;
    // Settles the file at once or hands it to the probe pool.
    std::shared_ptr<Pending> takeUp(const QString &path, bool namable);
    // Waits until the file is settled and reports it.
    void report(Pending &pending);
    // The tools' part, run in the probe pool.
    static Outcome probe(Pending *pending, bool videoRequired, const std::atomic_bool &cancelled);

    std::atomic_bool m_cancelled { false };
    QStringList m_fileOrFolderList;
    QStringList m_supportedFormats;
    QStringList m_unsupportedFiles;
    QStringList m_cantParseFiles;
    int m_total = 0;
    int m_current = 0;
    bool m_videoRequired = false;
};

Q_DECLARE_METATYPE(AVFileParseWorker::AVFileInfo)
