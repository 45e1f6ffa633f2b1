/*
 * Asks ffmpeg and ffprobe about audio encoders through child processes and turns their text into
 * cached answers. Encoder help needs the channel layouts first, because it names layouts that have
 * to become channel counts. Layout, help and trial questions all pass through askOnce, which finds
 * the answer in a cache, joins a thread already asking, or runs the process. One non-recursive
 * mutex guards the caches, the open questions and the pending keys, so child processes run with it
 * released.
 */
#include "formats/EncoderCapabilities.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Cores.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

namespace {

// A question being asked and, once its asker is done, the answer those who waited take.
template <typename Answer> struct Asking
{
    // Read and written under m_mutex; the answer is valid only once this is true.
    bool done = false;
    Answer answer;
};

QString listAfter(const QString &help, const QString &title)
{
    // The title goes into the pattern unescaped, so it must hold no regular expression characters.
    // Text without such a line gives an empty string, which callers split into an empty list.
    const QRegularExpression line(
        QStringLiteral("^\\s*%1:\\s*(.*)$").arg(title), QRegularExpression::MultilineOption);
    return line.match(help).captured(1).trimmed();
}

// ffprobe's answer of one audio stream, "key=value" lines.
AudioTrial readProbe(const QString &text)
{
    AudioTrial trial;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        // Takes everything after the first equals sign, so a value may contain more of them. A
        // number that cannot be read, such as "N/A", becomes 0 below.
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("codec_name"))
            trial.codec = value;
        else if (key == QLatin1String("sample_rate"))
            trial.sampleRate = value.toInt();
        else if (key == QLatin1String("channels"))
            trial.channels = value.toInt();
        else if (key == QLatin1String("bit_rate"))
            trial.bitRate = value.toInt();
    }
    // A rate the file declares is a whole number of kbit/s; one ffprobe measured from the
    // stream's size is not, and the encoder does not hold to it.
    if (trial.bitRate % 1000 != 0)
        trial.bitRate = 0;
    // Uncompressed audio has the bit rate of its samples, whatever the encoder was asked for.
    // (A compressed stream can hold exactly that many bits too: AC-3 at 256 kbit/s, 32 kHz mono.)
    if (trial.codec.startsWith(QLatin1String("pcm_")))
        trial.bitRate = 0;
    // A probe that names no codec found no audio stream, so the settings count as not accepted.
    trial.accepted = !trial.codec.isEmpty();
    return trial;
}

} // namespace

QString AudioTrialSettings::key() const
{
    // Serves as cache key and as part of the question, so each setting that can change the result
    // must be in it. For example: "mp3|libmp3lame|44100|2|128000".
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(suffix, encoder)
        .arg(sampleRate)
        .arg(channels)
        .arg(bitRate);
}

QHash<QString, int> AudioEncoderHelp::parseLayouts(const QString &text)
{
    QHash<QString, int> layouts;
    // Starting at this title leaves out the list of single channels printed before it.
    const int at = text.indexOf(QLatin1String("Standard channel layouts:"));
    if (at < 0)
        return layouts;
    const QRegularExpression row(
        QStringLiteral("^(\\S+)\\s+([A-Z0-9+]+)\\s*$"), QRegularExpression::MultilineOption);
    auto rows = row.globalMatch(text.mid(at));
    while (rows.hasNext()) {
        const QRegularExpressionMatch m = rows.next();
        // The column heading has the shape of a row and is skipped. Channels are joined by plus
        // signs, so "FL+FR" has one plus and counts 2, and "FC" has none and counts 1.
        if (m.captured(1) != QLatin1String("NAME"))
            layouts.insert(m.captured(1), m.captured(2).count(QLatin1Char('+')) + 1);
    }
    return layouts;
}

