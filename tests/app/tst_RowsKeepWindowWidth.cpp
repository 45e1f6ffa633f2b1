// A main window at its smallest keeps its width when the first row arrives on a page: every
// page's row fits the list the window already gives it, so the window has no reason to grow
// under the user's hands.
#include "app/MainWindow.h"
#include "core/Database.h"
#include "core/StoragePath.h"
#include "jobs/ActiveWork.h"
#include "tests/app/PageRows.h"
#include "tests/app/ProgramLook.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"
#include "tools/common/ToolListWidget.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;

// All rows of the test share one window. initTestCase() measures its smallest size without rows,
// each run puts a single row on one page and compares with that size, and cleanup() empties the
// pages so that the next run starts from the same state.
class tst_RowsKeepWindowWidth : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    QTemporaryDir m_dir;
    MainWindow *m_window = nullptr;
    // Minimum size of the shown window before it has any row; every size check compares with it.
    QSize m_smallest;

    // Lets the list follow its new row and the window follow the list, as far as they would.
    static void settle()
    {
        // The row, the list and the window react one after the other through posted events, so a
        // single round could stop before the window has followed.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The program's own fonts: the rows are measured as the program draws them.
        QVERIFY(programlook::apply());
        QVERIFY(MediaFactory::makeVideo(m_dir.filePath("clip.mkv")));
        QVERIFY(MediaFactory::makeImage(m_dir.filePath("picture.png")));
        QVERIFY(MediaFactory::makeAudio(m_dir.filePath("song.mp3")));
        StoragePath::setOutputDir(m_dir.filePath("out"));
        // Comes before the window is created, so that its configuration request already finds the
        // local service.
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));

        m_window = new MainWindow;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_smallest = m_window->minimumSize();
        m_window->resize(m_smallest);
        // The window system may apply a new size later, so the size is polled, not read once.
        QTRY_COMPARE(m_window->size(), m_smallest);
    }

    void cleanupTestCase()
    {
        ActiveWork::stopAll();
        delete m_window;
    }

    // Each page starts without rows, and the window at its smallest again.
    void cleanup()
    {
        // The search goes through all levels below the window, so it reaches the lists of pages
        // that are not shown.
        for (ToolListWidget *list : m_window->findChildren<ToolListWidget *>())
            list->removeAll();
        // Trim is the only kind of history this test writes, in the run for the finished row. Left
        // there, the record could bring a row into a later run.
        Database::instance()->clearConvertHistory(Database::Trim);
        // The minimum has to be down first: Qt would not make the window smaller than its current
        // minimum, and the resize below would stop short.
        QTRY_COMPARE(m_window->minimumSize(), m_smallest);
        m_window->resize(m_smallest);
        QTRY_COMPARE(m_window->size(), m_smallest);
    }

    void theFirstRowFitsTheSmallestWindow_data()
    {
        // The names travel as text and are looked up in the window at run time.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("file");
        // A finished row comes from the history, not from a drop.
        QTest::addColumn<bool>("finished");
        QTest::newRow("converter") << "videoConvertPage"
                                   << "onBtnConverterClicked"
                                   << "avconverterListWidget"
                                   << "clip.mkv" << false;
        QTest::newRow("compressor") << "avCompressorPage"
                                    << "onBtnCompressorClicked"
                                    << "listwidget_compressor"
                                    << "clip.mkv" << false;
        QTest::newRow("trimmer") << "videoTrimmerPage"
                                 << "onBtnTrimmerClicked"
                                 << "avconverterListWidget"
                                 << "clip.mkv" << false;
        QTest::newRow("merger") << "videoMergerPage"
                                << "onBtnMergerClicked"
                                << "avconverterListWidget"
                                << "clip.mkv" << false;
        QTest::newRow("gif maker") << "videoToGifPage"
                                   << "onBtnVideoToGifClicked"
                                   << "avconverterListWidget"
                                   << "clip.mkv" << false;
        QTest::newRow("image converter") << "imageConverterPage"
                                         << "onBtnImageConverterClicked"
                                         << "page_processing_list"
                                         << "picture.png" << false;
        // Uses the trimmer's page again but its finished list, and the history record is therefore
        // stored as Trim.
        QTest::newRow("finished") << "videoTrimmerPage"
                                  << "onBtnTrimmerClicked"
                                  << "finishedListWidget"
                                  << "clip.mkv" << true;
        QTest::newRow("enhancer") << "audioEnhancerPage"
                                  << "onBtnEnhancerClicked"
                                  << "enhancerListWidget"
                                  << "song.mp3" << false;
    }

    void theFirstRowFitsTheSmallestWindow()
    {
        QFETCH(QString, page);
        QFETCH(QString, show);
        QFETCH(QString, list);
        QFETCH(QString, file);
        QFETCH(bool, finished);
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(show)));
        QWidget *shown = m_window->findChild<QWidget *>(page);
        QVERIFY(shown);
        if (finished) {
            // The finished list is opened before the record is added, so the row arrives while the
            // list is in use, as on the other pages.
            shown->findChild<QPushButton *>("btnFinished")->click();
            Database::ConvertHistoryItem item;
            item.date = QStringLiteral("2026-01-01");
            // Both paths name the clip made in initTestCase(), so the record points at a file that
            // exists.
            item.src_path = m_dir.filePath(file);
            item.dest_path = m_dir.filePath(file);
            item.convert_type = Database::Trim;
            item.resolution = QStringLiteral("320*240");
            item.duration = 1;
            Database::instance()->addConvertHistory(item);
        } else {
            // These two arrays own the characters the RowsPage is given pointers to. Calling
            // constData() on a temporary would leave those pointers dangling before addRows()
            // runs.
            const QByteArray pageName = page.toLatin1();
            const QByteArray listName = list.toLatin1();
            const pagerows::RowsPage rows { pageName.constData(), "", listName.constData(),
                { m_dir.filePath(file) } };
            pagerows::addRows(shown, rows);
            // A failed check inside a helper only leaves the helper, so this test has to stop by
            // itself.
            if (QTest::currentTestFailed())
                return;
        }
        auto *view = shown->findChild<QListWidget *>(list);
        QVERIFY(view);
        QTRY_COMPARE(view->count(), 1);
        // The finished list makes its rows' widgets as they come into view.
        QWidget *row = nullptr;
        // The assignment inside the condition is intended: the macro evaluates it again on each
        // try, so row ends up as the widget that exists by then. A width above zero shows that it
        // has been laid out.
        QTRY_VERIFY(
            (row = view->itemWidget(view->item(0))) && row->isVisible() && row->width() > 0);
        // Without this the sizes could be read before the window had its chance to grow, and the
        // test would pass too early.
        settle();
        // Saved ahead of the checks, so a row that fails them can still be looked at.
        testsupport::saveScreenshot(row, QStringLiteral("row-%1-%2").arg(page).arg(list));

        QCOMPARE(m_window->size(), m_smallest);
        QCOMPARE(m_window->minimumSize(), m_smallest);
        // A list that needs more than it has would cut off its row or scroll sideways even though
        // the window kept its size.
        QVERIFY2(view->minimumSizeHint().width() <= view->width(),
            qPrintable(QStringLiteral("the list needs %1 px, has %2 px")
                           .arg(view->minimumSizeHint().width())
                           .arg(view->width())));
        // Room for the scroll bar a second row may bring.
        const int room = view->viewport()->width() - view->verticalScrollBar()->sizeHint().width();
        // right() is the last pixel inside the row, hence the strict comparison. With a viewport
        // of 500 px and a scroll bar of 12, room is 488: a row from x 0 that is 488 px wide ends
        // at 487 and fits, one of 489 px ends at 488 and fails.
        QVERIFY2(row->minimumSizeHint().width() <= row->width() && row->geometry().right() < room,
            qPrintable(QStringLiteral("the row needs %1 px, is %2 px wide up to x %3 of %4")
                           .arg(row->minimumSizeHint().width())
                           .arg(row->width())
                           .arg(row->geometry().right())
                           .arg(room)));
    }
};

// The widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_RowsKeepWindowWidth)
#include "tst_RowsKeepWindowWidth.moc"
