/*
 * Checks the voice denoiser (rnnoiseDenoisePcm) and the music denoiser (speexdspDenoisePcm) on
 * files of 16-bit samples. Some cases cover the plain contract: output length, failure on unusable
 * files, and the conversion of floats to samples. The others make a noisy recording whose clean
 * signal is known, write it to the shared temporary folder, denoise it from file to file, and
 * compare levels in decibels over the same stretches before and after.
 */
#include "jobs/PcmDenoise.h"

#include "tests/support/NoisyPassage.h"
#include "tests/support/NoisySpeech.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using testsupport::NoisyPassage;
using testsupport::NoisySpeech;

namespace {

// What one mode did to a noisy recording, measured against its clean speech.
struct Effect
{
    double headReduction; // dB less noise before the speech
    double tailReduction; // dB less noise after it
    double speechChange; // output speech level minus clean speech level, dB
};

// offset: input samples that the mode does not write at the start of its output.
Effect measure(const NoisySpeech &rec, const QVector<qint16> &out, int offset)
{
    // The margins scale with the rate and keep the edges of the speech out of the noise levels. At
    // 48000 the head window starts 24000 samples in and stops 4800 before the speech; the tail
    // window starts 9600 after it and stops 9600 before the end.
    const int r = rec.rate();
    const int headFrom = r / 2, headTo = rec.speechBegin() - r / 10;
    const int tailFrom = rec.speechEnd() + r / 5, tailTo = rec.noisy().size() - r / 5;
    // Takes positions in the input and shifts them to the output's: with an offset of 480, input
    // sample 24000 is looked up at 23520. Both callers below pass 0.
    auto outLevel
        = [&](int from, int to) { return NoisySpeech::levelDb(out, from - offset, to - offset); };
    Effect e;
    // Input minus output, so a reduction is positive when the noise got quieter: from -40 dB to
    // -62 dB is 22.
    e.headReduction
        = NoisySpeech::levelDb(rec.noisy(), headFrom, headTo) - outLevel(headFrom, headTo);
    e.tailReduction
        = NoisySpeech::levelDb(rec.noisy(), tailFrom, tailTo) - outLevel(tailFrom, tailTo);
    // Compared with the clean speech, not the noisy input, whose level in this stretch includes
    // the noise that should go.
    e.speechChange = outLevel(rec.speechBegin(), rec.speechEnd())
        - NoisySpeech::levelDb(rec.clean(), rec.speechBegin(), rec.speechEnd());
    return e;
}

// The minus signs before the noise figures belong to the text, as reductions are positive numbers;
// the speech change brings its own sign.
QString describe(const Effect &e)
{
    return QString("noise -%1 dB before, -%2 dB after the speech; speech %3 dB")
        .arg(e.headReduction, 0, 'f', 1)
        .arg(e.tailReduction, 0, 'f', 1)
        .arg(e.speechChange, 0, 'f', 2);
}

} // namespace

