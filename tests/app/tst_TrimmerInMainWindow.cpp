// The trimmer page in the real main window, driven as a user drives it: a file handed over from
// another tool, one chosen from the home card, both trimmed by Convert All and found again under
// Finished.
#include "app/MainWindow.h"
#include "core/Config.h"
#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "finished/FinishedWd.h"
#include "home/HomePage.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/converter/AVConverterListWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/IAudioTrimmerPage.h"
#include "tools/trimmer/dialogs/VideoCutDialog.h"
#include "widgets/StdButton.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;

namespace {

// The audio trim dialog as the user answers it: a range of the first two seconds, saved.
class SavingAudioTrim : public IAudioTrimmerPage
{
public:
    using IAudioTrimmerPage::IAudioTrimmerPage;
    void setListItem(AVConverterListWidgetItem *item) override { m_item = item; }
    int exec() override
    {
        AVCutInfo cut;
        cut.videoCut = false;
        cut.audioEdit.audioCut = true;
        cut.audioEdit.trim = true;
        cut.audioEdit.start = 0;
        cut.audioEdit.end = 2;
        cut.audioEdit.speedEnabled = true;
        cut.audioEdit.volumeEnabled = true;
        m_item->setCutInfo(cut);
        emit videoCutInfoChanged(cut);
        return 1;
    }

private:
    AVConverterListWidgetItem *m_item = nullptr;
};

} // namespace

class tst_TrimmerInMainWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        Config::instance()->setUltrafastConversion(false);
        Config::instance()->setHardwareAcceleration(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
    }

    void trimFromHandOverAndHomeCard()
    {
        const QString film = m_dir.filePath("film.mkv");
        const QString song = m_dir.filePath("song.mp3");
        QVERIFY(MediaFactory::makeVideo(film, 3.0));
        QVERIFY(MediaFactory::makeAudio(song, 6.0));
        const QString out = m_dir.filePath("out");
        QDir().mkpath(out);
        StoragePath::setOutputDir(out);

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Installed by the window; the user's answer stands in for the dialog.
        int trimsOpened = 0;
        IAudioTrimmerPage::setFactory([&](const QString &, QWidget *parent) {
            ++trimsOpened;
            return new SavingAudioTrim(parent);
        });
        auto *stack = window.findChild<QStackedWidget *>("rightWd");
        QWidget *page = window.findChild<QWidget *>("videoTrimmerPage");
        QVERIFY(page);
        auto *list = page->findChild<AVConverterListWidget *>("avconverterListWidget");

        // Another tool hands a film over: the page comes forward with its row.
        window.addFileToTrimmer(film);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 60000);
        QCOMPARE(stack->currentWidget(), page);
        QVERIFY(window.findChild<QPushButton *>("btnTrimmer")->isChecked());
        // Its one file brings up the video trim dialog, which the user closes unchanged.
        QTRY_VERIFY_WITH_TIMEOUT(VideoCutDialog::instance()->isVisible(), 30000);
        VideoCutDialog::instance()->reject();

        // The home card's trimmer with a file: the one song opens its trim dialog.
        FileDialogs::setNextOpenFiles({ song });
        window.onHomePageBtnClicked(HomePage::Trimmer, true, false);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(trimsOpened, 1, 30000);
        QCOMPARE(stack->currentWidget(), page);
        testsupport::saveScreenshot(&window, "TrimmerInMainWindow-rows");

        QPushButton *convertAll = page->findChild<QPushButton *>("btnConvertAll");
        QTest::mouseClick(convertAll, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, 120000);
        const QList<Database::ConvertHistoryItem> history
            = Database::instance()->convertHistory(Database::Trim);
        QCOMPARE(history.size(), 2);
        for (const Database::ConvertHistoryItem &record : history) {
            FFProbe probe;
            QVERIFY(probe.probe(record.dest_path, 10000));
            const double seconds = probe.getMediaInfo().format.duration;
            if (record.src_path == song)
                QVERIFY2(qAbs(seconds - 2.0) < 0.1, qPrintable(QString::number(seconds)));
            else
                QVERIFY2(qAbs(seconds - 3.0) < 0.2, qPrintable(QString::number(seconds)));
        }

        auto *finished = page->findChild<StdButton *>("btnFinished");
        QVERIFY(finished->badge() && !finished->badge()->isHidden());
        QTest::mouseClick(finished, Qt::LeftButton);
        QVERIFY(finished->badge()->isHidden());
        auto *finishedList = page->findChild<FinishedWd *>("page_finished");
        QVERIFY(finishedList->isVisible());
        QTRY_VERIFY(!finishedList->isEmpty());
        testsupport::saveScreenshot(&window, "TrimmerInMainWindow-finished");
        IAudioTrimmerPage::setFactory(IAudioTrimmerPage::Factory());
        Database::instance()->clearConvertHistory(Database::Trim);
    }
};

QTEST_MAIN(tst_TrimmerInMainWindow)
#include "tst_TrimmerInMainWindow.moc"
