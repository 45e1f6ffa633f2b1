/*
 * Drives the real main window with mouse clicks through one image conversion, from the menu button
 * to the Finished tab. The pictures are generated by ImageMagick in a temporary folder, and the
 * file dialog is answered in advance, so no user is needed. Progress is read from the row counts:
 * two rows after adding, none after converting, two on the Finished tab. The database history then
 * leads to the written files.
 */
#include "app/MainWindow.h"

#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/ui/FileDialogs.h"
#include "jobs/JobManager.h"
#include "tests/support/Screenshot.h"
#include "tools/image/ImageConverterListWidget.h"
#include "widgets/MenuButton.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// The image converter as a user meets it in the program's window: open the tool, add two
// pictures, convert them and find them on the Finished tab.
class tst_ImageConverterInWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Returns the path on success and an empty string if the tool doesn't finish in time or exits
    // with an error, so callers need only test for emptiness.
    static QString makePicture(const QString &path, const QString &source)
    {
        QProcess convert;
        convert.start("convert", { "-size", "160x120", source, path });
        return convert.waitForFinished(60000) && convert.exitCode() == 0 ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        GAnalytics::instance()->setEnabled(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
    }

    void convertsInTheWindow()
    {
        // An opaque JPEG full of colour, and below it a fully transparent PNG, so the conversion
        // meets a picture with and one without transparency.
        const QString photo = makePicture(m_dir.filePath("photo.jpg"), "plasma:fractal");
        const QString logo = makePicture(m_dir.filePath("logo.png"), "xc:none");
        QVERIFY(!photo.isEmpty() && !logo.isEmpty());

        MainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *stack = window.findChild<QStackedWidget *>("rightWd");
        QTest::mouseClick(window.findChild<MenuButton *>("btnImageConverter"), Qt::LeftButton);
        QWidget *page = stack->currentWidget();
        QCOMPARE(page->objectName(), QString("imageConverterPage"));
        QVERIFY(window.findChild<MenuButton *>("btnImageConverter")->isChecked());

        // Must come before the click, which takes these paths in place of a user's choice.
        FileDialogs::setNextOpenFiles({ photo, logo });
        QTest::mouseClick(page->findChild<QPushButton *>("btnAddFiles"), Qt::LeftButton);
        auto *list = page->findChild<ImageConverterListWidget *>("page_processing_list");
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 60000);
        testsupport::saveScreenshot(&window, "image-window-rows");

        QTest::mouseClick(page->findChild<QPushButton *>("btnConvertAll"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, 60000);
        QTest::mouseClick(page->findChild<QPushButton *>("btnFinished"), Qt::LeftButton);
        QWidget *finished = page->findChild<QWidget *>("page_finished");
        QVERIFY(finished->isVisible());
        auto *finishedList = finished->findChild<QListWidget *>();
        QVERIFY(finishedList);
        QTRY_COMPARE(finishedList->count(), 2);
        const auto history = Database::instance()->convertHistory(Database::ImageConverter);
        QCOMPARE(history.size(), 2);
        // QFileInfo reports size 0 for a missing file, so this one check covers both absent and
        // empty outputs.
        for (const auto &record : history)
            QVERIFY(QFileInfo(record.dest_path).size() > 0);
        testsupport::saveScreenshot(&window, "image-window-finished");
        // Called while the window still exists; it is destroyed only when the slot returns.
        JobManager::instance()->stopAll();
    }
};

QTEST_MAIN(tst_ImageConverterInWindow)
#include "tst_ImageConverterInWindow.moc"
