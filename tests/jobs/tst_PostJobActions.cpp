/*
 * Exercises the steps that follow a finished conversion, using real media files, and checks what
 * they leave behind: the final file and its name, the history entry, the list of recent formats
 * and the temporary output. Sources are made once in a temporary folder, copied to a pending name,
 * and handed to an action together with a fake record; the history item is then caught from the
 * database's signal. Where the job's own outcome matters, a job runs through the job manager with
 * a success and a failure action attached, and the test polls its state. The output folder, the
 * recent formats, the job manager and the tool search directory are process-wide, so tests set
 * them up again instead of relying on what the previous one left.
 */
#include "jobs/PostJobActions.h"

#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "formats/OutputFormatRecently.h"
#include "jobs/ConvertArguments.h"
#include "jobs/FfmpegJob.h"
#include "jobs/ImageConvertJob.h"
#include "jobs/JobManager.h"
#include "jobs/TrimArguments.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeAVRecord.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"

#include <QDate>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using testsupport::FakeAVRecord;
using testsupport::MediaFactory;

namespace {

// chattr +i makes a folder into which nobody, root included, can move or create anything.
// False where the file system or the user cannot do that.
bool setImmutable(const QString &path, bool on)
{
    // The result is true only if chattr started, ended by itself within 10 seconds and returned 0.
    // A missing program makes waitForFinished fail, so it counts as "cannot do that" too.
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), { on ? "+i" : "-i", path });
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit
        && chattr.exitCode() == 0;
}

// Undoes setImmutable when the test ends, however it ends.
struct ImmutableGuard
{
    // An empty path turns the guard off.
    QString path;
    // Has to run before the enclosing temporary folder is deleted, because entries of an immutable
    // folder cannot be removed.
    ~ImmutableGuard()
    {
        if (!path.isEmpty())
            setImmutable(path, false);
    }
};

} // namespace

// One string serves as both the typed name and the final path: a test puts a name into output, and
// the action reads it and then overwrites it with the absolute path of the moved file. Left empty,
// the name comes from source instead.
class FakeImageRecord : public IImageConvertRecord
{
public:
    QString filePath() const override { return source; }
    QString outputFilePath() const override { return output; }
    void setOutputFilePath(const QString &path) override { output = path; }
    Database::ConvertType convertType() const override { return Database::ImageConverter; }
    QPixmap thumbnail() const override { return QPixmap(); }
    QString outputResolutionText() const override { return QStringLiteral("64*48"); }

    QString source = QStringLiteral("/in/photo.jpeg");
    QString output;
};

// Qt Test pairs each slot with the _data slot of the same name and calls init and cleanup around
// every data row, not just once per function.
class tst_PostJobActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void finalName_data();
    void finalName();
    void historyOfAProbedVideo();
    void historyOfAnAudioOutput();
    void unansweredProbeKeepsTheItemsFacts();
    void outputWithoutMediaFailsTheJob_data();
    void outputWithoutMediaFailsTheJob();
    void gifHistoryShowsItsOwnFirstFrame();
    void imageConversion();
    void failedMoveFailsTheJobAndDropsTheOutput();
    void copyIntoPlaceTakesWholeFilesOnly_data();
    void copyIntoPlaceTakesWholeFilesOnly();
    void moveIntoPlaceNeverReplacesAnEntry_data();
    void moveIntoPlaceNeverReplacesAnEntry();
    void failureActionDeletesTheTemporaryOutput();
    void pcmActionCreatesTheOutputFolder();
    void wavHeader();

private:
    // A finished temporary output of the given kind in the temporary folder.
    QString tempOutput(const QString &suffix, const QString &kind = QStringLiteral("video"));
    // Gives back a default-constructed item unless the run added exactly one history entry, so a
    // missing or doubled entry shows up as failed comparisons in the caller.
    Database::ConvertHistoryItem runAndCatchHistory(PostJobAction &action);

    // Holds the sources made in initTestCase and also the output folders, so everything there goes
    // when the test object does.
    QTemporaryDir m_dir;
    // Ends with a slash, which lets tests append a file name directly.
    QString m_outDir;
};

