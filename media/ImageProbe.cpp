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
    bool timedOut = false;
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
    // Pinged, the tool reads the size from the file's header and never decodes or renders the
    // picture, which for a large drawing takes seconds.
    const QStringList args { "-ping", "-format", QStringLiteral("%w\n%h\n"), input };
    d->run.setPriority(platform::ProcessPriority::High);
    return d->run.start(platform::ToolLocator::identify(), args);
}

bool ImageProbe::probe(const QString &path, int msecs)
{
    if (!start(path))
        return false;
    const platform::ToolResult result = d->run.finish(msecs);
    d->timedOut = result.timedOut;
    return !result.timedOut && d->exitCode == 0;
}

bool ImageProbe::timedOut() const
{
    return d->timedOut;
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

namespace {

// "16KP", "128MP", "unlimited": a count with an SI prefix.
qint64 resourceValue(const QString &text)
{
    static const QString prefixes = QStringLiteral("KMGTPE");
    QString digits = text.trimmed();
    if (digits.endsWith(QLatin1Char('P')) || digits.endsWith(QLatin1Char('B')))
        digits.chop(1);
    qint64 scale = 1;
    const int prefix = digits.isEmpty() ? -1 : prefixes.indexOf(digits.back());
    if (prefix >= 0) {
        for (int i = 0; i <= prefix; ++i)
            scale *= 1000;
        digits.chop(1);
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? qint64(value * scale) : 0;
}

} // namespace

QSize ImageProbe::sizeLimit()
{
    static const QSize limit = [] {
        const platform::ToolResult run = platform::ToolRun::run(
            platform::ToolLocator::identify(), { "-list", "resource" }, 5000);
        int width = 0;
        int height = 0;
        for (const QString &line : QString::fromUtf8(run.output).split(QLatin1Char('\n'))) {
            const QString key = line.section(QLatin1Char(':'), 0, 0).trimmed();
            const qint64 value = resourceValue(line.section(QLatin1Char(':'), 1));
            if (key == QLatin1String("Width"))
                width = int(qMin<qint64>(value, INT_MAX));
            else if (key == QLatin1String("Height"))
                height = int(qMin<qint64>(value, INT_MAX));
        }
        return width > 0 && height > 0 ? QSize(width, height) : QSize();
    }();
    return limit;
}
