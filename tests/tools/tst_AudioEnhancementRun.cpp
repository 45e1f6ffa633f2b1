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
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

using testsupport::MediaFactory;

namespace {

// The temporary folder on a file system of a few pages, for as long as this lives.
class FullTempFolder
{
public:
    FullTempFolder()
        : m_folder(StoragePath::tempDir())
    {
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0,
                        "size=16k,mode=0700")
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
    QTranslator m_german;

    std::unique_ptr<AVEnhancerListWidgetItem> item() const
    {
        auto row = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        row->setFilePath(m_source);
        row->setMediaInfo(m_info);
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
    // user's language, as an export's row is, beside the step that failed.
    void previewNamesAFullDisk_data()
    {
        QTest::addColumn<bool>("levelling");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("said");
        const QString full = "Auf dem Gerät ist kein Speicherplatz mehr verfügbar";
        const QString enhancing = "Das Audio konnte nicht verbessert werden: " + full;
        const QString levelling = "Die Lautstärke konnte nicht angeglichen werden: " + full;
        QTest::newRow("enhancing") << false << false << enhancing;
        QTest::newRow("enhancing a listening copy") << false << true << enhancing;
        QTest::newRow("levelling") << true << false << levelling;
        QTest::newRow("levelling a listening copy") << true << true << levelling;
    }
    void previewNamesAFullDisk()
    {
        QFETCH(bool, levelling);
        QFETCH(bool, listening);
        QFETCH(QString, said);
        std::unique_ptr<AudioEnhancementRun> run;
        std::unique_ptr<FullTempFolder> fullTemp;
        const auto row = item();
        if (levelling) {
            // The levelled file alone goes to the full disk: a link to the device that is
            // always full.
            if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
                QSKIP("this system has no device that is always full");
            const QString work = workPath(listening);
            const QString enhanced = AudioEnhancementRun::enhancedPathOf(work);
            QVERIFY(listening ? ListeningCopy::write({ m_source, 3.0, 48000, 1 }, false, enhanced)
                              : QFile::copy(m_source, enhanced));
            QVERIFY(QFile::link("/dev/full", AudioEnhancementRun::loudnessPathOf(work)));
            run = std::make_unique<AudioEnhancementRun>(work, AudioEnhancementRun::Voice, true);
        } else {
            if (::geteuid() != 0)
                QSKIP("Only root can mount the small file system this case needs.");
            fullTemp = std::make_unique<FullTempFolder>();
            QVERIFY2(fullTemp->isMounted(), std::strerror(errno));
            if (listening)
                AudioEnhancementRun::setListeningCopyFrom(1);
            run = std::make_unique<AudioEnhancementRun>(
                *row, AudioEnhancementRun::Voice, false, true);
            QCOMPARE(AudioEnhancementRun::isListeningCopy(run->workPath()), listening);
        }
        QSignalSpy finished(run.get(), &AudioEnhancementRun::sFinished);
        if (levelling)
            run->startLoudness();
        else
            run->start();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(run->failureReason(), said);
        QCOMPARE(run->failureCause(), ENOSPC);
        QTRY_VERIFY(
            !QFileInfo::exists(run->loudnessPath()) && !QFileInfo(run->loudnessPath()).isSymLink());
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