AudioEncoderHelp AudioEncoderHelp::parse(const QString &help, const QHash<QString, int> &layouts)
{
    AudioEncoderHelp result;
    result.present = help.contains(
        QRegularExpression(QStringLiteral("^Encoder \\S+"), QRegularExpression::MultilineOption));
    if (!result.present)
        return result;
    const QStringList rates = listAfter(help, QStringLiteral("Supported sample rates"))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &rate : rates) {
        if (rate.toInt() > 0)
            result.sampleRates << rate.toInt();
    }
    result.sampleFormats = listAfter(help, QStringLiteral("Supported sample formats"))
                               .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Layouts are names ("stereo", "5.1(side)") or, for those without one, "N channels (A+B)".
    const QString layoutList = listAfter(help, QStringLiteral("Supported channel layouts"));
    // The "N channels (...)" form is tried first; otherwise its number and words would be taken as
    // separate layout names.
    const QRegularExpression token(QStringLiteral("(\\d+) channels \\([^)]*\\)|(\\S+)"));
    auto tokens = token.globalMatch(layoutList);
    while (tokens.hasNext()) {
        const QRegularExpressionMatch m = tokens.next();
        // "3 channels (FL+FR+LFE)" gives 3 directly, while "stereo" is looked up in layouts. A
        // name missing there gives 0 and is left out; "5.1" and "5.1(side)" both give 6, which is
        // kept once.
        const int count
            = m.captured(1).isEmpty() ? layouts.value(m.captured(2)) : m.captured(1).toInt();
        if (count > 0 && !result.channelCounts.contains(count))
            result.channelCounts << count;
    }
    return result;
}

EncoderCapabilities *EncoderCapabilities::instance()
{
    // Created on the first call and never deleted. The clean-up routine can reach it without a
    // capture because the variable is static.
    static EncoderCapabilities *capabilities = [] {
        auto *made = new EncoderCapabilities;
        // Learning still under way when the program ends is dropped, and what runs is waited
        // for, so no worker outlives the application.
        qAddPostRoutine([] {
            capabilities->m_pool.clear();
            capabilities->m_pool.waitForDone();
        });
        return made;
    }();
    return capabilities;
}

// Eight usable cores give 4 threads; with fewer than six the lower bound of 2 applies.
EncoderCapabilities::EncoderCapabilities()
{
    // Learning is a child process at a time per thread; a few at once keep a list of new rows
    // short to learn without taking the machine.
    m_pool.setMaxThreadCount(qMax(2, platform::usableCores() / 2));
}

template <typename Answer>
Answer EncoderCapabilities::askOnce(const QString &question,
    const std::function<std::optional<Answer>()> &known, const std::function<Answer()> &ask)
{
    // Stays null unless this thread becomes the asker.
    std::shared_ptr<Asking<Answer>> asking;
    {
        // The cache and the open questions are checked under one lock. An asker stores a lasting
        // answer before it removes its question, so a newcomer sees one or the other and does not
        // start the process twice.
        QMutexLocker lock(&m_mutex);
        if (const std::optional<Answer> answer = known())
            return *answer;
        const auto other = m_asking.constFind(question);
        if (other != m_asking.constEnd()) {
            // Its answer is taken even where it is "no answer in time": asking again at once
            // would only start a second process on a machine already too busy for the first.
            const auto theirs = std::static_pointer_cast<Asking<Answer>>(*other);
            // The condition is shared by all questions, so a wake-up may belong to another one;
            // only this question's own flag ends the wait.
            while (!theirs->done)
                m_answered.wait(&m_mutex);
            return theirs->answer;
        }
        // m_asking holds its entries without their type, so a question text must always go with
        // the same Answer type. The prefixes "layouts|", "help|" and "trial|" keep the three
        // apart.
        asking = std::make_shared<Asking<Answer>>();
        m_asking.insert(question, asking);
    }
    // Runs unlocked: ask takes m_mutex itself to store its result, and the GUI thread's look-ups
    // must not wait for a process.
    const Answer answer = ask();
    QMutexLocker lock(&m_mutex);
    asking->answer = answer;
    asking->done = true;
    // The waiting threads hold their own pointer to the entry, so they can still read the answer
    // after it is removed.
    m_asking.remove(question);
    m_answered.wakeAll();
    return answer;
}

int EncoderCapabilities::queryLimit() const
{
    // Takes the mutex, so it must be called before a caller locks it; the ask functions read the
    // limit while unlocked.
    QMutexLocker lock(&m_mutex);
    return m_queryLimitMs;
}

void EncoderCapabilities::setQueryLimit(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_queryLimitMs = ms;
}

