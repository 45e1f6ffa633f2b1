/*
 * Finds a working hardware encoder by really encoding a scrap of video with each candidate, since
 * an encoder built into ffmpeg may still lack the device or driver it needs.
 * get_hardware_encoder() asks the settings first and runs trials only for a codec without an
 * entry; its answer is stored there, so later calls return without starting ffmpeg.
 */
#include "jobs/HardwareEncoder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>

#include "core/Settings.h"
#include "core/StoragePath.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

namespace {

// Logs how long the enclosing scope took.
class ScopedTimeLogger
{
public:
    explicit ScopedTimeLogger(const QString &name)
        : m_name(name)
    {
        m_timer.start();
    }
    ~ScopedTimeLogger()
    {
        qDebug() << "Function" << m_name << "elapsed time:" << m_timer.nsecsElapsed() / 1000000.0
                 << "milliseconds";
    }

private:
    QString m_name;
    QElapsedTimer m_timer;
};

QString trialOutputPath()
{
    return StoragePath::tempDir() + QStringLiteral("hardware_acc_detect_out.mp4");
}

} // namespace

QString hardwareDetectSamplePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/hardware_acc_detect.dat");
}

bool is_hardware_encoder_supported(const QString &encoder, int timeoutMs)
{
    ScopedTimeLogger timeLogger(QStringLiteral("is_hardware_encoder_supported ") + encoder);
    const QString output = trialOutputPath();
    QFile::remove(output);
    // A hundredth of a second is enough to make ffmpeg open the encoder, and keeps each trial
    // short.
    const QStringList arguments { "-y", "-i", hardwareDetectSamplePath(), "-ss", "00:00:00", "-t",
        "0.01", "-c:v", encoder, output };
    const platform::ToolResult result = platform::ToolRun::run(platform::ToolLocator::ffmpeg(),
        arguments, timeoutMs, platform::ProcessPriority::AboveNormal);
    // A trial that hangs or crashes must not be remembered as working: the encoder would then be
    // used for every conversion.
    const bool supported = result.succeeded();
    // Failure to start and timeout are told apart first, because the exit code says something only
    // about a run that ended by itself.
    if (!result.started) {
        qDebug() << encoder << "not support!"
                 << "ffmpeg did not start";
    } else if (result.timedOut) {
        qDebug() << encoder << "not support!"
                 << "ffmpeg did not end within" << timeoutMs << "ms";
    } else if (supported) {
        qDebug() << encoder << "support"
                 << "ffmpeg exitcode" << result.exitCode;
    } else {
        qDebug() << encoder << "not support!"
                 << "ffmpeg exitcode" << result.exitCode
                 << (result.exitStatus == QProcess::CrashExit ? "(crashed)" : "");
    }
    QFile::remove(output);
    return supported;
}

QString get_hardware_encoder(const QString &codec)
{
    Settings *settings = Settings::instance();
    const QString known = settings->text(Setting::HardwareEncoder, codec);
    if (!known.isEmpty())
        return known;
    // An entry that exists but is empty means the trials found nothing, unlike a missing entry,
    // which means they have not run.
    if (settings->contains(Setting::HardwareEncoder, codec))
        return {};
    for (const QString &backEnd : Settings::hardwareBackEnds()) {
        const QString candidate = codec + QLatin1Char('_') + backEnd;
        if (is_hardware_encoder_supported(candidate)) {
            settings->setText(Setting::HardwareEncoder, candidate, codec);
            return candidate;
        }
        // The first failure stores the empty entry and later failures leave it alone. A later
        // success overwrites it: if the first back end fails and the second works, the second
        // candidate's name is what remains.
        if (!settings->contains(Setting::HardwareEncoder, codec))
            settings->setText(Setting::HardwareEncoder, QLatin1String(""), codec);
    }
    return {};
}
