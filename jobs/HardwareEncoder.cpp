#include "jobs/HardwareEncoder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>

#include "core/Database.h"
#include "core/StoragePath.h"
#include "jobs/FfmpegJob.h"

namespace {

const char *const candidateSuffixes[] = { "cuda", "dxva2", "qsv", "d3d11va", "nvenc" };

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
    FfmpegJob job;
    job.setHighPriority(true);
    const QString output = trialOutputPath();
    QFile::remove(output);
    job.setArguments({ "-y", "-i", hardwareDetectSamplePath(), "-ss", "00:00:00", "-t", "0.01",
        "-c:v", encoder, output });
    job.start();
    const bool finished = job.waitForFinished(timeoutMs);
    // A trial that hangs or crashes must not be remembered as working: the encoder would then be
    // used for every conversion.
    const bool supported
        = finished && job.exitStatus() == QProcess::NormalExit && job.exitCode() == 0;
    if (!finished && job.state() != QProcess::NotRunning) {
        qDebug() << encoder << "not support!"
                 << "ffmpeg did not end within" << timeoutMs << "ms";
        job.kill();
        job.waitForFinished(3000);
    } else if (!finished) {
        qDebug() << encoder << "not support!"
                 << "ffmpeg did not start:" << job.errorString();
    } else if (supported) {
        qDebug() << encoder << "support"
                 << "ffmpeg exitcode" << job.exitCode();
    } else {
        qDebug() << encoder << "not support!"
                 << "ffmpeg exitcode" << job.exitCode()
                 << (job.exitStatus() == QProcess::CrashExit ? "(crashed)" : "");
    }
    QFile::remove(output);
    return supported;
}

QString get_hardware_encoder(const QString &codec)
{
    Database *db = Database::instance();
    const QString key = QStringLiteral("hwacc_") + codec;
    const QString known = db->configValue(key);
    if (!known.isEmpty())
        return known;
    if (db->hasConfigKey(key))
        return {};
    for (const char *suffix : candidateSuffixes) {
        const QString candidate = codec + QLatin1Char('_') + QLatin1String(suffix);
        if (is_hardware_encoder_supported(candidate)) {
            db->setConfigValue(key, candidate);
            return candidate;
        }
        if (!db->hasConfigKey(key))
            db->setConfigValue(key, QLatin1String(""));
    }
    return {};
}
