#include "ConverterTestSupport.h"
#include "ToolPageFixture.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "finished/FinishedWd.h"
#include "formats/ui/AudioSettingDlg.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "jobs/ui/HardwareAccelerationDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tools/converter/AVConverterListWidget.h"
#include "tools/converter/AVConverterPage.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdButton.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;
using namespace convertertest;

using namespace toolpagetest;

class tst_AVConverterPage : public QObject,
                            private PageFixture<AVConverterPage, AVConverterListWidget>
{
    Q_OBJECT

private:
    QString m_video;
    QString m_song;

    QList<AVConverterListItemWidget *> rowWidgets()
    {
        return rowsOf<AVConverterListItemWidget>(list());
    }
    QStringList paths() { return pathsOf<AVConverterListItemWidget>(list()); }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpCase());
        Config::instance()->setHardwareAcceleration(false);
        Config::instance()->setUltrafastConversion(false);
        m_video = m_dir.filePath("clip.mkv");
        m_song = m_dir.filePath("song.mp3");
        QVERIFY(MediaFactory::makeVideo(m_video));
        QVERIFY(MediaFactory::makeAudio(m_song));
    }

    void init()
    {
        AudioSettingDlg::clearAnswers();
        QVERIFY(openPage(QSize(1000, 600)));
    }

    void cleanup() { closePage(); }

    // The empty page is checked with the other tool pages in tst_ToolPages.

    // The ways files come in are checked with the other pages in tst_ToolPagesAddRoad.
    void rowsShowTheirKind()
    {
        m_page->doAddFileAsync({ m_video, m_song });
        QVERIFY(waitForParsing(2));
        const QList<AVConverterListItemWidget *> rows = rowWidgets();
        QCOMPARE(child<QPushButton>(rows.at(0), "btnVideoCut")->toolTip(), QString("Trim Video"));
        QCOMPARE(child<QPushButton>(rows.at(1), "btnVideoCut")->toolTip(), QString("Trim Audio"));
        QCOMPARE(rows.at(1)->listWidgetItem()->sizeHint(), QSize(600, 116));
        QVERIFY(!rows.at(0)->findChild<AudioSettingDlg *>());
    }

    void badFilesEndInTheFailureDialog()
    {
        const QString corrupt = m_dir.filePath("corrupt.mp4");
        const QString empty = m_dir.filePath("empty.mp3");
        const QString text = m_dir.filePath("text.mkv");
        QVERIFY(MediaFactory::makeGarbage(corrupt));
        QFile(empty).open(QIODevice::WriteOnly);
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a film\n");
        file.close();
        m_page->doAddFileAsync({ corrupt, m_video, empty, text });
        QTRY_VERIFY_WITH_TIMEOUT(failureDialog(), 60000);
        QCOMPARE(list()->count(), 1);
        const QString listed = failedFiles(failureDialog()).join('\n');
        for (const QString &path : { corrupt, empty, text })
            QVERIFY2(listed.contains(QFileInfo(path).fileName()), qPrintable(listed));
        QVERIFY(failureDialog()->testAttribute(Qt::WA_DeleteOnClose));
    }

    void handOverAndAudioSettings()
    {
        m_page->doAddFileAsync({ m_video });
        QVERIFY(waitForParsing(1));
        // The home card's road: the file's own row opens its audio settings, no other.
        FileDialogs::setNextOpenFiles({ m_song });
        AudioSettingDlg::setNextAnswer(QDialog::Rejected);
        m_page->selectFileForAudioSetting();
        QVERIFY(waitForParsing(2));
        const QList<AVConverterListItemWidget *> rows = rowWidgets();
        QTRY_VERIFY(rows.at(1)->findChild<AudioSettingDlg *>());
        QVERIFY(!rows.at(0)->findChild<AudioSettingDlg *>());
        // Not a folder choice: the last folder stays.
        QVERIFY(StoragePath::lastAddFileDir() != m_dir.filePath("elsewhere"));
    }

    void convertAllAndCancelAll()
    {
        m_page->doAddFileAsync({ m_video, m_song });
        QVERIFY(waitForParsing(2));
        // Stand-in conversions that run until cancelled.
        QVERIFY(testsupport::FakeTools::write(m_dir.filePath("tools"), "ffmpeg", "exec sleep 60"));
        platform::ToolLocator::setSearchDirectory(m_dir.filePath("tools"));
        QPushButton *convertAll = button(m_page, "btnConvertAll");
        convertAll->click();
        QCOMPARE(convertAll->text(), QString("Cancel All"));
        const QList<AVConverterListItemWidget *> rows = rowWidgets();
        QTRY_COMPARE_WITH_TIMEOUT(JobManager::instance()->job(rows.at(1)->jobId())->jobState(),
            AbstractJob::Running, 10000);

        QuestionDialog::setNextAnswer(QDialog::Rejected);
        convertAll->click();
        QCOMPARE(QuestionDialog::answeredTexts(),
            QStringList("Are you sure you want to cancel conversion?"));
        QCOMPARE(convertAll->text(), QString("Cancel All"));
        QVERIFY(JobManager::instance()->job(rows.at(0)->jobId()));

        QuestionDialog::setNextAnswer(QDialog::Accepted);
        convertAll->click();
        QCOMPARE(convertAll->text(), QString("Convert All"));
        QVERIFY(!JobManager::instance()->job(rows.at(0)->jobId()));
        QVERIFY(!JobManager::instance()->job(rows.at(1)->jobId()));
        QCOMPARE(list()->count(), 2);
    }

    void successLeavesTheListAndLightsTheBadge()
    {
        m_page->doAddFileAsync({ m_video });
        QVERIFY(waitForParsing(1));
        auto *finished = child<StdButton>(m_page, "btnFinished");
        button(m_page, "btnConvertAll")->click();
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 60000);
        QVERIFY(!child<QWidget>(m_page, "page_processing_add_file")->isHidden());
        QCOMPARE(button(m_page, "btnConvertAll")->text(), QString("Convert All"));
        const QList<Database::ConvertHistoryItem> history
            = Database::instance()->convertHistory(Database::Convert);
        QCOMPARE(history.size(), 1);
        QVERIFY(QFileInfo(history.first().dest_path).isFile());
        QVERIFY(finished->badge() && !finished->badge()->isHidden());
        QCOMPARE(finished->badge()->size(), QSize(8, 8));
        finished->click();
        QVERIFY(finished->badge()->isHidden());
    }

    // Clear List on both tabs is checked with the other pages in tst_ToolPagesClearList.

    void pageWideFormatOnlyWhileVisible()
    {
        AVOutputFormat avi;
        avi.suffix = "AVI";
        m_page->hide();
        emit OutputFormatDialog::instance()->outputFormatChanged(avi);
        QCOMPARE(button(m_page, "btnSelectOutputFormat")->text(), QString("MP4"));
        m_page->show();
        m_page->doAddFileAsync({ m_video });
        QVERIFY(waitForParsing(1));
        QCOMPARE(rowWidgets().at(0)->listWidgetItem()->outputFormat().suffix, QString("MP4"));

        emit OutputFormatDialog::instance()->outputFormatChanged(avi);
        QCOMPARE(button(m_page, "btnSelectOutputFormat")->text(), QString("AVI"));
        QCOMPARE(rowWidgets().at(0)->listWidgetItem()->outputFormat().suffix, QString("AVI"));
        m_page->doAddFileAsync({ m_song });
        QVERIFY(waitForParsing(2));
        QCOMPARE(rowWidgets().at(1)->listWidgetItem()->outputFormat().suffix, QString("AVI"));
    }

    void applyAllReachesEveryRow()
    {
        m_page->doAddFileAsync({ m_video, m_song });
        QVERIFY(waitForParsing(2));
        AVOutputFormat mkv;
        mkv.suffix = "MKV";
        rowWidgets().at(0)->onOutputFormatChanged(mkv);
        emit rowWidgets().at(1)->sApplyAllAudioCodec("opus", "48000", "2", true);
        QCOMPARE(rowWidgets().at(0)->listWidgetItem()->outputFormat().audioPreset.codec,
            QString("libopus"));
        // MP4 carries no Opus.
        QVERIFY(!rowWidgets().at(1)->listWidgetItem()->outputFormat().audioPreset.customAudio);
    }

    void highSpeedButton()
    {
        const auto shows = [this](const char *picture) {
            const QImage shown = button(m_page, "btnHighSpeed")->icon().pixmap(40, 40).toImage();
            return shown == QIcon(QString::fromLatin1(picture)).pixmap(40, 40).toImage();
        };
        QVERIFY(shows(":/image/hwacc_off@2x.png"));
        Config::instance()->setUltrafastConversion(true);
        m_page->onUpdateHighSpeedButtonIcon();
        QVERIFY(shows(":/image/hwacc_on@2x.png"));
        Config::instance()->setUltrafastConversion(false);
        m_page->onUpdateHighSpeedButtonIcon();
        QVERIFY(shows(":/image/hwacc_off@2x.png"));

        const int before = queuedEventNames().size();
        button(m_page, "btnHighSpeed")->click();
        QVERIFY(queuedEventNames().mid(before).contains("Converter_high_speed_conversion"));
        auto *dialog = m_page->findChild<HardwareAccelerationDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        dialog->close();
    }

    // The language change is checked with the other pages in tst_ToolPages.

    void screenshots()
    {
        testsupport::applyGlobalStyleSheet();
        QVERIFY(!testsupport::saveScreenshot(m_page, "AVConverterPage-empty").isEmpty());
        const QStringList names { "idle.mkv", "waiting.mkv", "running.mkv", "finished.mkv",
            "failed.mkv" };
        QStringList files;
        for (const QString &name : names) {
            files << m_dir.filePath(name);
            QFile::copy(m_video, files.last());
        }
        m_page->doAddFileAsync(files);
        QVERIFY(waitForParsing(5));
        m_page->resize(1000, 800);
        const QList<AVConverterListItemWidget *> rows = rowWidgets();
        // Reported by hand, so the picture does not depend on timing; the finished row would
        // otherwise leave the list.
        disconnect(rows.at(3), nullptr, m_page, nullptr);
        for (int i = 1; i < 5; ++i)
            rows.at(i)->onBtnConvertClicked();
        for (int i = 2; i < 5; ++i)
            emit JobManager::instance()->jobStateChanged(rows.at(i)->jobId(), AbstractJob::Running);
        emit JobManager::instance()->jobProgressUpdated(rows.at(2)->jobId(), 63.0);
        emit JobManager::instance()->jobStateChanged(rows.at(3)->jobId(), AbstractJob::Completed);
        emit JobManager::instance()->jobStateChanged(rows.at(4)->jobId(), AbstractJob::Failed);
        QVERIFY(!testsupport::saveScreenshot(m_page, "AVConverterPage-rows").isEmpty());
        for (const QString &file : files)
            QFile::remove(file);
    }
};

QTEST_MAIN(tst_AVConverterPage)
#include "tst_AVConverterPage.moc"
