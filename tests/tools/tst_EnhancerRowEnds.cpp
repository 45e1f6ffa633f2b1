// How a row's export ends other than plainly: unique names, Auto Volume, a second start,
// failures with their reasons, cancelling and removing the row on the way.
#include "EnhancerRowFixture.h"

#include "core/Config.h"
#include "core/Database.h"
#include "finished/FinishedListItemWidget.h"
#include "formats/ui/OutputFormatDialog.h"
#include "tests/support/FakeTools.h"
#include "tests/support/JobPasses.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RunSlotHolder.h"
#include "tests/support/TextsFit.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

using testsupport::FakeTools;
using testsupport::MediaFactory;
using testsupport::RunSlotHolder;

namespace {

// Root passes over file modes. For as long as this lives, the calling thread, which moves
// finished outputs into place, is held to them like anyone else; the tools it starts meanwhile
// take the power back as they start.
class HeldToFileModes
{
public:
    HeldToFileModes()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct held[2];
        std::memcpy(held, m_saved, sizeof held);
        held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_changed = ::syscall(SYS_capset, &m_header, held) == 0;
    }
    ~HeldToFileModes()
    {
        if (m_changed)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header {};
    __user_cap_data_struct m_saved[2] {};
    bool m_changed = false;
};

// A 16-bit mono WAVE file at 8 kHz whose header promises promisedSeconds of sound and which
// holds heldSeconds of a tone: a recording cut short, written by hand as its header stays.
bool writeWave(const QString &path, double promisedSeconds, double heldSeconds)
{
    const int rate = 8000;
    const quint32 promised = quint32(promisedSeconds * rate) * 2;
    QByteArray samples;
    for (int i = 0; i < int(heldSeconds * rate); ++i) {
        const qint16 sample = qint16(8000 * std::sin(i * 2 * M_PI * 440 / rate));
        samples.append(char(sample & 0xff)).append(char((sample >> 8) & 0xff));
    }
    QByteArray header(44, '\0');
    char *at = header.data();
    std::memcpy(at, "RIFF", 4);
    qToLittleEndian<quint32>(36 + promised, at + 4);
    std::memcpy(at + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, at + 16);
    qToLittleEndian<quint16>(1, at + 20); // integer PCM
    qToLittleEndian<quint16>(1, at + 22); // mono
    qToLittleEndian<quint32>(rate, at + 24);
    qToLittleEndian<quint32>(rate * 2, at + 28);
    qToLittleEndian<quint16>(2, at + 32);
    qToLittleEndian<quint16>(16, at + 34);
    std::memcpy(at + 36, "data", 4);
    qToLittleEndian<quint32>(promised, at + 40);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + samples) == 44 + samples.size();
}

// An output folder that cannot take a file, for one case, and what the case changed for it,
// undone however the case ends.
struct UnplaceableOutput
{
    QString folder;
    QString storedOutput = Config::instance()->getStoragePath();
    bool mounted = false;
    QTranslator german;

    ~UnplaceableOutput()
    {
        QCoreApplication::removeTranslator(&german);
        StoragePath::setOutputDir(storedOutput);
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace

class tst_EnhancerRowEnds : public EnhancerRowFixture
{
    Q_OBJECT

private:
    // Exports the file in a row made of info: it is finished all the same, its file kept, and
    // its row, its history entry, as made and as stored, and its Finished row say told.
    void exportTellsDamage(const QString &path, const MediaInfo &info, const QString &told)
    {
        makeRow(path, info, audioFormat("WAV"));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);

        startExport();
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, ExportTimeoutMs);
        QTRY_COMPARE(m_row->rowState(), int(AbstractJob::Completed));
        QVERIFY(QFile::exists(m_item->outputFilePath()));
        const auto history = added.at(0).at(0).value<Database::ConvertHistoryItem>();
        QCOMPARE(history.note, told);
        // The stored entry tells the same, as the Finished list reads it after a restart.
        const auto stored
            = Database::instance()->convertHistory(Database::Enhancer, Database::WithoutThumbnails);
        QVERIFY(!stored.isEmpty());
        QCOMPARE(stored.first().id, history.id);
        QCOMPARE(stored.first().note, told);
        QCOMPARE(m_row->sourceDamage(), told);
        const QLabel *rowSays = m_row->findChild<QLabel *>("sourceDamage");
        QCOMPARE(rowSays->isVisible(), !told.isEmpty());
        QCOMPARE(rowSays->text(), told);

        FinishedListItemWidget entry;
        entry.setHistoryItem(history);
        entry.show();
        const QLabel *entrySays = entry.findChild<QLabel *>("sourceDamage");
        QCOMPARE(entrySays->isVisible(), !told.isEmpty());
        QCOMPARE(entrySays->text(), told);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath("Talk.wav");
        QVERIFY(MediaFactory::makeAudio(m_source, 3.0, 48000, 1));
        m_sourceInfo = probed(m_source);
    }

