// Every row of every tool page keeps the room its layout needs when the main window is as small
// as it goes, in every language of the program: a row squeezed below its minimum lays its
// buttons over its texts.
#include "app/MainWindow.h"
#include "core/Config.h"
#include "core/FennetTranslatorManage.h"
#include "core/StoragePath.h"
#include "jobs/ActiveWork.h"
#include "jobs/JobManager.h"
#include "media/intake/AddFileWd.h"
#include "tests/app/ProgramLook.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RemoteConfigService.h"
#include "tools/common/ToolListWidget.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMimeData>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;

namespace {

// The strings are object and slot names looked up at run time, so a renamed widget or slot shows
// up as a failing test and not as a build error.
struct Page
{
    const char *name;
    // The main window's slot that brings the page forward.
    const char *show;
    const char *list;
    // Name of a file in m_dir, which initTestCase() creates before any page is visited.
    const char *file;
};

// Four pages use the same object name for their list, so a list is always searched for below its
// page, never below the window.
const QList<Page> kPages {
    { "audioEnhancerPage", "onBtnEnhancerClicked", "enhancerListWidget", "song.mp3" },
    { "videoConvertPage", "onBtnConverterClicked", "avconverterListWidget", "clip.mkv" },
    { "avCompressorPage", "onBtnCompressorClicked", "listwidget_compressor", "clip.mkv" },
    { "videoTrimmerPage", "onBtnTrimmerClicked", "avconverterListWidget", "clip.mkv" },
    { "videoMergerPage", "onBtnMergerClicked", "avconverterListWidget", "clip.mkv" },
    { "videoToGifPage", "onBtnVideoToGifClicked", "avconverterListWidget", "clip.mkv" },
    { "imageConverterPage", "onBtnImageConverterClicked", "page_processing_list", "picture.png" },
};

// The language codes come from the names of the translation resources, "de.ts" giving "de", so a
// language added there is tested without a change here.
QStringList languages()
{
    QStringList codes;
    for (const QString &file : QDir(QStringLiteral(":/ts")).entryList({ QStringLiteral("*.ts") }))
        codes << file.chopped(3);
    return codes;
}

bool parsing()
{
    // Goes by class name and visibility, so a dialog that is hidden but not yet deleted does not
    // count as parsing.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->inherits("AddFileDialog") && w->isVisible())
            return true;
    }
    return false;
}

} // namespace

