#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "media/SupportedFormats.h"
#include "media/intake/AVFileParseWorker.h"
#include "platform/FileIdentity.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>

using testsupport::MediaFactory;

namespace {

// One signal as the page receives it, in arrival order.
struct Event
{
    enum Kind { Progress, Added, Finished } kind;
    QString text; // progress text or record path
    int current = 0;
    int total = 0;
    AVFileParseWorker::AVFileInfo record;
    QStringList unsupported;
    QStringList cantParse;
};

// Starts a worker on its own thread the way the tool pages do and records what reaches the GUI
// thread. onProgress runs on the GUI thread for each progress signal (to cancel at a chosen
// point).
class Run : public QObject
{
public:
    QList<Event> events;
    bool emittedOffGuiThread = true;
    std::function<void(const QString &, AVFileParseWorker *)> onProgress;

    void start(const QStringList &entries, const QStringList &formats, bool videoRequired = false,
        bool cancelFirst = false)
    {
        auto *worker = new AVFileParseWorker;
        auto *thread = new QThread;
        worker->moveToThread(thread);
        m_worker = worker;
        connect(thread, &QThread::started, worker, &AVFileParseWorker::process);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        connect(worker, &AVFileParseWorker::sFinished, thread, &QThread::quit);
        QThread *gui = QThread::currentThread();
        connect(
            worker, &AVFileParseWorker::sProgressUpdated, this,
            [this, gui](const QString &) {
                if (QThread::currentThread() == gui)
                    emittedOffGuiThread = false;
            },
            Qt::DirectConnection);
        connect(worker, &AVFileParseWorker::sProgressUpdated, this,
            [this](const QString &text, int current, int total) {
                events.append({ Event::Progress, text, current, total, {}, {}, {} });
                if (onProgress && m_worker)
                    onProgress(text, m_worker);
            });
        connect(worker, &AVFileParseWorker::sFileAdded, this,
            [this](const AVFileParseWorker::AVFileInfo &info) {
                events.append({ Event::Added, info.filePath, 0, 0, info, {}, {} });
            });
        connect(worker, &AVFileParseWorker::sFinished, this,
            [this](const QStringList &unsupported, const QStringList &cantParse) {
                events.append({ Event::Finished, {}, 0, 0, {}, unsupported, cantParse });
                m_worker->deleteLater();
            });
        worker->setSupportedFormats(formats);
        if (videoRequired)
            worker->setVideoRequired();
        worker->setFileOrFolderList(entries);
        if (cancelFirst)
            worker->cancel();
        thread->start();
    }

    bool waitFinished()
    {
        const bool finished = QTest::qWaitFor(
            [this] { return !events.isEmpty() && events.last().kind == Event::Finished; }, 300000);
        // The worker is handed back to this thread and deleted by the page's request.
        return finished && QTest::qWaitFor([this] { return m_worker.isNull(); }, 10000);
    }

    QStringList progressTexts(int from = 0) const
    {
        QStringList texts;
        for (int i = from; i < events.size(); ++i)
            if (events.at(i).kind == Event::Progress)
                texts << events.at(i).text;
        return texts;
    }

    QStringList addedPaths() const
    {
        QStringList paths;
        for (const Event &e : events)
            if (e.kind == Event::Added)
                paths << e.text;
        return paths;
    }

    const Event &finished() const { return events.last(); }

    void cancel()
    {
        if (m_worker)
            m_worker->cancel();
    }

private:
    QPointer<AVFileParseWorker> m_worker;
};

QStringList cacheFiles()
{
    return QDir(StoragePath::cacheDir()).entryList(QDir::Files | QDir::Hidden);
}

// Bytes no prober takes for media. Random bytes are not safe here: now and then ffprobe finds
// a format in them.
bool writeNotMedia(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(QByteArray("this file only pretends to be media\n").repeated(60)) > 0;
}

bool isPlainWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

class tst_AVFileParseWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void droppedFolder();
    void singleEntries_data();
    void singleEntries();
    void zeroDurationIsUnreadable();
    void onlyVideoHasAFrameGrabbed_data();
    void onlyVideoHasAFrameGrabbed();
    void toolRunsPerFile_data();
    void toolRunsPerFile();
    void namesOutsideTheEncodingAreRefusedByName();
    void cancelBeforeTheFirstTest_data();
    void cancelBeforeTheFirstTest();
    void cancelWhileProbing();
    void cancelWhileGrabbingThumbnail();
    void recordNamesTheFileItWasReadFrom();

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // A stand-in for a tool that waits, for inputs whose name holds "gate", until the gate file
    // exists (announcing that it is waiting with the "waiting" file), then runs the real tool.
    void makeGatedTool(const char *name);
    void makeFakeProbe(const QByteArray &report);
    void clearTools();

