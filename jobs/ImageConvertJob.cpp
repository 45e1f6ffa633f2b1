#include "jobs/ImageConvertJob.h"

#include "core/FileUtils.h"
#include "jobs/SharedArguments.h"
#include "media/ImageToolPath.h"
#include "platform/ToolLocator.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

ImageConvertJob::ImageConvertJob()
    : AbstractJob(QStringLiteral("ImageConvertJob"))
    , m_pendingName(QStringLiteral(".pending") + QUuid::createUuid().toString(QUuid::WithBraces))
{
    setReadChannel(QProcess::StandardOutput);
    m_progressTimer.setInterval(400);
    connect(&m_progressTimer, &QTimer::timeout, this, &ImageConvertJob::onProgressTick);
}

ImageConvertJob::~ImageConvertJob()
{
    m_progressTimer.stop();
    endProcessForGood();
}

namespace {
constexpr int kThumbnailWidth = 130;
constexpr int kThumbnailHeight = 84;
} // namespace

QStringList ImageConvertJob::thumbnailArguments(
    const QString &inputPath, const QString &outputPath, const QSize &size)
{
    const QString suffix = QFileInfo(inputPath).suffix().toLower();
    const bool firstFrame = suffix == QLatin1String("psd") || suffix == QLatin1String("gif");
    const QString input = imageToolInputPath(inputPath, firstFrame ? 0 : -1);
    if (input.isEmpty()) {
        qWarning() << "No thumbnail for a file that is not a supported picture:" << inputPath;
        return {};
    }
    const QString output = absoluteMediaPath(outputPath);
    // A drawing is rendered at 96 dots per inch unless told otherwise; twice the thumbnail's
    // width is enough, and a large drawing renders in a fraction of the time.
    if (suffix == QLatin1String("svg") && size.width() > kThumbnailWidth * 2) {
        const double density = 96.0 * kThumbnailWidth * 2 / size.width();
        return { "-verbose", "-density", QString::number(qMax(1.0, density), 'f', 2), input,
            output };
    }
    if (suffix == QLatin1String("svg") || firstFrame)
        return { "-verbose", input, output };
    return { "-verbose", input, "-resize",
        QStringLiteral("%1x%2").arg(kThumbnailWidth).arg(kThumbnailHeight), output };
}

void ImageConvertJob::generateThumbnail(const QString &input, const QString &output)
{
    m_arguments = thumbnailArguments(input, output);
    start();
}

void ImageConvertJob::start()
{
    m_simulatedPercent = 0;
    m_progressTimer.start();
    setReadChannel(QProcess::StandardError);
    const QString program = platform::ToolLocator::convert();
    qDebug().noquote() << program + QLatin1Char(' ') + m_arguments.join(QLatin1Char(' '));
    startProcess(program, m_arguments);
    AbstractJob::start();
}

void ImageConvertJob::onProgressTick()
{
    if (m_simulatedPercent < 99) {
        m_simulatedPercent += 1;
        emit progressUpdated(m_simulatedPercent);
    }
}

void ImageConvertJob::onReadyRead()
{
    for (;;) {
        const QByteArray line = readLine();
        if (line.isEmpty())
            break;
        qDebug().noquote() << QString::fromUtf8(line).trimmed();
    }
}

QString ImageConvertJob::outputPath() const
{
    // The temporary output when the owner named one, else the tool's own output argument, which
    // comes last in its command line.
    const QString name = objectName();
    if (name.contains(QLatin1String(".pending")))
        return name;
    return m_arguments.isEmpty() ? QString() : m_arguments.constLast();
}

void ImageConvertJob::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_progressTimer.stop();
    // The tool exits with 1 for mere warnings, but also for real errors after writing nothing;
    // only a written output makes 1 a success.
    if (exitStatus == QProcess::NormalExit && exitCode == 1) {
        const QFileInfo output(outputPath());
        if (output.isFile() && output.size() > 0)
            exitCode = 0;
    }
    AbstractJob::onFinished(exitCode, exitStatus);
}
