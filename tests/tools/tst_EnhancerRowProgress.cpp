// A row's one percentage through the whole export (extraction, denoise, levelling, final
// encode), and a cancel in each of those steps.
#include "EnhancerRowFixture.h"

#include "formats/EncoderCapabilities.h"
#include "jobs/DenoiseCores.h"
#include "tests/support/FakeTools.h"
#include "tests/support/JobPasses.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/ProcessTable.h"
#include "tests/support/Screenshot.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/EnhancementProgress.h"

#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using testsupport::FakeTools;
using testsupport::MediaFactory;
using testsupport::ProcessTable;

namespace {

// The most the shown figure may run ahead of the work while nothing reports: a figure far ahead
// of the work would promise an end that is not near.
constexpr int MostLead = 5;

QString percentText(double percent)
{
    return QStringLiteral("%1%").arg(int(percent + 1e-6));
}

} // namespace

class tst_EnhancerRowProgress : public EnhancerRowFixture
{
    Q_OBJECT

private:
    // What the row's progress label showed, each change once, in order.
    QStringList m_shown;
    // Each report of the run: the step, how far it was, and the figure the row showed after it.
    struct StepReport
    {
        int step;
        double fraction;
        int shown;
    };
    QList<StepReport> m_reports;
    // The context of a case's connections, which end with it.
    std::unique_ptr<QObject> m_context;

    QString progressText() const { return m_row->findChild<QLabel *>("progressText")->text(); }

    // Records the label after every signal that can change it; the row hears each of them
    // first, having connected first.
    void watchLabel()
    {
        m_shown.clear();
        auto record = [this] {
            const QString text = progressText();
            if (m_shown.isEmpty() || m_shown.last() != text)
                m_shown << text;
        };
        m_reports.clear();
        connect(exportRun(m_row), &AudioEnhancementRun::sProgress, m_context.get(),
            [this, record](int step, double fraction) {
                record();
                m_reports.append({ step, fraction, progressText().chopped(1).toInt() });
            });
        connect(JobManager::instance(), &JobManager::jobProgressUpdated, m_context.get(), record);
        connect(JobManager::instance(), &JobManager::jobStateChanged, m_context.get(), record);
    }

    // An ffmpeg that, for the run whose output ends with suffix, writes part of it and hangs;
    // every other run goes to the real one.
    bool hangOn(const QString &suffix, QTemporaryDir &tools)
    {
        const QString body = QString("for last in \"$@\"; do :; done\n"
                                     "case \"$last\" in *%1) ;; *) exec '%2' \"$@\";; esac\n")
                                 .arg(suffix, platform::ToolLocator::ffmpeg())
            + FakeTools::writeToLastArgument() + "exec sleep 60\n";
        if (!FakeTools::write(tools.path(), "ffmpeg", body))
            return false;
        platform::ToolLocator::setSearchDirectory(tools.path());
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(testsupport::applyGlobalStyleSheet());
        // Long enough that the denoise reports many times on the way.
        m_source = m_dir.filePath("Long talk.wav");
        QVERIFY(MediaFactory::makeAudio(m_source, 60.0, 48000, 1));
        m_sourceInfo = probed(m_source);
    }

    void init()
    {
        m_context = std::make_unique<QObject>();
        startFixture();
    }
    void cleanup()
    {
        m_context.reset();
        endFixture();
    }

