// What an enhancement run tells the preview when it fails for a reason the user can set right,
// and at which priority a preview's work and an export's run.
#include "core/StoragePath.h"
#include "jobs/ActiveWork.h"
#include "jobs/ListeningCopy.h"
#include "media/FFProbe.h"
#include "platform/ChildProcess.h"
#include "tests/support/MediaFactory.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioEnhancementRun.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

using testsupport::MediaFactory;

namespace {

// The temporary folder on a file system of the given size (whole pages), for as long as this
// lives.
class FullTempFolder
{
public:
    explicit FullTempFolder(qint64 bytes)
        : m_folder(StoragePath::tempDir())
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0,
                        options.constData())
            == 0;
    }
    ~FullTempFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    bool isMounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace

class tst_AudioEnhancementRun : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_source;
    MediaInfo m_info;
    // The same at 16 kHz: a voice run takes it to 48 kHz first, into a file of its own.
    QString m_narrowSource;
    MediaInfo m_narrowInfo;
    QTranslator m_german;

    std::unique_ptr<AVEnhancerListWidgetItem> item(bool narrow = false) const
    {
        auto row = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        row->setFilePath(narrow ? m_narrowSource : m_source);
        row->setMediaInfo(narrow ? m_narrowInfo : m_info);
        return row;
    }

    // The work name of a preview's results in the temporary folder, as a run names them.
    static QString workPath(bool listening)
    {
        QString work = AudioEnhancementRun::newWorkPath(AudioEnhancementRun::Voice);
        if (listening) {
            work.chop(QStringLiteral(".pcm").size());
            work += QStringLiteral(".listen");
        }
        return work;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath("talk.wav");
        QVERIFY(MediaFactory::makeAudio(m_source, 3.0, 48000, 1));
        FFProbe probe;
        QVERIFY(probe.probe(m_source, 10000));
        m_info = probe.getMediaInfo();
        m_narrowSource = m_dir.filePath("narrow.wav");
        QVERIFY(MediaFactory::makeAudio(m_narrowSource, 3.0, 16000, 1));
        FFProbe narrowProbe;
        QVERIFY(narrowProbe.probe(m_narrowSource, 10000));
        m_narrowInfo = narrowProbe.getMediaInfo();
        QVERIFY(m_german.load(":/ts/de.qm"));
        // Segments of a second, so that the recording is copied as a long one is.
        rnnoisesegments::Layout layout;
        layout.warmUpSeconds = 1;
        layout.minimumSegmentSeconds = 1;
        AudioEnhancementRun::setListeningCopyLayout(layout);
    }

    void init() { QCoreApplication::installTranslator(&m_german); }
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_german);
        AudioEnhancementRun::setListeningCopyFrom(AudioEnhancementRun::ListeningCopyFromSeconds);
        ActiveWork::stopAll();
    }

    // A full disk under the preview: the dialog's page is told the system's reason in the
    // user's language, as an export's row is, beside the step that failed, whichever of the
    // run's files meets it first. full: "folder", the temporary folder holds a few pages and the
    // extracted samples meet it; "work", it holds the extracted samples alone and the run's own
    // work files meet it; "enhanced" or "levelled", that file is a link to the device that is
    // always full; "alone", the same for the levelled file of a levelling pass alone.
    void previewNamesAFullDisk_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("autoVolume");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("said");
        const QString fullDisk = "Auf dem Gerät ist kein Speicherplatz mehr verfügbar";
        const QString enhancing = "Das Audio konnte nicht verbessert werden: " + fullDisk;
        const QString levelling = "Die Lautstärke konnte nicht angeglichen werden: " + fullDisk;
        const int voice = AudioEnhancementRun::Voice;
        const int music = AudioEnhancementRun::Music;
        QTest::newRow("extracting") << voice << false << false << false << "folder" << enhancing;
        QTest::newRow("a listening copy")
            << voice << false << true << false << "folder" << enhancing;
        QTest::newRow("levelling alone") << voice << true << false << false << "alone" << levelling;
        QTest::newRow("levelling a listening copy alone")
            << voice << true << true << false << "alone" << levelling;
        QTest::newRow("voice, denoised samples")
            << voice << false << false << false << "work" << enhancing;
        QTest::newRow("voice, samples taken to 48 kHz")
            << voice << false << false << true << "work" << enhancing;
        QTest::newRow("voice, enhanced file")
            << voice << false << false << false << "enhanced" << enhancing;
        QTest::newRow("music, denoised samples")
            << music << false << false << false << "work" << enhancing;
        QTest::newRow("music, enhanced file")
            << music << false << false << false << "enhanced" << enhancing;
        QTest::newRow("auto volume, denoised samples")
            << voice << true << false << false << "work" << enhancing;
        QTest::newRow("auto volume, enhanced file")
            << voice << true << false << false << "enhanced" << enhancing;
        QTest::newRow("auto volume, levelled file")
            << music << true << false << false << "levelled" << levelling;
    }
    void previewNamesAFullDisk()
    {
        QFETCH(int, mode);
        QFETCH(bool, autoVolume);
        QFETCH(bool, listening);
        QFETCH(bool, narrow);
        QFETCH(QString, full);
        QFETCH(QString, said);
        const bool mounts = full == "folder" || full == "work";
        if (mounts && ::geteuid() != 0)
            QSKIP("Only root can mount the small file system this case needs.");
        if (!mounts && !QFileInfo(QStringLiteral("/dev/full")).isWritable())
            QSKIP("this system has no device that is always full");
        std::unique_ptr<AudioEnhancementRun> run;
        std::unique_ptr<FullTempFolder> fullTemp;
        const auto row = item(narrow);
        if (full == "alone") {
            const QString work = workPath(listening);
            const QString enhanced = AudioEnhancementRun::enhancedPathOf(work);
            QVERIFY(listening ? ListeningCopy::write({ m_source, 3.0, 48000, 1 }, false, enhanced)
                              : QFile::copy(m_source, enhanced));
            QVERIFY(QFile::link("/dev/full", AudioEnhancementRun::loudnessPathOf(work)));
            run = std::make_unique<AudioEnhancementRun>(work, mode, true);
        } else {
            if (mounts) {
                // The samples the extraction writes fill all but two pages of the folder.
                const MediaInfo &info = narrow ? m_narrowInfo : m_info;
                const qint64 extracted
                    = qint64(std::ceil(info.format.duration * info.audio.sampleRate))
                    * info.audio.channels * 2;
                constexpr qint64 Page = 4096;
                fullTemp = std::make_unique<FullTempFolder>(
                    full == "folder" ? 4 * Page : (extracted + Page - 1) / Page * Page + 2 * Page);
                QVERIFY2(fullTemp->isMounted(), std::strerror(errno));
            }
            if (listening)
                AudioEnhancementRun::setListeningCopyFrom(1);
            run = std::make_unique<AudioEnhancementRun>(*row, mode, autoVolume, true);
            QCOMPARE(AudioEnhancementRun::isListeningCopy(run->workPath()), listening);
            if (full == "enhanced")
                QVERIFY(QFile::link("/dev/full", run->enhancedPath()));
            if (full == "levelled")
                QVERIFY(QFile::link("/dev/full", run->loudnessPath()));
        }
        QSignalSpy finished(run.get(), &AudioEnhancementRun::sFinished);
        if (full == "alone")
            run->startLoudness();
        else
            run->start();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(run->failureReason(), said);
        QCOMPARE(run->failureCause(), ENOSPC);
        // Nothing half-written passes for a result; an enhanced file that was made stays.
        QStringList gone { run->loudnessPath() };
        if (full != "alone" && full != "levelled")
            gone << run->enhancedPath();
        for (const QString &made : gone)
            QTRY_VERIFY(!QFileInfo::exists(made) && !QFileInfo(made).isSymLink());
        AudioEnhancementRun::removeWorkFiles(run->workPath());
    }

    // The user waits for a preview of any length: its work runs at the window's priority. An
    // export's runs below it, leaving the window its share of a busy machine.
    void previewWorksAtTheWindowsPriority_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("preview") << true;
        QTest::newRow("export") << false;
    }
    void previewWorksAtTheWindowsPriority()
    {
        QFETCH(bool, preview);
        const int lowered = platform::niceValue(platform::ProcessPriority::BelowNormal);
        const int window = platform::programNiceness();
        if (window >= lowered)
            QSKIP("the tests run at the tools' priority or below already");
        const auto row = item();
        AudioEnhancementRun run(*row, AudioEnhancementRun::Voice, false, preview);
        QSignalSpy finished(&run, &AudioEnhancementRun::sFinished);
        run.start();
        QVERIFY(run.thread());
        // Read on the denoising threads themselves, as they report; the run's extraction is
        // queued from the event loop, so no report comes before this is connected.
        QList<int> niceness;
        QMutex mutex;
        connect(
            run.thread(), &DenoiseThread::sDenoiseProgress, run.thread(),
            [&](double) {
                QMutexLocker lock(&mutex);
                niceness << platform::threadNiceness();
            },
            Qt::DirectConnection);
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QMutexLocker lock(&mutex);
        QVERIFY(!niceness.isEmpty());
        const int expected = preview ? window : lowered;
        for (const int each : niceness)
            QCOMPARE(each, expected);
        AudioEnhancementRun::removeWorkFiles(run.workPath());
    }
};

QTEST_MAIN(tst_AudioEnhancementRun)
#include "tst_AudioEnhancementRun.moc"