// The sizes and lengths chosen here return as expected values later: 160x120 and 2 seconds for the
// video, 64x48 for the animation.
void tst_PostJobActions::initTestCase()
{
    GAnalytics::instance()->setEnabled(false);
    QVERIFY(MediaFactory::makeVideo(m_dir.filePath("video.mp4"), 2.0, 160, 120, true));
    QVERIFY(MediaFactory::makeAudio(m_dir.filePath("audio.mp3"), 2.0));
    QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", "testsrc2=size=64x48:rate=5:duration=1",
        m_dir.filePath("anim.gif") }));
    QVERIFY(MediaFactory::makeGarbage(m_dir.filePath("garbage.mp4")));
}

// The folder is named after the test function, not the data row, so rows of one test share it.
// Tests with several rows therefore clear it, remove the old file or use a subfolder per row.
void tst_PostJobActions::init()
{
    m_outDir = m_dir.filePath(QStringLiteral("out-%1/").arg(QTest::currentTestFunction()));
    StoragePath::setOutputDir(m_outDir);
    // Without this, the checks on the size of the list would also count formats from earlier
    // tests.
    OutputFormatRecently::instance()->clear();
}

// A failing QVERIFY returns from the test at once, so jobs it started may still be running here;
// stopping them keeps them out of the next test.
void tst_PostJobActions::cleanup()
{
    JobManager::instance()->stopAll();
}

// The suffix only names the copy while kind picks its content, so the two need not agree:
// tempOutput("png") is the video under a .png name. That is enough where a test looks only at
// names. The unnamed FfmpegJob exists just to supply a pending name.
QString tst_PostJobActions::tempOutput(const QString &suffix, const QString &kind)
{
    const QString source = kind == "audio" ? "audio.mp3"
        : kind == "gif"                    ? "anim.gif"
        : kind == "garbage"                ? "garbage.mp4"
                                           : "video.mp4";
    const QString temp = StoragePath::tempDir() + FfmpegJob().getPendingName() + "." + suffix;
    QFile::copy(m_dir.filePath(source), temp);
    return temp;
}

Database::ConvertHistoryItem tst_PostJobActions::runAndCatchHistory(PostJobAction &action)
{
    // The spy has to be connected before the run, since it records only signals emitted
    // afterwards. The count is read right after run returns, so the entry must be added within
    // that call.
    QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
    action.run();
    if (added.count() != 1)
        return {};
    return added.at(0).at(0).value<Database::ConvertHistoryItem>();
}

void tst_PostJobActions::finalName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QString>("tempSuffix");
    QTest::addColumn<QString>("forcedSuffix");
    QTest::addColumn<QStringList>("names"); // after running twice

    QTest::newRow("source name made safe, then numbered")
        << "/in/My#Clip.mov"
        << ""
        << "mp4"
        << "" << QStringList { "My Clip.mp4", "My Clip(1).mp4" };
    // A typed name stays whole; only a media suffix typed with it gives way to the output's.
    QTest::newRow("a typed name keeps what follows its last dot")
        << "/in/x.mov"
        << "a.b"
        << "mp4"
        << "" << QStringList { "a.b.mp4", "a(1).b.mp4" };
    // The counter goes in front of the first dot, not the last: "v1.2 final" becomes "v1(1).2
    // final", and "a.b" above becomes "a(1).b".
    QTest::newRow("a version in a typed name")
        << "/in/x.mov"
        << "v1.2 final"
        << "mp3"
        << "" << QStringList { "v1.2 final.mp3", "v1(1).2 final.mp3" };
    // The typed suffix is recognised whatever its case, so "clip.MKV" does not turn into
    // "clip.MKV.mp4".
    QTest::newRow("a typed media suffix gives way")
        << "/in/x.mov"
        << "clip.MKV"
        << "mp4"
        << "" << QStringList { "clip.mp4", "clip(1).mp4" };
    // A name is cut by its encoded length, leaving room for the suffix and a counter.
    QTest::newRow("300 bytes of CJK cut to whole characters")
        << "/in/x.mov" << QString(100, QChar(0x97F3)) << "mp4"
        << ""
        << QStringList { QString(77, QChar(0x97F3)) + ".mp4",
               QString(77, QChar(0x97F3)) + "(1).mp4" };
    // Each emoji takes 4 bytes in UTF-8 and two QChars, so a cut counted in QChars could split
    // one. Together with the CJK row this pins the limit: 77 characters of 3 bytes, 231 in all,
    // are kept, while a 58th emoji would make 232 and is dropped, leaving 57.
    QTest::newRow("256 bytes of emoji cut to whole characters")
        << "/in/x.mov" << QString::fromUtf8("\U0001F600").repeated(64) << "mp4"
        << ""
        << QStringList { QString::fromUtf8("\U0001F600").repeated(57) + ".mp4",
               QString::fromUtf8("\U0001F600").repeated(57) + "(1).mp4" };
    // A name taken from the source is cut like a typed one: 83 characters are 249 bytes, and 77 of
    // them, 231 bytes, remain. The longer ".flac" does not lower that.
    QTest::newRow("a long source name") << "/in/" + QString(83, QChar(0x97F3)) + ".mov"
                                        << ""
                                        << "flac"
                                        << ""
                                        << QStringList { QString(77, QChar(0x97F3)) + ".flac",
                                               QString(77, QChar(0x97F3)) + "(1).flac" };
    // The temporary file is an m4a, yet the output and the recorded format must carry m4r.
    QTest::newRow("forced suffix") << "/in/ring.mp3"
                                   << ""
                                   << "m4a"
                                   << "m4r" << QStringList { "ring.m4r", "ring(1).m4r" };
}

