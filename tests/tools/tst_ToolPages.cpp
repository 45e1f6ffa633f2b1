#include "ToolPageTable.h"

#include "core/Config.h"
#include "core/FennetTranslatorManage.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tools/compressor/AVCompressorPage.h"
#include "tools/converter/AVConverterPage.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/gif/VideoToGifPage.h"
#include "tools/image/ImageConverterPage.h"
#include "tools/merger/AVMergerPage.h"
#include "tools/trimmer/AVTrimmerPage.h"
#include "widgets/PictureLabel.h"
#include "widgets/StdButton.h"
#include "widgets/TabFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace toolpagetest;

// What the tool pages share through their common skeleton, run once per page: the empty page,
// the finished badge and the language change. Each row says how to build its page and where
// that page differs.
class tst_ToolPages : public QObject, private PageTableFixture
{
    Q_OBJECT

private:
    void addRecord(const QString &dest, Database::ConvertType type)
    {
        toolpagetest::addRecord(m_video, dest, type);
    }

private slots:
    void initTestCase() { QVERIFY(setUpTable()); }

    void cleanup()
    {
        // A merge cancelled by its page leaves no stand-in running after the page.
        if (auto *merger = qobject_cast<AVMergerPage *>(m_page))
            if (JobManager::instance()->hasActiveJobs())
                merger->cancelMerge();
        closePage();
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
                                  << "Processing" << QString() << false;
    }

