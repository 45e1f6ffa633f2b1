// A row's export from a real noisy recording to a finished file: the enhancement (the engine's
// real denoising through the dialog stand-in), the final conversion, the move into the output
// folder and the history, and the ways it ends early.
#include "EnhancerStandIn.h"

#include "core/Database.h"
#include "core/StoragePath.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/NoisySpeech.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::FakeTools;
using testsupport::MediaFactory;
using testsupport::NoisySpeech;

namespace {

constexpr int ExportTimeoutMs = 180000;

AVOutputFormat audioFormat(const QString &suffix)
{
    AVOutputFormat format;
    format.mediaType = 0;
    format.suffix = suffix;
    format.audioPreset = AudioPreset(0, "Same as source");
    return format;
}

// Files whose name holds the pending token, in the temporary and the output folder.
QStringList pendingFiles()
{
    QStringList found;
    for (const QString &dir : { StoragePath::tempDir(), StoragePath::outputDir() }) {
        for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
            if (name.contains(".pending_"))
                found << dir + name;
    }
    return found;
}

bool stateReported(const QSignalSpy &states, AbstractJob::JobState state)
{
    for (const QList<QVariant> &args : states)
        if (args.at(1).value<AbstractJob::JobState>() == state)
            return true;
    return false;
}

struct Probed
{
    QString codec;
    int rate = 0;
    int channels = 0;
};

Probed probeAudio(const QString &path)
{
    FFProbe probe;
    Probed p;
    if (!probe.probe(path, 10000))
        return p;
    const MediaInfo info = probe.getMediaInfo();
    p.codec = info.audio.codecName;
    p.rate = info.audio.sampleRate;
    p.channels = info.audio.channels;
    return p;
}

} // namespace