    QTemporaryDir m_dir;
    QTemporaryDir m_tools;
};

void tst_AVFileParseWorker::initTestCase()
{
    // The probes and jobs report every run; keep the log readable.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    GAnalytics::instance()->setEnabled(false);
    // Start from an empty cache folder: cleanup() checks that every run leaves it so.
    QDir cache(StoragePath::cacheDir());
    for (const QString &name : cache.entryList(QDir::Files | QDir::Hidden))
        QVERIFY(cache.remove(name));
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("drop/sub/deeper")));
    QVERIFY(MediaFactory::makeVideo(path("drop/clip one.mp4"), 2.0, 320, 240, true));
    QVERIFY(MediaFactory::makeVideo(path("drop/SILENT #1.MP4"), 2.0, 176, 144, false));
    QVERIFY(MediaFactory::makeAudio(path("drop/sub/tone 100%.MP3")));
    QVERIFY(MediaFactory::makeVideo(path("drop/sub/deeper/quote \"x\" жёлтый.mkv"), 1.5));
    QVERIFY(MediaFactory::makeAudio(path("drop/line\nbreak.wav"), 1.0));
    QVERIFY(writeNotMedia(path("drop/broken.mp4")));
    QVERIFY(writeNotMedia(path("drop/clip.h.264")));
    QFile text(path("drop/notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not media\n");
    text.close();
    QFile empty(path("drop/empty.mp4"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QFile::copy(path("drop/clip one.mp4"), path("drop/.hidden.mp4")));
    QVERIFY(QFile::link(path("drop/clip one.mp4"), path("drop/link.mp4")));
    QVERIFY(MediaFactory::makeAudio(path("audio only.mkv")));
    QVERIFY(MediaFactory::makeVideo(path("short clip.mp4"), 0.6));
}

void tst_AVFileParseWorker::cleanup()
{
    platform::ToolLocator::setSearchDirectory(QString());
    QVERIFY2(cacheFiles().isEmpty(), qPrintable(cacheFiles().join(", ")));
}

void tst_AVFileParseWorker::droppedFolder()
{
    const QString folder = path("drop");
    const QStringList visible { path("drop/clip one.mp4"), path("drop/SILENT #1.MP4"),
        path("drop/sub/tone 100%.MP3"), path("drop/sub/deeper/quote \"x\" жёлтый.mkv"),
        path("drop/line\nbreak.wav"), path("drop/broken.mp4"), path("drop/clip.h.264"),
        path("drop/notes.txt"), path("drop/empty.mp4") };
    const int total = visible.size();

    Run run;
    run.start({ folder }, supportedMediaFormats());
    QVERIFY(run.waitFinished());
    QVERIFY(run.emittedOffGuiThread);

    // Count pass: one signal per file found, current still 0.
    for (int i = 0; i < total; ++i) {
        const Event &e = run.events.at(i);
        QCOMPARE(e.kind, Event::Progress);
        QCOMPARE(e.text, QStringLiteral("Count the number of files for ") + folder);
        QCOMPARE(e.current, 0);
        QCOMPARE(e.total, i + 1);
    }

    // Parse pass: each file's progress as it is taken up, in the walk's order; the records of
    // the accepted ones follow in the same order, each after its file's progress; nothing
    // hidden and no symbolic link is touched.
    const QStringList handled = run.progressTexts(total);
    QCOMPARE(QSet<QString>(handled.begin(), handled.end()),
        QSet<QString>(visible.begin(), visible.end()));
    QCOMPARE(handled.size(), total);
    const QStringList accepted { visible.mid(0, 5) };
    QStringList expectedUnsupported;
    QStringList expectedCantParse;
    QStringList expectedAdded;
    QStringList progressSoFar;
    int step = 0;
    for (int index = total; index < run.events.size() - 1; ++index) {
        const Event &e = run.events.at(index);
        if (e.kind == Event::Added) {
            QVERIFY2(progressSoFar.contains(e.text), qPrintable(e.text));
            continue;
        }
        QCOMPARE(e.kind, Event::Progress);
        QCOMPARE(e.current, ++step);
        QCOMPARE(e.total, total);
        progressSoFar << e.text;
        if (accepted.contains(e.text))
            expectedAdded << e.text;
        else if (e.text.endsWith(".txt") || e.text.endsWith(".264"))
            expectedUnsupported << e.text;
        else
            expectedCantParse << e.text;
    }
    QCOMPARE(step, total);
    QCOMPARE(run.addedPaths(), expectedAdded);
    QCOMPARE(run.finished().unsupported, expectedUnsupported);
    QCOMPARE(run.finished().cantParse, expectedCantParse);

    const QImage music(QStringLiteral(":/image/music.png"));
    QVERIFY(!music.isNull());
    for (const Event &e : run.events) {
        if (e.kind != Event::Added)
            continue;
        const MediaInfo &info = e.record.mediaInfo;
        QVERIFY2(info.format.duration > 0, qPrintable(e.text));
        const QImage thumbnail = e.record.thumbnail.toImage();
        // A row shows the picture in a 130 by 84 frame, with or without video.
        QCOMPARE(thumbnail.size(), QSize(130, 84));
        if (info.video.hasVideo) {
            QVERIFY2(!isPlainWhite(thumbnail), qPrintable(e.text));
        } else {
            QCOMPARE(thumbnail.convertToFormat(music.format()), music);
        }
        if (e.text.endsWith(QStringLiteral("SILENT #1.MP4"))) {
            QCOMPARE(info.video.width, 176);
            QVERIFY(!info.audio.hasAudio);
        }
        if (e.text.endsWith(QStringLiteral(".MP3")) || e.text.endsWith(QStringLiteral(".wav"))) {
            QVERIFY(!info.video.hasVideo);
            QVERIFY(info.audio.hasAudio);
        }
    }
}

void tst_AVFileParseWorker::singleEntries_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("videoRequired");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("unsupported");
    QTest::addColumn<QStringList>("cantParse");

    const QString clip = path("drop/clip one.mp4");
    const QString tone = path("drop/sub/tone 100%.MP3");
    QTest::newRow("converter, one video")
        << QStringList { clip } << supportedMediaFormats() << false << QStringList { clip }
        << QStringList {} << QStringList {};
    QTest::newRow("merger, audio in a video container")
        << QStringList { path("audio only.mkv") } << supportedVideoFormats() << true
        << QStringList {} << QStringList {} << QStringList { path("audio only.mkv") };
    QTest::newRow("converter, audio in a video container")
        << QStringList { path("audio only.mkv") } << supportedMediaFormats() << false
        << QStringList { path("audio only.mkv") } << QStringList {} << QStringList {};
    QTest::newRow("merger, an mp3") << QStringList { tone } << supportedVideoFormats() << true
                                    << QStringList {} << QStringList { tone } << QStringList {};
    QTest::newRow("merger, a video") << QStringList { clip } << supportedVideoFormats() << true
                                     << QStringList { clip } << QStringList {} << QStringList {};
    QTest::newRow("enhancer, a video") << QStringList { clip } << supportedAudioFormats() << false
                                       << QStringList {} << QStringList { clip } << QStringList {};
    QTest::newRow("missing entries are skipped")
        << QStringList { path("gone.mp4"), tone, path("gone") } << supportedMediaFormats() << false
        << QStringList { tone } << QStringList {} << QStringList {};
    // Relative entries keep their form in the record; the lists hold absolute paths.
    QTest::newRow("relative entries")
        << QStringList { "drop/clip one.mp4", "drop/notes.txt", "drop/broken.mp4" }
        << supportedMediaFormats() << false << QStringList { "drop/clip one.mp4" }
        << QStringList { path("drop/notes.txt") } << QStringList { path("drop/broken.mp4") };
}