// Runs the action twice with the same record. The first output stays in the folder, so the second
// run meets a taken name and has to add the counter. Each run must also move its temporary file
// away, not merely copy it.
void tst_PostJobActions::finalName()
{
    QFETCH(QString, source);
    QFETCH(QString, givenName);
    QFETCH(QString, tempSuffix);
    QFETCH(QString, forcedSuffix);
    QFETCH(QStringList, names);

    FakeAVRecord item;
    item.source = source;
    item.givenName = givenName;
    // The record's format must hold the suffix the output will really have, because the recent
    // list is compared with it below.
    item.format.suffix = forcedSuffix.isEmpty() ? tempSuffix : forcedSuffix;
    for (const QString &name : names) {
        const QString temp = tempOutput(tempSuffix);
        AVConverterPostJobAction action(temp, &item, forcedSuffix);
        const Database::ConvertHistoryItem history = runAndCatchHistory(action);
        QVERIFY(action.error().isEmpty());
        QCOMPARE(item.outputFilePath(), QDir(m_outDir).absoluteFilePath(name));
        QCOMPARE(history.dest_path, item.outputFilePath());
        QVERIFY(QFile::exists(item.outputFilePath()));
        QVERIFY(!QFile::exists(temp));
    }
    // Two runs with the same format must leave one entry, not two.
    QCOMPARE(OutputFormatRecently::instance()->formats().size(), 1);
    QCOMPARE(OutputFormatRecently::instance()->formats().first().suffix, item.format.suffix);
    // The next row uses the same folder; leftovers there could shift its numbering.
    QDir(m_outDir).removeRecursively();
}

// Resolution and duration must be those of the finished file, 160*120 and 2 seconds, while type,
// source path and picture come from the record. The 8x8 picture has a size that no video frame
// here has, so its origin is plain.
void tst_PostJobActions::historyOfAProbedVideo()
{
    FakeAVRecord item;
    item.type = Database::Compressor;
    item.picture = QPixmap(8, 8);
    item.picture.fill(Qt::red);
    AVConverterPostJobAction action(tempOutput("mp4"), &item);
    const Database::ConvertHistoryItem history = runAndCatchHistory(action);
    QVERIFY(history.id > 0);
    QCOMPARE(history.date, QDate::currentDate().toString("yyyy-MM-dd"));
    QCOMPARE(history.src_path, item.source);
    QCOMPARE(history.convert_type, Database::Compressor);
    QCOMPARE(history.resolution, QString("160*120"));
    QCOMPARE(history.duration, qint64(2));
    QCOMPARE(history.thumbnail.size(), QSize(8, 8));
}

