#include "OutputFactsRuns.h"

#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QRunnable>
#include <QThreadPool>

#include <algorithm>

namespace {

// A process writes at most this many outputs, and pictures of at most this many pixels in all
// (one 4K frame's worth: a large picture's encoder holds a few hundred megabytes).
constexpr int kOutputsPerProcess = 32;
constexpr qint64 kPixelsPerProcess = 4096 * 2160;

// A list that ran for longer than this is taken as hung.
constexpr int kRunLimitMs = 300000;

// Options whose value says what the output's audio is.
const QStringList &audioOptions()
{
    static const QStringList options { "-c:a", "-acodec", "-ar", "-ac", "-b:a", "-ab", "-af",
        "-filter:a", "-q:a", "-aq" };
    return options;
}

// Options that act on the whole command rather than on the output they stand before; a list
// that gives one after its inputs would give it to every output of a shared process.
const QStringList &commandOptions()
{
    static const QStringList options { "-filter_complex", "-lavfi", "-filter_complex_script", "-y",
        "-n", "-hide_banner", "-nostdin", "-v", "-loglevel", "-stats", "-nostats",
        "-filter_threads", "-benchmark" };
    return options;
}

// Where a list's output options start: after its last input.
int outputStart(const QStringList &arguments)
{
    const int input = arguments.lastIndexOf(QStringLiteral("-i"));
    return input < 0 ? 0 : input + 2;
}

QSize sizeValue(const QString &text)
{
    const QStringList sides = text.split(QLatin1Char('x'));
    if (sides.size() != 2)
        return {};
    return { sides.first().toInt(), sides.last().toInt() };
}

// The picture a list asks for with "-s", in pixels; 0 where it asks for none.
qint64 askedPixels(const QStringList &arguments)
{
    qint64 pixels = 0;
    for (int at = outputStart(arguments); at + 1 < arguments.size(); ++at) {
        if (arguments.at(at) == QLatin1String("-s")) {
            const QSize size = sizeValue(arguments.at(at + 1));
            pixels = qint64(size.width()) * size.height();
        }
    }
    return pixels;
}

bool sharesProcess(const QStringList &arguments)
{
    if (arguments.contains(QStringLiteral("-filter_complex")))
        return false;
    for (int at = outputStart(arguments); at < arguments.size() - 1; ++at) {
        if (commandOptions().contains(arguments.at(at)))
            return false;
    }
    return true;
}

QString prefixKey(const QStringList &arguments)
{
    return arguments.mid(0, outputStart(arguments)).join(QLatin1Char('\n'));
}

} // namespace

OutputFactsRuns::OutputFactsRuns(QSize sourcePicture, QSet<QString> interchangeable,
    std::function<bool(const QString &)> anySize)
    : m_sourcePicture(sourcePicture)
    , m_interchangeable(std::move(interchangeable))
    , m_anySize(std::move(anySize))
{
}

QString OutputFactsRuns::key(QStringList arguments)
{
    const QString output = arguments.takeLast();
    return arguments.join(QLatin1Char('\n')) + QStringLiteral("\nOUTPUT.")
        + QFileInfo(output).suffix();
}

void OutputFactsRuns::add(const QStringList &arguments)
{
    m_lists.insert(key(arguments), arguments);
}

QStringList OutputFactsRuns::shrunk(const QStringList &arguments) const
{
    if (!m_anySize(QFileInfo(arguments.last()).suffix()))
        return arguments;
    QStringList list = arguments;
    for (int at = outputStart(list); at + 1 < list.size() - 1;) {
        const QSize size = sizeValue(list.at(at + 1));
        if (list.at(at) == QLatin1String("-s")
            && (size.width() > m_sourcePicture.width()
                || size.height() > m_sourcePicture.height())) {
            list.erase(list.begin() + at, list.begin() + at + 2);
        } else {
            ++at;
        }
    }
    return list;
}

QString OutputFactsRuns::pictureKey(const QStringList &arguments) const
{
    QStringList picture;
    const int start = outputStart(arguments);
    for (int at = 0; at < arguments.size() - 1; ++at) {
        const QString &argument = arguments.at(at);
        if (at >= start && audioOptions().contains(argument)) {
            ++at;
            continue;
        }
        if (at > 0 && arguments.at(at - 1) == QLatin1String("-i")
            && m_interchangeable.contains(argument))
            picture << QStringLiteral("SOURCE");
        else
            picture << argument;
    }
    return picture.join(QLatin1Char('\n')) + QStringLiteral("\nOUTPUT.")
        + QFileInfo(arguments.last()).suffix();
}

int OutputFactsRuns::addJob(const QStringList &arguments, QHash<QString, int> &byKey)
{
    const QString runKey = key(arguments);
    const auto known = byKey.constFind(runKey);
    if (known != byKey.constEnd())
        return *known;
    Job job;
    job.arguments = arguments;
    job.pixels = askedPixels(arguments);
    m_jobs << job;
    byKey.insert(runKey, m_jobs.size() - 1);
    return m_jobs.size() - 1;
}

