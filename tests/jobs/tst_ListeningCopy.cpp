#include "jobs/ListeningCopy.h"

#include "jobs/PcmDenoise.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/NoisySpeech.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using testsupport::MediaFactory;
using testsupport::NoisySpeech;

namespace {

// The level of a's difference from b, in dB below b's level, over what both hold.
double differenceDb(const QVector<qint16> &a, const QVector<qint16> &b)
{
    double difference = 0, level = 0;
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        difference += double(a[i] - b[i]) * double(a[i] - b[i]);
        level += double(b[i]) * double(b[i]);
    }
    return 10 * std::log10(qMax(difference, 1.0) / qMax(level, 1.0));
}

} // namespace

// The listening copy sounds as the mode's frame loop over a file would, lined up with it and of
// its length, though it never writes anything but its MP3.
class tst_ListeningCopy : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_source;
    ListeningCopy::Source m_info;

    QVector<qint16> decoded(const QString &path, int rate)
    {
        const QString pcm = path + QString(".%1.pcm").arg(rate);
        if (!MediaFactory::runFfmpeg(
                { "-i", path, "-f", "s16le", "-ar", QString::number(rate), "-ac", "1", pcm }))
            return {};
        return NoisySpeech::readPcm(pcm);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        NoisySpeech speech;
        QVERIFY2(speech.make(m_dir.path(), 44100, 5.0, 3.0), qPrintable(speech.error()));
        const QString pcm = m_dir.filePath("noisy.pcm");
        QVERIFY(NoisySpeech::writePcm(pcm, speech.noisy()));
        m_source = m_dir.filePath("talk.wav");
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", "44100", "-ac", "1", "-i", pcm,
            "-c:a", "pcm_s16le", m_source }));
        m_info = { m_source, 3.0, 44100, 1 };
    }

    void soundsAsTheModesLoop_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<int>("rate");
        QTest::newRow("voice") << false << 48000;
        QTest::newRow("music") << true << 44100;
    }
    void soundsAsTheModesLoop()
    {
        QFETCH(bool, music);
        QFETCH(int, rate);
        const QString copy = m_dir.filePath(QString("copy-%1.mp3").arg(rate));
        QString error;
        QVERIFY2(ListeningCopy::write(m_info, music, copy, {}, &error), qPrintable(error));

        const QString input = m_dir.filePath(QString("input-%1.pcm").arg(rate));
        const QString looped = m_dir.filePath(QString("looped-%1.pcm").arg(rate));
        QVERIFY(MediaFactory::runFfmpeg(
            { "-i", m_source, "-f", "s16le", "-ar", QString::number(rate), "-ac", "1", input }));
        QVERIFY(music ? speexdspDenoisePcm(input, looped, rate, 1)
                      : rnnoiseDenoisePcm(input, looped, 1));
        // The loop's audio, encoded as the copy is: the same samples make the same MP3.
        const QString encoded = m_dir.filePath(QString("looped-%1.mp3").arg(rate));
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", QString::number(rate), "-ac", "1",
            "-i", looped, "-c:a", "libmp3lame", "-b:a", "64k", encoded }));
        const QVector<qint16> reference = decoded(encoded, rate);
        const QVector<qint16> heard = decoded(copy, rate);
        QCOMPARE(heard.size(), NoisySpeech::readPcm(looped).size());
        QCOMPARE(heard.size(), reference.size());
        const double db = differenceDb(heard, reference);
        QVERIFY2(db < -90, qPrintable(QString::number(db)));
    }

    void stoppedCopyLeavesNothing()
    {
        const QString copy = m_dir.filePath("stopped.mp3");
        QVERIFY(!ListeningCopy::write(m_info, false, copy, [](double) { return false; }));
        QVERIFY(!QFile::exists(copy));
    }
};

QTEST_GUILESS_MAIN(tst_ListeningCopy)
#include "tst_ListeningCopy.moc"