void tst_AVFileParseWorker::singleEntries()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, formats);
    QFETCH(bool, videoRequired);
    QFETCH(QStringList, added);
    QFETCH(QStringList, unsupported);
    QFETCH(QStringList, cantParse);

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    Run run;
    run.start(entries, formats, videoRequired);
    const bool finished = run.waitFinished();
    QDir::setCurrent(previous);
    QVERIFY(finished);

    // Plain file entries give no count-pass signals: the first is the first file's own.
    QStringList existing;
    for (const QString &entry : entries)
        if (QFileInfo(QDir(m_dir.path()), entry).isFile())
            existing << entry;
    QCOMPARE(run.events.first().kind, Event::Progress);
    QCOMPARE(run.events.first().current, 1);
    QCOMPARE(run.events.first().total, existing.size());
    QCOMPARE(run.progressTexts(), existing);
    QCOMPARE(run.addedPaths(), added);
    QCOMPARE(run.finished().unsupported, unsupported);
    QCOMPARE(run.finished().cantParse, cantParse);
}

void tst_AVFileParseWorker::clearTools()
{
    QDir tools(m_tools.path());
    for (const QString &name : tools.entryList(QDir::Files))
        QVERIFY(tools.remove(name));
}

void tst_AVFileParseWorker::makeGatedTool(const char *name)
{
    clearTools();
    const QString real = QStandardPaths::findExecutable(QLatin1String(name));
    QVERIFY(!real.isEmpty());
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "case \"$*\" in *gate*)\n"
                                          "  : > '%1/waiting'\n"
                                          "  while [ ! -e '%1/gate' ]; do sleep 0.02; done;;\n"
                                          "esac\n"
                                          "exec '%2' \"$@\"\n")
                               .arg(m_tools.path(), real);
    QFile file(m_tools.filePath(QLatin1String(name)));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(script.toUtf8());
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    platform::ToolLocator::setSearchDirectory(m_tools.path());
}

