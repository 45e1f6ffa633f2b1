#include "ToolPageTestSupport.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "finished/FinishedWd.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tools/common/ToolPage.h"
#include "tools/compressor/AVCompressorPage.h"
#include "tools/converter/AVConverterPage.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/gif/VideoToGifPage.h"
#include "tools/image/ImageConverterPage.h"
#include "tools/merger/AVMergerPage.h"
#include "tools/trimmer/AVTrimmerPage.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdButton.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// What the tool pages share through their common skeleton, run once per page.
// Each row says how to build its page and where that page differs.

using PageMaker = std::function<QWidget *()>;
Q_DECLARE_METATYPE(PageMaker)
Q_DECLARE_METATYPE(Database::ConvertType)

class tst_ToolPages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_video;
    QString m_secondVideo;
    QWidget *m_page = nullptr;
    testsupport::RecordingMainWindow *m_window = nullptr;

    void addRecord(const QString &dest, Database::ConvertType type)
    {
        toolpagetest::addRecord(m_video, dest, type);
    }

    void showPage(const PageMaker &make)
    {
        m_window = new testsupport::RecordingMainWindow;
        m_page = make();
        m_page->resize(1055, 600);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        GAnalytics::instance()->setEnabled(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
        // The program starts with the English catalogue loaded, as here.
        FennetTranslatorManage::instance()->setLanguage(QString());
        m_video = m_dir.filePath("clip.mkv");
        QVERIFY(testsupport::MediaFactory::makeVideo(m_video));
        m_secondVideo = m_dir.filePath("second.mkv");
        QVERIFY(testsupport::MediaFactory::makeVideo(m_secondVideo));
        const QString out = m_dir.filePath("out");
        QVERIFY(QDir().mkpath(out));
        StoragePath::setOutputDir(out);
        Config::instance()->setEnhancerSetting(false, false);
    }

    void init()
    {
        QuestionDialog::clearAnswers();
        StdDeleteFileQuestionDialog::clearAnswers();
    }

    void cleanup()
    {
        delete m_page;
        m_page = nullptr;
        delete m_window;
        m_window = nullptr;
        for (Database::ConvertType type : { Database::Convert, Database::Compressor, Database::Trim,
                 Database::Merge, Database::Enhancer, Database::ToGif, Database::ImageConverter })
            Database::instance()->clearConvertHistory(type);
    }

    void startsOnTheAddPanel_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("convertAll");
        QTest::addColumn<QString>("processing");
        // The output-format button's text; empty where the button is hidden, null where the
        // page has none.
        QTest::addColumn<QString>("format");
        // The empty panel and the list take turns in a stacked widget.
        QTest::addColumn<bool>("stacked");

        QTest::newRow("converter")
            << PageMaker([] { return new AVConverterPage; }) << "AVConverterPage"
            << "Convert All"
            << "Converting"
            << "MP4" << false;
        QTest::newRow("compressor")
            << PageMaker([] { return new AVCompressorPage; }) << "AVCompressorPage"
            << "Compress All"
            << "Compressing" << QString() << false;
        QTest::newRow("trimmer") << PageMaker([] { return new AVTrimmerPage; }) << "AVTrimmerPage"
                                 << "Convert All"
                                 << "Trimming"
                                 << "MP4" << true;
        QTest::newRow("merger") << PageMaker([] { return new AVMergerPage; }) << "AVMergerPage"
                                << "Merge All"
                                << "Processing"
                                << "MP4" << true;
        QTest::newRow("video to gif")
            << PageMaker([] { return new VideoToGifPage; }) << "VideoToGifPage"
            << "Convert All"
            << "Video to GIF" << QString() << true;
        QTest::newRow("image converter")
            << PageMaker([] { return new ImageConverterPage; }) << "ImageConverterPage"
            << "Convert All"
            << "Converting"
            << "" << true;
        QTest::newRow("enhancer") << PageMaker([] { return new AVEnhancerPage; })
                                  << "AVEnhancerPage"
                                  << "Export All"
                                  << "Processing"
                                  << "" << false;
    }

    void startsOnTheAddPanel()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, name);
        QFETCH(QString, convertAll);
        QFETCH(QString, processing);
        QFETCH(QString, format);
        QFETCH(bool, stacked);
        showPage(make);
        auto *stack = m_page->findChild<QStackedWidget *>("page_processing_stackWidget");
        auto *addPanel = m_page->findChild<QWidget *>("page_processing_add_file");
        auto *list = m_page->findChild<QWidget *>("page_processing_list");
        auto *finished = m_page->findChild<QWidget *>("page_finished");
        auto *convertAllButton = m_page->findChild<QPushButton *>("btnConvertAll");
        auto *processingButton = m_page->findChild<QPushButton *>("btnProcessing");
        auto *formatButton = m_page->findChild<QPushButton *>("btnSelectOutputFormat");
        auto *path = m_page->findChild<QLineEdit *>("path_edit");
        auto *openFolder = m_page->findChild<QPushButton *>("btnOpenFolder");
        QVERIFY(addPanel && list && finished && convertAllButton && processingButton);
        QVERIFY(path && openFolder);

        QCOMPARE(m_page->objectName(), name);
        if (stacked) {
            QVERIFY(stack);
            QCOMPARE(stack->currentWidget(), addPanel);
        }
        QVERIFY(addPanel->isVisible());
        QVERIFY(list->isHidden());
        QVERIFY(finished->isHidden());

        QVERIFY(!convertAllButton->isEnabled());
        QCOMPARE(convertAllButton->text(), convertAll);
        QCOMPARE(processingButton->text(), processing);
        QVERIFY(processingButton->isChecked());
        if (format.isNull()) {
            QVERIFY(!formatButton);
        } else if (format.isEmpty()) {
            QVERIFY(formatButton);
            QVERIFY(formatButton->isHidden());
        } else {
            QVERIFY(formatButton);
            QVERIFY(formatButton->isVisible());
            QCOMPARE(formatButton->text(), format);
        }

        QCOMPARE(path->text(), StoragePath::outputDir());
        QCOMPARE(path->cursorPosition(), 0);
        QVERIFY(openFolder->toolTip().contains("Open Folder"));
        QVERIFY(openFolder->toolTip() != "Open Folder");
    }

    void badgeOnlyForThePagesOwnRecords_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<Database::ConvertType>("own");
        QTest::addColumn<Database::ConvertType>("other");
        // The finished tab is opened before the page's own record comes in.
        QTest::addColumn<bool>("onFinishedTab");
        // Opening the finished tab (again) puts the badge out.
        QTest::addColumn<bool>("clickPutsItOut");
        // The badge exists before any record comes in.
        QTest::addColumn<bool>("badgeUpFront");
        QTest::addColumn<bool>("eightByEight");
        QTest::addColumn<bool>("processingHides");

        QTest::newRow("converter")
            << PageMaker([] { return new AVConverterPage; }) << Database::Convert << Database::Trim
            << true << true << false << false << false;
        QTest::newRow("compressor")
            << PageMaker([] { return new AVCompressorPage; }) << Database::Compressor
            << Database::Convert << true << true << false << false << false;
        QTest::newRow("trimmer") << PageMaker([] { return new AVTrimmerPage; }) << Database::Trim
                                 << Database::Convert << true << true << false << false << false;
        QTest::newRow("merger") << PageMaker([] { return new AVMergerPage; }) << Database::Merge
                                << Database::Trim << false << true << false << true << true;
        QTest::newRow("enhancer") << PageMaker([] { return new AVEnhancerPage; })
                                  << Database::Enhancer << Database::Convert << true << false
                                  << true << true << false;
    }

    void badgeOnlyForThePagesOwnRecords()
    {
        QFETCH(PageMaker, make);
        QFETCH(Database::ConvertType, own);
        QFETCH(Database::ConvertType, other);
        QFETCH(bool, onFinishedTab);
        QFETCH(bool, clickPutsItOut);
        QFETCH(bool, badgeUpFront);
        QFETCH(bool, eightByEight);
        QFETCH(bool, processingHides);
        showPage(make);
        auto *finished = m_page->findChild<StdButton *>("btnFinished");
        QVERIFY(finished);

        addRecord(m_dir.filePath("other.mp4"), other);
        if (badgeUpFront) {
            QVERIFY(finished->badge());
            QVERIFY(!finished->badge()->isVisible());
        } else {
            QVERIFY(!finished->badge() || finished->badge()->isHidden());
        }
        if (onFinishedTab)
            finished->click();
        addRecord(m_dir.filePath("own.mp4"), own);
        QVERIFY(!finished->badge()->isHidden());
        QVERIFY(finished->badge()->isVisible());
        if (eightByEight)
            QCOMPARE(finished->badge()->size(), QSize(8, 8));
        if (clickPutsItOut) {
            finished->click();
            QVERIFY(finished->badge()->isHidden());
        }
        if (processingHides)
            QVERIFY(m_page->findChild<QWidget *>("page_processing")->isHidden());
    }
    void clearProcessingList_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("listName");
        // How many files go in; a merge wants two.
        QTest::addColumn<int>("files");
        // After the list is cleared: Convert All is off, and the add panel is back.
        QTest::addColumn<bool>("convertAllOff");
        QTest::addColumn<bool>("addPanelBack");

        QTest::newRow("converter") << PageMaker([] { return new AVConverterPage; })
                                   << "avconverterListWidget" << 1 << true << false;
        QTest::newRow("compressor") << PageMaker([] { return new AVCompressorPage; })
                                    << "listwidget_compressor" << 1 << true << false;
        QTest::newRow("merger") << PageMaker([] { return new AVMergerPage; })
                                << "avconverterListWidget" << 2 << false << true;
    }

    void clearProcessingList()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, listName);
        QFETCH(int, files);
        QFETCH(bool, convertAllOff);
        QFETCH(bool, addPanelBack);
        showPage(make);
        auto *page = qobject_cast<ToolPage *>(m_page);
        auto *list = m_page->findChild<QListWidget *>(listName);
        auto *clearList = m_page->findChild<QPushButton *>("btnClearList");
        QVERIFY(page && list && clearList);

        clearList->click();
        QVERIFY(QuestionDialog::answeredTexts().isEmpty());
        page->doAddFileAsync(QStringList({ m_video, m_secondVideo }).mid(0, files));
        QVERIFY(toolpagetest::waitForRows(list, files));
        QuestionDialog::setNextAnswer(QDialog::Rejected);
        clearList->click();
        QCOMPARE(list->count(), files);
        QuestionDialog::setNextAnswer(QDialog::Accepted);
        clearList->click();
        QCOMPARE(QuestionDialog::answeredTexts().last(),
            QString("Do you really want to delete the list?"));
        QCOMPARE(list->count(), 0);
        if (convertAllOff)
            QVERIFY(!m_page->findChild<QPushButton *>("btnConvertAll")->isEnabled());
        if (addPanelBack) {
            auto *stack = m_page->findChild<QStackedWidget *>("page_processing_stackWidget");
            QVERIFY(stack);
            QCOMPARE(
                stack->currentWidget(), m_page->findChild<QWidget *>("page_processing_add_file"));
        }
    }

    void languageChange_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("convertAll");
        QTest::addColumn<QString>("translated");
        // A format chosen before the change stays on the output-format button.
        QTest::addColumn<bool>("keepsFormat");

        QTest::newRow("converter")
            << PageMaker([] { return new AVConverterPage; }) << "AVConverterPage"
            << "Convert All"
            << "Alle konvertieren" << true;
        QTest::newRow("compressor")
            << PageMaker([] { return new AVCompressorPage; }) << "AVCompressorPage"
            << "Compress All"
            << "Alle komprimieren" << false;
        QTest::newRow("trimmer") << PageMaker([] { return new AVTrimmerPage; }) << "AVTrimmerPage"
                                 << "Convert All"
                                 << "Alle konvertieren" << false;
    }

    void languageChange()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, context);
        QFETCH(QString, convertAll);
        QFETCH(QString, translated);
        QFETCH(bool, keepsFormat);
        showPage(make);
        auto button = [this](const char *name) {
            return m_page->findChild<QPushButton *>(QString::fromLatin1(name));
        };
        QVERIFY(button("btnConvertAll") && button("btnProcessing") && button("btnOpenFolder"));
        if (keepsFormat)
            button("btnSelectOutputFormat")->setText("AVI");

        testsupport::FakeTranslator translator;
        const QByteArray contextName = context.toLatin1();
        const QByteArray source = convertAll.toLatin1();
        translator.add(contextName.constData(), source.constData(), translated);
        qApp->installTranslator(&translator);
        QTRY_COMPARE(button("btnConvertAll")->text(), translated);
        QCOMPARE(button("btnProcessing")->text(), QString("Processing"));
        QCOMPARE(button("btnOpenFolder")->toolTip(), QString("Open Folder"));
        if (keepsFormat)
            QCOMPARE(button("btnSelectOutputFormat")->text(), QString("AVI"));
        qApp->removeTranslator(&translator);
    }

    void clearFinishedList_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<Database::ConvertType>("own");
        QTest::addColumn<Database::ConvertType>("other");
        QTest::addColumn<bool>("deleteFiles");

        const struct
        {
            const char *name;
            PageMaker make;
            Database::ConvertType own;
            Database::ConvertType other;
        } pages[] = {
            { "converter", [] { return new AVConverterPage; }, Database::Convert, Database::Trim },
            { "compressor", [] { return new AVCompressorPage; }, Database::Compressor,
                Database::Convert },
            { "merger", [] { return new AVMergerPage; }, Database::Merge, Database::Convert },
        };
        for (const auto &page : pages) {
            QTest::addRow("%s, history only", page.name)
                << page.make << page.own << page.other << false;
            QTest::addRow("%s, with the files", page.name)
                << page.make << page.own << page.other << true;
        }
    }

    void clearFinishedList()
    {
        QFETCH(PageMaker, make);
        QFETCH(Database::ConvertType, own);
        QFETCH(Database::ConvertType, other);
        QFETCH(bool, deleteFiles);
        showPage(make);
        auto *finishedButton = m_page->findChild<QPushButton *>("btnFinished");
        auto *clearList = m_page->findChild<QPushButton *>("btnClearList");
        auto *finished = m_page->findChild<FinishedWd *>("page_finished");
        QVERIFY(finishedButton && clearList && finished);

        finishedButton->click();
        clearList->click();
        QVERIFY(StdDeleteFileQuestionDialog::answeredTexts().isEmpty());

        const QString output = m_dir.filePath("own.mp4");
        const QString others = m_dir.filePath("other.mp4");
        QVERIFY(QFile::copy(m_video, output));
        QVERIFY(QFile::copy(m_video, others));
        addRecord(output, own);
        addRecord(others, other);
        QTRY_VERIFY(!finished->isEmpty());
        StdDeleteFileQuestionDialog::setNextAnswer(QDialog::Accepted, deleteFiles);
        clearList->click();
        QCOMPARE(StdDeleteFileQuestionDialog::answeredTexts(),
            QStringList("Do you really want to delete the list?"));
        QVERIFY(Database::instance()->convertHistory(own).isEmpty());
        QCOMPARE(Database::instance()->convertHistory(other).size(), 1);
        QCOMPARE(QFileInfo::exists(output), !deleteFiles);
        QVERIFY(QFileInfo::exists(others));
        QFile::remove(output);
        QFile::remove(others);
    }
};

QTEST_MAIN(tst_ToolPages)
#include "tst_ToolPages.moc"