// For an audio output the resolution field carries the bit rate instead. "0kbps" would satisfy the
// pattern as well, hence the separate check.
void tst_PostJobActions::historyOfAnAudioOutput()
{
    FakeAVRecord item;
    AVEnhancerPostJobAction action(tempOutput("mp3", "audio"), &item);
    const Database::ConvertHistoryItem history = runAndCatchHistory(action);
    QVERIFY2(QRegularExpression("^\\d+kbps$").match(history.resolution).hasMatch(),
        qPrintable(history.resolution));
    QVERIFY(history.resolution != "0kbps");
}

void tst_PostJobActions::unansweredProbeKeepsTheItemsFacts()
{
    // A prober that never answers within the action's limit.
    QTemporaryDir tools;
    // With exec the sleep takes the place of the shell, so ending the started process ends the
    // sleep as well and no child lingers.
    QVERIFY(testsupport::FakeTools::write(tools.path(), "ffprobe", "exec sleep 30"));
    platform::ToolLocator::setSearchDirectory(tools.path());

    FakeAVRecord item;
    // With no answer from the prober the duration follows from the cut: 25 s less 10 s gives 15.
    item.cut.startTime = "00:00:10.000";
    item.cut.endTime = "00:00:25.000";
    AVConverterPostJobAction action(tempOutput("mp4"), &item);
    const Database::ConvertHistoryItem history = runAndCatchHistory(action);
    QVERIFY(action.error().isEmpty());
    QCOMPARE(history.duration, qint64(15));
    QCOMPARE(history.resolution, item.resolution);

    // Without a cut there is no range to work from, so the duration falls back to the record's own
    // seconds.
    item.cut = AVCutInfo();
    AVConverterPostJobAction untrimmed(tempOutput("mp4"), &item);
    const qint64 duration = runAndCatchHistory(untrimmed).duration;
    // Set back ahead of the comparison, because a failing QCOMPARE leaves the function at once.
    platform::ToolLocator::setSearchDirectory(QString());
    QCOMPARE(duration, item.seconds);
}

void tst_PostJobActions::outputWithoutMediaFailsTheJob_data()
{
    QTest::addColumn<QString>("kind"); // which list makes the output
    QTest::addColumn<QString>("suffix");
    QTest::newRow("conversion of a range after the end") << "convert"
                                                         << "mp4";
    QTest::newRow("stream-copy trim of a range after the end") << "trim"
                                                               << "mp4";
    QTest::newRow("audio of a range after the end") << "convert"
                                                    << "mp3";
    QTest::newRow("inverted audio range") << "inverted"
                                          << "wav";
    QTest::newRow("not a media file") << "garbage"
                                      << "mp4";
}