void tst_AVFileParseWorker::makeFakeProbe(const QByteArray &report)
{
    clearTools();
    QFile file(m_tools.filePath(QStringLiteral("ffprobe")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\ncat <<'EOF'\n" + report + "\nEOF\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    platform::ToolLocator::setSearchDirectory(m_tools.path());
}

void tst_AVFileParseWorker::zeroDurationIsUnreadable()
{
    QVERIFY(m_tools.isValid());
    makeFakeProbe(R"({"format":{"duration":"0.000000","format_name":"mp3"},)"
                  R"("streams":[{"codec_type":"audio","codec_name":"mp3","channels":2}]})");
    const QString tone = path("drop/sub/tone 100%.MP3");
    Run run;
    run.start({ tone }, supportedAudioFormats());
    QVERIFY(run.waitFinished());
    QCOMPARE(run.addedPaths(), QStringList());
    QCOMPARE(run.finished().cantParse, QStringList { tone });
}

// Bytes that are no UTF-8 in a file's or a folder's name: the file is named in the refusal,
// its name shown with replacement characters, never passed over in silence.
void tst_AVFileParseWorker::namesOutsideTheEncodingAreRefusedByName()
{
    const QString folder = path("odd names");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(path("drop/clip one.mp4"), folder + "/good.mp4"));
    const QByteArray native = QFile::encodeName(folder);
    const QByteArray oddFile = native + "/bad \xff\xfe.mp4";
    const QByteArray oddFolder = native + "/sub \xfe";
    QVERIFY(QFile::copy(path("drop/clip one.mp4"), QFile::decodeName(native + "/plain.tmp")));
    QVERIFY(::rename((native + "/plain.tmp").constData(), oddFile.constData()) == 0);
    QVERIFY(::mkdir(oddFolder.constData(), 0700) == 0);
    QFile inside(QFile::decodeName(native + "/inside.tmp"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("x");
    inside.close();
    QVERIFY(
        ::rename((native + "/inside.tmp").constData(), (oddFolder + "/song.mp3").constData()) == 0);

    Run run;
    run.start({ folder }, supportedMediaFormats());
    QVERIFY(run.waitFinished());
    QCOMPARE(run.addedPaths(), QStringList { folder + "/good.mp4" });
    QStringList refused = run.finished().cantParse + run.finished().unsupported;
    refused.sort();
    const QString replacement(QChar::ReplacementCharacter);
    QCOMPARE(refused.size(), 2);
    QVERIFY2(refused.at(0).startsWith(folder + "/bad ") && refused.at(0).endsWith(".mp4")
            && refused.at(0).contains(replacement),
        qPrintable(refused.at(0)));
    QVERIFY2(refused.at(1).startsWith(folder + "/sub ") && refused.at(1).endsWith("/song.mp3")
            && refused.at(1).contains(replacement),
        qPrintable(refused.at(1)));
}

void tst_AVFileParseWorker::onlyVideoHasAFrameGrabbed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("grabs");
    QTest::newRow("an mp3") << path("drop/sub/tone 100%.MP3") << 0;
    QTest::newRow("audio in a video container") << path("audio only.mkv") << 0;
    QTest::newRow("a video") << path("drop/clip one.mp4") << 1;
    // Over before the grab's second: its first frame is grabbed at a second try.
    QTest::newRow("a video shorter than a second") << path("short clip.mp4") << 2;
}

// Sound alone has no frame: its row shows the music picture without a run of ffmpeg.
void tst_AVFileParseWorker::onlyVideoHasAFrameGrabbed()
{
    QFETCH(QString, file);
    QFETCH(int, grabs);
    QVERIFY(m_tools.isValid());
    clearTools();
    const QString runs = m_tools.filePath(QStringLiteral("runs"));
    QVERIFY(testsupport::FakeTools::write(m_tools.path(), QStringLiteral("ffmpeg"),
        QStringLiteral("echo run >> '%1'\nexec '%2' \"$@\"")
            .arg(runs, QStandardPaths::findExecutable(QStringLiteral("ffmpeg")))));
    platform::ToolLocator::setSearchDirectory(m_tools.path());

    Run run;
    run.start({ file }, supportedMediaFormats());
    QVERIFY(run.waitFinished());
    QCOMPARE(run.addedPaths(), QStringList { file });
    QFile ran(runs);
    QCOMPARE(ran.open(QIODevice::ReadOnly) ? ran.readAll().count('\n') : 0, grabs);
    const QImage thumbnail = run.events.at(1).record.thumbnail.toImage();
    QCOMPARE(thumbnail.size(), QSize(130, 84));
    const QImage music(QStringLiteral(":/image/music.png"));
    QCOMPARE(thumbnail.convertToFormat(music.format()) == music, grabs == 0);
    if (grabs > 0)
        QVERIFY(!isPlainWhite(thumbnail));
}

void tst_AVFileParseWorker::toolRunsPerFile_data()
{
    QTest::addColumn<QStringList>("codecs"); // of WAV files ffmpeg makes
    QTest::addColumn<QStringList>("others"); // files made before
    QTest::addColumn<int>("probes");
    QTest::addColumn<int>("grabs");
    QTest::newRow("plain WAVs of every sample layout")
        << QStringList { "pcm_u8", "pcm_s16le", "pcm_s24le", "pcm_s32le", "pcm_f32le", "pcm_f64le" }
        << QStringList {} << 0 << 0;
    QTest::newRow("a mu-law WAV") << QStringList { "pcm_mulaw" } << QStringList {} << 1 << 0;
    QTest::newRow("an mp3 and a video beside a WAV")
        << QStringList { "pcm_s16le" }
        << QStringList { path("drop/sub/tone 100%.MP3"), path("drop/clip one.mp4") } << 2 << 1;
}

// Each start of ffprobe or ffmpeg costs the machine a good part of a CPU second: a plain WAV is
// read without either, every other file with one probe, and a frame is grabbed only of video.
// Sound alone shares one picture, however many rows show it.
void tst_AVFileParseWorker::toolRunsPerFile()
{
    QFETCH(QStringList, codecs);
    QFETCH(QStringList, others);
    QFETCH(int, probes);
    QFETCH(int, grabs);
    QVERIFY(m_tools.isValid());
    QTemporaryDir dir;
    QStringList files;
    for (const QString &codec : codecs) {
        files << dir.filePath(codec + QStringLiteral(".wav"));
        QVERIFY(MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "sine=duration=0.5", "-ac", "2", "-c:a", codec, files.last() }));
    }
    files += others;
    clearTools();
    for (const char *tool : { "ffprobe", "ffmpeg" }) {
        QVERIFY(testsupport::FakeTools::write(m_tools.path(), QLatin1String(tool),
            QStringLiteral("echo \"$*\" >> '%1.runs'\nexec '%2' \"$@\"")
                .arg(m_tools.filePath(QLatin1String(tool)),
                    QStandardPaths::findExecutable(QLatin1String(tool)))));
    }
    platform::ToolLocator::setSearchDirectory(m_tools.path());

    Run run;
    run.start(files, supportedMediaFormats());
    QVERIFY(run.waitFinished());
    QCOMPARE(run.addedPaths(), files);
    const auto runsOf = [this](const char *tool) {
        QFile runs(m_tools.filePath(QLatin1String(tool) + QStringLiteral(".runs")));
        return runs.open(QIODevice::ReadOnly) ? QString::fromUtf8(runs.readAll()) : QString();
    };
    QVERIFY2(runsOf("ffprobe").count('\n') == probes, qPrintable(runsOf("ffprobe")));
    QVERIFY2(runsOf("ffmpeg").count('\n') == grabs, qPrintable(runsOf("ffmpeg")));
    qint64 musicPicture = 0;
    for (const Event &e : run.events) {
        if (e.kind != Event::Added || e.record.mediaInfo.video.hasVideo)
            continue;
        QVERIFY(e.record.mediaInfo.audio.hasAudio);
        QVERIFY(qAbs(e.record.mediaInfo.format.duration - 0.5) < 0.05 || others.contains(e.text));
        if (musicPicture == 0)
            musicPicture = e.record.thumbnail.cacheKey();
        QCOMPARE(e.record.thumbnail.cacheKey(), musicPicture);
    }
}

