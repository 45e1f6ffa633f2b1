// A row's export from a real noisy recording to a finished file in each output format: the
// enhancement (the engine's real denoising through the dialog stand-in), the final conversion,
// the move into the output folder and the history.
#include "EnhancerRowFixture.h"

#include "core/Config.h"
#include "core/Database.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/NoisySpeech.h"

#include <QPushButton>

using testsupport::MediaFactory;
using testsupport::NoisySpeech;

// Builds a noisy speech recording and a plain tone once, then runs one data-driven export per
// format through the row's own convert button. Each run checks the row's state, the output's name
// and folder, the history entry and the probed codec, rate and channels. Runs that start from the
// speech recording are also decoded back to samples and compared with the material held in
// m_voice, so that object has to outlive every data row.
class tst_EnhancerRowExport : public EnhancerRowFixture
{
    Q_OBJECT

private:
    NoisySpeech m_voice;
    // Source for the runs whose sound is not measured, so they need only a short file.
    QString m_tone;

    // Speech and noise levels of an output against the recording, in dB.
    void measure(const QString &output, double *noiseCut, double *speechChange)
    {
        // A failed check in here returns from this helper only. The caller's figures then stay at
        // 0, and its 20 dB check fails as well.
        const QString pcm = m_dir.filePath("measured.pcm");
        // Decoded to 48 kHz mono because the positions taken from m_voice are sample indexes and
        // must mean the same moment in both signals.
        QVERIFY(MediaFactory::runFfmpeg(
            { "-i", output, "-ac", "1", "-ar", "48000", "-f", "s16le", "-c:a", "pcm_s16le", pcm }));
        const QVector<qint16> out = NoisySpeech::readPcm(pcm);
        const int rate = m_voice.rate();
        auto level = [&](int from, int to) { return NoisySpeech::levelDb(out, from, to); };
        const QVector<qint16> &noisy = m_voice.noisy();
        // The noise-only stretches keep clear of the speech and of the file's ends. At 48 kHz the
        // first runs from sample 24000 to 4800 before the speech, the second from 9600 after it to
        // 9600 before the end.
        const int head = m_voice.speechBegin() - rate / 10;
        const int tail = m_voice.speechEnd() + rate / 5;
        const int end = noisy.size() - rate / 5;
        const double headCut = NoisySpeech::levelDb(noisy, rate / 2, head) - level(rate / 2, head);
        // Recording minus output, so a positive figure means quieter noise: -40 dB before and -65
        // dB after is a cut of 25. The weaker of the two cuts counts, so both stretches have to
        // pass.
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
        // Raw samples carry no header, so the format, rate and channel count given here must match
        // what m_voice was made with.
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", "48000", "-ac", "1", "-i", pcm,
            "-c:a", "pcm_s16le", m_source }));
        m_sourceInfo = probed(m_source);
        QCOMPARE(int(m_sourceInfo.format.duration), 10);
        // The name begins like the recording's, so the one check on the output's name holds for
        // both sources.
        m_tone = m_dir.filePath("Noisy Talk tone.wav");
        QVERIFY(MediaFactory::makeAudio(m_tone, 2.0, 48000, 1));
    }

    void init() { startFixture(); }
    void cleanup() { endFixture(); }

    void exportsDenoisedFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        // The recording's own rate and channels (48 kHz mono).
        QTest::newRow("FLAC") << "FLAC"
                              << "flac" << false << 48000 << 1;
        QTest::newRow("WAV") << "WAV"
                             << "pcm_s16le" << false << 48000 << 1;
        QTest::newRow("MP3") << "MP3"
                             << "mp3" << false << 48000 << 1;
        // The row's own audio settings: 22050 Hz mono.
        QTest::newRow("MP3, own settings") << "MP3"
                                           << "mp3" << true << 22050 << 1;
        QTest::newRow("M4R") << "M4R"
                             << "aac" << false << 48000 << 1;
    }
    void exportsDenoisedFile()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, custom);
        // The level limits apply only to runs that export the speech recording with the format's
        // default settings.
        const bool measured = !custom && suffix != "M4R";
        const QString source = measured ? m_source : m_tone;
        makeRow(source, probed(source), audioFormat(suffix));
        if (custom)
            m_row->applyAudioCodec("mp3", "22050", "1", true);
        // Both spies are attached before the click so that no signal of the export is missed.
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        // Earlier data rows may have left entries, so the history is checked for growing by one,
        // not for a fixed size.
        const int before = Database::instance()->convertHistory(Database::Enhancer).size();

        m_row->findChild<QPushButton *>("btnConvert")->click();
        QVERIFY(m_row->isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
        QCOMPARE(m_row->rowState(), int(AbstractJob::Completed));

        const QString output = m_item->outputFilePath();
        // absolutePath() gives no trailing slash, while the output folder's path is expected to
        // end in one.
        QCOMPARE(QFileInfo(output).absolutePath() + "/", StoragePath::outputDir());
        QVERIFY2(QFileInfo(output).fileName().startsWith("Noisy Talk"), qPrintable(output));
        QCOMPARE(QFileInfo(output).suffix(), suffix.toLower());
        QCOMPARE(added.size(), 1);
        const auto record = added.at(0).at(0).value<Database::ConvertHistoryItem>();
        QCOMPARE(record.convert_type, Database::Enhancer);
        QCOMPARE(record.dest_path, output);
        QCOMPARE(record.src_path, source);
        QCOMPARE(Database::instance()->convertHistory(Database::Enhancer).size(), before + 1);

        const MediaInfo::Audio audio = probed(output).audio;
        // QTEST compares with the named column of the current data row, which is why these three
        // columns are never fetched above.
        QTEST(audio.codecName, "codec");
        QTEST(audio.sampleRate, "rate");
        QTEST(audio.channels, "channels");
        QVERIFY2(pendingFiles().isEmpty(), qPrintable(pendingFiles().join('\n')));

        if (measured) {
            double noiseCut = 0, speechChange = 0;
            measure(output, &noiseCut, &speechChange);
            const QString figures
                = QString("noise -%1 dB, speech %2 dB").arg(noiseCut).arg(speechChange);
            qInfo().noquote() << QTest::currentDataTag() << figures;
            // The noise must drop by at least 20 dB while the speech stays within 1 dB of the
            // clean voice, either way: 25 and -0.4 pass, 25 and -1.3 do not.
            QVERIFY2(noiseCut >= 20.0, qPrintable(figures));
            QVERIFY2(std::abs(speechChange) <= 1.0, qPrintable(figures));
        }
    }
};

QTEST_MAIN(tst_EnhancerRowExport)
#include "tst_EnhancerRowExport.moc"