    void startsOnTheAddPanel()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, name);
        QFETCH(QString, convertAll);
        QFETCH(QString, processing);
        QFETCH(QString, format);
        QFETCH(bool, stacked);
        QVERIFY(showPage(make));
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

    void outputFormatChooserOpensAboveItsButton_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::newRow("converter") << PageMaker([] { return new AVConverterPage; });
        QTest::newRow("trimmer") << PageMaker([] { return new AVTrimmerPage; });
        QTest::newRow("merger") << PageMaker([] { return new AVMergerPage; });
    }

    // The one chooser opens for the whole list just above the page's format button, their
    // left edges in line, wherever the button sits in its page.
    void outputFormatChooserOpensAboveItsButton()
    {
        QFETCH(PageMaker, make);
        QVERIFY(showPage(make));
        auto *formatButton = m_page->findChild<QPushButton *>("btnSelectOutputFormat");
        QVERIFY(formatButton && formatButton->isVisible());
        OutputFormatDialog *chooser = OutputFormatDialog::instance();
        QTest::mouseClick(formatButton, Qt::LeftButton);
        QTRY_VERIFY(chooser->isVisible());
        const QPoint button = formatButton->mapToGlobal(QPoint(0, 0));
        const QPoint at = chooser->mapToGlobal(QPoint(0, 0));
        chooser->hide();
        QCOMPARE(at.x(), button.x());
        QCOMPARE(at.y() + chooser->height(), button.y());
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
        QVERIFY(showPage(make));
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
    // A row that leaves the Processing list (its job finished, or removed) while the keyboard is
    // on it leaves the focus to the list, on the row now in its place, so that Tab goes on from
    // there rather than from the top of the page; the last row leaves it to the add panel that
    // takes the list's place.
    void aFocusedRowLeavingKeepsTheFocusInTheList_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("converter")
            << maker<AVConverterPage>() << QStringList { m_video, m_secondVideo };
        QTest::newRow("compressor")
            << maker<AVCompressorPage>() << QStringList { m_video, m_secondVideo };
        QTest::newRow("trimmer") << maker<AVTrimmerPage>() << QStringList { m_video, m_song };
        QTest::newRow("merger") << maker<AVMergerPage>() << QStringList { m_video, m_secondVideo };
        QTest::newRow("video to gif")
            << maker<VideoToGifPage>() << QStringList { m_video, m_secondVideo };
        QTest::newRow("image converter")
            << maker<ImageConverterPage>() << QStringList { m_photo, m_picture };
        QTest::newRow("enhancer") << maker<AVEnhancerPage>() << QStringList { m_song, m_voice };
    }

    void aFocusedRowLeavingKeepsTheFocusInTheList()
    {
        QFETCH(PageMaker, make);
        QFETCH(QStringList, files);
        QVERIFY(showPage(make));
        m_page->doAddFileAsync(files);
        QVERIFY(waitForParsing(files.size()));
        // The add's progress dialog has come and gone.
        QApplication::setActiveWindow(m_page);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_page));
        ToolListWidget *rowsList = list();
        const QList<QWidget *> rows = rowsOf<QWidget>(rowsList);
        QCOMPARE(rows.size(), 2);
        rowsList->setCurrentRow(0);
        rowsList->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(rowsList));
        const auto described = [] {
            QWidget *focus = QApplication::focusWidget();
            return QByteArray(focus ? focus->metaObject()->className() : "nothing") + ' '
                + (focus ? focus->objectName().toUtf8() : QByteArray());
        };

        m_page->removeItemFromList(rows.at(0));
        QVERIFY2(QApplication::focusWidget() == rowsList, described().constData());
        QCOMPARE(rowsList->itemWidget(rowsList->currentItem()), rows.at(1));
        QTest::keyClick(rowsList, Qt::Key_Tab);
        QVERIFY2(rows.at(1)->isAncestorOf(QApplication::focusWidget()), described().constData());

        rowsList->setFocus(Qt::OtherFocusReason);
        m_page->removeItemFromList(rows.at(1));
        auto *addPanel = child<QWidget>(m_page, "page_processing_add_file");
        QVERIFY(addPanel->isVisible());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && addPanel->isAncestorOf(focus), described().constData());
    }

    // Convert All pressed from the keyboard keeps the focus on the page when the rows leaving
    // the list as their exports end put it out of use: on the list while it still shows rows
    // (the merger's needs two), else on the add panel that takes the list's place. Qt would hand
    // it on to the window's next control, the title bar, where Space presses a button.
    void aFocusedConvertAllGoingOutOfUseKeepsTheFocusOnThePage_data()
    {
        aFocusedRowLeavingKeepsTheFocusInTheList_data();
    }

    void aFocusedConvertAllGoingOutOfUseKeepsTheFocusOnThePage()
    {
        QFETCH(PageMaker, make);
        QFETCH(QStringList, files);
        // In a window whose next control after the page is elsewhere, as in the main window.
        const auto inWindow = [this, make] {
            ToolPage *page = make();
            page->setParent(m_window->widget());
            return page;
        };
        QVERIFY(openPage(inWindow, QSize(1055, 600), true));
        QWidget *window = m_window->widget();
        auto *elsewhere = new QPushButton(QStringLiteral("Help & Support"), window);
        elsewhere->setObjectName(QStringLiteral("elsewhere"));
        elsewhere->show();
        m_page->doAddFileAsync(files);
        QVERIFY(waitForParsing(files.size()));
        QApplication::setActiveWindow(window);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        auto *convertAll = child<QPushButton>(m_page, "btnConvertAll");
        QVERIFY(convertAll->isEnabled());
        convertAll->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(convertAll));
        const auto described = [](const QWidget *widget) {
            return QString(widget
                    ? widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName()
                    : QStringLiteral("nothing"));
        };
        QStringList tookFocus;
        QObject watch;
        connect(qApp, &QApplication::focusChanged, &watch,
            [&](QWidget *, QWidget *now) { tookFocus << described(now); });

        ToolListWidget *rowsList = list();
        auto *addPanel = child<QWidget>(m_page, "page_processing_add_file");
        for (QWidget *row : rowsOf<QWidget>(rowsList)) {
            const bool inUse = convertAll->isEnabled();
            m_page->onItemConvertFinished(row);
            if (!inUse || convertAll->isEnabled())
                continue;
            QWidget *keeper = rowsList->count() > 0 ? rowsList : firstTabStop(addPanel);
            QVERIFY(keeper && keeper->isVisible());
            QVERIFY2(QApplication::focusWidget() == keeper,
                qPrintable(tookFocus.join(", ") + " instead of " + described(keeper)));
        }
        QCOMPARE(rowsList->count(), 0);
        QVERIFY(!convertAll->isEnabled());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && addPanel->isAncestorOf(focus), qPrintable(tookFocus.join(", ")));
        QVERIFY2(!tookFocus.contains(described(elsewhere)), qPrintable(tookFocus.join(", ")));
    }

    // A sound file's row shows the sound icon on both sides and no picture size, whatever page
    // lists it; the compressor keeps its bit rate where a film's size would be.
    void audioRowsShowSoundAndNoPictureSize_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("suffix");
        // The icon beside each side's picture size, and whether its text goes with it.
        QTest::addColumn<QString>("outputSizeIcon");
        QTest::addColumn<bool>("sizeTextHides");
        // The converter's first output is a film, with a picture and its size.
        QTest::addColumn<bool>("filmOutput");
        // The icon of the output's kind (a film or a sound), which stands beside its format.
        QTest::addColumn<QString>("outputKindIcon");
        QTest::addColumn<QString>("outputFormat");
        for (const char *suffix : { "mp3", "flac" }) {
            QTest::addRow("converter, %s", suffix) << maker<AVConverterPage>() << QString(suffix)
                                                   << "label_8" << true << true << "label_3"
                                                   << "MP4";
            QTest::addRow("compressor, %s", suffix)
                << maker<AVCompressorPage>() << QString(suffix) << "label_9" << false << false
                << "label_8" << QString(suffix).toUpper();
            QTest::addRow("enhancer, %s", suffix) << maker<AVEnhancerPage>() << QString(suffix)
                                                  << "label_8" << true << false << "label_3"
                                                  << "MP3";
        }
    }
    void audioRowsShowSoundAndNoPictureSize()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, suffix);
        QFETCH(QString, outputSizeIcon);
        QFETCH(bool, sizeTextHides);
        QFETCH(bool, filmOutput);
        QFETCH(QString, outputKindIcon);
        QFETCH(QString, outputFormat);
        const QString song = m_dir.filePath("tune." + suffix);
        if (!QFile::exists(song))
            QVERIFY(testsupport::MediaFactory::makeAudio(song));
        QVERIFY(showPage(make));
        m_page->doAddFileAsync({ song });
        QVERIFY(waitForParsing(1));
        QWidget *row = rowWidgets().value(0);
        QVERIFY(row);
        auto picture = [row](const char *name) {
            auto *label = row->findChild<PictureLabel *>(name);
            return label ? label->picture() : QString("missing");
        };
        QVERIFY2(picture("label_2").endsWith("music.png"), qPrintable(picture("label_2")));
        const QString kind = picture(qPrintable(outputKindIcon));
        QVERIFY2(kind.endsWith(filmOutput ? "video.png" : "music.png"), qPrintable(kind));
        // The kind's icon stands on the line of the output's format (the right-most text
        // naming it), not of its file size.
        QWidget *format = nullptr;
        for (QWidget *widget : row->findChildren<QWidget *>()) {
            const auto *label = qobject_cast<QLabel *>(widget);
            const auto *button = qobject_cast<QAbstractButton *>(widget);
            const QString text = label ? label->text() : button ? button->text() : QString();
            if (text == outputFormat && widget->isVisible()
                && (!format || widget->mapTo(row, QPoint()).x() > format->mapTo(row, QPoint()).x()))
                format = widget;
        }
        QVERIFY(format);
        auto *kindIcon = row->findChild<QWidget *>(outputKindIcon);
        const int kindLine = kindIcon->mapTo(row, kindIcon->rect().center()).y();
        const int formatLine = format->mapTo(row, format->rect().center()).y();
        QVERIFY2(qAbs(kindLine - formatLine) <= 4,
            qPrintable(QString("icon at %1, format at %2").arg(kindLine).arg(formatLine)));
        QVERIFY(row->findChild<QWidget *>("label_6")->isHidden());
        QCOMPARE(row->findChild<QWidget *>(outputSizeIcon)->isHidden(), !filmOutput);
        QCOMPARE(row->findChild<QWidget *>("lblResolution")->isHidden(), sizeTextHides);
        QCOMPARE(row->findChild<QWidget *>("lblOutputResolution")->isHidden(),
            sizeTextHides && !filmOutput);
        // The shot shows the output's audio once the fit is learnt, as the rows then show it.
        const auto fitShown = [row] {
            for (QWidget *widget : row->findChildren<QWidget *>()) {
                const auto *label = qobject_cast<QLabel *>(widget);
                const QString text = label ? label->text() : widget->toolTip();
                if (text.endsWith(QChar(0x2026)))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(fitShown(), 60000);
        testsupport::saveScreenshot(
            row, QStringLiteral("audio-row-%1-%2").arg(m_page->objectName(), suffix));
    }

    void languageChange_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("convertAll");
        QTest::addColumn<QString>("translated");
        // A format chosen before the change stays on the output-format button.
        QTest::addColumn<bool>("keepsFormat");
        // Where the page's run has a button text of its own, the run is started over files
        // with a stand-in tool and the text followed into the language and back out.
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("runningTranslated");

        QTest::newRow("converter") << maker<AVConverterPage>() << "AVConverterPage"
                                   << "Convert All"
                                   << "Alle konvertieren" << true << QString() << QString();
        QTest::newRow("compressor") << maker<AVCompressorPage>() << "AVCompressorPage"
                                    << "Compress All"
                                    << "Alle komprimieren" << false << QString() << QString();
        QTest::newRow("trimmer") << maker<AVTrimmerPage>() << "AVTrimmerPage"
                                 << "Convert All"
                                 << "Alle konvertieren" << false << QString() << QString();
        QTest::newRow("merger") << maker<AVMergerPage>() << "AVMergerPage"
                                << "Start All"
                                << "Alle starten" << false << "Cancel"
                                << "Abbrechen";
    }

    void languageChange()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, context);
        QFETCH(QString, convertAll);
        QFETCH(QString, translated);
        QFETCH(bool, keepsFormat);
        QFETCH(QString, running);
        QFETCH(QString, runningTranslated);
        QVERIFY(showPage(make));
        auto button = [this](const char *name) { return toolpagetest::button(m_page, name); };
        QVERIFY(button("btnConvertAll") && button("btnProcessing") && button("btnOpenFolder"));
        if (keepsFormat)
            button("btnSelectOutputFormat")->setText("AVI");
        if (!running.isNull()) {
            m_page->doAddFileAsync({ m_video, m_secondVideo });
            QVERIFY(waitForParsing(2));
        }

        testsupport::FakeTranslator translator;
        const QByteArray contextName = context.toLatin1();
        const QByteArray source = convertAll.toLatin1();
        const QByteArray runningSource = running.toLatin1();
        translator.add(contextName.constData(), source.constData(), translated);
        if (!running.isNull())
            translator.add(contextName.constData(), runningSource.constData(), runningTranslated);
        qApp->installTranslator(&translator);
        // The language change reaches widgets through the event loop.
        QTRY_COMPARE(button("btnConvertAll")->text(), translated);
        QCOMPARE(button("btnProcessing")->text(), QString("Processing"));
        QCOMPARE(button("btnOpenFolder")->toolTip(), QString("Open Folder"));
        if (keepsFormat)
            QCOMPARE(button("btnSelectOutputFormat")->text(), QString("AVI"));
        if (!running.isNull()) {
            QVERIFY(testsupport::FakeTools::writeBusyFfmpeg(m_dir.filePath("tools")));
            platform::ToolLocator::setSearchDirectory(m_dir.filePath("tools"));
            button("btnConvertAll")->click();
            QCOMPARE(button("btnConvertAll")->text(), runningTranslated);
        }
        qApp->removeTranslator(&translator);
        if (!running.isNull())
            QTRY_COMPARE(button("btnConvertAll")->text(), running);
    }
};

QTEST_MAIN(tst_ToolPages)
#include "tst_ToolPages.moc"
