#include "media/ImageProbe.h"

#include "platform/ChildProcess.h"
#include "platform/ToolLocator.h"

#include <QDebug>
#include <QFileInfo>

class ImageProbePrivate
{
public:
    QSize size { 0, 0 };
    platform::ChildProcess process;
    int exitCode = 0;
};

ImageProbe::ImageProbe(QObject *parent)
    : QObject(parent)
    , d(new ImageProbePrivate)
{
    connect(&d->process, &QProcess::started, this, &ImageProbe::m_proc_started);
    connect(&d->process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
        [this](int exitCode) { m_proc_finished(exitCode); });
}

ImageProbe::~ImageProbe()
{
    if (d->process.state() != QProcess::NotRunning) {
        d->process.kill();
        d->process.waitForFinished(-1);
    }
}

bool ImageProbe::start(const QString &path)
{
    if (d->process.state() != QProcess::NotRunning)
        return false;
    // Absolute, so a name like "xc:red" or "-verbose" is read as a file, never as an option or a
    // built-in image.
    const QStringList args { "-format", QStringLiteral("%w\n%h\n"),
        QFileInfo(path).absoluteFilePath() };
    d->process.setReadChannel(QProcess::StandardOutput);
    d->process.setChildPriority(platform::ProcessPriority::High);
    d->process.start(platform::ToolLocator::identify(), args, QIODevice::ReadWrite);
    return d->process.waitForStarted(3000);
}

bool ImageProbe::probe(const QString &path, int msecs)
{
    if (!start(path))
        return false;
    if (d->process.state() != QProcess::Running || !d->process.waitForFinished(msecs))
        return false;
    return d->exitCode == 0;
}

QSize ImageProbe::getImageSize() const
{
    return d->size;
}

void ImageProbe::m_proc_started()
{
    // The priority is taken by the child itself before identify runs (platform::ChildProcess).
}

void ImageProbe::m_proc_finished(int exitCode)
{
    d->exitCode = exitCode;
    if (exitCode == 0 || exitCode == 1) {
        d->size = QSize(0, 0);
        const QString text = QString::fromUtf8(d->process.readAllStandardOutput());
        qDebug() << "ImageProbe output:" << text;
        const QStringList parts = text.split(QLatin1Char('\n'));
        if (parts.size() > 2)
            d->size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
        // identify also exits with 1 when it could not read the file at all, printing nothing;
        // only an answer with a size makes that code a success.
        if (exitCode == 0 || parts.size() > 2)
            d->exitCode = 0;
    }
    emit process_finished();
}