void OutputFactsRuns::run(int workers)
{
    // The audio runs, and the lists that must show their picture.
    QHash<QString, int> audioByKey;
    QMap<QString, QStringList> pictures; // list keys by picture key
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
        const QStringList audio = shrunk(it.value());
        m_audioJob.insert(it.key(), addJob(audio, audioByKey));
        if (audio != it.value())
            pictures[pictureKey(it.value())] << it.key();
    }
    m_audioRuns = m_jobs.size();

    // A picture is shown by the list of its group that reads the first source in name order,
    // the same for every group where it can be, so that the pictures share processes too.
    QHash<QString, int> pictureByKey;
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        const auto input = [this](const QString &listKey) {
            const QStringList &list = m_lists[listKey];
            return list.at(outputStart(list) - 1);
        };
        const QString owner = *std::min_element(
            it.value().cbegin(), it.value().cend(), [&input](const QString &a, const QString &b) {
                return std::make_pair(input(a), a) < std::make_pair(input(b), b);
            });
        // Its own output, beside the audio run's file of the same list.
        QStringList list = m_lists.value(owner);
        const QFileInfo output(list.last());
        list.last() = output.path() + QStringLiteral("/picture%1.").arg(pictureByKey.size())
            + output.suffix();
        const int job = addJob(list, pictureByKey);
        for (const QString &listKey : it.value()) {
            m_pictureJob.insert(listKey, job);
            m_pictureOwner.insert(listKey, owner);
        }
    }
    m_pictureRuns = m_jobs.size() - m_audioRuns;

    // Lists that read the same inputs share processes; the largest pictures start first, so
    // that the last processes to end are short ones.
    QMap<QString, QVector<int>> byInputs;
    QVector<QVector<int>> chunks;
    for (int i = 0; i < m_jobs.size(); ++i) {
        if (sharesProcess(m_jobs.at(i).arguments))
            byInputs[prefixKey(m_jobs.at(i).arguments)] << i;
        else
            chunks << QVector<int> { i };
    }
    for (QVector<int> group : qAsConst(byInputs)) {
        std::stable_sort(group.begin(), group.end(),
            [this](int a, int b) { return m_jobs.at(a).pixels > m_jobs.at(b).pixels; });
        QVector<int> chunk;
        qint64 pixels = 0;
        for (int job : qAsConst(group)) {
            const qint64 more = m_jobs.at(job).pixels;
            if (!chunk.isEmpty()
                && (chunk.size() == kOutputsPerProcess || pixels + more > kPixelsPerProcess)) {
                chunks << chunk;
                chunk.clear();
                pixels = 0;
            }
            chunk << job;
            pixels += more;
        }
        if (!chunk.isEmpty())
            chunks << chunk;
    }
    const auto weight = [this](const QVector<int> &chunk) {
        qint64 pixels = 0;
        for (int job : chunk)
            pixels += m_jobs.at(job).pixels;
        return std::make_pair(pixels, chunk.size());
    };
    std::stable_sort(chunks.begin(), chunks.end(),
        [&weight](const QVector<int> &a, const QVector<int> &b) { return weight(a) > weight(b); });

    // The workers write each job's outcome in place; the vector no longer changes.
    Job *all = m_jobs.data();
    QThreadPool pool;
    pool.setMaxThreadCount(qMax(1, workers));
    for (const QVector<int> &chunk : qAsConst(chunks)) {
        QVector<Job *> jobs;
        for (int job : chunk)
            jobs << all + job;
        pool.start(QRunnable::create([this, jobs] { runChunk(jobs); }));
    }
    pool.waitForDone();
}

void OutputFactsRuns::runChunk(const QVector<Job *> &jobs)
{
    if (jobs.size() == 1) {
        jobs.first()->outcome = runAlone(jobs.first()->arguments);
        return;
    }
    // The shared inputs once, then each list's output options and output.
    QStringList arguments = jobs.first()->arguments;
    arguments = arguments.mid(0, outputStart(arguments));
    for (const Job *job : jobs)
        arguments << job->arguments.mid(outputStart(job->arguments));
    m_processes.fetchAndAddRelaxed(1);
    const platform::ToolResult run
        = platform::ToolRun::run(platform::ToolLocator::ffmpeg(), arguments, kRunLimitMs);
    if (!run.succeeded()) {
        for (Job *job : jobs)
            job->outcome = runAlone(job->arguments);
        return;
    }
    for (Job *job : jobs)
        job->outcome = probed(job->arguments);
}

RunOutcome OutputFactsRuns::runAlone(const QStringList &arguments)
{
    RunOutcome outcome;
    const QString output = arguments.last();
    m_processes.fetchAndAddRelaxed(1);
    const platform::ToolResult run
        = platform::ToolRun::run(platform::ToolLocator::ffmpeg(), arguments, kRunLimitMs);
    if (!run.succeeded()) {
        outcome.log = arguments.join(' ') + "\n" + QString::fromUtf8(run.errorOutput).right(700);
        QFile::remove(output);
        return outcome;
    }
    return probed(arguments);
}

RunOutcome OutputFactsRuns::probed(const QStringList &arguments)
{
    RunOutcome outcome;
    const QString output = arguments.last();
    outcome.audio = probeAudioStream(output);
    outcome.written = outcome.audio.found;
    if (!outcome.written)
        outcome.log = arguments.join(' ') + "\n" + outcome.audio.error;
    QFile::remove(output);
    return outcome;
}

ListOutcome OutputFactsRuns::outcome(const QStringList &arguments) const
{
    const QString listKey = key(arguments);
    ListOutcome result;
    const int audio = m_audioJob.value(listKey, -1);
    if (audio < 0) {
        result.audio.log = QStringLiteral("the list was never run: ") + arguments.join(' ');
        return result;
    }
    result.audio = m_jobs.at(audio).outcome;
    const int picture = m_pictureJob.value(listKey, -1);
    if (picture >= 0) {
        result.shrunk = true;
        result.picture = m_jobs.at(picture).outcome;
        result.pictureIsOwn = m_pictureOwner.value(listKey) == listKey;
    }
    return result;
}
