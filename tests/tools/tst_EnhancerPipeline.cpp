// A row's export as one pipeline (the levelling and the encoder take the enhanced audio as it is
// written) against the same run taken one step after the other.
#include "EnhancerRowFixture.h"

#include "core/Config.h"
#include "core/Database.h"
#include "formats/EncoderCapabilities.h"
#include "platform/ToolRun.h"
#include "tests/support/FakeTools.h"
#include "tests/support/JobPasses.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/ProcessTable.h"
#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/EnhancerExportPlan.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <sched.h>

using testsupport::FakeTools;
using testsupport::MediaFactory;
using testsupport::ProcessTable;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_EnhancerPipeline : public EnhancerRowFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Two cores, as under `taskset -c 0,1`: a lone run's share is both, and a pipelined run
        // leaves one of them to its levelling pass, so the two runs denoise the voice on
        // different numbers of threads. Threads started from here on inherit the mask.
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        QCOMPARE(sched_getaffinity(0, sizeof allowed, &allowed), 0);
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                CPU_SET(cpu, &two);
                ++kept;
            }
        }
        QCOMPARE(sched_setaffinity(0, sizeof two, &two), 0);
        // Stereo with different channels and a rate the voice model resamples; long enough for
        // the voice to be denoised in segments.
        m_source = m_dir.filePath("Talk.wav");
        QVERIFY(MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=70", "-f",
                "lavfi", "-i", "anoisesrc=color=pink:sample_rate=44100:duration=70:amplitude=0.2",
                "-filter_complex", "[0:a][1:a]join=inputs=2:channel_layout=stereo", m_source }));
        m_sourceInfo = probed(m_source);
    }
    void init() { startFixture(); }
    void cleanup() { endFixture(); }

    // The enhanced WAV, the levelled WAV and the exported file are the bytes a run writes when
    // each step reads the whole file of the one before.
    void writesWhatStepByStepWrites_data() { addModeRows(); }
    void writesWhatStepByStepWrites()
    {
        QFETCH(bool, levelling);
        const int mode = startExportInCaseMode(m_source, m_sourceInfo);
        // The row deletes its run once it has ended: only what is read of it now is kept.
        AudioEnhancementRun *piped = exportRun(m_row);
        QVERIFY(piped && piped->encoderFeed());
        QCOMPARE(piped->mode(), mode);
        const QString pipedWork = piped->workPath();
        // The row removes what its run wrote once the export has ended: it is read as the run
        // ends, while the encoder is still at work.
        QByteArray pipedEnhanced;
        QByteArray pipedLevelled;
        connect(piped, &AudioEnhancementRun::sFinished, this, [&] {
            pipedEnhanced = contents(AudioEnhancementRun::enhancedPathOf(pipedWork));
            pipedLevelled = contents(AudioEnhancementRun::loudnessPathOf(pipedWork));
        });
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->size(), 1, ExportTimeoutMs);
        const QString exported = m_item->outputFilePath();
        QVERIFY(QFileInfo(exported).size() > 0);

        // The same run, one step after the other, and the export's encode from its file.
        AudioEnhancementRun steps(*m_item, mode, levelling, false);
        const auto removeSteps
            = qScopeGuard([&steps] { AudioEnhancementRun::removeWorkFiles(steps.workPath()); });
        QSignalSpy stepsDone(&steps, &AudioEnhancementRun::sFinished);
        steps.start();
        m_threads << steps.thread();
        QVERIFY(stepsDone.wait(ExportTimeoutMs));
        QVERIFY(stepsDone.at(0).at(0).toBool());
        m_item->setEnhancedFilePath(steps.resultPath());
        const EnhancerExportPlan plan
            = EnhancerExportPlan::make(*m_item, m_dir.path() + "/", "by-steps", false);
        QVERIFY(platform::ToolRun::run(platform::ToolLocator::ffmpeg(), plan.arguments, 120000)
                    .succeeded());

        const QByteArray enhanced = contents(steps.enhancedPath());
        QVERIFY(enhanced.size() > 44);
        QVERIFY(pipedEnhanced == enhanced);
        if (levelling) {
            const QByteArray levelled = contents(steps.loudnessPath());
            QVERIFY(levelled.size() > 44);
            QVERIFY(pipedLevelled == levelled);
        }
        QVERIFY(contents(exported) == contents(plan.temporaryOutput));
    }

    // A levelling pass that fails half-way: the encoder, which has already taken part of the
    // audio, never gets to finish a file from it.
    void aFailureMidStreamWritesNothing()
    {
        QTemporaryDir tools;
        QVERIFY(FakeTools::write(tools.path(), "ffmpeg",
            QString("case \"$*\" in *asplit*) head -c 300000 > /dev/null; exit 1;; esac\n"
                    "exec '%1' \"$@\"\n")
                .arg(platform::ToolLocator::ffmpeg())));
        platform::ToolLocator::setSearchDirectory(tools.path());
        Config::instance()->setEnhancerSetting(false, true);
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        // A new row has what its encoder takes learnt in the background, by children of the
        // program's that are none of the row's and end on their own: once they have, the
        // children from here on are the row's.
        EncoderCapabilities::instance()->waitForLearning();
        const QList<qint64> childrenBefore = ProcessTable::ownChildren();
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        QSignalSpy failed(m_row, &AVEnhancerListItemWidget::sEnhancerFinish);
        startExport();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, ExportTimeoutMs);
        QCOMPARE(failed.at(0).at(0).toBool(), false);
        QCOMPARE(m_row->rowState(), int(AbstractJob::Failed));
        QTRY_VERIFY_WITH_TIMEOUT(threadsGone(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(ProcessTable::ownChildren(), childrenBefore, 10000);
        QVERIFY(testsupport::jobQueueAtRest());
        QCOMPARE(added.size(), 0);
        QCOMPARE(m_item->outputFilePath(), QString());
        for (const QString &file : exportFiles())
            QVERIFY2(!file.contains(".pending_") && !file.endsWith("_loudnor.wav")
                    && !file.endsWith(".feed"),
                qPrintable(file));
    }
};

QTEST_MAIN(tst_EnhancerPipeline)
#include "tst_EnhancerPipeline.moc"
