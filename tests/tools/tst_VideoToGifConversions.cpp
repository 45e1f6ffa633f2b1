/*
 * Turns generated clips into GIF files through the list rows and measures the results with outside
 * tools. A test makes or picks a clip, adds a row for it, changes the row's cut where the case
 * needs it, and passes the row to a helper that runs the conversion and returns the GIF's path.
 * The list is new for each test, while the output folder, the long clip and the fake trim dialog
 * are made once and shared. ImageMagick's convert, identify and compare must be found on the
 * search path.
 */
#include "ConverterTestSupport.h"
#include "GifTestSupport.h"

#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "jobs/GifArguments.h"
#include "tests/support/FfprobeReport.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace giftest;
using testsupport::FfprobeReport;
using testsupport::MediaFactory;

namespace {

// Joins both output streams because compare prints its metric to standard error. The exit code is
// not looked at; a tool that cannot start or runs past a minute gives an empty string, which then
// fails the caller's check on the text.
QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

} // namespace

// Real GIFs made by rows through the job manager, checked with ffprobe and ImageMagick: the
// stretch, size, rate and looping, the ten-second cap, a crop, and the palette's quality.
class tst_VideoToGifConversions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_out;
    QString m_long;
    QListWidget *m_list = nullptr;
    // The factory hands out this one object each time, so a test can call save() on it to play the
    // user's part.
    convertertest::FakeVideoCutDialog *m_cutDialog = nullptr;

    // Clicks the row's convert button, waits for the job and returns the path of the written GIF.
    // An end state other than Completed gives an empty string, so callers check for that before
    // they measure anything.
    QString convert(VideoToGifListItemWidget *row)
    {
        QPointer<VideoToGifListItemWidget> guard(row);
        AVConverterListWidgetItem *item = itemOf(*m_list, row);
        row->onBtnConvertClicked();
        if (waitForEnd(row) != AbstractJob::Completed)
            return QString();
        return item->outputFilePath();
    }

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        m_out = m_dir.filePath("out");
        QVERIFY(QDir().mkpath(m_out));
        StoragePath::setOutputDir(m_out);
        // The name holds what often breaks command lines and file patterns: blanks, quotes, a
        // hash, a letter outside ASCII, and %d, which ffmpeg can read as a frame number.
        m_long = m_dir.filePath("-long 'clip' #1 %d été.mp4");
        QVERIFY(MediaFactory::makeVideo(m_long, 20, 1280, 720, false));
        m_cutDialog = new convertertest::FakeVideoCutDialog;
        IVideoCutDialog::setFactory([this] { return m_cutDialog; });
    }

    void init() { m_list = new QListWidget; }

    void cleanup()
    {
        delete m_list;
        // Conversions are recorded in the database, which outlives the list; without this, a count
        // of history entries would include those of earlier tests.
        Database::instance()->clearConvertHistory(Database::ToGif);
    }

    // Ten seconds from the middle of the long clip, at a size other than the starting one. The
    // starting size is 240 wide with the clip's shape: 240 * 720 / 1280 = 135.
    void aStretchAtAChosenSize()
    {
        VideoToGifListItemWidget *row = addProbedGifRow(*m_list, m_long);
        QVERIFY(row);
        AVConverterListWidgetItem *item = itemOf(*m_list, row);
        AVCutInfo cut = item->cutInfo();
        QCOMPARE(cut.outputSize, QSize(240, 135));
        cut.startTime = "00:00:05.000";
        cut.endTime = "00:00:15.000";
        cut.outputSize = QSize(480, 270);
        item->setCutInfo(cut);
        const QString gif = convert(row);
        QVERIFY(!gif.isEmpty());
        // The quotes, the hash and the percent sign each become a blank in the output name; the
        // leading dash and the accented letter stay.
        QCOMPARE(QFileInfo(gif).fileName(), QString("-long  clip   1  d été.gif"));
        const FfprobeReport report = FfprobeReport::of(gif);
        QCOMPARE(report.formatName, QString("gif"));
        QCOMPARE(report.videoSize, QSize(480, 270));
        QCOMPARE(report.frameRate, QString("10/1"));
        // Ten seconds at ten frames a second.
        QCOMPARE(report.frameCount, 100);
        QVERIFY2(qAbs(report.duration - 10.0) <= 0.1, qPrintable(QString::number(report.duration)));
        // Zero iterations means that the GIF loops forever; [0] limits the report to the first
        // frame.
        QVERIFY(runTool("identify", { "-verbose", gif + "[0]" }).contains("Iterations: 0"));
        const QList<Database::ConvertHistoryItem> history
            = Database::instance()->convertHistory(Database::ToGif);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().dest_path, gif);
    }

    void lengths_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("expected");
        QTest::newRow("no range on a long clip") << 20.0 << 10.0;
        QTest::newRow("a short clip") << 4.0 << 4.0;
    }
    void lengths()
    {
        QFETCH(double, seconds);
        QFETCH(double, expected);
        const QString clip = m_dir.filePath(QString("len%1.mp4").arg(seconds));
        QVERIFY(MediaFactory::makeVideo(clip, seconds, 320, 240, false));
        VideoToGifListItemWidget *row = addProbedGifRow(*m_list, clip);
        const QString gif = convert(row);
        QVERIFY(!gif.isEmpty());
        const double duration = FfprobeReport::of(gif).duration;
        // A tenth of a second is one frame at the GIF's rate of ten a second.
        QVERIFY2(qAbs(duration - expected) <= 0.1, qPrintable(QString::number(duration)));
    }

    // Closing the trim dialog on a whole clip leaves the first ten seconds as the stretch; a
    // shorter clip's GIF still ends with the clip, and its row shows that length.
    void aStretchPastTheClipEndsWithIt_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("3 s") << 3.0;
        // A length with a fraction shows whether the end is kept to the millisecond and not
        // rounded to whole seconds.
        QTest::newRow("2.6 s") << 2.6;
    }
    void aStretchPastTheClipEndsWithIt()
    {
        QFETCH(double, seconds);
        const QString clip = m_dir.filePath(QString("short%1.mp4").arg(seconds));
        QVERIFY(MediaFactory::makeVideo(clip, seconds, 320, 240, false));
        VideoToGifListItemWidget *row = addProbedGifRow(*m_list, clip);
        QVERIFY(row);
        AVConverterListWidgetItem *item = itemOf(*m_list, row);
        // The dialog has to be opened from the row first, so that the cut saved below goes to this
        // row.
        row->onBtnCutClicked();
        AVCutInfo cut = item->cutInfo();
        cut.startTime = "00:00:00.000";
        cut.endTime = "00:00:10.000";
        m_cutDialog->save(cut);

        // The probe gives seconds as a fraction, so 2.6 becomes 2600 ms, the latest end the
        // arguments may name.
        const qint64 sourceMs = qRound64(item->mediaInfo().format.duration * 1000);
        const QStringList args
            = videoToGifArguments(clip, m_dir.filePath("x.gif"), item->cutInfo());
        // The arguments are built here without running them, to check the end time itself; the
        // length of the GIF alone would not show an end past the clip, since ffmpeg stops when its
        // input does.
        const int to = args.indexOf("-to");
        QVERIFY(to > 0);
        QVERIFY2(parseTimeToMs(args.at(to + 1)) <= sourceMs, qPrintable(args.join(' ')));

        const QString shown = row->findChild<QLabel *>("outputDuration")->text();
        QCOMPARE(shown, row->findChild<QLabel *>("duration")->text());
        const QString gif = convert(row);
        QVERIFY(!gif.isEmpty());
        const double written = FfprobeReport::of(gif).duration;
        QVERIFY2(qAbs(written - seconds) <= 0.1, qPrintable(QString::number(written)));
        // The label shows whole seconds with the fraction dropped, so 2.6 s reads as 00:00:02.
        QCOMPARE(shown, formatHms(qint64(written)));
    }

    void aCropKeepsOnlyItsPart()
    {
        // Red on the left half, blue on the right.
        const QString halves = m_dir.filePath("halves.mp4");
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", "color=red:size=320x240:d=2", "-f",
            "lavfi", "-i", "color=blue:size=320x240:d=2", "-filter_complex", "[0:v][1:v]hstack",
            "-pix_fmt", "yuv420p", halves }));
        VideoToGifListItemWidget *row = addProbedGifRow(*m_list, halves);
        AVConverterListWidgetItem *item = itemOf(*m_list, row);
        AVCutInfo cut = item->cutInfo();
        // The crop is in preview coordinates: 182 of 364 across the 640-pixel picture is its left
        // 320 pixels, exactly the red half.
        cut.frameWidth = 364;
        cut.frameHeight = 214;
        cut.x = 0;
        cut.y = 0;
        cut.width = 182;
        cut.height = 214;
        cut.outputSize = QSize(240, 240);
        item->setCutInfo(cut);
        const QString gif = convert(row);
        QVERIFY(!gif.isEmpty());
        // Prints the mean red and blue of the first frame on a scale from 0 to 1. The right crop
        // gives about 1 and 0, the other half the reverse, and an uncropped picture about 0.5 for
        // both.
        const QString means
            = runTool("convert", { gif + "[0]", "-format", "%[fx:mean.r] %[fx:mean.b]", "info:" });
        const QStringList values = means.split(' ');
        // Also stops here if the tool printed an error or nothing, before the values are read by
        // index.
        QCOMPARE(values.size(), 2);
        QVERIFY2(values.at(0).toDouble() > 0.9 && values.at(1).toDouble() < 0.1, qPrintable(means));
    }

    void thePaletteKeepsSmoothColours()
    {
        const QString plasma = m_dir.filePath("plasma.png");
        // The fixed seed gives the same picture on each run, which the limits below depend on. A
        // plasma has many smooth shades, hard to keep in a GIF's 256 colours.
        QVERIFY(QProcess::execute(
                    "convert", { "-seed", "7", "-size", "320x240", "plasma:fractal", plasma })
            == 0);
        const QString clip = m_dir.filePath("plasma.mp4");
        // The looped still has no end of its own; -t 2 is what stops ffmpeg.
        QVERIFY(MediaFactory::runFfmpeg(
            { "-loop", "1", "-i", plasma, "-t", "2", "-r", "25", "-pix_fmt", "yuv420p", clip }));
        VideoToGifListItemWidget *row = addProbedGifRow(*m_list, clip);
        const QString gif = convert(row);
        QVERIFY(!gif.isEmpty());

        const QString frame = m_dir.filePath("frame.png");
        const QString reference = m_dir.filePath("reference.png");
        QVERIFY(MediaFactory::runFfmpeg({ "-i", gif, "-frames:v", "1", frame }));
        // The reference is scaled to the GIF's size, 240 * 240 / 320 = 180 high, so that compare
        // matches pixel with pixel.
        QVERIFY(MediaFactory::runFfmpeg(
            { "-i", clip, "-vf", "scale=240:180:flags=lanczos", "-frames:v", "1", reference }));
        const QString psnr
            = runTool("compare", { "-metric", "PSNR", frame, reference, "null:" }).trimmed();
        // Takes the first word, as some ImageMagick releases print a second value after the
        // decibels.
        QVERIFY2(psnr.section(' ', 0, 0).toDouble() >= 28.0, qPrintable(psnr));
        // %k counts the different colours in the frame; a GIF frame can hold at most 256, so over
        // 200 means that the palette is nearly full.
        const int colours = runTool("identify", { "-format", "%k", gif + "[0]" }).toInt();
        QVERIFY2(colours > 200, qPrintable(QString::number(colours)));

        if (!testsupport::screenshotsWanted())
            return;
        QLabel shown;
        shown.setPixmap(QPixmap(frame));
        shown.resize(240, 180);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        testsupport::saveScreenshot(&shown, "VideoToGif-plasma-frame");
    }
};

QTEST_MAIN(tst_VideoToGifConversions)
#include "tst_VideoToGifConversions.moc"