class tst_RowsFit : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    QTemporaryDir m_dir;
    // One window serves all tests. The rows that initTestCase() adds stay until
    // theWindowNarrowsAgainWithoutRows() removes them, so that test has to remain the last; Qt
    // Test runs the slots in the order they are declared.
    MainWindow *m_window = nullptr;
    // Taken before any row exists, as the width the window has to be able to return to.
    int m_formMinimumWidth = 0;

    QWidget *page(const Page &page) const
    {
        return m_window->findChild<QWidget *>(QLatin1String(page.name));
    }

    // A list that is not found gives no rows instead of a failure; the wait for exactly one row in
    // initTestCase() is what catches a wrong list name.
    QList<QWidget *> rowsOf(const Page &shown) const
    {
        QList<QWidget *> rows;
        auto *list = page(shown)->findChild<QListWidget *>(QLatin1String(shown.list));
        for (int i = 0; list && i < list->count(); ++i)
            rows << list->itemWidget(list->item(i));
        return rows;
    }

    // A new text can make a row, then its list, then the window ask for a new layout, each through
    // a posted event, so one pass through the event loop may not be enough.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The program's own fonts: the rows are measured as the program draws them.
        QVERIFY(programlook::apply());
        QVERIFY(MediaFactory::makeAudio(m_dir.filePath("song.mp3")));
        QVERIFY(MediaFactory::makeVideo(m_dir.filePath("clip.mkv")));
        QVERIFY(MediaFactory::makeImage(m_dir.filePath("picture.png")));
        StoragePath::setOutputDir(m_dir.filePath("out"));
        // The local service has to be in place before the window is created, because the window
        // asks for its configuration.
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));

        m_window = new MainWindow;
        m_formMinimumWidth = m_window->minimumWidth();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(m_configService.requestCount() > 0, 10000);

        for (const Page &shown : kPages) {
            // invokeMethod() returns false when the window has no slot of that name.
            QVERIFY(QMetaObject::invokeMethod(m_window, shown.show));
            QMimeData files;
            files.setUrls({ QUrl::fromLocalFile(m_dir.filePath(shown.file)) });
            auto *panel = page(shown)->findChild<AddFileWd *>("page_processing_add_file");
            QVERIFY2(panel, shown.name);
            // The panel gets the two events of a real drag in their usual order. sendEvent()
            // returns only after they are handled, so the mime data may live on the stack.
            QDragEnterEvent enter(
                QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(panel, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(panel, &drop);
            QTRY_COMPARE_WITH_TIMEOUT(rowsOf(shown).size(), 1, 60000);
            // The row can be there while the parsing dialog is still open; the next page is opened
            // only once it is gone.
            QTRY_VERIFY_WITH_TIMEOUT(!parsing(), 60000);
        }
    }

    void cleanupTestCase()
    {
        // Work still running is stopped before the window is deleted.
        ActiveWork::stopAll();
        delete m_window;
        FennetTranslatorManage::instance()->setLanguage(QString());
        QFile::remove(StoragePath::defaultOutputDir() + ".lan");
    }

    void rowsKeepTheirRoomInTheSmallestWindow_data()
    {
        QTest::addColumn<QString>("language");
        // The code is also the row's tag, so a failure names its language.
        for (const QString &code : languages())
            QTest::newRow(qPrintable(code)) << code;
    }

    void rowsKeepTheirRoomInTheSmallestWindow()
    {
        QFETCH(QString, language);
        m_window->changeLanguage(language);
        settle();
        // The minimum is read after the language change, since longer texts may have raised it.
        m_window->resize(m_window->minimumSize());
        QStringList squeezed;
        for (const Page &shown : kPages) {
            QVERIFY(QMetaObject::invokeMethod(m_window, shown.show));
            settle();
            // Qt lays out a page of the stack only when it is the one shown, so the rows of any
            // other page could still have the widths of the previous language.
            QCOMPARE(
                m_window->findChild<QStackedWidget *>("rightWd")->currentWidget(), page(shown));
            for (QWidget *row : rowsOf(shown)) {

                // Squeezed rows are collected, not failed on at once, so one run reports them for
                // every page. A row 600 px wide with a hint of 640 gives "videoTrimmerPage: 600 px
                // wide, needs 640 px".
                if (row->width() < row->minimumSizeHint().width())
                    squeezed << QStringLiteral("%1: %2 px wide, needs %3 px")
                                    .arg(QLatin1String(shown.name))
                                    .arg(row->width())
                                    .arg(row->minimumSizeHint().width());
            }
        }
        QVERIFY2(squeezed.isEmpty(), qPrintable(squeezed.join('\n')));
    }

    // Once the rows are gone the window may be made as small as its form allows again.
    void theWindowNarrowsAgainWithoutRows()
    {
        // English rows fit the smallest window; a language with longer texts still widens it.
        QString widened;
        for (const QString &code : languages()) {
            m_window->changeLanguage(code);
            settle();
            // The first language that pushes the minimum above the form's own is enough, and it
            // stays set for the rest of the test.
            if (m_window->minimumWidth() > m_formMinimumWidth) {
                widened = code;
                break;
            }
        }
        // Without such a language the final comparison would hold from the start and prove
        // nothing.
        QVERIFY2(!widened.isEmpty(), "no language's rows need more than the smallest window");
        QVERIFY(m_window->minimumWidth() > m_formMinimumWidth);
        qInfo(
            "rows in %s widen the window to %d px", qPrintable(widened), m_window->minimumWidth());
        // Every page is emptied, because the rows of any one of them may be what keeps the window
        // wide.
        for (const Page &shown : kPages) {
            QVERIFY(QMetaObject::invokeMethod(m_window, shown.show));
            page(shown)->findChild<ToolListWidget *>(QLatin1String(shown.list))->removeAll();
            settle();
        }
        // The minimum may drop only after further events, so it is polled.
        QTRY_COMPARE(m_window->minimumWidth(), m_formMinimumWidth);
    }
};

QTEST_MAIN(tst_RowsFit)
#include "tst_RowsFit.moc"
