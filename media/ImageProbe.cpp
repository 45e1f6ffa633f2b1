#include "media/ImageProbe.h"

#include "media/ImageToolPath.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

#include <QDebug>
#include <QFileInfo>

class ImageProbePrivate
{
public:
    QSize size { 0, 0 };
    platform::ToolRun run;
    QByteArray answer;
    int exitCode = 0;
};

ImageProbe::ImageProbe(QObject *parent)
    : QObject(parent)
    , d(new ImageProbePrivate)
{
    connect(&d->run, &platform::ToolRun::started, this, &ImageProbe::m_proc_started);
    connect(
        &d->run, &platform::ToolRun::finished, this, [this](const platform::ToolResult &result) {
            // A run killed at its limit reports nothing: the size keeps what it had.
            if (result.timedOut)
                return;
            d->answer = result.output;
            m_proc_finished(result.exitCode);
        });
}

// The run, killed and reaped if still going, ends with the private object.
ImageProbe::~ImageProbe() = default;

bool ImageProbe::start(const QString &path)
{
    const QString input = imageToolInputPath(path);
    if (input.isEmpty()) {
        qWarning() << "ImageProbe: not a supported picture:" << path;
        return false;
    }
    const QStringList args { "-format", QStringLiteral("%w\n%h\n"), input };
    d->run.setPriority(platform::ProcessPriority::High);
    return d->run.start(platform::ToolLocator::identify(), args);
}

bool ImageProbe::probe(const QString &path, int msecs)
{
    if (!start(path))
        return false;
    const platform::ToolResult result = d->run.finish(msecs);
    return !result.timedOut && d->exitCode == 0;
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
        const QString text = QString::fromUtf8(d->answer);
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
