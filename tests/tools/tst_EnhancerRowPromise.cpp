// What an enhancer row says of the output's audio before its export, against a probe of the
// file the export writes: every mode, with and without levelling, from mono and stereo sources,
// to each kind of output (lossy with a bit rate, lossless, uncompressed).
#include "EnhancerRowFixture.h"

#include "core/Config.h"
#include "formats/EncoderCapabilities.h"
#include "tests/support/MediaFactory.h"

#include <QPushButton>

using testsupport::MediaFactory;

class tst_EnhancerRowPromise : public EnhancerRowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init() { startFixture(); }
    void cleanup() { endFixture(); }

    // What the row says the output's audio will be, before the export, is what ffprobe finds in
    // the written file, whatever the mode, the levelling and the source's channels.
    void rowShowsTheWrittenAudio_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("autoVolume");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("suffix");
        for (bool music : { false, true }) {
            for (bool autoVolume : { false, true }) {
                for (int channels : { 1, 2 }) {
                    for (const char *suffix : { "MP3", "FLAC", "WAV" }) {
                        QTest::addRow("%s%s, %s, %s", music ? "music" : "voice",
                            autoVolume ? " levelled" : "", channels == 1 ? "mono" : "stereo",
                            suffix)
                            << music << autoVolume << channels << QString(suffix);
                    }
                }
            }
        }
    }
    void rowShowsTheWrittenAudio()
    {
        QFETCH(bool, music);
        QFETCH(bool, autoVolume);
        QFETCH(int, channels);
        QFETCH(QString, suffix);
        const QString source
            = m_dir.filePath(QString("Noisy Talk %1.wav").arg(channels == 1 ? "mono" : "stereo"));
        if (!QFile::exists(source))
            QVERIFY(MediaFactory::makeAudio(source, 2.0, channels == 1 ? 48000 : 44100, channels));
        Config::instance()->setEnhancerSetting(music, autoVolume);
        makeRow(source, probed(source), audioFormat(suffix));
        // The row's text follows what is learnt of the encoder in the background.
        EncoderCapabilities::instance()->waitForLearning();
        QCoreApplication::processEvents();
        const QString shown = m_row->findChild<QPushButton *>("btnAudio")->toolTip();
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        m_row->findChild<QPushButton *>("btnConvert")->click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);

        const MediaInfo::Audio audio = probed(m_item->outputFilePath()).audio;
        QStringList written { audio.codecName };
        if (suffix == "MP3")
            written << QString("%1kbps").arg(audio.bitRate / 1000);
        written << QString("%1Hz").arg(audio.sampleRate)
                << (audio.channels == 1          ? "Mono"
                           : audio.channels == 2 ? "Stereo"
                                                 : "?");
        QCOMPARE(shown, written.join(' '));
    }
};

QTEST_MAIN(tst_EnhancerRowPromise)
#include "tst_EnhancerRowPromise.moc"