// ffmpeg exits with 0 on all of these; the job must still fail, leaving nothing behind.
void tst_PostJobActions::outputWithoutMediaFailsTheJob()
{
    QFETCH(QString, kind);
    QFETCH(QString, suffix);
    const QString source = m_dir.filePath("video.mp4"); // 2 s long
    // The job is deleted elsewhere once the manager is done with it; QPointer turns null then
    // instead of dangling.
    QPointer<FfmpegJob> job = new FfmpegJob;
    const QString temp = StoragePath::tempDir() + job->getPendingName() + "." + suffix;
    AVCutInfo cut;
    cut.sourceVideoWidth = 160;
    cut.sourceVideoHeight = 120;
    // The source ends at 2 s, so a range from 40 s to 50 s selects nothing.
    cut.startTime = "00:00:40.000";
    cut.endTime = "00:00:50.000";
    AVOutputFormat format;
    format.mediaType = suffix == "mp4" ? MediaKind::Video : MediaKind::Audio;
    format.suffix = suffix;
    if (kind == "convert") {
        job->setArguments(convertVideoArguments(source, temp, format, cut));
    } else if (kind == "trim") {
        job->setArguments(trimArguments(source, temp, cut, QString(), false));
    } else if (kind == "inverted") {
        // The start, 1.5 s, lies after the end, 0.5 s, though both are inside the source. It goes
        // into a cut of its own because the first one holds the range past the end.
        AVCutInfo inverted;
        inverted.audioEdit.trim = true;
        inverted.audioEdit.start = 1.5;
        inverted.audioEdit.end = 0.5;
        job->setArguments(convertVideoArguments(source, temp, format, inverted));
    } else {
        // ffmpeg itself gets a harmless task that writes to /dev/null, and the temporary output is
        // filled with garbage beforehand. The job thus finds a file that exists and is not empty
        // but cannot be read as media.
        job->setArguments({ "-hide_banner", "-y", "-f", "lavfi", "-i", "anullsrc", "-t", "0.1",
            "-f", "mp3", "-y", "/dev/null" });
        QVERIFY(MediaFactory::makeGarbage(temp));
    }

    // The action is given the record's address and uses it when the job ends, so the record has to
    // outlive the run.
    FakeAVRecord item;
    item.cut = cut;
    job->setObjectName(temp);
    job->setPostJobAction(new AVConverterPostJobAction(temp, &item));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
    QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
    job->setWaiting();
    JobManager::instance()->addJob(job);
    // Waiting for either outcome lets a job that wrongly completes fail the next check at once
    // instead of after the two-minute limit.
    QTRY_VERIFY_WITH_TIMEOUT(
        job->jobState() == AbstractJob::Failed || job->jobState() == AbstractJob::Completed,
        120000);

    QCOMPARE(job->jobState(), AbstractJob::Failed);
    // Pins the cause, so that a job failing for some other reason does not pass.
    QVERIFY2(job->getLog().contains("holds no audio or video"), qPrintable(job->getLog()));
    QCOMPARE(added.count(), 0);
    QVERIFY(item.outputFilePath().isEmpty());
    QVERIFY(!QFile::exists(temp));
    // Both a folder that was never created and an empty one are fine.
    QVERIFY(!QFileInfo::exists(m_outDir) || QDir(m_outDir).isEmpty());
    QVERIFY(OutputFormatRecently::instance()->formats().isEmpty());
    JobManager::instance()->cancelJob(job->getJobId());
}

void tst_PostJobActions::gifHistoryShowsItsOwnFirstFrame()
{
    FakeAVRecord item;
    item.type = Database::ToGif;
    // Red marks the record's picture. Its size sets the canvas, but its colour must not appear
    // where the frame is drawn.
    item.picture = QPixmap(130, 84);
    item.picture.fill(Qt::red);
    const QStringList thumbnailsBefore
        = QDir(StoragePath::tempDir()).entryList({ "*_thumbnail.png" });
    AVConverterPostJobAction action(tempOutput("gif", "gif"), &item);
    const Database::ConvertHistoryItem history = runAndCatchHistory(action);
    QCOMPARE(history.thumbnail.size(), QSize(130, 84));
    const QImage image = history.thumbnail.toImage();
    // The 64x48 frame sits centred on a white canvas, and none of it is the row's red.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    int painted = 0;
    // The frame's offsets on the 130x84 canvas are (84 - 48) / 2 = 18 down and (130 - 64) / 2 = 33
    // across.
    for (int y = 18; y < 18 + 48; ++y) {
        for (int x = 33; x < 33 + 64; ++x) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY(c != QColor(Qt::red));
            // The comparison adds 1 for each pixel that is not white, so painted counts the pixels
            // the frame really covers.
            painted += c != QColor(Qt::white);
        }
    }
    // Some pixels of the test picture may be white themselves, so more than half, over 1536 of
    // 3072, is enough to prove that a frame was drawn.
    QVERIFY2(painted > 64 * 48 / 2, qPrintable(QString::number(painted)));
    // Comparing with the list taken before the run shows that the action removes its own thumbnail
    // file, even if others were already there.
    QCOMPARE(QDir(StoragePath::tempDir()).entryList({ "*_thumbnail.png" }), thumbnailsBefore);
}

