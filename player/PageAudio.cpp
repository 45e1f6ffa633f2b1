#include "player/PageAudio.h"

#include "core/FileUtils.h"
#include "media/FFProbe.h"
#include "platform/ChildProcess.h"
#include "platform/ToolLocator.h"
#include "player/PreviewCopy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <cmath>
#include <memory>

namespace PageAudio {

namespace {

// 6.25 minutes of stereo or 12.5 of mono: decoded at 48 kHz, about 150 MB in the page, which
// needs some three times that while it decodes.
constexpr double kDefaultLongLimit = 750;
double g_longLimit = kDefaultLongLimit;
// Samples of a light copy that the page keeps (as 32-bit floats, 230 MB): two hours at 8 kHz.
constexpr double kSampleBudget = 8000.0 * 7200.0;
// The page's engine decodes at no lower rate.
constexpr int kLowestRate = 3000;
constexpr int kHighestRate = 48000;
constexpr int kProbeLimitMs = 10000;
// A long recording is cut into this many stretches at most, made side by side.
constexpr int kMostStretches = 4;
constexpr double kShortestStretchSeconds = 60;
constexpr int kWavHeaderBytes = 44;

using Done = std::function<void(Source)>;

void later(QObject *context, const Done &done, const Source &source)
{
    QTimer::singleShot(0, context, [done, source] { done(source); });
}

// What the page was always given: the file, or its mp3 copy when the page cannot decode it.
void asItIs(const QString &sourcePath, QObject *context, const Done &done)
{
    if (!PreviewCopy::isNeeded(sourcePath)) {
        later(context, done, { sourcePath, 0 });
        return;
    }
    PreviewCopy::make(sourcePath, context, [done](const QString &copy) { done({ copy, 0 }); });
}

QByteArray wavHeader(int rate, qint64 dataBytes)
{
    QByteArray h;
    auto put32 = [&h](quint32 v) {
        for (int i = 0; i < 4; ++i)
            h.append(char((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&h](quint16 v) {
        h.append(char(v & 0xff));
        h.append(char(v >> 8));
    };
    h.append("RIFF");
    put32(quint32(36 + dataBytes));
    h.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(quint32(rate));
    put32(quint32(rate * 2));
    put16(2);
    put16(16);
    h.append("data");
    put32(quint32(dataBytes));
    return h;
}

// Writes the WAV of the stretches (raw 16-bit mono, in order) under its part name and gives it
// its own name; runs on a worker thread.
bool joinStretches(const QStringList &stretches, const QString &target, int rate)
{
    qint64 dataBytes = 0;
    for (const QString &s : stretches)
        dataBytes += QFileInfo(s).size();
    const QString partial = target + PreviewCopy::partSuffix();
    QFile out(partial);
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && out.write(wavHeader(rate, dataBytes)) == kWavHeaderBytes;
    for (const QString &s : stretches) {
        QFile in(s);
        ok = ok && in.open(QIODevice::ReadOnly);
        while (ok && !in.atEnd()) {
            const QByteArray block = in.read(1 << 20);
            ok = !block.isEmpty() && out.write(block) == block.size();
        }
        in.close();
        QFile::remove(s);
    }
    ok = out.flush() && ok;
    out.close();
    if (ok && (QFile::rename(partial, target) || QFileInfo::exists(target)))
        return true;
    QFile::remove(partial);
    return false;
}

// Makes the light copy: each stretch of the recording decoded by an ffmpeg of its own to raw
// mono at the rate, then joined. Falls back to the file as it is when that fails.
void makeLightCopy(
    const QString &sourcePath, double seconds, int rate, QObject *context, const Done &done)
{
    const QString target = lightCopyPath(sourcePath, rate);
    if (QFileInfo(target).size() > kWavHeaderBytes) {
        later(context, done, { target, rate });
        return;
    }
    const int count
        = qBound(1, qMin(QThread::idealThreadCount() / 2, int(seconds / kShortestStretchSeconds)),
            kMostStretches);
    const double stretch = std::ceil(seconds / count);
    const QPointer<QObject> alive(context);
    struct Progress
    {
        int left = 0;
        bool failed = false;
        QStringList parts;
    };
    auto progress = std::make_shared<Progress>();
    progress->left = count;
    auto whenAllEnded = [=] {
        if (!alive)
            return;
        if (progress->failed) {
            for (const QString &part : progress->parts)
                QFile::remove(part);
            asItIs(sourcePath, context, done);
            return;
        }
        auto *watcher = new QFutureWatcher<bool>(context);
        QObject::connect(watcher, &QFutureWatcher<bool>::finished, context, [=] {
            watcher->deleteLater();
            if (watcher->result())
                done({ target, rate });
            else
                asItIs(sourcePath, context, done);
        });
        watcher->setFuture(QtConcurrent::run(joinStretches, progress->parts, target, rate));
    };
    for (int i = 0; i < count; ++i) {
        const QString part = target + QStringLiteral(".%1").arg(i) + PreviewCopy::partSuffix();
        progress->parts << part;
        auto *ffmpeg = new platform::ChildProcess(context);
        // Should the context go first, the stretch stops with it and its part goes too.
        QObject::connect(ffmpeg, &QObject::destroyed, [part, alive] {
            if (!alive)
                QFile::remove(part);
        });
        auto ended = std::make_shared<bool>(false);
        auto end = [=](bool ok) {
            if (*ended || !alive)
                return;
            *ended = true;
            ffmpeg->deleteLater();
            progress->failed = progress->failed || !ok;
            if (--progress->left == 0)
                whenAllEnded();
        };
        QObject::connect(ffmpeg, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
            ffmpeg, [=](int code, QProcess::ExitStatus status) {
                const bool ok = status == QProcess::NormalExit && code == 0;
                if (!ok)
                    qWarning().noquote()
                        << "light copy of" << sourcePath << "failed with" << code
                        << QString::fromLocal8Bit(ffmpeg->readAllStandardError()).right(400);
                end(ok);
            });
        QObject::connect(
            ffmpeg, &QProcess::errorOccurred, ffmpeg, [=](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) {
                    qWarning() << "light copy of" << sourcePath
                               << "could not start ffmpeg:" << ffmpeg->errorString();
                    end(false);
                }
            });
        QStringList args { QStringLiteral("-y"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
            QStringLiteral("error") };
        if (i > 0)
            args << QStringLiteral("-ss") << QString::number(i * stretch);
        if (i < count - 1)
            args << QStringLiteral("-t") << QString::number(stretch);
        args << QStringLiteral("-i") << absoluteMediaPath(sourcePath) << QStringLiteral("-vn")
             << QStringLiteral("-ac") << QStringLiteral("1") << QStringLiteral("-ar")
             << QString::number(rate) << QStringLiteral("-f") << QStringLiteral("s16le") << part;
        ffmpeg->start(platform::ToolLocator::ffmpeg(), args);
        ffmpeg->closeWriteChannel();
    }
}

} // namespace

bool isLong(double seconds, int channels)
{
    return seconds * qMax(1, channels) > g_longLimit;
}

int lightRate(double seconds, int sourceRate)
{
    // To the nearest 100 Hz: a probed length is a hair off the whole seconds.
    int rate = seconds > 0 ? qRound(kSampleBudget / seconds / 100) * 100 : kHighestRate;
    if (sourceRate > 0)
        rate = qMin(rate, sourceRate);
    return qBound(kLowestRate, rate, kHighestRate);
}

QString lightCopyPath(const QString &sourcePath, int rate)
{
    return PreviewCopy::cachedName(sourcePath, QStringLiteral("_mono%1.wav").arg(rate));
}

void removeLightCopies()
{
    QDir folder(PreviewCopy::folder());
    const QRegularExpression light(QStringLiteral("_[0-9a-f]{16}_mono[0-9]+\\.wav$"));
    for (const QString &name : folder.entryList({ QStringLiteral("*_mono*.wav") }, QDir::Files)) {
        if (light.match(name).hasMatch() && !folder.remove(name))
            qWarning() << "could not remove the light copy" << folder.filePath(name);
    }
}

double longLimit()
{
    return g_longLimit;
}

void setLongLimit(double channelSeconds)
{
    g_longLimit = channelSeconds;
}

void prepare(const QString &sourcePath, QObject *context, std::function<void(Source)> done)
{
    if (!QFileInfo(sourcePath).isFile()) {
        // Nothing to measure: the page is told at once, and reports that it cannot read it.
        if (PreviewCopy::isNeeded(sourcePath))
            asItIs(sourcePath, context, done);
        else
            done({ sourcePath, 0 });
        return;
    }
    auto *probe = new FFProbe(context);
    auto decided = std::make_shared<bool>(false);
    auto decide = [=](bool probed) {
        if (*decided)
            return;
        *decided = true;
        const MediaInfo info = probed ? probe->getMediaInfo() : MediaInfo();
        probe->deleteLater();
        const double seconds = info.format.duration;
        if (probed && info.audio.hasAudio && isLong(seconds, info.audio.channels))
            makeLightCopy(
                sourcePath, seconds, lightRate(seconds, info.audio.sampleRate), context, done);
        else
            asItIs(sourcePath, context, done);
    };
    QObject::connect(probe, &FFProbe::process_finished, context, [=] { decide(true); });
    // A probe that hangs leaves the file as it is rather than the dialog behind its spinner.
    QTimer::singleShot(kProbeLimitMs, probe, [=] { decide(false); });
    if (!probe->start(sourcePath))
        QTimer::singleShot(0, probe, [=] { decide(false); });
}

} // namespace PageAudio
