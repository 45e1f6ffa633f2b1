/*
 * Builds ffmpeg command lines for synthetic test media and runs each one as a blocking child
 * process. The video, audio and image makers differ only in their arguments: they pass them to
 * runFfmpeg and then look at the file on disk, so success needs both a normal exit with code 0 and
 * a non-empty output. Garbage files are written directly, without ffmpeg. No state is kept between
 * calls.
 */
#include "MediaFactory.h"

#include "platform/ToolLocator.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

namespace testsupport {

namespace {

bool nonEmptyFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

QString num(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

bool MediaFactory::runFfmpeg(const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(platform::ToolLocator::find(QStringLiteral("ffmpeg")),
        QStringList { "-hide_banner", "-nostdin", "-loglevel", "error", "-y" } + args);
    if (!p.waitForStarted(10000))
        return false;
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // kill() returns before the process has ended, so this short wait gives it time to go
        // before p is destroyed.
        p.waitForFinished(1000);
        return false;
    }
    // The exit code means something only after a normal exit, so the status is tested first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("ffmpeg failed: %s", p.readAll().constData());
        return false;
    }
    return true;
}

bool MediaFactory::makeVideo(
    const QString &path, double seconds, int width, int height, bool withAudio)
{
    QStringList args { "-f", "lavfi", "-i",
        QStringLiteral("testsrc2=size=%1x%2:rate=25:duration=%3")
            .arg(width)
            .arg(height)
            .arg(num(seconds)) };
    if (withAudio)
        args
            << "-f"
            << "lavfi"
            << "-i"
            << QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(num(seconds));
    // With a tone there are two inputs, and -shortest ends the file with the shorter one. The path
    // comes last because ffmpeg applies output options to the file named after them.
    args << "-pix_fmt"
         << "yuv420p"
         << "-shortest" << path;
    return runFfmpeg(args) && nonEmptyFile(path);
}

bool MediaFactory::makeAudio(const QString &path, double seconds, int sampleRate, int channels)
{
    const QStringList args { "-f", "lavfi", "-i",
        QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2")
            .arg(sampleRate)
            .arg(num(seconds)),
        "-ac", QString::number(channels), path };
    return runFfmpeg(args) && nonEmptyFile(path);
}

bool MediaFactory::makeImage(const QString &path, int width, int height)
{
    const QStringList args { "-f", "lavfi", "-i",
        QStringLiteral("testsrc2=size=%1x%2:rate=1").arg(width).arg(height), "-frames:v", "1",
        path };
    return runFfmpeg(args) && nonEmptyFile(path);
}

bool MediaFactory::makeGarbage(const QString &path, int bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A fixed seed: random bytes can now and then look like an MPEG audio stream to a prober,
    // which would make a test's "unreadable file" pass or fail by chance.
    QRandomGenerator generator(0x4c756d74);
    QByteArray data(bytes, '\0');
    for (char &c : data)
        c = char(generator.bounded(256));
    f.write(data);
    return f.size() == bytes;
}

} // namespace testsupport
