// The audio enhancer page on its own, reaching the window through the recording stand-in: what
// it refuses, Export All and Cancel All over real exports (the rows' enhancement dialogs are the
// stand-in over the real engine), the output format, the red dot and the export settings.
#include "EnhancerStandIn.h"
#include "ToolPageFixture.h"

#include "core/Database.h"
#include "core/FennetTranslatorManage.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "core/ui/FileDialogs.h"
#include "finished/FinishedWd.h"
#include "formats/EncoderCapabilities.h"
#include "formats/ui/AudioSettingDlg.h"
#include "jobs/ActiveWork.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileWd.h"
#include "tests/support/BusyCores.h"
#include "tests/support/JobPasses.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/RunSlotHolder.h"
#include "tests/support/Screenshot.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidget.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/AudioExportAllSetting.h"
#include "tools/enhancer/EnhancementProgress.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdButton.h"
#include "widgets/StdDeleteFileQuestionDialog.h"
#include "widgets/StdIconDropdown.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using testsupport::MediaFactory;
using testsupport::RunSlotHolder;

namespace {

// The most a row's figure may run ahead of the work reported while nothing reports.
constexpr int MostLead = 5;

} // namespace

class tst_AVEnhancerPage : public QObject,
                           private toolpagetest::PageFixture<AVEnhancerPage, AVEnhancerListWidget>
{
    Q_OBJECT

private:
    static constexpr int ExportTimeoutMs = 180000;

    QStringList m_audio;

    template <typename T> T *child(const char *name) const
    {
        return toolpagetest::child<T>(m_page, name);
    }
    QPushButton *exportButton() const { return child<QPushButton>("btnConvertAll"); }
    StdButton *finishedButton() const { return child<StdButton>("btnFinished"); }

    // Adds files through the file dialog and waits until the parse has ended.
    void addFiles(const QStringList &files, int rows)
    {
        FileDialogs::setNextOpenFiles(files);
        child<QPushButton>("btnAddFiles")->click();
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), rows, 60000);
    }

    AVEnhancerListItemWidget *rowOf(const QString &source) const
    {
        for (int i = 0; i < list()->count(); ++i)
            if (list()->rowAt(i)->listWidgetItem()->filePath() == source)
                return list()->rowAt(i);
        return nullptr;
    }

    // Writes another recording into path, as cp does: the same file on disk holds it now.
    static bool copyOver(const QString &from, const QString &path)
    {
        QFile in(from);
        QFile out(path);
        return in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && out.write(in.readAll()) == in.size();
    }

    QStringList outputs() const
    {
        return QDir(m_out).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // What a row's audio settings show of its output: the selected rate and channels.
    static QString audioSettingsShown(AVEnhancerListItemWidget *row)
    {
        auto *dialog = row->findChild<AudioSettingDlg *>();
        if (!dialog)
            return QString();
        return dialog->findChild<QComboBox *>("com_sample_rate")->currentText() + "Hz "
            + dialog->findChild<QComboBox *>("com_channels")->currentText();
    }

    // Each row's button text and audio settings once what the encoders take is learnt, by
    // source file name.
    void rowsAudioTexts(QHash<QString, QStringList> *texts)
    {
        EncoderCapabilities::instance()->waitForLearning();
        for (int i = 0; i < list()->count(); ++i) {
            AVEnhancerListItemWidget *row = list()->rowAt(i);
            // A row makes its form when it first comes into view.
            list()->scrollToItem(list()->item(i));
            QPushButton *audio = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((audio = row->findChild<QPushButton *>("btnAudio")), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(
                !audio->toolTip().endsWith(QChar(0x2026)), testsupport::kFfmpegAnswerMs);
            AudioSettingDlg::setNextAnswer(QDialog::Rejected);
            row->openAudioSetting();
            const QString name = QFileInfo(row->listWidgetItem()->filePath()).completeBaseName();
            texts->insert(name, { audio->toolTip(), audioSettingsShown(row) });
        }
    }

    void shoot(const QString &name)
    {
        if (!testsupport::screenshotsWanted())
            return;
        QTest::qWait(200);
        testsupport::saveScreenshot(m_page, name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpCase());
        QVERIFY(testsupport::applyGlobalStyleSheet());
        // The program starts with the English catalogue loaded, as here.
        FennetTranslatorManage::instance()->setLanguage(QString());
        for (const char *name : { "one.wav", "two.mp3", "three.flac" }) {
            m_audio << m_dir.filePath(name);
            QVERIFY(MediaFactory::makeAudio(m_audio.last(), 2.0));
        }
        QVERIFY(MediaFactory::makeVideo(m_dir.filePath("clip.mp4"), 1.0));
        QFile text(m_dir.filePath("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not media\n");
        text.close();
    }

    void init()
    {
        Config::instance()->setEnhancerSetting(false, false);
        StoragePath::setOutputDir(m_out);
        EnhancerStandIn::install();
        QVERIFY(openPage(QSize(1100, 640)));
    }

    void cleanup()
    {
        closePage();
        QTRY_VERIFY_WITH_TIMEOUT(EnhancerStandIn::threadsGone(), 60000);
        EnhancerStandIn::uninstall();
        ActiveWork::stopAll();
        for (const QString &name : outputs())
            QFile::remove(QDir(m_out).filePath(name));
    }

    // What all tool pages show when empty is checked in tst_ToolPages.
    void startsEmpty()
    {
        QVERIFY(child<AddFileWd>("page_processing_add_file"));
        // Neither the converter's hardware button nor its format chooser button: the page picks
        // its format in its own box.
        QVERIFY(!m_page->findChild<QPushButton *>("btnHighSpeed"));
        QVERIFY(!m_page->findChild<QPushButton *>("btnSelectOutputFormat"));
        auto *formats = child<StdIconDropdown>("outputformat_cBox");
        QCOMPARE(formats->count(), 3);
        QCOMPARE(formats->itemText(0), QString("FLAC"));
        QCOMPARE(formats->currentText(), QString("MP3"));
        QCOMPARE(m_page->outputFormat().suffix, QString("MP3"));
        QCOMPARE(m_page->outputFormat().mediaType, MediaKind::Audio);
        shoot("enhancer_page_empty");
    }

    // The ways files come in are checked with the other pages in tst_ToolPagesAddRoad.
    void takesOnlyAudio()
    {
        addFiles(
            { m_audio[0], m_dir.filePath("clip.mp4"), m_audio[1], m_dir.filePath("notes.txt") }, 2);
        // Listed without waiting for the user, as every page lists them, so the refusals of
        // adds that arrive together join one list.
        QTRY_VERIFY_WITH_TIMEOUT(toolpagetest::failureDialog(), 30000);
        QCOMPARE(toolpagetest::failedFiles(toolpagetest::failureDialog()),
            QStringList({ m_dir.filePath("clip.mp4"), m_dir.filePath("notes.txt") }));
        toolpagetest::failureDialog()->close();
        QCOMPARE(list()->rowAt(0)->listWidgetItem()->outputFormat().suffix, QString("MP3"));
        shoot("enhancer_page_rows");
    }

    // A folder of films holds nothing for the enhancer: it is refused before any parse.
    void aFolderWithoutAudioIsRefused()
    {
        const QString folder = m_dir.filePath("films");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(m_dir.filePath("clip.mp4"), folder + "/clip.mp4"));
        MessageDialog::setNextAnswer();
        FileDialogs::setNextDirectory(folder);
        m_page->onBtnAddFolderClicked();
        QCOMPARE(MessageDialog::answeredTexts(),
            QStringList { "This folder has no supported audio or video." });
        // A parse shows its progress the moment it is set up: none was.
        for (const AddFileDialog *progress : m_page->window()->findChildren<AddFileDialog *>())
            QVERIFY(!progress->isVisible());
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(list()->count(), 0);
    }

    void exportAllIntoTheChosenFormat()
    {
        addFiles(m_audio, 3);
        auto *formats = child<StdIconDropdown>("outputformat_cBox");
        formats->setCurrentIndex(1);
        QCOMPARE(m_page->outputFormat().suffix, QString("WAV"));
        QCOMPARE(m_page->outputFormat().audioPreset.name, QString("Same as source"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list()->rowAt(i)->listWidgetItem()->outputFormat().suffix, QString("WAV"));
        exportButton()->click();
        // Running from the start, before any row has a job.
        QCOMPARE(exportButton()->text(), QString("Cancel All"));
        QVERIFY(!child<QPushButton>("allSettingBtn")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(
            list()->rowAt(0) && list()->rowAt(0)->jobId() >= 0, ExportTimeoutMs);
        shoot("enhancer_page_exporting");
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, ExportTimeoutMs);
        QCOMPARE(outputs(), QStringList({ "one.wav", "three.wav", "two.wav" }));
        QCOMPARE(Database::instance()->convertHistory(Database::Enhancer).size(), 3);
        QVERIFY(finishedButton()->badge()->isVisible());
        QCOMPARE(exportButton()->text(), QString("Export All"));
        QVERIFY(!exportButton()->isEnabled());
        QVERIFY(child<AddFileWd>("page_processing_add_file")->isVisible());
        finishedButton()->click();
        QVERIFY(!finishedButton()->badge()->isVisible());
        QVERIFY(child<QWidget>("page_finished")->isVisible());
        shoot("enhancer_page_finished");
    }

    // Exporting all, a source that could not be read whole finishes like the others but keeps
    // its row, which says so, as its history entry does; a second Export All leaves it alone.
    void aDamagedSourceKeepsItsRow()
    {
        const QString cut = m_dir.filePath("cut.mp3");
        QVERIFY(MediaFactory::makeAudio(cut, 4.0));
        {
            QFile file(cut);
            QVERIFY(file.resize(file.size() * 6 / 10));
        }
        addFiles({ m_audio.at(0), cut }, 2);
        exportButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(outputs().size(), 2, ExportTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(exportButton()->text(), QString("Export All"), ExportTimeoutMs);
        QCOMPARE(list()->count(), 1);
        AVEnhancerListItemWidget *row = list()->rowAt(0);
        QCOMPARE(row->listWidgetItem()->filePath(), cut);
        QCOMPARE(row->rowState(), int(AbstractJob::Completed));
        const QString told = "The source is damaged: 00:02 of 00:04 could be read";
        QTRY_COMPARE(row->findChild<QLabel *>("sourceDamage")->text(), told);
        QVERIFY(row->findChild<QLabel *>("sourceDamage")->isVisible());
        exportButton()->click();
        // Any job that click queued would have been started and said so by now.
        QVERIFY(testsupport::jobQueueAtRest());
        QCOMPARE(row->rowState(), int(AbstractJob::Completed));
        QCOMPARE(outputs().size(), 2);

        finishedButton()->click();
        const auto entryTells = [this, &told] {
            for (QLabel *label :
                m_page->findChild<FinishedWd *>()->findChildren<QLabel *>("sourceDamage"))
                if (label->isVisible() && label->text() == told)
                    return true;
            return false;
        };
        QTRY_VERIFY(entryTells());
    }

    // A recording another one was copied over after it was added is read again before its
    // export goes on, from the row or from Export All: the row shows the new length, and
    // neither the row nor the record calls the whole file damaged.
    void aReplacedRecordingIsReadAgainBeforeItsExport_data()
    {
        QTest::addColumn<bool>("exportAll");
        QTest::addColumn<double>("seconds");
        QTest::newRow("Enhance, shorter") << false << 2.0;
        QTest::newRow("Enhance, longer") << false << 6.0;
        QTest::newRow("Export All, shorter") << true << 2.0;
        QTest::newRow("Export All, longer") << true << 6.0;
    }
    void aReplacedRecordingIsReadAgainBeforeItsExport()
    {
        QFETCH(bool, exportAll);
        QFETCH(double, seconds);
        const QString source = m_dir.filePath("take.wav");
        QVERIFY(MediaFactory::makeAudio(source, 4.0));
        const QString other = m_dir.filePath(QString("other take %1.wav").arg(seconds));
        if (!QFileInfo::exists(other))
            QVERIFY(MediaFactory::makeAudio(other, seconds, 22050));
        addFiles({ source, m_audio.at(1) }, 2);
        AVEnhancerListItemWidget *row = rowOf(source);
        QVERIFY(row);
        QCOMPARE(row->findChild<QLabel *>("duration")->text(), QString("00:00:04"));
        QVERIFY(copyOver(other, source));

        // Held before their extraction: what the row shows before its export goes on.
        QList<int> holders = RunSlotHolder::holdAllSlots();
        const auto release = qScopeGuard([&holders] { RunSlotHolder::release(holders); });
        if (exportAll)
            exportButton()->click();
        else
            row->findChild<QPushButton *>("btnConvert")->click();
        const QString length = formatHms(qint64(seconds));
        QTRY_COMPARE(row->findChild<QLabel *>("duration")->text(), length);
        QCOMPARE(row->findChild<QLabel *>("outputDuration")->text(), length);
        QTRY_VERIFY(!row->findChildren<AudioEnhancementRun *>().isEmpty());
        QCOMPARE(row->listWidgetItem()->mediaInfo().audio.sampleRate, 22050);
        RunSlotHolder::release(holders);
        holders.clear();

        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), exportAll ? 0 : 1, ExportTimeoutMs);
        QVERIFY(!rowOf(source));
        const auto records = Database::instance()->convertHistory(Database::Enhancer);
        QCOMPARE(records.size(), exportAll ? 2 : 1);
        for (const Database::ConvertHistoryItem &record : records) {
            QCOMPARE(record.note, QString());
            if (record.src_path == source)
                QVERIFY2(qAbs(record.duration - qint64(seconds)) <= 1,
                    qPrintable(QString::number(record.duration)));
        }
    }

    // A recording gone from disk since it was added is not read again: its export says it is
    // gone, as before.
    void aRecordingGoneSaysSo()
    {
        const QString source = m_dir.filePath("gone take.wav");
        QVERIFY(MediaFactory::makeAudio(source, 2.0));
        addFiles({ source }, 1);
        AVEnhancerListItemWidget *row = list()->rowAt(0);
        QVERIFY(QFile::remove(source));
        row->findChild<QPushButton *>("btnConvert")->click();
        QTRY_COMPARE_WITH_TIMEOUT(row->rowState(), int(AbstractJob::Failed), ExportTimeoutMs);
        QCOMPARE(row->findChild<QLabel *>("contactSupportTeam")->text(),
            QString("The source file no longer exists"));
        QCOMPARE(row->findChild<QLabel *>("duration")->text(), QString("00:00:02"));
        QVERIFY(Database::instance()->convertHistory(Database::Enhancer).isEmpty());
    }

    // A row that failed on a recording that was no audio at all, with a good recording put
    // back in its place and its dialog opened on it, is exported by the dialog's Export as by
    // its Enhance: whether the dialog hands over a result it had made already or makes one.
    void aFailedRowExportsFromItsDialog_data()
    {
        QTest::addColumn<bool>("resultReady");
        QTest::newRow("result ready") << true;
        QTest::newRow("result made for the export") << false;
    }
    void aFailedRowExportsFromItsDialog()
    {
        QFETCH(bool, resultReady);
        const QString good = m_dir.filePath("good take.wav");
        if (!QFileInfo::exists(good))
            QVERIFY(MediaFactory::makeAudio(good, 1.0));
        const QString source = m_dir.filePath("retaken.wav");
        QFile::remove(source);
        QVERIFY(QFile::copy(good, source));
        addFiles({ source }, 1);
        AVEnhancerListItemWidget *row = list()->rowAt(0);
        {
            QFile text(source);
            QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(text.write("not a recording\n") > 0);
        }
        row->findChild<QPushButton *>("btnConvert")->click();
        QTRY_COMPARE_WITH_TIMEOUT(row->rowState(), int(AbstractJob::Failed), ExportTimeoutMs);
        QCOMPARE(row->findChild<QLabel *>("contactSupportTeam")->text(),
            QString("The source is damaged or holds no audio or video"));

        QVERIFY(copyOver(good, source));
        row->onBtnPlayVideoClicked();
        QTRY_VERIFY(row->openEnhancerSetting() && row->openEnhancerSetting()->isVisible());
        auto *dialog = static_cast<EnhancerStandIn *>(row->openEnhancerSetting());
        QSignalSpy finished(row, &AVEnhancerListItemWidget::sItemFinished);
        if (resultReady) {
            // What it made is the good recording itself: the export takes it as it is.
            const QString result = m_dir.filePath("retaken result.wav");
            QFile::remove(result);
            QVERIFY(QFile::copy(good, result));
            dialog->exportReady(result);
        } else {
            dialog->exportFromDialog();
        }
        QVERIFY(row->isBusy());
        QVERIFY(row->failureReason().isEmpty());
        QVERIFY(row->findChild<QWidget *>("widget_converting")->isVisible());
        QVERIFY(!row->findChild<QWidget *>("contactSupportTeam")->isVisible());
        QCOMPARE(exportButton()->text(), QString("Cancel All"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(outputs(), QStringList { "retaken.mp3" }, 10000);
    }

    // The dialog's Export hands over a file of the dialog's: closed, the dialog stays until the
    // final job reading that file has ended.
    void theDialogStaysUntilTheJobReadingItsFileHasEnded()
    {
        addFiles(m_audio.mid(0, 1), 1);
        AVEnhancerListItemWidget *row = list()->rowAt(0);
        row->findChild<QPushButton *>("btnOutputFormat")->click();
        QTRY_VERIFY(row->openEnhancerSetting() && row->openEnhancerSetting()->isVisible());
        const QPointer<EnhancerStandIn> dialog
            = static_cast<EnhancerStandIn *>(row->openEnhancerSetting());
        const QString result = m_dir.filePath("one result.wav");
        QFile::remove(result);
        QVERIFY(QFile::copy(m_audio.at(0), result));
        QSignalSpy finished(row, &AVEnhancerListItemWidget::sItemFinished);
        // The final job waits for a run slot until the test lets it go.
        QList<int> holders = RunSlotHolder::holdAllSlots();
        const auto release = qScopeGuard([&holders] { RunSlotHolder::release(holders); });

        dialog->exportReady(result);
        QVERIFY(row->isBusy());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog);
        QVERIFY(QFile::exists(result));
        RunSlotHolder::release(holders);
        holders.clear();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(outputs(), QStringList { "one.mp3" }, 10000);
    }

    void exportFromTheDialogShowsOnItsRow()
    {
        addFiles(m_audio.mid(0, 1), 1);
        AVEnhancerListItemWidget *row = list()->rowAt(0);
        auto *dialog = static_cast<EnhancerStandIn *>(row->enhancerSetting());
        QSignalSpy finished(row, &AVEnhancerListItemWidget::sItemFinished);
        // Export pressed in the dialog before anything of the chosen mode was ready.
        dialog->exportFromDialog();
        QCOMPARE(dialog->calls, QStringList { "startEnhance 0 0" });
        QVERIFY(row->isBusy());
        QVERIFY(child<QWidget>("widget_converting")->isVisible());
        QVERIFY(!child<QWidget>("widget_convert")->isVisible());
        QCOMPARE(exportButton()->text(), QString("Cancel All"));

        // Neither the row's Enhance nor the dialog's Export starts a second run meanwhile.
        row->onBtnConvertClicked();
        dialog->exportFromDialog();
        QCOMPARE(dialog->calls, QStringList { "startEnhance 0 0" });

        // The run's progress and end are the row's (which then goes, and its dialog with it).
        QTRY_VERIFY_WITH_TIMEOUT(
            child<QLabel>("progressText")->text() != "Waiting", ExportTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(outputs(), QStringList { "one.mp3" }, 10000);
        QCOMPARE(Database::instance()->convertHistory(Database::Enhancer).size(), 1);
    }

    void cancelAllAsksFirst()
    {
        addFiles(m_audio.mid(0, 2), 2);
        exportButton()->click();
        QuestionDialog::setNextAnswer(QDialog::Rejected);
        exportButton()->click();
        QCOMPARE(QuestionDialog::answeredTexts(),
            QStringList { "Are you sure you want to cancel conversion?" });
        QVERIFY(list()->hasRunningItem());
        QuestionDialog::setNextAnswer(QDialog::Accepted);
        exportButton()->click();
        QVERIFY(!list()->hasRunningItem());
        QCOMPARE(exportButton()->text(), QString("Export All"));
        QCOMPARE(list()->count(), 2);
        QCOMPARE(list()->rowAt(0)->rowState(), int(AbstractJob::Idle));
    }

    // Clear List on both tabs is checked with the other pages in tst_ToolPagesClearList.

    void exportSettingsReloadTheRows_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("saved") << int(QDialog::Accepted);
        QTest::newRow("cancelled") << int(QDialog::Rejected);
    }
    void exportSettingsReloadTheRows()
    {
        QFETCH(int, answer);
        addFiles(m_audio.mid(0, 2), 2);
        // What the dialog stores when it is saved.
        Config::instance()->setEnhancerSetting(true, true);
        AudioExportAllSetting::setNextAnswer(answer);
        child<QPushButton>("allSettingBtn")->click();
        const bool saved = answer == QDialog::Accepted;
        for (int i = 0; i < 2; ++i) {
            AVEnhancerListItemWidget *row = list()->rowAt(i);
            QCOMPARE(row->enhancementMode(),
                int(saved ? AudioEnhancementRun::Music : AudioEnhancementRun::Voice));
            QCOMPARE(row->autoVolume(), saved);
        }
    }

    // A row and its audio settings show the rate and channels the export writes, for sources
    // at the common rates, in each of the page's formats, and after the page's format changed
    // under an open-once audio settings dialog.
    void rowsShowTheAudioTheyWrite()
    {
        QStringList sources;
        for (const auto &[rate, channels] : QList<QPair<int, int>> { { 8000, 1 }, { 16000, 1 },
                 { 22050, 2 }, { 44100, 1 }, { 48000, 2 }, { 96000, 2 } }) {
            sources << m_dir.filePath(QString("rate %1.wav").arg(rate));
            if (!QFile::exists(sources.last()))
                QVERIFY(MediaFactory::makeAudio(sources.last(), 0.3, rate, channels));
        }
        auto *formats = child<StdIconDropdown>("outputformat_cBox");
        // Each round lists the sources in the page's format, has their audio settings opened,
        // then switches the page to the round's format and exports.
        for (const QString suffix : { "MP3", "FLAC", "WAV" }) {
            addFiles(sources, sources.size());
            QHash<QString, QStringList> shown;
            rowsAudioTexts(&shown);
            formats->setCurrentText(suffix);
            QCOMPARE(m_page->outputFormat().suffix, QString(suffix));
            rowsAudioTexts(&shown);
            if (QTest::currentTestFailed())
                return;
            exportButton()->click();
            QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, ExportTimeoutMs);
            QCOMPARE(outputs().size(), sources.size());
            for (const QString &name : outputs()) {
                FFProbe probe;
                QVERIFY(probe.probe(QDir(m_out).filePath(name), 10000));
                const MediaInfo::Audio audio = probe.getMediaInfo().audio;
                const QString written = QString("%1Hz %2")
                                            .arg(audio.sampleRate)
                                            .arg(audio.channels == 1      ? "Mono"
                                                    : audio.channels == 2 ? "Stereo"
                                                                          : "?");
                const QString base = QFileInfo(name).completeBaseName();
                QVERIFY2(shown.contains(base), qPrintable(name));
                QVERIFY2(shown[base].at(0).endsWith(" " + written),
                    qPrintable(QString("%1 %2: the row says %3, the file holds %4")
                                   .arg(base, suffix, shown[base].at(0), written)));
                QVERIFY2(shown[base].at(1) == written,
                    qPrintable(QString("%1 %2: its audio settings say %3, the file holds %4")
                                   .arg(base, suffix, shown[base].at(1), written)));
                QFile::remove(QDir(m_out).filePath(name));
            }
        }
    }

    // A row keeps its enhancement settings as data: listing rows makes no dialog (and so no
    // waveform page); one is made when the user opens it, showing the row's settings, and goes
    // when it is closed; only its Export changes them; and each export runs in its own row's
    // settings.
    void dialogsAreMadeWhenOpened()
    {
        addFiles(m_audio, 3);
        QVERIFY(EnhancerStandIn::made().isEmpty());
        QVERIFY(m_page->findChildren<AudioEnhancerSettingBase *>().isEmpty());
        AVEnhancerListItemWidget *one = list()->rowAt(0);
        AVEnhancerListItemWidget *two = list()->rowAt(1);
        // Row one's dialog opened, Music with Auto Volume chosen in it, and closed by Export
        // when accepting, else by Cancel.
        const auto chooseInDialog = [one](bool accept) {
            one->findChild<QPushButton *>("btnOutputFormat")->click();
            QTRY_VERIFY(one->openEnhancerSetting() && one->openEnhancerSetting()->isVisible());
            QPointer<EnhancerStandIn> dialog
                = static_cast<EnhancerStandIn *>(one->openEnhancerSetting());
            QCOMPARE(dialog->chosenMode(), one->enhancementMode());
            QCOMPARE(dialog->chosenAutoVolume(), one->autoVolume());
            dialog->choose(AudioEnhancementRun::Music, true);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
            QTRY_VERIFY(dialog.isNull());
        };

        chooseInDialog(false);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(one->enhancementMode(), int(AudioEnhancementRun::Voice));
        QVERIFY(!one->autoVolume());
        chooseInDialog(true);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(one->enhancementMode(), int(AudioEnhancementRun::Music));
        QVERIFY(one->autoVolume());
        // Opened again, it shows what the row runs, not the list setting.
        chooseInDialog(false);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(one->enhancementMode(), int(AudioEnhancementRun::Music));
        QVERIFY(one->autoVolume());

        // Row two's dialog shows row two's settings; it is the only dialog there is.
        two->findChild<QPushButton *>("btnOutputFormat")->click();
        QTRY_VERIFY(two->openEnhancerSetting() && two->openEnhancerSetting()->isVisible());
        QPointer<EnhancerStandIn> second
            = static_cast<EnhancerStandIn *>(two->openEnhancerSetting());
        QCOMPARE(second->chosenMode(), int(AudioEnhancementRun::Voice));
        QVERIFY(!second->chosenAutoVolume());
        QCOMPARE(m_page->findChildren<AudioEnhancerSettingBase *>().size(), 1);
        second->reject();
        QTRY_VERIFY(second.isNull());
        QCOMPARE(two->enhancementMode(), int(AudioEnhancementRun::Voice));
        QVERIFY(!two->autoVolume());

        // Export All: each row's run in that row's settings, and still no dialog.
        exportButton()->click();
        const QList<int> expectedModes { AudioEnhancementRun::Music, AudioEnhancementRun::Voice,
            AudioEnhancementRun::Voice };
        for (int i = 0; i < 3; ++i) {
            const auto runs = list()->rowAt(i)->findChildren<AudioEnhancementRun *>();
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first()->mode(), expectedModes.at(i));
            QCOMPARE(runs.first()->autoVolume(), i == 0);
        }
        QVERIFY(m_page->findChildren<AudioEnhancerSettingBase *>().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, ExportTimeoutMs);
        QCOMPARE(outputs(), QStringList({ "one.mp3", "three.mp3", "two.mp3" }));
    }

    // Export All on a machine busy with other work: from the click to its end, each row shows
    // whole percents (or "Waiting" before its first step), never a figure with decimals, and
    // from its first figure on the figure moves at least once a second. It may stand longer
    // only where it has no way on: at its lead over the work reported so far, or at 99% before
    // the end. On a busy machine each tool takes seconds to start, and nothing reports then.
    void exportAllShowsWholePercentsOnABusyMachine()
    {
        if (!testsupport::BusyCores::alone())
            QSKIP("runs alone, in its CTest entry for a busy machine");
        // Music with Auto Volume: the export with the most steps.
        Config::instance()->setEnhancerSetting(true, true);
        addFiles({ m_audio[0], m_audio[1] }, 2);
        struct Seen
        {
            QString text;
            // Since when the figure stood still while free to move on.
            qint64 freeSince = 0;
            qint64 longestFreeMs = 0;
            QString longestAt;
            // The work's own figure, from the run's reports.
            EnhancementProgress model;
            double work = 0;
            QStringList texts;
        };
        QHash<AVEnhancerListItemWidget *, Seen> seen;
        for (int i = 0; i < list()->count(); ++i)
            seen.insert(list()->rowAt(i), Seen());
        QElapsedTimer clock;
        // The longest the window went without serving the watch: how long it stood frozen.
        qint64 lastTick = 0;
        qint64 frozenMs = 0;
        const auto look = [&] {
            frozenMs = qMax(frozenMs, clock.elapsed() - lastTick);
            lastTick = clock.elapsed();
            for (auto it = seen.begin(); it != seen.end(); ++it) {
                // A finished row leaves the list; its widget goes with it.
                bool listed = false;
                for (int i = 0; i < list()->count(); ++i)
                    listed = listed || list()->rowAt(i) == it.key();
                if (!listed)
                    continue;
                const QString text = it.key()->findChild<QLabel *>("progressText")->text();
                const int shown = text.endsWith('%') ? text.chopped(1).toInt() : -1;
                const bool held
                    = shown < 0 || shown >= 99 || shown >= int(it->work + 1e-6) + MostLead;
                if (text != it->text || it->texts.isEmpty()) {
                    it->texts << QString("%1@%2").arg(text).arg(clock.elapsed());
                    it->text = text;
                    it->freeSince = clock.elapsed();
                }
                if (held)
                    it->freeSince = clock.elapsed();
                if (clock.elapsed() - it->freeSince > it->longestFreeMs) {
                    it->longestFreeMs = clock.elapsed() - it->freeSince;
                    it->longestAt = QString("%1 (work %2%)").arg(text).arg(it->work);
                }
            }
        };
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, look);
        {
            testsupport::BusyCores busy;
            clock.start();
            watch.start();
            exportButton()->click();
            for (auto it = seen.begin(); it != seen.end(); ++it) {
                const QList<AudioEnhancementRun *> runs
                    = it.key()->findChildren<AudioEnhancementRun *>();
                QCOMPARE(runs.size(), 1);
                AudioEnhancementRun *run = runs.first();
                Seen *row = &it.value();
                row->model.begin(run->mode(), run->autoVolume(), run->encoderFeed());
                connect(
                    run, &AudioEnhancementRun::sProgress, &watch, [row](int step, double fraction) {
                        row->model.update(EnhancementProgress::Step(step), fraction);
                        row->work = row->model.percent();
                    });
            }
            QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, ExportTimeoutMs);
            watch.stop();
        }
        const QRegularExpression figure(QStringLiteral("^(Waiting|[0-9]{1,3}%)$"));
        for (const Seen &row : qAsConst(seen)) {
            const QString story = row.texts.join(' ');
            for (const QString &text : row.texts)
                QVERIFY2(figure.match(text.section(QLatin1Char('@'), 0, 0)).hasMatch(),
                    qPrintable(story));
            qInfo("longest standstill while free to move: %lld ms at %s: %s", row.longestFreeMs,
                qPrintable(row.longestAt), qPrintable(story));
            // A second of pace, and the watch's and the timers' own lateness on a busy machine.
            QVERIFY2(row.longestFreeMs <= 1000 + 750,
                qPrintable(QString("stood %1 ms at %2: %3")
                               .arg(row.longestFreeMs)
                               .arg(row.longestAt, story)));
        }
        QVERIFY2(frozenMs <= 1000, qPrintable(QString("the window froze for %1 ms").arg(frozenMs)));
        QCOMPARE(outputs().size(), 2);
    }
};

QTEST_MAIN(tst_AVEnhancerPage)
#include "tst_AVEnhancerPage.moc"
