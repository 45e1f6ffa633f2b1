#pragma once

#include <QObject>
#include <QScopedPointer>
#include <QSize>

class ImageProbePrivate;

// Finds the pixel size of one image with the image tool's identify. Blocking, like FFProbe.
class ImageProbe : public QObject
{
    Q_OBJECT
public:
    explicit ImageProbe(QObject *parent = nullptr);
    ~ImageProbe() override;

    bool start(const QString &path);
    // True when identify finished within msecs and gave an answer (see m_proc_finished).
    bool probe(const QString &path, int msecs);
    QSize getImageSize() const;
    // Whether the last probe ran out of time: the file may be fine, only slow to read.
    bool timedOut() const;
    // The largest width and height the image tool reads, as its resource limits say; invalid
    // when it names none. Asked of the tool once.
    static QSize sizeLimit();

signals:
    void process_finished();

private slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    QScopedPointer<ImageProbePrivate> d;
};
