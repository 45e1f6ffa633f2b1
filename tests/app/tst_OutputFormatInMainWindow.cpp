// A format chosen for the whole list on one page, in the real main window: it reaches that
// page's rows and leaves the rows of the other pages as they were.
#include "app/MainWindow.h"
#include "core/Config.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "formats/ui/OutputFormatDialog.h"
#include "tests/support/MediaFactory.h"
#include "tools/converter/AVConverterListWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/enhancer/AVEnhancerListWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/trimmer/dialogs/VideoCutDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;

namespace {

// Reads the format from the label the row draws, not from the entry behind it. A row without a
// widget gives an empty string, so the caller's comparison fails instead of dereferencing null.
QString shownFormat(QListWidget *list, int row)
{
    QWidget *widget = list->itemWidget(list->item(row));
    return widget ? widget->findChild<QLabel *>("lblOutputFormat")->text() : QString();
}

} // namespace

// Puts one row on each of three pages of the same window, changes the format on one page and
// compares all three. The starting suffixes checked, MP3 and MKV, both differ from the chosen AVI,
// so a choice that leaked to another page would show.
class tst_OutputFormatInMainWindow : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and so outlasts the window. It holds both the source media
    // and the output folder.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        // Both options are fixed before any window exists, so the rows are created under known
        // settings.
        Config::instance()->setUltrafastConversion(false);
        Config::instance()->setHardwareAcceleration(false);
        StoragePath::setOutputDir(m_dir.filePath("out"));
    }

    void listWideChoiceStaysOnItsPage()
    {
        const QString film = m_dir.filePath("film.mkv");
        const QString song = m_dir.filePath("song.mp3");
        QVERIFY(MediaFactory::makeVideo(film, 2.0));
        QVERIFY(MediaFactory::makeAudio(song, 2.0));

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *stack = window.findChild<QStackedWidget *>("rightWd");

        // A song on the enhancer page, the start page.
        auto *enhancer = window.findChild<AVEnhancerPage *>("audioEnhancerPage");
        auto *enhancerList = enhancer->findChild<AVEnhancerListWidget *>("enhancerListWidget");
        enhancer->doAddFileAsync({ song });
        QTRY_COMPARE_WITH_TIMEOUT(enhancerList->count(), 1, 60000);
        // The cast is unchecked and relies on this list holding AVEnhancerListWidgetItem entries;
        // the wait above makes sure that row 0 exists. The pointer is used again at the end, so
        // the row must stay in the list until then.
        auto *enhancerEntry = static_cast<AVEnhancerListWidgetItem *>(enhancerList->item(0));
        QCOMPARE(enhancerEntry->outputFormat().suffix, QString("MP3"));

        // A film handed to the trimmer, which keeps the source's container; its trim dialog
        // is closed unchanged.
        QWidget *trimmer = window.findChild<QWidget *>("videoTrimmerPage");
        // The trimmer and converter lists share this object name, so each is searched for from its
        // own page. A search from the window could return the other page's list.
        auto *trimmerList = trimmer->findChild<AVConverterListWidget *>("avconverterListWidget");
        window.addFileToTrimmer(film);
        QTRY_COMPARE_WITH_TIMEOUT(trimmerList->count(), 1, 60000);
        // The dialog may appear some time after the row does. Rejecting it before it is shown
        // would leave it to open later, over the steps that follow.
        QTRY_VERIFY_WITH_TIMEOUT(VideoCutDialog::instance()->isVisible(), 30000);
        VideoCutDialog::instance()->reject();
        auto *trimmerEntry = static_cast<AVConverterListWidgetItem *>(trimmerList->item(0));
        QCOMPARE(trimmerEntry->outputFormat().suffix, QString("MKV"));

        // The same film handed to the converter, which comes forward.
        QWidget *converter = window.findChild<QWidget *>("videoConvertPage");
        auto *converterList
            = converter->findChild<AVConverterListWidget *>("avconverterListWidget");
        window.addFileToConverter(film);
        QTRY_COMPARE_WITH_TIMEOUT(converterList->count(), 1, 60000);
        QTRY_COMPARE(stack->currentWidget(), converter);

        // AVI for the converter's whole list, with the page's own format button.
        QTest::mouseClick(
            converter->findChild<QPushButton *>("btnSelectOutputFormat"), Qt::LeftButton);
        // The same chooser object is fetched through instance(), and it must already be visible
        // when the click returns; there is no polling here.
        OutputFormatDialog *chooser = OutputFormatDialog::instance();
        QVERIFY(chooser->isVisible());
        auto *videoSuffixes = chooser->findChild<QListWidget *>("listVideo");
        // The suffix is matched as a whole, and value(0) yields null instead of reading past the
        // end when nothing matches.
        videoSuffixes->setCurrentItem(videoSuffixes->findItems("AVI", Qt::MatchExactly).value(0));
        // Called directly in place of a click in the chooser. The current suffix has to be set
        // first, and the new format is expected on the row as soon as this returns.
        chooser->onSelectVideoFormat(0, 0);

        auto *converterEntry = static_cast<AVConverterListWidgetItem *>(converterList->item(0));
        // Each page is checked twice, once for the entry's stored format and once for its label.
        // An entry changed to AVI whose label still showed the old suffix would pass here and fail
        // on the next line.
        QCOMPARE(converterEntry->outputFormat().suffix, QString("AVI"));
        QCOMPARE(shownFormat(converterList, 0), QString("AVI"));
        QCOMPARE(trimmerEntry->outputFormat().suffix, QString("MKV"));
        QCOMPARE(shownFormat(trimmerList, 0), QString("MKV"));
        QCOMPARE(enhancerEntry->outputFormat().suffix, QString("MP3"));
        QCOMPARE(shownFormat(enhancerList, 0), QString("MP3"));
    }
};

QTEST_MAIN(tst_OutputFormatInMainWindow)
#include "tst_OutputFormatInMainWindow.moc"