void tst_PostJobActions::imageConversion()
{
    FakeImageRecord item;
    // The part after the dot is no image suffix and must survive: "a.b" becomes "a.b.png".
    item.output = QStringLiteral("a.b");
    const QString temp
        = StoragePath::tempDir() + ImageConvertJob().getPendingName() + QStringLiteral(".png");
    QVERIFY(MediaFactory::makeImage(temp, 64, 48));
    ImageConverterPostJobAction action(temp, &item);
    const Database::ConvertHistoryItem history = runAndCatchHistory(action);
    QCOMPARE(item.outputFilePath(), QDir(m_outDir).absoluteFilePath("a.b.png"));
    QCOMPARE(history.duration, qint64(0));
    QCOMPARE(history.resolution, QString("64*48"));
    QCOMPARE(history.convert_type, Database::ImageConverter);
    // Image conversions stay out of the recent formats, unlike the audio and video ones.
    QVERIFY(OutputFormatRecently::instance()->formats().isEmpty());

    FakeImageRecord unnamed;
    // With no typed name the output takes the source's base name and the temporary file's suffix:
    // photo.jpeg gives photo.png.
    ImageConverterPostJobAction second(tempOutput("png"), &unnamed);
    runAndCatchHistory(second);
    QCOMPARE(QFileInfo(unnamed.outputFilePath()).fileName(), QString("photo.png"));
}

void tst_PostJobActions::failedMoveFailsTheJobAndDropsTheOutput()
{
    // Nothing can be moved or copied into an immutable folder, whatever the rights of the test.
    QVERIFY(QDir().mkpath(m_outDir));
    if (!setImmutable(m_outDir, true))
        QSKIP("chattr +i is not available here");
    // Created only after the flag was really set, and ahead of the checks below, since any of them
    // may return early and leave the folder locked.
    ImmutableGuard guard { m_outDir };

    // A stand-in ffmpeg that writes a finished video to its last argument.
    QTemporaryDir tools;
    // The loop walks through the arguments and leaves the last one in out, which is where the
    // video is copied. The job then ends normally, so the move is the only step that can fail.
    QVERIFY(testsupport::FakeTools::write(tools.path(), "ffmpeg",
        QString("for a; do out=$a; done; cp '%1' \"$out\"").arg(m_dir.filePath("video.mp4"))));
    platform::ToolLocator::setSearchDirectory(tools.path());
    FakeAVRecord item;
    QPointer<FfmpegJob> job = new FfmpegJob;
    const QString temp = StoragePath::tempDir() + job->getPendingName() + ".mp4";
    job->setObjectName(temp);
    job->setArguments({ temp });
    job->setPostJobAction(new AVConverterPostJobAction(temp, &item));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
    QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
    job->setWaiting();
    JobManager::instance()->addJob(job);
    QTRY_COMPARE_WITH_TIMEOUT(job->jobState(), AbstractJob::Failed, 120000);
    platform::ToolLocator::setSearchDirectory(QString());

    QCOMPARE(added.count(), 0);
    QVERIFY(item.outputFilePath().isEmpty());
    // The log keeps the system's words, and the job the cause behind them.
    QVERIFY(job->getLog().contains("Could not move"));
    QVERIFY(job->getLog().contains(qt_error_string(EPERM)));
    // The number is kept apart from the text, so callers can tell causes without parsing the
    // message.
    QCOMPARE(job->systemError(), EPERM);
    QVERIFY(QDir(m_outDir).isEmpty()); // nothing half-written
    // Nothing can reach the output where it lies: it goes with the failure, not with the job.
    QVERIFY(!QFile::exists(temp));
    JobManager::instance()->cancelJob(job->getJobId());
    // Deletion may come only after control returns to the event loop, which this macro keeps
    // running while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 120000);
}

void tst_PostJobActions::copyIntoPlaceTakesWholeFilesOnly_data()
{
    // A file size limit on this process stands in for a full disk: writes past it fail.
    QTest::addColumn<qint64>("writable");
    // What holds the name meanwhile: nothing, a file, a link to nothing outside the folder.
    QTest::addColumn<QString>("taken");
    QTest::addColumn<bool>("moved");
    // The system's error number told with the failure.
    QTest::addColumn<int>("errorNumber");
    // -1 means that no limit is set; other values are the bytes that may be written of the 300 *
    // 1024 = 307200 in the source.
    QTest::newRow("room for all") << qint64(-1) << "" << true << 0;
    QTest::newRow("full in the first block") << qint64(64 * 1024) << "" << false << EFBIG;
    // The limit is 307100 bytes, so only the last 100 fail. A copy that ignored a short or failed
    // final write would pass for whole here.
    QTest::newRow("full in the last bytes") << qint64(300 * 1024 - 100) << "" << false << EFBIG;
    QTest::newRow("name taken meanwhile") << qint64(-1) << "file" << false << EEXIST;
    // QFileInfo::exists follows links and answers false for this one, although the name is taken;
    // a check made with it would miss the entry.
    QTest::newRow("a dangling link took the name") << qint64(-1) << "link" << false << EEXIST;
}