void tst_AVFileParseWorker::cancelBeforeTheFirstTest_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("progress");

    const QString clip = path("drop/clip one.mp4");
    // The count pass stops after the first entry; a file there is still handled up to the
    // test after its probe, but yields no record.
    QTest::newRow("file first") << QStringList { clip, path("drop") } << QStringList { clip };
    QTest::newRow("folder first") << QStringList { path("drop"), clip } << QStringList {};
}

void tst_AVFileParseWorker::cancelBeforeTheFirstTest()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, progress);

    Run run;
    run.start(entries, supportedMediaFormats(), false, true);
    QVERIFY(run.waitFinished());
    QCOMPARE(run.progressTexts(), progress);
    QCOMPARE(run.addedPaths(), QStringList());
    QCOMPARE(run.finished().unsupported, QStringList());
    QCOMPARE(run.finished().cantParse, QStringList());
}

// A cancel while probes run: the files reported before it stay, nothing is reported after it,
// not even probes that were under way beside the one held up, and no file is refused for it.
void tst_AVFileParseWorker::cancelWhileProbing()
{
    QVERIFY(m_tools.isValid());
    QTemporaryDir dir;
    QStringList files;
    for (const char *name : { "1.mp3", "2.mp3", "3 gate.mp3", "4.mp3", "5.mp3" }) {
        files << dir.filePath(QLatin1String(name));
        QVERIFY(QFile::copy(path("drop/sub/tone 100%.MP3"), files.last()));
    }
    makeGatedTool("ffprobe");

    Run run;
    run.start(files, supportedAudioFormats());
    // The first two are reported in order; the third's probe waits at the gate.
    QTRY_COMPARE_WITH_TIMEOUT(run.addedPaths(), files.mid(0, 2), 120000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_tools.filePath(QStringLiteral("waiting"))), 60000);
    run.cancel();
    QFile gate(m_tools.filePath(QStringLiteral("gate")));
    QVERIFY(gate.open(QIODevice::WriteOnly));
    gate.close();
    QVERIFY(run.waitFinished());

    QCOMPARE(run.progressTexts(), files);
    QCOMPARE(run.addedPaths(), files.mid(0, 2));
    QCOMPARE(run.finished().unsupported, QStringList());
    // A probe that outlasted its limit on a loaded machine would list the file; anything else
    // about it stays unreported.
    QVERIFY(run.finished().cantParse.isEmpty() || run.finished().cantParse == files.mid(2, 1));
}