class tst_PcmDenoise : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void outputLength_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("inputSamples");
        QTest::addColumn<int>("outputSamples");
        // Every sample comes out, a final partial frame included (voice frames are 480
        // samples a channel, music frames 320 at 16 kHz).
        QTest::newRow("voice, ten frames") << true << 1 << 4800 << 4800;
        QTest::newRow("voice, ten frames and a tail") << true << 1 << 4850 << 4850;
        QTest::newRow("voice, less than a frame") << true << 1 << 479 << 479;
        // An empty input is no failure: the call must return true and leave an output of 0 bytes.
        QTest::newRow("voice, empty") << true << 1 << 0 << 0;
        // Counts are over all channels: 9700 is 4850 a channel, which makes ten frames of 480 and
        // 50 samples left over.
        QTest::newRow("voice, stereo frames and a tail") << true << 2 << 9700 << 9700;
        // Fifty frames of 320 make 16000, and 50 samples remain.
        QTest::newRow("music, frames and a tail") << false << 1 << 16050 << 16050;
        QTest::newRow("music, one frame") << false << 1 << 320 << 320;
        QTest::newRow("music, only a tail") << false << 1 << 50 << 50;
        QTest::newRow("music, empty") << false << 1 << 0 << 0;
        QTest::newRow("music, stereo frames and a tail") << false << 2 << 32100 << 32100;
    }
    void outputLength()
    {
        QFETCH(bool, voice);
        QFETCH(int, channels);
        QFETCH(int, inputSamples);
        QFETCH(int, outputSamples);
        // Filled with a sawtooth from -1000 to 999, far from the 16-bit limits.
        QVector<qint16> in(inputSamples);
        for (int i = 0; i < in.size(); ++i)
            in[i] = qint16((i * 37) % 2000 - 1000);
        // All rows reuse these two names, so an output must replace the longer one before it:
        // after the row of 4850 samples, the row of 479 must leave 958 bytes, not 9700.
        const QString input = path("length.pcm"), output = path("length.out.pcm");
        QVERIFY(NoisySpeech::writePcm(input, in));
        QVERIFY(voice ? rnnoiseDenoisePcm(input, output, channels)
                      : speexdspDenoisePcm(input, output, 16000, channels));
        QCOMPARE(QFileInfo(output).size(), qint64(outputSamples) * 2);
    }

    void unusableFiles_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::addColumn<bool>("inputExists");
        QTest::addColumn<QString>("output");
        QTest::newRow("voice, missing input") << true << false << "x.out.pcm";
        QTest::newRow("voice, output folder missing") << true << true << "no/such/dir/x.out.pcm";
        QTest::newRow("music, missing input") << false << false << "x.out.pcm";
        QTest::newRow("music, output folder missing") << false << true << "no/such/dir/x.out.pcm";
    }
    void unusableFiles()
    {
        QFETCH(bool, voice);
        QFETCH(bool, inputExists);
        QFETCH(QString, output);
        const QString input = path("unusable.pcm");
        // Rows share the input's name, and the second leaves a file that the third needs to be
        // missing. Clearing the output too makes the last check speak of this run alone.
        QFile::remove(input);
        QFile::remove(path(output));
        if (inputExists)
            QVERIFY(NoisySpeech::writePcm(input, QVector<qint16>(960, 100)));
        const bool ok = voice ? rnnoiseDenoisePcm(input, path(output))
                              : speexdspDenoisePcm(input, path(output));
        QVERIFY(!ok);
        QVERIFY(!QFile::exists(path(output)));
    }

    // On Linux /dev/full opens normally but refuses written data as if the disk were full. A
    // result of false must therefore come from checking the writes or the final flush, not the
    // opening.
    void failedWriteIsNoSuccess()
    {
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full here");
        const QString input = path("full.pcm");
        QVERIFY(NoisySpeech::writePcm(input, QVector<qint16>(48000, 100)));
        QVERIFY(!rnnoiseDenoisePcm(input, "/dev/full"));
        QVERIFY(!speexdspDenoisePcm(input, "/dev/full"));
    }

    void samplesClampToSixteenBits_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("sample");
        // Cut to 16 bits without clamping, 51000 would wrap to -14536, turning a loud peak into a
        // jump to the other side.
        QTest::newRow("overshoot up") << 51000.0f << 32767;
        QTest::newRow("overshoot down") << -51000.0f << -32768;
        QTest::newRow("top") << 32767.0f << 32767;
        QTest::newRow("bottom") << -32768.0f << -32768;
        QTest::newRow("toward zero, positive") << 1.9f << 1;
        QTest::newRow("toward zero, negative") << -1.9f << -1;
        // NaN compares false with any bound, so a clamp made of comparisons alone can let it
        // through, and converting it to an integer is undefined in C++.
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0;
    }
    void samplesClampToSixteenBits()
    {
        QFETCH(float, value);
        QFETCH(int, sample);
        QCOMPARE(int(pcm16FromFloat(value)), sample);
    }

    void voiceRemovesNoiseAndKeepsSpeech()
    {
        NoisySpeech rec;
        QVERIFY2(rec.make(m_dir.path(), 48000, 5.0), qPrintable(rec.error()));
        QVERIFY(NoisySpeech::writePcm(path("voice.pcm"), rec.noisy()));
        QVERIFY(rnnoiseDenoisePcm(path("voice.pcm"), path("voice.out.pcm")));
        const Effect e = measure(rec, NoisySpeech::readPcm(path("voice.out.pcm")), 0);
        qInfo("%s", qPrintable(describe(e)));
        // A reduction of 20 dB leaves a tenth of the noise's amplitude.
        QVERIFY2(e.headReduction >= 20.0 && e.tailReduction >= 20.0, qPrintable(describe(e)));
        QVERIFY2(std::abs(e.speechChange) <= 1.0, qPrintable(describe(e)));
    }

    void musicLowersNoise()
    {
        NoisySpeech rec;
        QVERIFY2(rec.make(m_dir.path(), 16000, 5.0), qPrintable(rec.error()));
        QVERIFY(NoisySpeech::writePcm(path("music.pcm"), rec.noisy()));
        QVERIFY(speexdspDenoisePcm(path("music.pcm"), path("music.out.pcm")));
        const Effect e = measure(rec, NoisySpeech::readPcm(path("music.out.pcm")), 0);
        qInfo("%s", qPrintable(describe(e)));
        // Much looser bounds than the voice mode's: 3 dB less is about half the noise's power, 5
        // dB less about a third.
        QVERIFY2(e.headReduction >= 3.0 && e.tailReduction >= 5.0, qPrintable(describe(e)));
        QVERIFY2(std::abs(e.speechChange) <= 2.0, qPrintable(describe(e)));
    }

    void musicKeepsTheFullBand_data()
    {
        // The kind travels as an int, which needs no metatype declaration in a test table, and is
        // cast back to the enum for make.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("snrDb");
        // The music's harmonics above 8 kHz are some 18 dB below its level, so at 5 dB SNR the
        // noise there is louder than the music; at 10 dB they are about even.
        QTest::newRow("music, 48 kHz stereo") << int(NoisyPassage::Music) << 48000 << 2 << 10.0;
        QTest::newRow("music, 44.1 kHz mono") << int(NoisyPassage::Music) << 44100 << 1 << 10.0;
        QTest::newRow("speech, 48 kHz mono") << int(NoisyPassage::Speech) << 48000 << 1 << 5.0;
        QTest::newRow("speech, 48 kHz stereo") << int(NoisyPassage::Speech) << 48000 << 2 << 5.0;
    }
    void musicKeepsTheFullBand()
    {
        QFETCH(int, kind);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(double, snrDb);
        NoisyPassage rec;
        QVERIFY2(rec.make(m_dir.path(), NoisyPassage::Kind(kind), rate, channels, snrDb),
            qPrintable(rec.error()));
        QVERIFY(NoisySpeech::writePcm(path("band.pcm"), rec.noisy()));
        QVERIFY(speexdspDenoisePcm(path("band.pcm"), path("band.out.pcm"), rate, channels));
        const QVector<qint16> out = NoisySpeech::readPcm(path("band.out.pcm"));
        // Checked before measuring, so lost or added samples show up as a wrong length and not as
        // puzzling levels.
        QCOMPARE(out.size(), rec.noisy().size());
        const NoisyPassage::Effect e = rec.measure(out);
        qInfo("%s", qPrintable(e.describe()));
        QVERIFY2(e.headReduction >= 7.0 && e.tailReduction >= 7.0, qPrintable(e.describe()));
        QVERIFY2(std::abs(e.levelChange) <= 1.0, qPrintable(e.describe()));
        // The overall level cannot stand in for this check: with the music's high harmonics 18 dB
        // down, losing them all would lower it by less than 0.1 dB.
        QVERIFY2(std::abs(e.highBandChange) <= 3.0, qPrintable(e.describe()));
    }
};

QTEST_GUILESS_MAIN(tst_PcmDenoise)
#include "tst_PcmDenoise.moc"
