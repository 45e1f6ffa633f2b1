#pragma once

#include "media/intake/IAddFileCancelDelegate.h"

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QStringList>

#include <atomic>

// Turns the files and folders added to the image converter into accepted images on a thread of
// its own: a count pass, then one pass that checks each file's suffix, reads its size with the
// image tool and renders its thumbnail, announcing every accepted image by queued signal.
class ImageFileParseWorker : public QObject, public IAddFileCancelDelegate
{
    Q_OBJECT

public:
    struct ImageFileInfo
    {
        QString filePath; // as given, or as the folder walk produced it
        QPixmap thumbnail; // 130 by 84, the picture centred on white
        QSize imageSize;
    };

    explicit ImageFileParseWorker(QObject *parent = nullptr);

    void setFileOrFolderList(const QStringList &list);
    void setSupportedFormats(const QStringList &formats);
    // Safe from any thread; the worker stops at its next check.
    void cancel() override;
    // Why refused files that are pictures were refused (a path of cantParseFileList to a
    // sentence for the user); read once sFinished was sent.
    QHash<QString, QString> refusalReasons() const { return m_refusalReasons; }

public slots:
    // The whole run; once. Before its last signal the worker hands itself back to the
    // application's main thread, so a deferred deletion asked for by the page is carried out
    // there even after the worker's own thread has stopped.
    void process();

signals:
    void sFileAdded(ImageFileInfo mediaFileInfo);
    void sFinished(QStringList unsupportedFileList, QStringList cantParseFileList);
    void sProgressUpdated(QString fileName, int current, int total);

private:
    void parseImageFile(const QString &path);
    // A sentence saying why a picture the probe could not size was refused; empty when the
    // file is simply not a readable picture.
    QString refusalReason(const QString &path, bool timedOut) const;

    std::atomic_bool m_cancelled { false };
    QStringList m_fileOrFolderList;
    QStringList m_supportedFormats;
    QStringList m_unsupportedFiles;
    QStringList m_cantParseFiles;
    QHash<QString, QString> m_refusalReasons;
    int m_total = 0;
    int m_current = 0;
};

Q_DECLARE_METATYPE(ImageFileParseWorker::ImageFileInfo)