void tst_AVFileParseWorker::cancelWhileGrabbingThumbnail()
{
    QVERIFY(m_tools.isValid());
    QTemporaryDir dir;
    const QStringList files { dir.filePath(QStringLiteral("gate.mp4")),
        dir.filePath(QStringLiteral("next.mp4")) };
    for (const QString &file : files)
        QVERIFY(QFile::copy(path("drop/clip one.mp4"), file));
    makeGatedTool("ffmpeg");

    Run run;
    run.start(files, supportedVideoFormats());
    // ffmpeg has been asked for the first file's thumbnail: cancel while it runs, then let it
    // write its picture. The records are dropped and the pictures deleted (checked in
    // cleanup()).
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_tools.filePath(QStringLiteral("waiting"))), 60000);
    run.cancel();
    QFile gate(m_tools.filePath(QStringLiteral("gate")));
    QVERIFY(gate.open(QIODevice::WriteOnly));
    gate.close();
    QVERIFY(run.waitFinished());

    // Both were taken up together; the second, probed beside the first, is not reported either.
    QCOMPARE(run.progressTexts(), files);
    QCOMPARE(run.addedPaths(), QStringList());
    QCOMPARE(run.finished().unsupported, QStringList());
    QCOMPARE(run.finished().cantParse, QStringList());
}