QHash<QString, int> EncoderCapabilities::layouts()
{
    using Layouts = QHash<QString, int>;
    const QString ffmpeg = platform::ToolLocator::ffmpeg();
    const std::function<std::optional<Layouts>()> known
        = [this, ffmpeg]() -> std::optional<Layouts> {
        // An empty list recorded for this ffmpeg is an answer too, so a silent one is not asked
        // again. A different path makes the stored layouts stale.
        if (m_layoutsTool == ffmpeg)
            return m_layouts;
        return std::nullopt;
    };
    const std::function<Layouts()> ask = [this, ffmpeg] {
        const platform::ToolResult run
            = platform::ToolRun::run(ffmpeg, { "-hide_banner", "-layouts" }, queryLimit());
        const Layouts layouts = AudioEncoderHelp::parseLayouts(QString::fromUtf8(run.output));
        // Only an ffmpeg that ran to its end and listed nothing is silent for good; one that was
        // slow to start or to answer on a busy machine is asked again next time.
        if (!run.started || run.timedOut) {
            qWarning() << "EncoderCapabilities:" << ffmpeg
                       << "did not answer for its channel layouts in time";
            return Layouts();
        }
        if (layouts.isEmpty())
            qWarning() << "EncoderCapabilities:" << ffmpeg
                       << "listed no channel layouts; asking it nothing";
        QMutexLocker lock(&m_mutex);
        m_layoutsTool = ffmpeg;
        m_layouts = layouts;
        return layouts;
    };
    return askOnce(QStringLiteral("layouts|") + ffmpeg, known, ask);
}

bool EncoderCapabilities::answers()
{
    return !layouts().isEmpty();
}

bool EncoderCapabilities::knownSilent() const
{
    QMutexLocker lock(&m_mutex);
    // A start that failed or timed out records no tool, so it does not count as silence here.
    return m_layoutsTool == platform::ToolLocator::ffmpeg() && m_layouts.isEmpty();
}

AudioEncoderHelp EncoderCapabilities::encoderHelp(const QString &encoder)
{
    if (const auto known = knownEncoderHelp(encoder))
        return *known;
    // Asked before the help question is opened, since it is a question of its own. When it comes
    // back empty, the result has present false and is not cached.
    const QHash<QString, int> channelLayouts = layouts();
    if (channelLayouts.isEmpty())
        return {};
    const QString ffmpeg = platform::ToolLocator::ffmpeg();
    // Reads m_help directly because askOnce already holds the mutex; calling knownEncoderHelp here
    // would deadlock.
    const std::function<std::optional<AudioEncoderHelp>()> known = [this, encoder] {
        const auto it = m_help.constFind(encoder);
        return it == m_help.constEnd() ? std::nullopt : std::make_optional(*it);
    };
    const std::function<AudioEncoderHelp()> ask = [this, ffmpeg, encoder, channelLayouts] {
        const platform::ToolResult run = platform::ToolRun::run(ffmpeg,
            { "-hide_banner", "-h", QStringLiteral("encoder=%1").arg(encoder) }, queryLimit());
        // Both output streams are searched, so it does not matter which one the help was printed
        // to.
        const AudioEncoderHelp help = AudioEncoderHelp::parse(
            QString::fromUtf8(run.output + run.errorOutput), channelLayouts);
        if (!run.started || run.timedOut) {
            // Not knowing is not the same as lacking: the next call asks again.
            qWarning() << "EncoderCapabilities: no help from" << ffmpeg << "for" << encoder;
            return help;
        }
        QMutexLocker lock(&m_mutex);
        m_help.insert(encoder, help);
        return help;
    };
    return askOnce(QStringLiteral("help|%1|%2").arg(ffmpeg, encoder), known, ask);
}

std::optional<AudioEncoderHelp> EncoderCapabilities::knownEncoderHelp(const QString &encoder) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_help.constFind(encoder);
    if (it == m_help.constEnd())
        return std::nullopt;
    return *it;
}

AudioTrial EncoderCapabilities::trial(const AudioTrialSettings &settings)
{
    if (const auto known = knownTrial(settings))
        return *known;
    // Looks in the cache a second time, under askOnce's lock, as another thread may have finished
    // this trial since the check above.
    const std::function<std::optional<AudioTrial>()> known = [this, settings] {
        const auto it = m_trials.constFind(settings.key());
        return it == m_trials.constEnd() ? std::nullopt : std::make_optional(*it);
    };
    // Answer is named explicitly because it cannot be deduced from a lambda passed where a
    // std::function is expected.
    return askOnce<AudioTrial>(
        QStringLiteral("trial|%1|%2").arg(platform::ToolLocator::ffmpeg(), settings.key()), known,
        [this, settings] { return runTrial(settings); });
}