// Copies under a lowered file size limit or onto a taken name, then checks the result, the error,
// the system's number and the folder's content. The closing listing asks for QDir::System as well,
// because Qt leaves out links with a missing target otherwise.
void tst_PostJobActions::copyIntoPlaceTakesWholeFilesOnly()
{
    QFETCH(qint64, writable);
    QFETCH(QString, taken);
    QFETCH(bool, moved);
    QFETCH(int, errorNumber);
    QByteArray content(300 * 1024, Qt::Uninitialized);
    // A fixed seed gives the same bytes each run, and varied content shows up lost or shifted
    // blocks that a uniform fill would hide.
    QRandomGenerator rng(7);
    for (char &byte : content)
        byte = char(rng.bounded(256));
    const QString temp = StoragePath::tempDir() + FfmpegJob().getPendingName() + ".mp3";
    QFile source(temp);
    QVERIFY(source.open(QIODevice::WriteOnly));
    QCOMPARE(source.write(content), qint64(content.size()));
    source.close();
    QVERIFY(QDir().mkpath(m_outDir));
    const QString finalPath = m_outDir + "song.mp3";
    // Removes a link itself, not the file it points to.
    QFile::remove(finalPath); // from the case before
    const QString outside = m_dir.filePath("outside.mp3");
    if (taken == "file") {
        QFile other(finalPath);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("someone else's");
    } else if (taken == "link") {
        QVERIFY(QFile::link(outside, finalPath));
    }

    struct rlimit before;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which is what the copy has to handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (writable >= 0) {
        struct rlimit limited = before;
        // Only the soft limit is lowered. The hard one stays, so the old value can be set again
        // without special rights.
        limited.rlim_cur = rlim_t(writable);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    QString error;
    // Starts at a value no row expects, so the 0 of a successful copy must have been written by
    // the call.
    int number = -1;
    const bool done = postjob::copyIntoPlace(temp, finalPath, &error, &number);
    // Limit and handler are put back before the checks, which may return early; otherwise later
    // tests and the log would run under them.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(done, moved);
    QCOMPARE(error.isEmpty(), moved);
    QCOMPARE(number, errorNumber);
    QVERIFY(QFile::exists(temp)); // the job's failure action, not the copy, removes it
    QFile result(finalPath);
    if (moved || taken == "file") {
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), moved ? content : QByteArray("someone else's"));
    } else if (taken == "link") {
        // The link must still be there and its target still missing: writing through it would have
        // created a file outside the folder.
        QCOMPARE(QFileInfo(finalPath).symLinkTarget(), outside);
        QVERIFY2(!QFileInfo::exists(outside), qPrintable(error));
    } else {
        QVERIFY2(!result.exists(), qPrintable(error));
    }
    // Nothing half-written, under any name.
    QCOMPARE(QDir(m_outDir).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList(QFileInfo(finalPath).fileName()).mid(0, moved || !taken.isEmpty() ? 1 : 0));
    QFile::remove(temp);
}

void tst_PostJobActions::moveIntoPlaceNeverReplacesAnEntry_data()
{
    QTest::addColumn<QString>("taken");
    QTest::newRow("a link to nothing outside the folder") << "dangling";
    QTest::newRow("a link to a file outside the folder") << "link";
    QTest::newRow("a file") << "file";
    QTest::newRow("a folder") << "folder";
}