// A record names the file its facts were read from, so that a file put under the same name
// later reads as another one; a file written over while it is probed reads as another one too.
void tst_AVFileParseWorker::recordNamesTheFileItWasReadFrom()
{
    QVERIFY(m_tools.isValid());
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("take.wav"));
    const QString mp3 = dir.filePath(QStringLiteral("take.mp3"));
    const QString changing = dir.filePath(QStringLiteral("gate take.mp3"));
    QVERIFY(MediaFactory::makeAudio(wav, 1.0));
    for (const QString &file : { mp3, changing })
        QVERIFY(QFile::copy(path("drop/sub/tone 100%.MP3"), file));
    makeGatedTool("ffprobe");

    Run run;
    run.start({ wav, mp3, changing }, supportedAudioFormats());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_tools.filePath(QStringLiteral("waiting"))), 60000);
    const platform::FileIdentity before = platform::fileIdentity(changing);
    {
        QFile file(changing);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write(QByteArray(1000, '\0')) == 1000);
    }
    QFile gate(m_tools.filePath(QStringLiteral("gate")));
    QVERIFY(gate.open(QIODevice::WriteOnly));
    gate.close();
    QVERIFY(run.waitFinished());

    QCOMPARE(run.addedPaths(), QStringList({ wav, mp3, changing }));
    for (const Event &e : qAsConst(run.events)) {
        if (e.kind != Event::Added)
            continue;
        QVERIFY(e.record.identity.known);
        if (e.text == changing) {
            QVERIFY(e.record.identity == before);
            QVERIFY(e.record.identity != platform::fileIdentity(changing));
        } else {
            QVERIFY(e.record.identity == platform::fileIdentity(e.text));
        }
    }
}

QTEST_MAIN(tst_AVFileParseWorker)
#include "tst_AVFileParseWorker.moc"