    void init() { startFixture(); }
    void cleanup() { endFixture(); }

    void sameNameGetsAUniqueFile()
    {
        QStringList outputs;
        for (int i = 0; i < 2; ++i) {
            makeRow(m_source, m_sourceInfo, audioFormat("WAV"));
            m_item->setOutputFileName("Take: one?");
            QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
            startExport();
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
            outputs << m_item->outputFilePath();
        }
        QVERIFY(outputs.at(0) != outputs.at(1));
        for (const QString &output : outputs) {
            QVERIFY(QFile::exists(output));
            // Cleaned of the characters a file name must not hold.
            QVERIFY2(QFileInfo(output).fileName().startsWith("Take  one"), qPrintable(output));
        }
    }

    void autoVolumeHandsOverTheLevelledFile()
    {
        Config::instance()->setEnhancerSetting(true, true);
        makeRow(m_source, m_sourceInfo, audioFormat("WAV"));
        QSignalSpy enhanced(m_row, &AVEnhancerListItemWidget::sEnhancerFinish);
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        startExport();
        // The row runs its export itself, in its settings: no dialog is made for it.
        QVERIFY(EnhancerStandIn::made().isEmpty());
        QVERIFY(exportRun(m_row));
        QCOMPARE(exportRun(m_row)->mode(), int(AudioEnhancementRun::Music));
        QVERIFY(exportRun(m_row)->autoVolume());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
        QCOMPARE(enhanced.size(), 1);
        QCOMPARE(enhanced.at(0).at(0).toBool(), true);
        QVERIFY(m_item->enhancedFilePath().contains("/.music_"));
        QVERIFY(m_item->enhancedFilePath().endsWith("_loudnor.wav"));
    }

    void neverStartsTwice()
    {
        makeRow(m_source, m_sourceInfo, audioFormat("WAV"));
        startExport();
        AudioEnhancementRun *first = exportRun(m_row);
        startExport();
        QCOMPARE(m_row->findChildren<AudioEnhancementRun *>().size(), 1);
        QVERIFY(exportRun(m_row) == first);
        QVERIFY(m_row->isBusy());
        m_row->onBtnCancelConvertClicked();
        QVERIFY(!m_row->isBusy());
    }