// Puts each kind of entry under the final name and expects the move to refuse, with the temporary
// file kept and the entry as it was. This matters because a plain rename on Unix silently replaces
// an existing file or link.
void tst_PostJobActions::moveIntoPlaceNeverReplacesAnEntry()
{
    QFETCH(QString, taken);
    const QString temp = tempOutput("mp4");
    // A folder per case, so each starts empty.
    const QString folder = m_outDir + taken;
    QVERIFY(QDir().mkpath(folder));
    const QString finalPath = folder + "/clip.mp4";
    const QString outside = m_dir.filePath("outside-" + taken + ".mp4");
    if (taken == "link") {
        // The file closes at the end of this block, which writes out its 14 bytes before the move
        // is tried; the size check below relies on that number.
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("someone else's");
    }
    if (taken == "dangling" || taken == "link")
        QVERIFY(QFile::link(outside, finalPath));
    else if (taken == "folder")
        QVERIFY(QDir().mkpath(finalPath));
    else
        QVERIFY(QFile::copy(m_dir.filePath("audio.mp3"), finalPath));
    const QFileInfo before(finalPath);

    QString error;
    QVERIFY(!postjob::moveIntoPlace(temp, finalPath, &error));
    QVERIFY2(error.contains("the name was taken"), qPrintable(error));
    QVERIFY(QFile::exists(temp));
    const QFileInfo after(finalPath);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.size(), before.size());
    // If the target has appeared, the move went through the link.
    if (taken == "dangling")
        QVERIFY(!QFileInfo::exists(outside));
    if (taken == "link")
        QCOMPARE(QFileInfo(outside).size(), qint64(14));
    // The refused move leaves the temporary file to the caller.
    QFile::remove(temp);
    QFile::remove(outside);
}

void tst_PostJobActions::failureActionDeletesTheTemporaryOutput()
{
    const QString temp = tempOutput("mp4");
    ConvertPostJobFailedAction action(temp);
    action.run();
    QVERIFY(!QFile::exists(temp));
    action.run(); // a missing file is no error
    QVERIFY(action.error().isEmpty());
}

// The action is to prepare the folder and no more: the PCM file stays where it was and nothing is
// written to the output yet. Removing the folder first makes sure that its presence afterwards is
// the action's doing.
void tst_PostJobActions::pcmActionCreatesTheOutputFolder()
{
    FakeAVRecord item;
    QVERIFY(QDir(m_outDir).removeRecursively());
    const QString pcm = tempOutput("pcm");
    AVPcmPostJobAction action(pcm, &item);
    action.run();
    QVERIFY(QFileInfo(m_outDir).isDir());
    QVERIFY(QFile::exists(pcm));
    QVERIFY(QDir(m_outDir).isEmpty());
}

// Checks the header against 400 bytes of 16-bit stereo at 48000 Hz. The file has 44 + 400 = 444
// bytes; the size at offset 4 leaves out the first 8, giving 436; the byte rate at 28 is 48000 * 2
// channels * 2 bytes = 192000; and the data size at 40 is 400.
void tst_PostJobActions::wavHeader()
{
    const QString pcm = m_dir.filePath("raw.pcm");
    QFile raw(pcm);
    QVERIFY(raw.open(QIODevice::WriteOnly));
    raw.write(QByteArray(400, '\x01'));
    // Closing flushes the buffered bytes, which writeWavFile then reads through the path.
    raw.close();
    const QString wav = m_dir.filePath("raw.wav");
    QVERIFY(AVPcmPostJobAction::writeWavFile(pcm, wav, 2, 48000, 16));
    QFile f(wav);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    QCOMPARE(data.size(), 444);
    QCOMPARE(data.left(4), QByteArray("RIFF"));
    QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(data.mid(36, 4), QByteArray("data"));
    // WAV numbers are little-endian whatever the machine, so they are converted instead of being
    // read as native integers.
    auto le32 = [&](int at) { return qFromLittleEndian<quint32>(data.constData() + at); };
    QCOMPARE(le32(4), 436u);
    QCOMPARE(le32(24), 48000u);
    QCOMPARE(le32(28), 192000u);
    QCOMPARE(le32(40), 400u);
    QVERIFY(!AVPcmPostJobAction::writeWavFile(m_dir.filePath("missing.pcm"), wav, 2, 48000, 16));
}

// QPixmap needs a GUI application object, which this macro creates when the program is built with
// Qt's GUI module; QTEST_GUILESS_MAIN would not.
QTEST_MAIN(tst_PostJobActions)
#include "tst_PostJobActions.moc"