    void sharesAddUp_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("levelling");
        QTest::newRow("voice") << int(AudioEnhancementRun::Voice) << false;
        QTest::newRow("voice, levelled") << int(AudioEnhancementRun::Voice) << true;
        QTest::newRow("music") << int(AudioEnhancementRun::Music) << false;
        QTest::newRow("music, levelled") << int(AudioEnhancementRun::Music) << true;
    }
    void sharesAddUp()
    {
        QFETCH(int, mode);
        QFETCH(bool, levelling);
        using P = EnhancementProgress;
        QCOMPARE(P::percentOf(mode, levelling, P::Extraction, 0), 0.0);
        QCOMPARE(P::percentOf(mode, levelling, P::Encode, 1), 100.0);
        // Each step starts where the one before it ends, and takes some of the way.
        double end = 0;
        for (int s = P::Extraction; s <= P::Encode; ++s) {
            const P::Step step = P::Step(s);
            QCOMPARE(P::percentOf(mode, levelling, step, 0), end);
            const double next = P::percentOf(mode, levelling, step, 1);
            QCOMPARE(next > end, levelling || step != P::Levelling);
            end = next;
        }
        // A report of an earlier step that comes late does not take the figure back.
        P progress;
        progress.begin(mode, levelling);
        QVERIFY(!progress.started());
        progress.update(P::Denoise, 0.5);
        const double half = progress.percent();
        progress.update(P::Extraction, 1);
        QCOMPARE(progress.percent(), half);
        // Not begun: the export is its encode alone.
        P encodeOnly;
        encodeOnly.update(P::Encode, 0.25);
        QCOMPARE(encodeOnly.percent(), 25.0);
    }

    // A streamed export denoises and hands the audio on side by side: the figure counts the audio
    // denoised, in whatever order its segments are done, before any of it is handed on, then
    // adds what is handed on, and never goes back.
    void streamedFigureCountsTheDenoiseBesideWhatIsHandedOn()
    {
        using P = EnhancementProgress;
        const int voice = AudioEnhancementRun::Voice;
        P progress;
        progress.begin(voice, true, true);
        progress.update(P::Extraction, 1);
        const double extracted = progress.percent();
        QCOMPARE(extracted, P::percentOf(voice, true, P::Extraction, 1, true));
        // The stream is open, and nothing is denoised yet.
        progress.update(P::Levelling, 0);
        QCOMPARE(progress.percent(), extracted);
        // Half the audio denoised, none of it handed on.
        progress.update(P::Denoise, 0.5);
        const double halfDenoised = progress.percent();
        QVERIFY2(halfDenoised > extracted + 10, qPrintable(QString::number(halfDenoised)));
        // A quarter handed on.
        progress.update(P::Levelling, 0.25);
        const double handedOn = progress.percent();
        QVERIFY2(handedOn > halfDenoised + 5, qPrintable(QString::number(handedOn)));
        // The rest denoised; a late report of less takes nothing back.
        progress.update(P::Denoise, 1);
        const double denoised = progress.percent();
        QVERIFY2(denoised > handedOn + 10, qPrintable(QString::number(denoised)));
        progress.update(P::Denoise, 0.75);
        progress.update(P::Levelling, 0.2);
        QCOMPARE(progress.percent(), denoised);
        // Everything handed on: what is left is the encoder's tail.
        progress.update(P::Levelling, 1);
        QCOMPARE(progress.percent(), P::percentOf(voice, true, P::Encode, 0, true));
        progress.update(P::Encode, 1);
        QCOMPARE(progress.percent(), 100.0);
    }

    // A streamed export of a 44.1 kHz recording: nothing can be handed on before all of it is
    // denoised (and taken back to its rate), and its segments run side by side. Its figure rises
    // with each segment done, from the extraction's end to most of the way, before the first
    // audio is handed on.
    void figureRisesWithEachSegment()
    {
        const QString source = m_dir.filePath("segments.wav");
        const double seconds = 8;
        QVERIFY(MediaFactory::makeAudio(source, seconds, 44100, 2));
        rnnoisesegments::Layout layout;
        layout.warmUpSeconds = 1;
        layout.minimumSegmentSeconds = 1;
        const int segments
            = rnnoisesegments::segmentStarts(qint64(seconds * RnnoiseRate), layout).size();
        QVERIFY(segments >= 6);

        AVEnhancerListWidgetItem item(Database::Enhancer);
        item.setFilePath(source);
        item.setMediaInfo(probed(source));
        AudioEnhancementRun run(item, AudioEnhancementRun::Voice, false, false);
        run.setEncoderFeed(true);
        run.setSegmentLayout(layout);
        // An encoder that takes whatever comes.
        QProcess encoder;
        encoder.setStandardOutputFile(QProcess::nullDevice());
        connect(&run, &AudioEnhancementRun::sEncodeFrom, m_context.get(),
            [&encoder](const QString &pipe) { encoder.start("cat", { pipe }); });
        EnhancementProgress progress;
        progress.begin(AudioEnhancementRun::Voice, false, true);
        // The figures the denoise's reports took the export to before anything was handed on.
        QList<double> beforeHandedOn;
        bool handedOn = false;
        QStringList story;
        connect(
            &run, &AudioEnhancementRun::sProgress, m_context.get(), [&](int step, double fraction) {
                progress.update(EnhancementProgress::Step(step), fraction);
                story << QString("%1:%2=%3").arg(step).arg(fraction).arg(progress.percent());
                if (step == EnhancementProgress::Levelling && fraction > 0)
                    handedOn = true;
                if (step == EnhancementProgress::Denoise && !handedOn)
                    beforeHandedOn << progress.percent();
            });
        QSignalSpy finished(&run, &AudioEnhancementRun::sFinished);
        run.start();
        QVERIFY(finished.wait(ExportTimeoutMs));
        QCOMPARE(finished.first().first().toBool(), true);
        QTRY_COMPARE(encoder.state(), QProcess::NotRunning);

        int rises = 0;
        for (int i = 1; i < beforeHandedOn.size(); ++i)
            rises += beforeHandedOn[i] > beforeHandedOn[i - 1] ? 1 : 0;
        QVERIFY2(rises >= segments, qPrintable(story.join(' ')));
        const double denoised = EnhancementProgress::percentOf(
            AudioEnhancementRun::Voice, false, EnhancementProgress::Denoise, 0.75, true);
        QVERIFY2(!beforeHandedOn.isEmpty() && beforeHandedOn.last() >= denoised,
            qPrintable(story.join(' ')));
        // All of it handed on: the encoder's tail is all that is left.
        QCOMPARE(progress.percent(),
            EnhancementProgress::percentOf(
                AudioEnhancementRun::Voice, false, EnhancementProgress::Encode, 0, true));
    }

    // While no report raises the work's figure, the shown figure moves on by one whole percent
    // a second, up to a lead over the work and never to 100 before the end; a report that raises
    // the work shows at once, and the figure never goes back.
    void shownFigureKeepsPaceWhileNothingReports()
    {
        using P = EnhancementProgress;
        P progress;
        progress.begin(AudioEnhancementRun::Voice, false, true);
        progress.update(P::Extraction, 0);
        QCOMPARE(progress.shownAt(10000), 0);
        QCOMPARE(progress.shownAt(10000 + P::PaceStepMs - 1), 0);
        qint64 ms = 10000;
        for (int lead = 1; lead <= MostLead; ++lead) {
            ms += P::PaceStepMs;
            QCOMPARE(progress.shownAt(ms), lead);
        }
        // As far ahead of the work as it may go: it waits for the work.
        QCOMPARE(progress.shownAt(ms + 60000), MostLead);
        ms += 60000;
        // A report that leaves the work behind the figure moves the lead on once the work is
        // silent again: the figure goes on from where it stood, a second at a time.
        progress.update(P::Extraction, 0.5);
        const int work = int(progress.percent() + 1e-6);
        QVERIFY(work > 0 && work < MostLead);
        QCOMPARE(progress.shownAt(ms), MostLead);
        QCOMPARE(progress.shownAt(ms + P::PaceStepMs - 1), MostLead);
        QCOMPARE(progress.shownAt(ms + P::PaceStepMs), MostLead + 1);
        ms += P::PaceStepMs;
        // A report past the figure shows at once, rounded down.
        progress.update(P::Levelling, 0.5);
        const int half = int(progress.percent() + 1e-6);
        QVERIFY(half > MostLead + 2);
        QCOMPARE(progress.shownAt(ms + 1), half);
        ms += 1;
        QCOMPARE(progress.shownAt(ms + P::PaceStepMs - 1), half);
        // Near the end it stops at 99 until the work is done.
        progress.update(P::Denoise, 1);
        progress.update(P::Levelling, 1);
        QVERIFY(progress.percent() < 99);
        for (int i = 0; i < 2 * MostLead; ++i) {
            ms += P::PaceStepMs;
            progress.shownAt(ms);
        }
        QCOMPARE(progress.shownAt(ms + 60000), 99);
        progress.update(P::Encode, 1);
        QCOMPARE(progress.shownAt(ms + 60001), 100);
        // A new export starts from its own work again.
        progress.begin(AudioEnhancementRun::Music, true);
        progress.update(P::Extraction, 0);
        QCOMPARE(progress.shownAt(ms + 60002), 0);
    }

    // Work that keeps reporting but at an uneven pace (a busy machine gives its tools their
    // turns unevenly) is shown at its recent pace: a lead taken at a fixed rate would run to 99
    // and stand there until the end, and a figure that only follows the work would stand
    // wherever the work slows for a moment.
    void shownFigureKeepsTheRunsPace_data()
    {
        QTest::addColumn<QVector<QPointF>>("stretches"); // seconds, percent a second
        QTest::addColumn<qint64>("longestMs");
        QTest::addColumn<double>("mostLead");
        QTest::newRow("steady at half a percent a second")
            << QVector<QPointF> { { 200, 0.5 } } << qint64(2100) << 1.0;
        // A percent takes 2 s on average: the work moves 0.2% in two seconds, then 1.8% in the
        // next two. Following the work alone, the figure stands 2.8 s every other time.
        QVector<QPointF> uneven;
        for (int i = 0; i < 50; ++i)
            uneven << QPointF(2, 0.1) << QPointF(2, 0.9);
        QTest::newRow("uneven pace") << uneven << qint64(2500) << 1.0;
    }
    void shownFigureKeepsTheRunsPace()
    {
        QFETCH(QVector<QPointF>, stretches);
        QFETCH(qint64, longestMs);
        QFETCH(double, mostLead);
        // A plain percentage, reported every 100 ms.
        EnhancementProgress progress;
        progress.update(EnhancementProgress::Encode, 0);
        qint64 ms = 0;
        int shown = progress.shownAt(ms);
        qint64 changedAt = 0;
        qint64 longest = 0;
        double lead = 0;
        double work = 0;
        const auto report = [&](double percent) {
            ms += 100;
            progress.update(EnhancementProgress::Encode, percent / 100);
            const int now = progress.shownAt(ms);
            lead = qMax(lead, now - progress.percent());
            if (now != shown) {
                // Once the work's pace is known.
                if (ms > 10000)
                    longest = qMax(longest, ms - changedAt);
                changedAt = ms;
                shown = now;
            }
        };
        for (const QPointF &stretch : stretches) {
            for (qint64 t = 100; t <= qint64(stretch.x() * 1000); t += 100) {
                work += stretch.y() / 10;
                report(qMin(work, 99.99));
            }
        }
        report(100);
        QCOMPARE(shown, 100);
        QVERIFY2(longest <= longestMs, qPrintable(QString("stood %1 ms").arg(longest)));
        QVERIFY2(lead <= mostLead + 1e-9, qPrintable(QString("%1 ahead").arg(lead)));
    }

    void percentageRisesThroughEveryStep_data() { addModeRows(); }
    void percentageRisesThroughEveryStep()
    {
        QFETCH(bool, levelling);
        const int mode = startExportInCaseMode(m_source, m_sourceInfo);
        AudioEnhancementRun *run = exportRun(m_row);
        QVERIFY(run);
        // The row's own settings, which the list setting gave it.
        QCOMPARE(run->mode(), mode);
        QCOMPARE(run->autoVolume(), levelling);
        QVERIFY(run->encoderFeed());
        watchLabel();
        QSignalSpy steps(run, &AudioEnhancementRun::sProgress);
        m_shown = QStringList { progressText() };
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->size(), 1, ExportTimeoutMs);

        // "Waiting" only before the first step starts; from there on a figure that never goes
        // back, from 0 to 100.
        QCOMPARE(m_shown.value(0), QString("Waiting"));
        QCOMPARE(m_shown.value(1), percentText(0));
        double last = 0;
        for (int i = 1; i < m_shown.size(); ++i) {
            QVERIFY2(m_shown[i].endsWith('%'), qPrintable(m_shown.join(' ')));
            const double percent = m_shown[i].chopped(1).toDouble();
            QVERIFY2(percent >= last, qPrintable(m_shown.join(' ')));
            last = percent;
        }
        QCOMPARE(m_shown.last(), percentText(100));

        // Every step reported, and the figure passed the end of each.
        QSet<int> reported;
        for (const QList<QVariant> &args : qAsConst(steps))
            reported << args.at(0).toInt();
        // The row's export is one pipeline: the levelling (when wished) and the encode take the
        // enhanced audio as the denoise writes it, and that stretch reports as the levelling
        // step.
        const QSet<int> expected { EnhancementProgress::Extraction, EnhancementProgress::Denoise,
            EnhancementProgress::Levelling };
        QCOMPARE(reported, expected);
        // The work reached the end of each step before the encode's tail (whose end is the 100%
        // above), and the report that took it there showed at least that step's end: the figure
        // itself, or one that kept pace ahead of it while nothing reported, within its lead.
        for (int s = EnhancementProgress::Extraction; s < EnhancementProgress::Encode; ++s) {
            const double end = EnhancementProgress::percentOf(
                mode, levelling, EnhancementProgress::Step(s), 1, true);
            EnhancementProgress model;
            model.begin(mode, levelling, true);
            double work = 0;
            int shown = -1;
            for (const StepReport &r : qAsConst(m_reports)) {
                model.update(EnhancementProgress::Step(r.step), r.fraction);
                work = model.percent();
                if (work >= end - 1e-9) {
                    shown = r.shown;
                    break;
                }
            }
            const QString story = percentText(end) + ": " + m_shown.join(' ');
            QVERIFY2(shown >= 0, qPrintable("never reached " + story));
            QVERIFY2(shown >= int(end + 1e-6) && shown <= int(work + 1e-6) + MostLead,
                qPrintable(QString("showed %1% on reaching ").arg(shown) + story));
        }
        // Some figure in the middle of the stretch where the steps take what the one before has
        // written.
        const double streamFrom = EnhancementProgress::percentOf(
            mode, levelling, EnhancementProgress::Levelling, 0, true);
        const double streamTo = EnhancementProgress::percentOf(
            mode, levelling, EnhancementProgress::Levelling, 1, true);
        QVERIFY2(std::any_of(m_shown.begin(), m_shown.end(),
                     [&](const QString &t) {
                         const double p = t.chopped(1).toDouble();
                         return p > streamFrom + 1 && p < streamTo - 1;
                     }),
            qPrintable(m_shown.join(' ')));
    }

    void cancelInEachStepLeavesNothing_data()
    {
        QTest::addColumn<int>("step");
        // The output that the stand-in ffmpeg hangs on; the denoise runs on the real one.
        QTest::addColumn<QString>("hangOn");
        QTest::newRow("extraction") << int(EnhancementProgress::Extraction) << ".pcm";
        QTest::newRow("denoise") << int(EnhancementProgress::Denoise) << QString();
        QTest::newRow("levelling") << int(EnhancementProgress::Levelling) << "_loudnor.wav";
        QTest::newRow("encode") << int(EnhancementProgress::Encode) << ".mp3";
    }
    void cancelInEachStepLeavesNothing()
    {
        QFETCH(int, step);
        QFETCH(QString, hangOn);
        QTemporaryDir tools;
        if (!hangOn.isEmpty())
            QVERIFY(this->hangOn(hangOn, tools));
        Config::instance()->setEnhancerSetting(false, true);
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        // A new row has what its encoder takes learnt in the background, by children of the
        // program's that are none of the row's and end on their own: once they have, the
        // children from here on are the row's.
        EncoderCapabilities::instance()->waitForLearning();
        const QList<qint64> childrenBefore = ProcessTable::ownChildren();
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        // The step is under way: it has reported, and for the denoise, reported again.
        int reports = 0;
        bool under = false;
        const auto seen = [&](int s) {
            if (s == step && ++reports >= (step == EnhancementProgress::Denoise ? 2 : 1))
                under = true;
        };
        startExport();
        connect(exportRun(m_row), &AudioEnhancementRun::sProgress, m_context.get(),
            [&](int s, double) { seen(s); });
        connect(JobManager::instance(), &JobManager::jobStateChanged, m_context.get(),
            [&](int id, AbstractJob::JobState state) {
                if (id == m_row->jobId() && state == AbstractJob::Running)
                    seen(EnhancementProgress::Encode);
            });
        QTRY_VERIFY_WITH_TIMEOUT(under, ExportTimeoutMs);
        if (step != EnhancementProgress::Denoise)
            QTRY_VERIFY_WITH_TIMEOUT(!exportFiles().isEmpty(), 10000);
        QVERIFY2(progressText().endsWith('%'), qPrintable(progressText()));

        m_row->onBtnCancelConvertClicked();
        // Back to the idle look.
        QCOMPARE(m_row->rowState(), int(AbstractJob::Idle));
        QVERIFY(!m_row->isBusy());
        // Nothing can write once the threads and tools are gone and what they sent has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(threadsGone(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(ProcessTable::ownChildren(), childrenBefore, 10000);
        QVERIFY(testsupport::jobQueueAtRest());
        QVERIFY2(exportFiles().isEmpty(), qPrintable(exportFiles().join('\n')));
        QCOMPARE(added.size(), 0);
        QCOMPARE(m_item->outputFilePath(), QString());
    }

    // On a long recording the figure follows every report of every step as it comes, and never
    // goes back: each report that puts the export further on shows at once as the figure it
    // stands for. The steps report from their start to their end, and the stretch where the
    // levelling and the encoder take the audio (measured by what has been handed on, not by the
    // clock) at least every hundredth of the recording. How often the reports come is a matter
    // of the machine's load, so no pause between them is timed here: bench/enhance shows the
    // pace.
    void percentageFollowsEveryReport_data() { addModeRows(); }
    void percentageFollowsEveryReport()
    {
        QFETCH(bool, levelling);
        const QString source = m_dir.filePath("Six minutes.wav");
        if (!QFile::exists(source))
            QVERIFY(MediaFactory::makeAudio(source, 360.0, 48000, 1));
        const int mode = startExportInCaseMode(source, probed(source));
        QVERIFY(exportRun(m_row) && exportRun(m_row)->encoderFeed());

        // Every report, with the row's figure right after it (the row hears each report first,
        // having connected first); the whole story goes to the log on a failure.
        struct Report
        {
            int step;
            double fraction;
            QString shown;
        };
        QList<Report> reports;
        QStringList log;
        QStringList shown { progressText() };
        const auto record = [&](const QString &why) {
            log << why + ": " + progressText();
            if (shown.last() != progressText())
                shown << progressText();
        };
        connect(exportRun(m_row), &AudioEnhancementRun::sProgress, m_context.get(),
            [&](int step, double fraction) {
                reports.append({ step, fraction, progressText() });
                record(QString("step %1 at %2").arg(step).arg(fraction));
            });
        connect(JobManager::instance(), &JobManager::jobProgressUpdated, m_context.get(),
            [&](int, double percent) { record(QString("job at %1%").arg(percent)); });
        connect(JobManager::instance(), &JobManager::jobStateChanged, m_context.get(),
            [&](int, AbstractJob::JobState state) { record(QString("job state %1").arg(state)); });
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->size(), 1, ExportTimeoutMs);
        record("finished");

        // What went wrong first, if anything.
        QString fault;
        if (shown.value(0) != QString("Waiting") || shown.last() != percentText(100))
            fault = "the figures were " + shown.join(' ');
        double last = 0;
        for (int i = 1; i < shown.size() && fault.isEmpty(); ++i) {
            const double percent = shown[i].chopped(1).toDouble();
            if (!shown[i].endsWith('%') || percent < last)
                fault = QString("the figure went from %1 to %2").arg(shown[i - 1], shown[i]);
            last = percent;
        }
        // Each report shows as the figure it stands for, unless the figure is already past it:
        // by an earlier report, or by the pace kept while nothing reported, which stays within
        // its lead over the work.
        EnhancementProgress model;
        model.begin(mode, levelling, true);
        QHash<int, QList<double>> fractions;
        for (const Report &report : qAsConst(reports)) {
            if (!fault.isEmpty())
                break;
            fractions[report.step] << report.fraction;
            model.update(EnhancementProgress::Step(report.step), report.fraction);
            const double figure = model.percent();
            const int shownFigure = report.shown.chopped(1).toInt();
            const int work = int(figure + 1e-6);
            if (shownFigure < work || shownFigure > work + MostLead)
                fault = QString("step %1 at %2 showed %3, not %4 or up to %5 more")
                            .arg(report.step)
                            .arg(report.fraction)
                            .arg(report.shown, percentText(figure))
                            .arg(MostLead);
        }
        // Every step of the run reports, from its start on and up to its end, and never back.
        for (int step : { EnhancementProgress::Extraction, EnhancementProgress::Denoise,
                 EnhancementProgress::Levelling }) {
            const QList<double> seen = fractions.value(step);
            if (!fault.isEmpty())
                break;
            if (seen.isEmpty() || seen.first() > 0.05
                || (step != EnhancementProgress::Extraction && seen.last() != 1.0))
                fault = QString("step %1 did not report from its start to its end").arg(step);
            for (int i = 1; i < seen.size() && fault.isEmpty(); ++i)
                if (seen[i] < seen[i - 1])
                    fault = QString("step %1 went back from %2 to %3")
                                .arg(step)
                                .arg(seen[i - 1])
                                .arg(seen[i]);
        }
        // The stream reports by what it has handed on, at least every hundredth of it.
        const QList<double> stream = fractions.value(EnhancementProgress::Levelling);
        for (int i = 1; i < stream.size() && fault.isEmpty(); ++i)
            if (stream[i] - stream[i - 1] > 0.01)
                fault = QString("the stream went from %1 to %2 unreported")
                            .arg(stream[i - 1])
                            .arg(stream[i]);
        if (!fault.isEmpty())
            qInfo("%s", qPrintable(log.join('\n')));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A row whose denoise waits for a core that other runs hold says "Waiting" while it waits,
    // and goes on with its figure once it has one.
    void rowWaitingForACoreSaysSo()
    {
        Config::instance()->setEnhancerSetting(false, true);
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        // Every core is held by other work.
        int held = DenoiseCores::tryAcquire(DenoiseCores::total());
        const auto releaseCores = qScopeGuard([&held] { DenoiseCores::release(held); });
        QCOMPARE(held, DenoiseCores::total());
        startExport();
        AudioEnhancementRun *run = exportRun(m_row);
        QVERIFY(run);
        QSignalSpy awaited(run, &AudioEnhancementRun::sCoreAwaited);
        QStringList shown;
        connect(exportRun(m_row), &AudioEnhancementRun::sProgress, m_context.get(),
            [&](int step, double) { shown << QString("%1:%2").arg(step).arg(progressText()); });
        QVERIFY(awaited.wait(ExportTimeoutMs));
        // The extraction had shown its figure before.
        QVERIFY2(!shown.isEmpty() && shown.first().endsWith('%'), qPrintable(shown.join(' ')));
        QTRY_COMPARE(progressText(), QString("Waiting"));
        testsupport::saveScreenshot(m_row, "EnhancerRow-waitingForACore");
        DenoiseCores::release(held);
        held = 0;
        QTRY_VERIFY_WITH_TIMEOUT(progressText().endsWith('%'), ExportTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
    }

    // The row in the middle of the denoise, and in the middle of the stretch where the levelling
    // and the encoder take the audio as it is written.
    void picturesOnTheWay()
    {
        Config::instance()->setEnhancerSetting(false, true);
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        bool denoise = false, stream = false;
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        startExport();
        connect(exportRun(m_row), &AudioEnhancementRun::sProgress, m_context.get(),
            [&](int step, double done) {
                if (step == EnhancementProgress::Denoise && done >= 0.4 && !denoise) {
                    denoise = true;
                    testsupport::saveScreenshot(m_row, "EnhancerRow-denoise");
                }
                if (step == EnhancementProgress::Levelling && done >= 0.5 && !stream) {
                    stream = true;
                    testsupport::saveScreenshot(m_row, "EnhancerRow-stream");
                }
            });
        QTRY_VERIFY_WITH_TIMEOUT(stream, ExportTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
    }
};

QTEST_MAIN(tst_EnhancerRowProgress)
#include "tst_EnhancerRowProgress.moc"