    // The row names the cause; the tool's own words, with the file's name, are in its tooltip.
    void failsWithReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("cause");
        const QString unreadable = "The source is damaged or holds no audio or video";
        QTest::newRow("not audio") << "garbage"
                                   << "Invalid data found" << unreadable;
        QTest::newRow("truncated") << "truncated"
                                   << "could not be read" << unreadable;
        QTest::newRow("vanished") << "vanished"
                                  << "no longer exists"
                                  << "The source file no longer exists";
        QTest::newRow("header only") << "header only"
                                     << "could not be read"
                                     << "Nothing could be read from the source";
    }
    void failsWithReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(QString, cause);
        QString path;
        MediaInfo info = m_sourceInfo;
        if (kind == "header only") {
            // Added whole, its samples gone by the time it is exported.
            path = m_dir.filePath("emptied.wav");
            QVERIFY(writeWave(path, 3.0, 0));
        } else if (kind == "garbage") {
            path = m_dir.filePath("song.wav");
            QVERIFY(MediaFactory::makeGarbage(path));
        } else if (kind == "truncated") {
            // An m4a keeps its index at the end: cut short, nothing of it can be read.
            path = m_dir.filePath("cut.m4a");
            QVERIFY(MediaFactory::makeAudio(path, 10.0));
            FFProbe probe;
            QVERIFY(probe.probe(path, 10000));
            info = probe.getMediaInfo();
            QFile file(path);
            QVERIFY(file.resize(file.size() / 2));
        } else {
            path = m_dir.filePath("gone.wav");
            QVERIFY(QFile::copy(m_source, path));
        }
        makeRow(path, info, audioFormat("MP3"));
        if (kind == "vanished")
            QVERIFY(QFile::remove(path));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);

        startExport();
        QTRY_COMPARE_WITH_TIMEOUT(m_row->rowState(), int(AbstractJob::Failed), ExportTimeoutMs);
        QVERIFY2(m_row->failureReason().contains(reason), qPrintable(m_row->failureReason()));
        QVERIFY(m_row->failureReason().contains(path));
        QVERIFY(!m_row->isBusy());
        const QLabel *support = m_row->findChild<QLabel *>("contactSupportTeam");
        QVERIFY(support->isVisible());
        QCOMPARE(support->text(), cause);
        const QStringList clipped
            = testsupport::clippedTexts(m_row, testsupport::Wrapped::Measured);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
        QCOMPARE(support->toolTip(), m_row->failureReason());
        QVERIFY(m_row->findChild<QWidget *>("btnOpen")->isHidden());
        QCOMPARE(added.size(), 0);
        QVERIFY(m_item->outputFilePath().isEmpty());
    }

    // A source that decodes short of its probed length, or with errors, is finished all the
    // same, its file kept, and both its row and its history entry say how much could be read;
    // a whole source says nothing.
    void damagedSourceIsTold_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("told");
        QTest::newRow("whole") << "none" << QString();
        // Its header still counts every frame: it probes at the whole length.
        QTest::newRow("cut at 60 %") << "cut"
                                     << "The source is damaged: 00:02 of 00:04 could be read";
        // A stretch of noise in the middle: the decoder reports errors, the length barely moves.
        QTest::newRow("noise in the middle")
            << "noise"
            << "The source is damaged: 00:03 of 00:04 could be read";
        // It probes at what it holds; its header promises the whole.
        QTest::newRow("WAV cut short of its header")
            << "short wav"
            << "The source is damaged: 00:02 of 00:04 could be read";
    }
    void damagedSourceIsTold()
    {
        QFETCH(QString, damage);
        QFETCH(QString, told);
        if (damage == "short wav") {
            const QString path = m_dir.filePath("short.wav");
            QVERIFY(writeWave(path, 4.0, 2.0));
            QCOMPARE(probed(path).format.duration, 2.0);
            exportTellsDamage(path, probed(path), told);
            return;
        }
        const QString path = m_dir.filePath(damage + ".mp3");
        QVERIFY(MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "sine=frequency=440:duration=4:sample_rate=44100", "-c:a",
                "libmp3lame", "-b:a", "128k", path }));
        const MediaInfo info = probed(path);
        QFile file(path);
        if (damage == "cut") {
            QVERIFY(file.resize(file.size() * 6 / 10));
        } else if (damage == "noise") {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(file.size() / 2));
            QByteArray noise(8000, Qt::Uninitialized);
            QRandomGenerator random(7);
            for (char &byte : noise)
                byte = char(random.generate());
            QCOMPARE(file.write(noise), qint64(noise.size()));
            file.close();
        }
        QVERIFY(probed(path).format.duration > 4.0);
        exportTellsDamage(path, info, told);
    }

    // An output folder that cannot take the finished file: the row names the cause in the
    // user's language, the log keeps the system's words, no history is written, and nothing of
    // the export is left at once, neither in the output folder nor in the temporary one.
    void unplaceableOutputNamesTheCause_data()
    {
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full disk")
            << ENOSPC << "Auf dem Gerät ist kein Speicherplatz mehr verfügbar";
        QTest::newRow("read-only drive") << EROFS << "Dateisystem ist nur lesbar";
        QTest::newRow("no rights") << EACCES << "Keine Berechtigung";
    }
    void unplaceableOutputNamesTheCause()
    {
        QFETCH(int, cause);
        QFETCH(QString, shown);
        if (cause != EACCES && ::geteuid() != 0)
            QSKIP("Only root can mount the small file system this case needs.");
        UnplaceableOutput output;
        output.folder = m_dir.filePath(QString("out-%1").arg(cause));
        QVERIFY(QDir().mkpath(output.folder));
        if (cause == EACCES) {
            QVERIFY(QFile::setPermissions(output.folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // A few pages: the recording's MP3 does not fit.
            output.mounted = ::mount("tmpfs", QFile::encodeName(output.folder).constData(), "tmpfs",
                                 cause == EROFS ? MS_RDONLY : 0, "size=16k,mode=0755")
                == 0;
            QVERIFY2(output.mounted, std::strerror(errno));
        }
        StoragePath::setOutputDir(output.folder);
        QVERIFY(output.german.load(":/ts/de.qm"));
        QCoreApplication::installTranslator(&output.german);
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        {
            std::unique_ptr<HeldToFileModes> held;
            if (cause == EACCES)
                held = std::make_unique<HeldToFileModes>();
            startExport();
            QTRY_COMPARE_WITH_TIMEOUT(m_row->rowState(), int(AbstractJob::Failed), ExportTimeoutMs);
        }

        const QLabel *said = m_row->findChild<QLabel *>("contactSupportTeam");
        QVERIFY(said->isVisible());
        QCOMPARE(said->text(), shown);
        const AbstractJob *job = JobManager::instance()->job(m_row->jobId());
        QVERIFY(job);
        QVERIFY2(job->getLog().contains(qt_error_string(cause)), qPrintable(job->getLog()));
        QCOMPARE(added.size(), 0);
        QVERIFY(m_item->outputFilePath().isEmpty());
        QCOMPARE(
            QDir(output.folder)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
        QVERIFY2(exportFiles().isEmpty(), qPrintable(exportFiles().join('\n')));
    }

    void cancelDuringEnhancementLeavesNothing()
    {
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        // With every run slot held, no scheduling pass can start the extraction first.
        const QList<int> holders = RunSlotHolder::holdAllSlots();
        startExport();
        QPointer<AudioEnhancementRun> first = exportRun(m_row);
        QVERIFY(first);
        QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
        m_row->onBtnCancelConvertClicked();

        // An idle look and nothing arrives from the old run.
        QVERIFY(first.isNull());
        QCOMPARE(m_row->rowState(), 0);
        QVERIFY(m_row->findChild<QWidget *>("widget_convert")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(threadsGone(), 60000);
        // The extraction was stopped before it ever ran.
        QVERIFY(testsupport::jobQueueAtRest());
        QVERIFY(!stateReported(states, AbstractJob::Running));
        QVERIFY(stateReported(states, AbstractJob::Stopped));
        QCOMPARE(m_row->jobId(), -1);
        QCOMPARE(added.size(), 0);
        QVERIFY2(pendingFiles().isEmpty(), qPrintable(pendingFiles().join('\n')));

        // And it can be exported after all.
        RunSlotHolder::release(holders);
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        startExport();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
    }

    void finalJobIsCancelledOrRemoved_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("cancel") << false;
        QTest::newRow("remove the row") << true;
    }
    void finalJobIsCancelledOrRemoved()
    {
        QFETCH(bool, remove);
        // A stand-in ffmpeg that writes part of its output and then hangs.
        QTemporaryDir tools;
        QVERIFY(FakeTools::writeFfmpeg(
            tools.path(), FakeTools::writeToLastArgument() + "exec sleep 60\n"));
        platform::ToolLocator::setSearchDirectory(tools.path());
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        m_row->onCommitConverter(m_source);
        QVERIFY(m_row->jobId() != -1);
        QTRY_COMPARE_WITH_TIMEOUT(m_row->rowState(), int(AbstractJob::Running), 10000);
        QTRY_VERIFY(!pendingFiles().isEmpty());
        QVERIFY(m_row->isBusy());
        const QPointer<AbstractJob> job = JobManager::instance()->job(m_row->jobId());
        QVERIFY(job);

        // A format picked meanwhile does not change the export under way.
        emit OutputFormatDialog::instance()->outputFormatChanged(audioFormat("FLAC"));
        QCOMPARE(m_item->outputFormat().suffix, QString("MP3"));

        if (remove) {
            delete m_list->takeItem(0);
            m_row->deleteLater();
        } else {
            m_row->onBtnCancelConvertClicked();
            QCOMPARE(m_row->rowState(), 0);
            QCOMPARE(m_item->outputFormat().suffix, QString("MP3"));
        }
        // Deleted, the job has killed and reaped its tool and taken its output.
        QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 30000);
        QVERIFY(testsupport::jobQueueAtRest());
        QVERIFY2(pendingFiles().isEmpty(), qPrintable(pendingFiles().join('\n')));
        QCOMPARE(added.size(), 0);
    }

    void removingTheRowMidRunEndsItsThread()
    {
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        startExport();
        QPointer<QObject> thread = m_threads.value(0);
        QVERIFY(thread);
        QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
        // As the list removes a row: the model goes at once, the widget later.
        delete m_list->takeItem(0);
        m_row->deleteLater();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 60000);
        QVERIFY(testsupport::jobQueueAtRest());
        QVERIFY(!stateReported(states, AbstractJob::Running));
        QVERIFY(pendingFiles().isEmpty());
    }
};

QTEST_MAIN(tst_EnhancerRowEnds)
#include "tst_EnhancerRowEnds.moc"