class tst_EnhancerRowExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    NoisySpeech m_voice;
    QString m_source;
    MediaInfo m_sourceInfo;
    QListWidget *m_list = nullptr;
    AVEnhancerListWidgetItem *m_item = nullptr;
    AVEnhancerListItemWidget *m_row = nullptr;

    void makeRow(const QString &path, const MediaInfo &info, const AVOutputFormat &format)
    {
        m_item = new AVEnhancerListWidgetItem(Database::Enhancer);
        m_item->setFilePath(path);
        m_item->setMediaInfo(info);
        m_list->addItem(m_item);
        m_row = new AVEnhancerListItemWidget(m_list);
        m_row->setListWidgetItem(m_item);
        m_row->updateStateView();
        m_list->setItemWidget(m_item, m_row);
        m_row->onOutputFormatChanged(format);
    }

    EnhancerStandIn *dialog() const
    {
        return static_cast<EnhancerStandIn *>(m_row->enhancerSetting());
    }

    // Speech and noise levels of an output against the recording, in dB.
    void measure(const QString &output, double *noiseCut, double *speechChange)
    {
        const QString pcm = m_dir.filePath("measured.pcm");
        QVERIFY(MediaFactory::runFfmpeg(
            { "-i", output, "-ac", "1", "-ar", "48000", "-f", "s16le", "-c:a", "pcm_s16le", pcm }));
        const QVector<qint16> out = NoisySpeech::readPcm(pcm);
        const int rate = m_voice.rate();
        // rnnoise drops its first frame of 480 samples.
        const int offset = 480;
        auto level = [&](int from, int to) {
            return NoisySpeech::levelDb(out, qMax(0, from - offset), qMin(out.size(), to - offset));
        };
        const QVector<qint16> &noisy = m_voice.noisy();
        const int head = m_voice.speechBegin() - rate / 10;
        const int tail = m_voice.speechEnd() + rate / 5;
        const int end = noisy.size() - rate / 5;
        const double headCut = NoisySpeech::levelDb(noisy, rate / 2, head) - level(rate / 2, head);
        const double tailCut = NoisySpeech::levelDb(noisy, tail, end) - level(tail, end);
        *noiseCut = qMin(headCut, tailCut);
        *speechChange = level(m_voice.speechBegin(), m_voice.speechEnd())
            - NoisySpeech::levelDb(m_voice.clean(), m_voice.speechBegin(), m_voice.speechEnd());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_voice.make(m_dir.path(), 48000, 5.0), qPrintable(m_voice.error()));
        const QString pcm = m_dir.filePath("noisy.pcm");
        m_source = m_dir.filePath("Noisy Talk.wav");
        QVERIFY(NoisySpeech::writePcm(pcm, m_voice.noisy()));
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", "48000", "-ac", "1", "-i", pcm,
            "-c:a", "pcm_s16le", m_source }));
        FFProbe probe;
        QVERIFY(probe.probe(m_source, 10000));
        m_sourceInfo = probe.getMediaInfo();
        QCOMPARE(int(m_sourceInfo.format.duration), 10);
    }

    void init()
    {
        Config::instance()->setEnhancerSetting(false, false);
        EnhancerStandIn::install();
        m_list = new QListWidget;
        m_list->resize(1100, 200);
        m_list->show();
    }

    void cleanup()
    {
        delete m_list;
        m_list = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(EnhancerStandIn::threadsGone(), 60000);
        EnhancerStandIn::uninstall();
        JobManager::instance()->stopAll();
        platform::ToolLocator::setSearchDirectory(QString());
    }

    void exportsDenoisedFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::newRow("FLAC") << "FLAC"
                              << "flac" << false << 48000 << 2;
        QTest::newRow("WAV") << "WAV"
                             << "pcm_s16le" << false << 48000 << 2;
        QTest::newRow("MP3") << "MP3"
                             << "mp3" << false << 48000 << 2;
        // The row's own audio settings: 22050 Hz mono.
        QTest::newRow("MP3, own settings") << "MP3"
                                           << "mp3" << true << 22050 << 1;
        QTest::newRow("M4R") << "M4R"
                             << "aac" << false << 48000 << 2;
    }
    void exportsDenoisedFile()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, custom);
        makeRow(m_source, m_sourceInfo, audioFormat(suffix));
        if (custom)
            m_row->applyAudioCodec("mp3", "22050", "1", true);
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        const int before = Database::instance()->convertHistory(Database::Enhancer).size();

        m_row->findChild<QPushButton *>("btnConvert")->click();
        QVERIFY(m_row->isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
        QCOMPARE(m_row->rowState(), int(AbstractJob::Completed));

        const QString output = m_item->outputFilePath();
        QCOMPARE(QFileInfo(output).absolutePath() + "/", StoragePath::outputDir());
        QVERIFY2(QFileInfo(output).fileName().startsWith("Noisy Talk"), qPrintable(output));
        QCOMPARE(QFileInfo(output).suffix(), suffix.toLower());
        QCOMPARE(added.size(), 1);
        const auto record = added.at(0).at(0).value<Database::ConvertHistoryItem>();
        QCOMPARE(record.convert_type, Database::Enhancer);
        QCOMPARE(record.dest_path, output);
        QCOMPARE(record.src_path, m_source);
        QCOMPARE(Database::instance()->convertHistory(Database::Enhancer).size(), before + 1);

        const Probed probed = probeAudio(output);
        QTEST(probed.codec, "codec");
        QTEST(probed.rate, "rate");
        QTEST(probed.channels, "channels");
        QVERIFY(pendingFiles().isEmpty());

        if (!custom && suffix != "M4R") {
            double noiseCut = 0, speechChange = 0;
            measure(output, &noiseCut, &speechChange);
            const QString figures
                = QString("noise -%1 dB, speech %2 dB").arg(noiseCut).arg(speechChange);
            qInfo().noquote() << QTest::currentDataTag() << figures;
            QVERIFY2(noiseCut >= 20.0, qPrintable(figures));
            QVERIFY2(std::abs(speechChange) <= 1.0, qPrintable(figures));
        }
    }

    void sameNameGetsAUniqueFile()
    {
        QStringList outputs;
        for (int i = 0; i < 2; ++i) {
            makeRow(m_source, m_sourceInfo, audioFormat("WAV"));
            m_item->setOutputFileName("Take: one?");
            QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
            m_row->onBtnConvertClicked();
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
            outputs << m_item->outputFilePath();
        }
        QVERIFY(outputs.at(0) != outputs.at(1));
        for (const QString &output : outputs) {
            QVERIFY(QFile::exists(output));
            // Cleaned of the characters a file name must not hold.
            QVERIFY2(QFileInfo(output).fileName().startsWith("Take  one"), qPrintable(output));
        }
    }

    void autoVolumeHandsOverTheLevelledFile()
    {
        Config::instance()->setEnhancerSetting(true, true);
        makeRow(m_source, m_sourceInfo, audioFormat("WAV"));
        QSignalSpy enhanced(m_row, &AVEnhancerListItemWidget::sEnhancerFinish);
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        m_row->onBtnConvertClicked(true);
        QCOMPARE(dialog()->calls, QStringList { "startEnhance 0 1" });
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
        QCOMPARE(enhanced.size(), 1);
        QCOMPARE(enhanced.at(0).at(0).toBool(), true);
        QVERIFY(m_item->enhancedFilePath().contains("/.music_"));
        QVERIFY(m_item->enhancedFilePath().endsWith("_loudnor.wav"));
    }

    void neverStartsTwice()
    {
        makeRow(m_source, m_sourceInfo, audioFormat("WAV"));
        m_row->onBtnConvertClicked();
        m_row->onBtnConvertClicked(true);
        QCOMPARE(dialog()->calls, QStringList { "startEnhance 0 0" });
        QVERIFY(m_row->isBusy());
        m_row->onBtnCancelConvertClicked();
        QVERIFY(!m_row->isBusy());
    }

    void failsWithReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not audio") << "garbage"
                                   << "Invalid data found";
        QTest::newRow("truncated") << "truncated"
                                   << "could not be read";
        QTest::newRow("vanished") << "vanished"
                                  << "no longer exists";
    }
    void failsWithReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString path;
        MediaInfo info = m_sourceInfo;
        if (kind == "garbage") {
            path = m_dir.filePath("song.wav");
            QVERIFY(MediaFactory::makeGarbage(path));
        } else if (kind == "truncated") {
            // An m4a keeps its index at the end: cut short, nothing of it can be read.
            path = m_dir.filePath("cut.m4a");
            QVERIFY(MediaFactory::makeAudio(path, 10.0));
            FFProbe probe;
            QVERIFY(probe.probe(path, 10000));
            info = probe.getMediaInfo();
            QFile file(path);
            QVERIFY(file.resize(file.size() / 2));
        } else {
            path = m_dir.filePath("gone.wav");
            QVERIFY(QFile::copy(m_source, path));
        }
        makeRow(path, info, audioFormat("MP3"));
        if (kind == "vanished")
            QVERIFY(QFile::remove(path));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);

        m_row->onBtnConvertClicked();
        QTRY_COMPARE_WITH_TIMEOUT(m_row->rowState(), int(AbstractJob::Failed), ExportTimeoutMs);
        QVERIFY2(m_row->failureReason().contains(reason), qPrintable(m_row->failureReason()));
        QVERIFY(m_row->failureReason().contains(path));
        QVERIFY(!m_row->isBusy());
        const QWidget *support = m_row->findChild<QWidget *>("contactSupportTeam");
        QVERIFY(support->isVisible());
        QCOMPARE(support->toolTip(), m_row->failureReason());
        QVERIFY(m_row->findChild<QWidget *>("btnOpen")->isHidden());
        QCOMPARE(added.size(), 0);
        QVERIFY(m_item->outputFilePath().isEmpty());
    }

    void cancelDuringEnhancementLeavesNothing()
    {
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        QPointer<EnhancerStandIn> first = dialog();
        m_row->onBtnConvertClicked();
        QVERIFY(!first->threads.isEmpty());
        QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
        m_row->onBtnCancelConvertClicked();

        // A fresh dialog, an idle look and nothing arrives from the old run.
        QVERIFY(m_row->enhancerSetting() != first);
        QCOMPARE(m_row->rowState(), 0);
        QVERIFY(m_row->findChild<QWidget *>("widget_convert")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(EnhancerStandIn::threadsGone(), 60000);
        QVERIFY(first.isNull());
        // The extraction was stopped before it ever ran.
        QTest::qWait(1500);
        QVERIFY(!stateReported(states, AbstractJob::Running));
        QVERIFY(stateReported(states, AbstractJob::Stopped));
        QCOMPARE(m_row->jobId(), -1);
        QCOMPARE(added.size(), 0);
        QVERIFY2(pendingFiles().isEmpty(), qPrintable(pendingFiles().join('\n')));

        // And it can be exported after all.
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        m_row->onBtnConvertClicked();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
    }

    void finalJobIsCancelledOrRemoved_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("cancel") << false;
        QTest::newRow("remove the row") << true;
    }
    void finalJobIsCancelledOrRemoved()
    {
        QFETCH(bool, remove);
        // A stand-in ffmpeg that writes part of its output and then hangs.
        QTemporaryDir tools;
        QVERIFY(FakeTools::write(tools.path(), "ffmpeg",
            "for last in \"$@\"; do :; done\nhead -c 5000 /dev/zero > \"$last\"\nexec sleep 60\n"));
        platform::ToolLocator::setSearchDirectory(tools.path());
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        m_row->onCommitConverter(m_source);
        QVERIFY(m_row->jobId() != -1);
        QTRY_COMPARE_WITH_TIMEOUT(m_row->rowState(), int(AbstractJob::Running), 10000);
        QTRY_VERIFY(!pendingFiles().isEmpty());
        QVERIFY(m_row->isBusy());

        // A format picked meanwhile does not change the export under way.
        emit OutputFormatDialog::instance()->outputFormatChanged(audioFormat("FLAC"));
        QCOMPARE(m_item->outputFormat().suffix, QString("MP3"));

        if (remove) {
            delete m_list->takeItem(0);
            m_row->deleteLater();
        } else {
            m_row->onBtnCancelConvertClicked();
            QCOMPARE(m_row->rowState(), 0);
            QCOMPARE(m_item->outputFormat().suffix, QString("MP3"));
        }
        QTRY_VERIFY2(pendingFiles().isEmpty(), qPrintable(pendingFiles().join('\n')));
        QTest::qWait(200);
        QCOMPARE(added.size(), 0);
    }

    void removingTheRowMidRunEndsItsThread()
    {
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        m_row->onBtnConvertClicked();
        QPointer<QObject> thread = dialog()->threads.value(0);
        QVERIFY(thread);
        QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
        // As the list removes a row: the model goes at once, the widget later.
        delete m_list->takeItem(0);
        m_row->deleteLater();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 60000);
        QTest::qWait(1500);
        QVERIFY(!stateReported(states, AbstractJob::Running));
        QVERIFY(pendingFiles().isEmpty());
    }
};

QTEST_MAIN(tst_EnhancerRowExport)
#include "tst_EnhancerRowExport.moc"