AudioTrial EncoderCapabilities::runTrial(const AudioTrialSettings &settings)
{
    // Read once and applied to the encode and the probe separately, so one trial may take up to
    // twice this long.
    const int limit = queryLimit();
    // Removes the directory and the trial file on every way out of the function.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("trial.") + settings.suffix);
    // Half a second of generated noise stands in for a source file; the fixed seed makes it the
    // same each time. The sample rate is always passed on, so it must be a real rate, while
    // channels and bit rate are left out when 0.
    QStringList args { "-hide_banner", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
        QStringLiteral("anoisesrc=r=%1:a=0.3:d=0.5:seed=1").arg(settings.sampleRate), "-vn" };
    if (settings.channels > 0)
        args << "-ac" << QString::number(settings.channels);
    args << "-c:a" << settings.encoder << "-ar" << QString::number(settings.sampleRate);
    if (settings.bitRate > 0)
        args << "-b:a" << QString::number(settings.bitRate);
    args << file;
    const platform::ToolResult encoded
        = platform::ToolRun::run(platform::ToolLocator::ffmpeg(), args, limit);
    if (!encoded.started || encoded.timedOut) {
        qWarning() << "EncoderCapabilities: the trial encode did not run" << settings.key();
        return {};
    }
    // An encoder that ran and failed keeps this default, accepted false, and that refusal is
    // cached below. A timeout or a failed probe returns earlier and is not cached, so the next
    // call tries again.
    AudioTrial result;
    if (encoded.succeeded()) {
        const platform::ToolResult probed = platform::ToolRun::run(platform::ToolLocator::ffprobe(),
            { "-v", "error", "-select_streams", "a:0", "-show_entries",
                "stream=codec_name,sample_rate,channels,bit_rate", "-of",
                "default=noprint_wrappers=1", file },
            limit);
        if (!probed.succeeded()) {
            qWarning() << "EncoderCapabilities: cannot probe the trial file" << settings.key();
            return {};
        }
        result = readProbe(QString::fromUtf8(probed.output));
    }
    QMutexLocker lock(&m_mutex);
    m_trials.insert(settings.key(), result);
    return result;
}

std::optional<AudioTrial> EncoderCapabilities::knownTrial(const AudioTrialSettings &settings) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_trials.constFind(settings.key());
    if (it == m_trials.constEnd())
        return std::nullopt;
    return *it;
}

void EncoderCapabilities::learnLater(const QString &key, std::function<void()> work)
{
    {
        QMutexLocker lock(&m_mutex);
        // The second work is dropped, not queued, so equal keys must stand for equal work.
        if (m_pending.contains(key))
            return;
        m_pending.insert(key);
    }
    m_pool.start(QRunnable::create([this, key, work] {
        work();
        {
            QMutexLocker lock(&m_mutex);
            // The key goes before the signal is sent; otherwise a whenLearnt check set off by it
            // could still find the key pending and miss its last chance.
            m_pending.remove(key);
        }
        // Sent from the worker thread with the mutex released, so a directly connected slot may
        // call back into this class. The signal does not say which key ended.
        emit sLearned();
    }));
}

void EncoderCapabilities::whenLearnt(
    const QStringList &keys, QObject *context, std::function<void()> then)
{
    struct Wait
    {
        QMetaObject::Connection connection;
        bool called = false;
    };
    // Shared by all copies of the check. They run queued on context's thread, so its fields need
    // no lock.
    auto wait = std::make_shared<Wait>();
    const auto check = [this, keys, then, wait] {
        // Several checks can be queued before the first one succeeds; this keeps then from being
        // called twice.
        if (wait->called)
            return;
        {
            QMutexLocker lock(&m_mutex);
            for (const QString &key : keys) {
                // A key never given to learnLater looks the same as a finished one, so learnLater
                // has to be called first.
                if (m_pending.contains(key))
                    return;
            }
        }
        wait->called = true;
        disconnect(wait->connection);
        then();
    };
    wait->connection
        = connect(this, &EncoderCapabilities::sLearned, context, check, Qt::QueuedConnection);
    // The learning may have ended before the connection was made.
    QMetaObject::invokeMethod(context, check, Qt::QueuedConnection);
}

void EncoderCapabilities::waitForLearning()
{
    m_pool.waitForDone();
}

void EncoderCapabilities::forget()
{
    // Must come before the lock, because running work needs the mutex to finish. Waiting also
    // keeps that work from putting old answers back after the caches are cleared.
    waitForLearning();
    QMutexLocker lock(&m_mutex);
    m_layoutsTool.clear();
    m_layouts.clear();
    m_help.clear();
    m_trials.clear();
}
