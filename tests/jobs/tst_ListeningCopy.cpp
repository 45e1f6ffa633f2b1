#include "jobs/ListeningCopy.h"

#include "jobs/JobFailureText.h"
#include "jobs/PcmDenoise.h"
#include "media/AudioPeaks.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/NoisySpeech.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cerrno>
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

// Segments of a second, so that the few seconds of the test recordings are cut into several.
// A warm-up longer than the recording runs each segment's denoisers over all the audio before
// it, as a single stream does.
rnnoisesegments::Layout segmentsOfASecond(int warmUpSeconds)
{
    rnnoisesegments::Layout layout;
    layout.warmUpSeconds = warmUpSeconds;
    layout.minimumSegmentSeconds = 1;
    return layout;
}

// The bytes of every file in folder whose name begins with prefix.
qint64 bytesOf(const QDir &folder, const QString &prefix)
{
    qint64 bytes = 0;
    for (const QFileInfo &info :
        folder.entryInfoList({ prefix + "*" }, QDir::Files | QDir::Hidden | QDir::System))
        bytes += info.size();
    return bytes;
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
    // Left and right apart, at the rate of a CD, compressed.
    QString m_stereo;
    ListeningCopy::Source m_stereoInfo;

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
        m_stereo = m_dir.filePath("duet.mp3");
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", "44100", "-ac", "1", "-i", pcm,
            "-filter_complex", "[0]asplit[a][b];[b]adelay=300,volume=0.5[c];[a][c]join=inputs=2",
            "-t", "3", "-c:a", "libmp3lame", "-b:a", "128k", m_stereo }));
        m_stereoInfo = { m_stereo, 3.0, 44100, 2 };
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
            "-i", looped, "-c:a", "libmp3lame", "-b:a", "64k", "-compression_level", "7",
            "-reservoir", "0", encoded }));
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

    // Made in segments, the copy is the single stream's where the warm-ups reach back to the
    // start; with short warm-ups the voice copy is the export's denoise in segments of the same
    // layout, encoded as the copy is, but for a granule at each seam where the two segments'
    // audio is blended, and the music copy differs from the single stream by what the
    // preprocessor forgets at the seams. One sample off would differ by some 20 dB. Either way it
    // has the source's length to the sample, and it is never bigger, in all its pieces, than the
    // finished copy.
    void segmentsMakeTheStreamsCopy_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("stereo");
        QTest::addColumn<int>("warmUp");
        // Below the reference's level, in dB.
        QTest::addColumn<double>("tolerance");
        QTest::newRow("voice, whole warm-ups") << false << false << 10 << -90.0;
        QTest::newRow("voice, short warm-ups") << false << false << 1 << -40.0;
        QTest::newRow("voice, stereo MP3") << false << true << 1 << -40.0;
        QTest::newRow("music, whole warm-ups") << true << false << 10 << -90.0;
        QTest::newRow("music, stereo MP3") << true << true << 1 << -15.0;
    }
    void segmentsMakeTheStreamsCopy()
    {
        QFETCH(bool, music);
        QFETCH(bool, stereo);
        QFETCH(int, warmUp);
        QFETCH(double, tolerance);
        const ListeningCopy::Source &source = stereo ? m_stereoInfo : m_info;
        const QString name = QString("%1-%2-%3").arg(music).arg(stereo).arg(warmUp);
        const QString single = m_dir.filePath(name + "-single.mp3");
        const QString segmented = m_dir.filePath(name + "-segmented.mp3");
        QString error;
        QVERIFY2(ListeningCopy::write(source, music, single, {}, &error), qPrintable(error));
        qint64 mostWritten = 0;
        QList<double> reports;
        const auto progress = [&](double done) {
            reports << done;
            mostWritten = qMax(mostWritten, bytesOf(QDir(m_dir.path()), name + "-segmented"));
            return true;
        };
        ListeningCopy::Peaks peaks;
        QVERIFY2(ListeningCopy::writeInSegments(source, music, segmented, 3, progress, &error,
                     segmentsOfASecond(warmUp), &peaks),
            qPrintable(error));

        // Beside the copy, only the frames around each seam that two segments encode: with
        // segments of a second, a few hundredths of a second in each.
        const qint64 bound = QFileInfo(segmented).size() * 5 / 4;
        QVERIFY2(mostWritten <= bound, qPrintable(QString("%1 > %2").arg(mostWritten).arg(bound)));
        const QStringList left = QDir(m_dir.path()).entryList({ name + "-segmented*" });
        QCOMPARE(left, QStringList { QFileInfo(segmented).fileName() });
        const int rate = music ? 44100 : 48000;
        const QVector<qint16> heard = decoded(segmented, rate);
        QString referenceCopy = single;
        if (!music && warmUp < source.seconds) {
            const QString channels = QString::number(source.channels);
            const QString input = m_dir.filePath(name + "-input.pcm");
            const QString denoised = m_dir.filePath(name + "-denoised.pcm");
            QVERIFY(MediaFactory::runFfmpeg(
                { "-i", source.path, "-f", "s16le", "-ar", "48000", "-ac", channels, input }));
            QVERIFY(rnnoisesegments::denoisePcm(
                input, denoised, source.channels, 3, {}, nullptr, segmentsOfASecond(warmUp)));
            referenceCopy = m_dir.filePath(name + "-export.mp3");
            QVERIFY(MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", "48000", "-ac", channels, "-i",
                denoised, "-c:a", "libmp3lame", "-b:a", QString::number(64 * source.channels) + "k",
                "-compression_level", "7", "-reservoir", "0", referenceCopy }));
        }
        const QVector<qint16> reference = decoded(referenceCopy, rate);
        QCOMPARE(heard.size(), int(source.seconds * rate));
        QCOMPARE(heard.size(), reference.size());
        // The peaks gathered on the way are those of the copy as the waveform reads it, but for
        // the encoder's noise.
        QCOMPARE(peaks.frames, qint64(heard.size()));
        PeakBuckets read(PeakBuckets::framesPerBucket(heard.size(), AudioPeaks::MaxBuckets));
        read.add(heard.constData(), heard.size());
        QCOMPARE(peaks.framesPerBucket, read.framesPerBucket());
        QCOMPARE(peaks.values.size(), read.values().size());
        double off = 0;
        for (int i = 0; i < peaks.values.size(); ++i)
            off += qAbs(peaks.values[i] - read.values()[i]);
        qInfo() << "peaks off by" << off / peaks.values.size() << "on average";
        QVERIFY2(off / peaks.values.size() < 300,
            qPrintable(QString::number(off / peaks.values.size())));
        QVERIFY(qAbs(std::sqrt(peaks.meanSquare) - std::sqrt(read.meanSquare())) < 0.01);

        const double db = differenceDb(heard, reference);
        qInfo() << "difference" << db << "dB";
        QVERIFY2(db < tolerance, qPrintable(QString::number(db)));
        // The share rises through the work, and the end is told last.
        QVERIFY(!reports.isEmpty());
        QCOMPARE(reports.last(), 1.0);
        QVERIFY(std::is_sorted(reports.begin(), reports.end()));
        QVERIFY2(
            std::count_if(reports.begin(), reports.end(), [](double d) { return d > 0 && d < 1; })
                >= 2,
            qPrintable(QString::number(reports.size())));
    }

    // However many threads the copy may take (the cores a run gets depend on what else runs),
    // it is the same bytes: the recording is cut where its length says, whatever the threads.
    void sameBytesOnAnyThreads_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("stereo");
        QTest::newRow("voice") << false << false;
        QTest::newRow("music, stereo MP3") << true << true;
    }
    void sameBytesOnAnyThreads()
    {
        QFETCH(bool, music);
        QFETCH(bool, stereo);
        const ListeningCopy::Source &source = stereo ? m_stereoInfo : m_info;
        QCOMPARE(rnnoisesegments::segmentStarts(3 * 48000, segmentsOfASecond(1)).size(), 3);
        QByteArray expected;
        for (int workers : { 1, 3 }) {
            const QString copy
                = m_dir.filePath(QString("threads-%1-%2.mp3").arg(music).arg(workers));
            // Peaks are gathered only by a copy made in segments.
            ListeningCopy::Peaks peaks;
            QString error;
            QVERIFY2(ListeningCopy::writeInSegments(
                         source, music, copy, workers, {}, &error, segmentsOfASecond(1), &peaks),
                qPrintable(error));
            QVERIFY(peaks.frames > 0);
            QFile file(copy);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY(!bytes.isEmpty());
            if (expected.isEmpty())
                expected = bytes;
            QVERIFY2(bytes == expected, qPrintable(QString("on %1 thread(s)").arg(workers)));
        }
    }

    // The copy made as one stream, and its levelling, hear Cancel wherever the share stands,
    // here pressed once the share has stood still at or past a point: past the whole, from a
    // decoder that gives more than the probed length; at half, from a decoder that then gives
    // nothing more; at the whole, from a levelling pass that has taken all of the copy and gives
    // nothing back. Or pressed once an encoder that takes no more than a byte has been given
    // audio: in the music mode its first seconds go to it at once, more than its pipe holds.
    // The stand-in tools end of themselves only after far more audio than the probed length,
    // or twenty seconds on, and say so: a copy that did not hear Cancel waits for that.
    void cancelIsHeardWhereverTheShareStands_data()
    {
        QTest::addColumn<bool>("levelling");
        QTest::addColumn<bool>("music");
        QTest::addColumn<double>("probedSeconds");
        // The tool whose output the program takes (the decoder, or the levelling pass), and the
        // encoder.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<double>("cancelAt");
        // Cancel waits for this file too, when named.
        QTest::addColumn<QString>("cancelOnceMade");
        // A second of the copy's audio is 96000 bytes.
        const QString endless = "head -c 4000000 /dev/zero";
        const QString takesAll = "cat >/dev/null";
        const QString held = testsupport::FakeTools::waitForFile(m_dir.filePath("never-made"), 20);
        const QString given = m_dir.filePath("encoder-given-audio");
        QTest::newRow("past the probed length")
            << false << false << 1.0 << endless << takesAll << 1.0 << "";
        QTest::newRow("decoder silent at half")
            << false << false << 1.0 << "head -c 48000 /dev/zero\n" + held << takesAll << 0.5 << "";
        QTest::newRow("encoder takes a byte")
            << false << true << 10.0 << endless
            << "head -c 1 >/dev/null\ntouch '" + given + "'\n" + held << 0.0 << given;
        QTest::newRow("levelling pass silent at the end")
            << true << false << 0.0 << takesAll + "\n" + held << takesAll << 1.0 << "";
    }
    void cancelIsHeardWhereverTheShareStands()
    {
        QFETCH(bool, levelling);
        QFETCH(bool, music);
        QFETCH(double, probedSeconds);
        QFETCH(QString, source);
        QFETCH(QString, encoder);
        QFETCH(double, cancelAt);
        QFETCH(QString, cancelOnceMade);
        if (!cancelOnceMade.isEmpty())
            QFile::remove(cancelOnceMade);
        const QString copy = m_dir.filePath("cancelled.mp3");
        const QString levelled = m_dir.filePath("cancelled-levelled.mp3");
        if (levelling)
            QVERIFY(ListeningCopy::write(m_info, false, copy));
        QTemporaryDir tools;
        const QString ended = tools.filePath("ended");
        QVERIFY(testsupport::FakeTools::writeFfmpeg(tools.path(),
            QString("case \"$*\" in\n"
                    "*pipe:0*pipe:1*|*pipe:1*) %1\n  echo source >>'%3';;\n"
                    "*) %2\n  echo encoder >>'%3';;\n"
                    "esac\n")
                .arg(source, encoder, ended)));
        platform::ToolLocator::setSearchDirectory(tools.path());
        const auto restore
            = qScopeGuard([] { platform::ToolLocator::setSearchDirectory(QString()); });
        QList<double> reports;
        bool cancelled = false;
        const auto progress = [&](double done) {
            cancelled = cancelled
                || (done > 0 && done >= cancelAt && !reports.isEmpty() && reports.last() == done
                    && (cancelOnceMade.isEmpty() || QFile::exists(cancelOnceMade)));
            reports << done;
            return !cancelled;
        };
        QString error;
        if (levelling)
            QVERIFY(!ListeningCopy::level(copy, levelled, progress, &error));
        else
            QVERIFY(!ListeningCopy::write(
                { m_source, probedSeconds, 48000, 1 }, music, copy, progress, &error));
        QVERIFY(cancelled);
        QCOMPARE(error, QString("stopped"));
        QVERIFY(!QFile::exists(levelling ? levelled : copy));
        QFile ends(ended);
        const QByteArray endedTools = ends.open(QIODevice::ReadOnly) ? ends.readAll() : "";
        QVERIFY2(endedTools.isEmpty(), endedTools.constData());
    }

    // Stopped at any point, the copy in segments leaves nothing of itself behind: at once, while
    // its tools have written nothing yet (they are held: ffmpegs that run until they are
    // stopped), or once segments are on disk (the report is held until one is: the parts are
    // taken into the copy, and removed, only by the thread the report holds).
    void stoppedSegmentsLeaveNothing_data()
    {
        QTest::addColumn<bool>("partsWritten");
        QTest::newRow("at once") << false;
        QTest::newRow("with segments written") << true;
    }
    void stoppedSegmentsLeaveNothing()
    {
        QFETCH(bool, partsWritten);
        QTemporaryDir tools;
        if (!partsWritten) {
            QVERIFY(testsupport::FakeTools::writeBusyFfmpeg(tools.path()));
            platform::ToolLocator::setSearchDirectory(tools.path());
        }
        const auto restore
            = qScopeGuard([] { platform::ToolLocator::setSearchDirectory(QString()); });
        const QString copy = m_dir.filePath(QString("stopped-%1.mp3").arg(partsWritten));
        const QString name = QFileInfo(copy).fileName();
        const auto partBytes = [&] { return bytesOf(QDir(m_dir.path()), name + "."); };
        int reports = 0;
        qint64 partsAtTheStop = -1;
        QVERIFY(!ListeningCopy::writeInSegments(
            m_info, false, copy, 2,
            [&](double) {
                ++reports;
                QDeadlineTimer deadline(60000);
                while (partsWritten && partBytes() == 0 && !deadline.hasExpired())
                    QThread::msleep(10);
                partsAtTheStop = partBytes();
                return false;
            },
            nullptr, segmentsOfASecond(1)));
        QCOMPARE(reports, 1);
        QCOMPARE(partsAtTheStop > 0, partsWritten);
        const QStringList left = QDir(m_dir.path()).entryList({ name + "*" });
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }

    // A file the copy writes on a full disk (a link to the device that is always full): the
    // copy fails with the step and the file that failed, and the system's reason as the export
    // reads it from its tools; nothing of it is left.
    void fullDiskNamesTheStepAndTheFile_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("full");
        QTest::newRow("one stream") << "the encoder"
                                    << "one.mp3";
        QTest::newRow("a segment's encoder") << "segment 2's encoder"
                                             << "segments.mp3.1.part";
        QTest::newRow("the joined segments") << "writing"
                                             << "joined.mp3";
        QTest::newRow("the levelled copy") << "the levelled copy's encoder"
                                           << "levelled.mp3";
    }
    void fullDiskNamesTheStepAndTheFile()
    {
        QFETCH(QString, step);
        QFETCH(QString, full);
        if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
            QSKIP("this system has no device that is always full");
        // Deep enough that what the tool says of the file runs to a few hundred characters, as
        // it does of a work file in a user's temporary folder.
        QTemporaryDir top;
        QDir dir(top.path());
        const QString deep = QString(200, QLatin1Char('d'));
        QVERIFY(dir.mkdir(deep) && dir.cd(deep));
        const QString fullPath = dir.filePath(full);
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), fullPath));
        QString error;
        bool ok = true;
        if (full == "one.mp3") {
            ok = ListeningCopy::write(m_info, false, fullPath, {}, &error);
        } else if (full == "levelled.mp3") {
            const QString copy = dir.filePath("copy.mp3");
            QVERIFY(ListeningCopy::write(m_info, false, copy));
            ok = ListeningCopy::level(copy, fullPath, {}, &error);
            QVERIFY(QFile::remove(copy));
        } else {
            ok = ListeningCopy::writeInSegments(m_info, false,
                dir.filePath(full.left(full.indexOf(".mp3") + 4)), 2, {}, &error,
                segmentsOfASecond(1));
        }
        QVERIFY(!ok);
        QVERIFY2(error.startsWith(step + " ") && error.contains(fullPath), qPrintable(error));
        QCOMPARE(toolFailureCause(error), ENOSPC);
        // What the tool said is there in whole lines: each that names the file names all of it.
        const QString said = error.mid(error.indexOf(QLatin1String(" failed: ")) + 9);
        for (const QString &line : said.split(QLatin1Char('\n'))) {
            QVERIFY2(!line.contains(full) || line.contains(fullPath), qPrintable(error));
            const QString words = QStringLiteral("No space left on device");
            QVERIFY2(!line.endsWith(QLatin1String("left on device")) || line == words
                    || line.endsWith(QLatin1String(": ") + words),
                qPrintable(error));
        }
        const QStringList left
            = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }

    // The levelled copy is the bare levelling pass's result over the copy, lined up with it.
    void levelsAsTheBarePass()
    {
        const QString copy = m_dir.filePath("to-level.mp3");
        QVERIFY(ListeningCopy::write(m_info, false, copy));
        const QString levelled = m_dir.filePath("levelled.mp3");
        QList<double> reports;
        QString error;
        QVERIFY2(ListeningCopy::level(
                     copy, levelled,
                     [&](double done) {
                         reports << done;
                         return true;
                     },
                     &error),
            qPrintable(error));
        const QString bare = m_dir.filePath("bare-levelled.wav");
        QVERIFY(MediaFactory::runFfmpeg(
            { "-i", copy, "-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "48000", bare }));
        const QVector<qint16> heard = decoded(levelled, 48000);
        QCOMPARE(heard.size(), decoded(copy, 48000).size());
        const double db = differenceDb(heard, decoded(bare, 48000));
        QVERIFY2(db < -20, qPrintable(QString::number(db)));
        QVERIFY(!reports.isEmpty() && reports.last() == 1.0);
    }
};

QTEST_GUILESS_MAIN(tst_ListeningCopy)
#include "tst_ListeningCopy.moc"
