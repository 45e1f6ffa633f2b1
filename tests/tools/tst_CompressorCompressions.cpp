/*
 * Runs whole compressions: a test makes a clip with ffmpeg, probes it, adds it to a list as a row,
 * starts the row and inspects the file it wrote. addProbed() and compress() carry that path, and
 * compress() returns once the row has ended or the time is up. Global settings and the output
 * directory are set once for the run. The output directory is emptied before each test and the
 * compressor history cleared after it, so tests can count files and records. Source clips stay in
 * the temporary directory until the run ends.
 */
#include "CompressorTestSupport.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/StoragePath.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "platform/Cores.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/OneCore.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace compressortest;
using testsupport::MediaFactory;
using Setting = AVCompressorItemSettingsDialog::CompressSetting;

namespace {

// A file that cannot be probed gives a default MediaInfo, so the failure shows up in the caller's
// checks of size or codec.
MediaInfo probed(const QString &path)
{
    FFProbe probe;
    if (!probe.probe(path, 20000))
        return MediaInfo();
    return probe.getMediaInfo();
}

} // namespace

// Real compressions of compressor rows through the job manager, checked with ffprobe.
class tst_CompressorCompressions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_out;
    // A new list for each test, made in init() and deleted in cleanup(); the rows of a test are
    // added to it.
    QListWidget *m_list = nullptr;

    // Without a setting the defaults apply: a ratio of 0.7 and an empty format, which leaves the
    // choice of output format to the row.
    AVCompressorListItemWidget *addProbed(const QString &path, const Setting &setting = {})
    {
        const MediaInfo media = probed(path);
        return addRow(*m_list, path, media, setting);
    }

    // Starts the row and waits for its end; true when it completed.
    bool compress(AVCompressorListItemWidget *row)
    {
        // qWaitFor keeps the event loop running, which the job needs to report its state back to
        // the row. Only Completed and Failed end the wait; after 180000 ms it gives up and the
        // result is false.
        row->onBtnConvertClicked();
        const bool ended = QTest::qWaitFor(
            [&] {
                return row->state() == AbstractJob::Completed
                    || row->state() == AbstractJob::Failed;
            },
            180000);
        return ended && row->state() == AbstractJob::Completed;
    }

    QStringList outputs() const
    {
        return QDir(m_out).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    QStringList leftovers() const
    {
        return QDir(StoragePath::tempDir()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        // Pinned so that the results do not depend on what the configuration of this machine
        // holds.
        Config::instance()->setHardwareAcceleration(false);
        Config::instance()->setUltrafastConversion(false);
        m_out = m_dir.filePath("out");
        QDir().mkpath(m_out);
        StoragePath::setOutputDir(m_out);
    }

    void init()
    {
        m_list = new QListWidget;
        // Emptied before each test, because outputs() is compared with exact names and counts.
        QDir(m_out).removeRecursively();
        QDir().mkpath(m_out);
    }

    void cleanup()
    {
        delete m_list;
        // The history outlives a single test, and deletedSourceFails() requires it to be empty.
        Database::instance()->clearConvertHistory(Database::Compressor);
    }

    // The size asked for whatever the cores the encoder sees: x264 plans its threads from the
    // process's cores, and each frame in flight eats into the rate buffer, the more so the fewer
    // frames a second fill it. A row's cores are those the compression's ffmpeg inherits.
    // The other encoders the compressor writes with keep to the rate in their own ways.
    void halfTheSize_data()
    {
        // The %1 takes the frame rate, so clips of one pattern differ only in how many frames
        // share the bit rate.
        const QString pattern8s = QStringLiteral("testsrc2=size=640x360:rate=%1:duration=8");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("source"); // what the clip is made from, 600 kbit/s of x264
        QTest::addColumn<int>("cores");
        QTest::addColumn<int>("width");
        const int every = platform::usableCores();
        // At 600 kbit/s, 10 fps leaves 60 kbit a frame and 25 fps only 24 kbit, so the slower clip
        // is the harder one for the rate control.
        for (int rate : { 10, 25 }) {
            const QString pattern = pattern8s.arg(rate);
            QTest::addRow("%d fps on one core", rate) << "mp4" << pattern << 1 << 640;
            QTest::addRow("%d fps on four cores", rate) << "mp4" << pattern << 4 << 640;
            QTest::addRow("%d fps on every core", rate) << "mp4" << pattern << every << 640;
        }
        QTest::newRow("webm") << "webm" << pattern8s.arg(25) << every << 640;
        QTest::newRow("wmv") << "wmv" << pattern8s.arg(25) << every << 640;
        // Phone-sized frames from a larger, busier picture.
        QTest::newRow("3gp") << "3gp"
                             << "mandelbrot=size=1280x720:rate=30,trim=duration=4" << every << 352;
    }
    void halfTheSize()
    {
        QFETCH(QString, format);
        QFETCH(QString, source);
        QFETCH(int, cores);
        QFETCH(int, width);
        // The name comes from the source pattern, so rows with the same pattern share one clip:
        // the webm and wmv rows reuse the 25 fps clip of the mp4 rows. The hash only has to be
        // stable within this run, since the directory is temporary.
        const QString clip = m_dir.filePath(QStringLiteral("clip%1.mp4").arg(qHash(source)));
        if (!QFileInfo::exists(clip)) {
            QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", source, "-c:v", "libx264",
                "-preset", "veryfast", "-b:v", "600k", "-pix_fmt", "yuv420p", "-an", clip }));
        }
        Setting half;
        half.sizeRatio = 0.5;
        half.format = format;
        AVCompressorListItemWidget *row = addProbed(clip, half);
        bool completed = false;
        // Two separate checks: the first is for the restriction to the cores, the second for the
        // compression that ran inside it.
        QVERIFY(testsupport::onFirstCores(cores, [&] { completed = compress(row); }));
        QVERIFY(completed);
        const QString result = row->listWidgetItem()->outputFilePath();
        QVERIFY(QFileInfo(result).isFile());
        QCOMPARE(QFileInfo(result).suffix(), format);
        // The error is relative to the ratio asked for. With 0.5 and a limit of 5 %, results from
        // 0.475 to 0.525 pass: 0.52 / 0.5 - 1 = 0.04 is accepted, 0.53 gives 0.06 and fails.
        const double ratio = double(QFileInfo(result).size()) / QFileInfo(clip).size();
        QVERIFY2(qAbs(ratio / half.sizeRatio - 1) <= 0.05, qPrintable(QString::number(ratio)));
        QCOMPARE(probed(result).video.width, width);
        QVERIFY(leftovers().isEmpty());
    }

    void largeSourcesAreCapped()
    {
        const QString clip = m_dir.filePath("wide.mkv");
        // Scaling 4096x2160 in proportion to a width of 1920 would give about 1012 lines, so the
        // 1080 expected below shows that the cap sets both sides. No format is asked for, and the
        // output stays mkv.
        QVERIFY(MediaFactory::makeVideo(clip, 1.0, 4096, 2160, false));
        AVCompressorListItemWidget *row = addProbed(clip);
        QVERIFY(compress(row));
        const MediaInfo media = probed(row->listWidgetItem()->outputFilePath());
        QCOMPARE(media.video.width, 1920);
        QCOMPARE(media.video.height, 1080);
        QCOMPARE(
            QFileInfo(row->listWidgetItem()->outputFilePath()).suffix().toLower(), QString("mkv"));
    }

    // Debian's ffmpeg has no AMR-NB encoder: the 3GP sound is fitted to AAC, so the file is
    // written at the phone preset's size.
    void threeGpIsWrittenWithTheSoundThisFfmpegHas()
    {
        const QString clip = m_dir.filePath("phone.mp4");
        QVERIFY(MediaFactory::makeVideo(clip));
        Setting phone;
        phone.format = "3gp";
        AVCompressorListItemWidget *row = addProbed(clip, phone);
        QVERIFY(compress(row));
        const VideoFormat preset = row->listWidgetItem()->outputFormat().videoPreset;
        QCOMPARE(QSize(preset.width, preset.height), QSize(352, 288));
        const MediaInfo media = probed(row->listWidgetItem()->outputFilePath());
        QCOMPARE(QSize(media.video.width, media.video.height), QSize(352, 288));
        QCOMPARE(media.audio.codecName, QString("aac"));
        // Polled, so a temporary file that is removed shortly after the row completes does not
        // fail the test.
        QTRY_VERIFY(leftovers().isEmpty());
    }

    void ringtone()
    {
        const QString song = m_dir.filePath("tone.m4a");
        QVERIFY(MediaFactory::makeAudio(song));
        Setting ring;
        ring.format = "m4r";
        AVCompressorListItemWidget *row = addProbed(song, ring);
        QVERIFY(compress(row));
        const QString result = row->listWidgetItem()->outputFilePath();
        QCOMPARE(QFileInfo(result).suffix(), QString("m4r"));
        QVERIFY(probed(result).audio.hasAudio);
    }

    void playlistBecomesOneMp4()
    {
        const QString folder = m_dir.filePath("hls");
        QDir().mkpath(folder);
        const QString source = folder + "/live.m3u8";
        // A list size of 0 keeps every segment in the playlist, so it covers the full 4 seconds
        // that the duration check below expects.
        QVERIFY(MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=4", "-c:v", "libx264", "-preset", "ultrafast",
                "-pix_fmt", "yuv420p", "-c:a", "aac", "-hls_time", "1", "-hls_list_size", "0", "-f",
                "hls", source }));
        AVCompressorListItemWidget *row = addProbed(source);
        // The setting names no format, and a playlist is not kept as one: the row chooses MP4 by
        // itself.
        QCOMPARE(row->listWidgetItem()->outputFormat().suffix, QString("MP4"));
        QVERIFY(compress(row));
        QCOMPARE(outputs(), QStringList("live.mp4"));
        const MediaInfo media = probed(m_out + "/live.mp4");
        QVERIFY(media.video.hasVideo && media.audio.hasAudio);
        QVERIFY2(qAbs(media.format.duration - 4.0) < 0.5,
            qPrintable(QString::number(media.format.duration)));
        QVERIFY(leftovers().isEmpty());
    }

    void oddNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "my holiday clip.mp4";
        QTest::newRow("quotes") << "it's \"big\".mp4";
        QTest::newRow("hash and percent") << "take #2 100%.mp4";
        QTest::newRow("newline") << "two\nlines.mp4";
        QTest::newRow("non-latin") << "видео 映像.mp4";
        QTest::newRow("leading dash") << "-y.mp4";
    }
    void oddNames()
    {
        QFETCH(QString, name);
        const QString clip = m_dir.filePath(name);
        QVERIFY(MediaFactory::makeVideo(m_dir.filePath("plain.mp4")));
        // QFile::copy() refuses to overwrite, so anything already under this name has to go first.
        QFile::remove(clip);
        QVERIFY(QFile::copy(m_dir.filePath("plain.mp4"), clip));
        AVCompressorListItemWidget *row = addProbed(clip);
        QVERIFY(compress(row));
        QCOMPARE(outputs().size(), 1);
        QVERIFY(probed(row->listWidgetItem()->outputFilePath()).video.hasVideo);
        // The source must survive its own compression.
        QVERIFY(QFileInfo(clip).isFile());
    }

    void deletedSourceFails()
    {
        const QString clip = m_dir.filePath("gone.mp4");
        QVERIFY(MediaFactory::makeVideo(clip));
        AVCompressorListItemWidget *row = addProbed(clip);
        // Removed only after probing, so the row holds valid media information and the failure
        // comes from the compression itself.
        QVERIFY(QFile::remove(clip));
        QVERIFY(!compress(row));
        QCOMPARE(row->state(), AbstractJob::Failed);
        QVERIFY(outputs().isEmpty());
        QVERIFY(Database::instance()->convertHistory(Database::Compressor).isEmpty());
        // The row says why, with ffmpeg's own words in its tooltip.
        const auto *failure = row->findChild<QLabel *>("contactSupportTeam");
        // isVisibleTo() asks whether the label would show if the row did. isVisible() would be
        // false for as long as the list is not on screen.
        QVERIFY(failure->isVisibleTo(row));
        QCOMPARE(failure->text(), QString("The source file no longer exists"));
        QVERIFY2(failure->toolTip().startsWith(clip), qPrintable(failure->toolTip()));
    }
};

QTEST_MAIN(tst_CompressorCompressions)
#include "tst_CompressorCompressions.moc"
