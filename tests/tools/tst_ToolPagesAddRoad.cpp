#include "EnhancerStandIn.h"
#include "ImageTestSupport.h"
#include "ToolPageTable.h"

#include "core/Config.h"
#include "core/FennetTranslatorManage.h"
#include "finished/FinishedWd.h"
#include "jobs/IConvertRecord.h"
#include "media/intake/AddFileMenu.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/Screenshot.h"
#include "tools/compressor/AVCompressorPage.h"
#include "tools/converter/AVConverterPage.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/gif/VideoToGifPage.h"
#include "tools/image/ImageConverterPage.h"
#include "tools/merger/AVMergerPage.h"
#include "tools/trimmer/AVTrimmerPage.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

using namespace toolpagetest;

// The ways files come into every tool page, run once per page: the file dialog, a folder, drops
// on the empty panel, the list and the finished guide, the add menu, and the output-folder
// chooser beside them. Each page takes two files of its own kind; a text file is refused by all.
class tst_ToolPagesAddRoad : public QObject, private PageTableFixture
{
    Q_OBJECT

private:
    struct Page
    {
        const char *name;
        PageMaker make;
        // What the page asks of the main window when a file arrives.
        const char *windowCall;
        // Two files the page takes, two where one alone would open a trim dialog.
        QStringList files;
        // What the page says of a folder without anything it takes.
        QString emptyFolder;
        // A file of another tool's kind, which the page refuses.
        QString foreign;
    };

    QList<Page> pages() const
    {
        const QString media = "This folder has no supported audio or video.";
        return {
            { "converter", maker<AVConverterPage>(), "showPage Converter", { m_video, m_song },
                media, m_text },
            { "compressor", maker<AVCompressorPage>(), "showPage Compressor", { m_video, m_song },
                media, m_text },
            { "trimmer", maker<AVTrimmerPage>(), "showPage Trimmer", { m_video, m_song }, media,
                m_text },
            { "merger", maker<AVMergerPage>(), "showPage Merger", { m_video, m_secondVideo }, media,
                m_song },
            { "video to gif", maker<VideoToGifPage>(), "showPage VideoToGif",
                { m_video, m_secondVideo }, media, m_song },
            { "image converter", maker<ImageConverterPage>(), "showPage ImageConverter",
                { m_photo, m_picture }, "This folder has no supported image.", m_video },
            { "enhancer", maker<AVEnhancerPage>(), "showPage Enhancer", { m_song, m_voice }, media,
                m_video },
        };
    }

    // The files the list's rows stand for, in list order.
    QStringList listed() const
    {
        QStringList files;
        for (int i = 0; i < list()->count(); ++i) {
            auto *record = dynamic_cast<IConvertRecord *>(list()->item(i));
            files << (record ? record->filePath() : QString());
        }
        return files;
    }

    // The files the page's failure dialog lists: the enhancer's is modal and answered at once,
    // the others stay on screen.
    static QString refused()
    {
        if (AddFileFailedDialog *dialog = failureDialog())
            return failedFiles(dialog).join('\n');
        return AddFileFailedDialog::answeredTexts().join('\n');
    }

    // How often the page listed refused files.
    static int refusals()
    {
        int shown = AddFileFailedDialog::answeredTexts().size();
        for (QWidget *w : QApplication::topLevelWidgets())
            shown += qobject_cast<AddFileFailedDialog *>(w) && w->isVisible();
        return shown;
    }

    static void dismissRefusals()
    {
        while (AddFileFailedDialog *dialog = failureDialog())
            delete dialog;
        AddFileFailedDialog::clearAnswers();
        AddFileFailedDialog::setNextAnswer();
    }

    // A drag is entered before it can be dropped, as the desktop does it; the finished guide
    // hands its drops on by a signal.
    static void dropOn(QWidget *target, const QStringList &files)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        if (auto *finished = qobject_cast<FinishedWd *>(target)) {
            emit finished->sFileDropped(&drop);
            return;
        }
        QVERIFY(enter.isAccepted());
        QApplication::sendEvent(target, &drop);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpTable());
        EnhancerStandIn::install();
    }

    void cleanup()
    {
        closePage();
        QTRY_VERIFY_WITH_TIMEOUT(EnhancerStandIn::threadsGone(), 60000);
        StoragePath::setOutputDir(m_out);
    }

    void cleanupTestCase() { EnhancerStandIn::uninstall(); }

    void filesFromTheDialog_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("windowCall");
        QTest::addColumn<QStringList>("files");
        for (const Page &page : pages())
            QTest::newRow(page.name) << page.make << page.windowCall << page.files;
    }

    // Files picked on the finished tab bring the processing tab back with their rows.
    void filesFromTheDialog()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, windowCall);
        QFETCH(QStringList, files);
        QVERIFY(showPage(make));
        button(m_page, "btnFinished")->click();
        FileDialogs::setNextOpenFiles(files);
        button(m_page, "btnAddFiles")->click();
        QVERIFY(waitForParsing(files.size()));
        QCOMPARE(listed(), files);
        QCOMPARE(StoragePath::lastAddFileDir(), m_dir.path());
        QCOMPARE(m_window->callsOf(windowCall).size(), files.size());
        QVERIFY(button(m_page, "btnProcessing")->isChecked());
        QVERIFY(!child<QWidget>(m_page, "page_processing")->isHidden());
        QVERIFY(child<QWidget>(m_page, "page_processing_add_file")->isHidden());
        if (auto *stack = child<QStackedWidget>(m_page, "page_processing_stackWidget"))
            QCOMPARE(stack->currentWidget(), child<QWidget>(m_page, "page_processing_list"));
        QVERIFY(list()->isVisible());
        QVERIFY(button(m_page, "btnConvertAll")->isEnabled());

        // A cancelled pick adds nothing.
        FileDialogs::setNextOpenFiles({});
        button(m_page, "btnAddFiles")->click();
        QCOMPARE(list()->count(), files.size());
    }

    void rowsShowTheirButtonsInAListThatScrolls_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QStringList>("files");
        // The buttons every row of the page shows before it starts.
        QTest::addColumn<QStringList>("buttons");
        const QHash<QByteArray, QStringList> buttons {
            { "converter", { "btnOutputFormat", "btnConvert" } },
            { "compressor", { "btnSettings", "btnConvert" } },
            { "trimmer", { "btnConvert" } },
            // The merger's move buttons follow a row's place in the list.
            { "merger", {} },
            { "video to gif", { "btnConvert" } },
            { "image converter", { "button_convert" } },
            { "enhancer", { "btnOutputFormat", "btnConvert" } },
        };
        for (const Page &page : pages())
            QTest::newRow(page.name) << page.make << page.files << buttons.value(page.name);
    }

    // Rows picked a few at a time fill the list past its height; wherever it is scrolled, each
    // row lies within the list's width with the buttons it shows.
    void rowsShowTheirButtonsInAListThatScrolls()
    {
        QFETCH(PageMaker, make);
        QFETCH(QStringList, files);
        QFETCH(QStringList, buttons);
        // Narrower than the rows' designed width, as a tool page is in the main window.
        QVERIFY(openPage(make, QSize(900, 600)));
        for (int picked : { 3, 2 }) {
            QStringList some;
            for (int i = 0; i < picked; ++i)
                some << files.at(i % files.size());
            const int before = list()->count();
            FileDialogs::setNextOpenFiles(some);
            button(m_page, "btnAddFiles")->click();
            QVERIFY(waitForParsing(before + picked));
        }
        QCOMPARE(list()->count(), 5);
        QScrollBar *bar = list()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());

        QWidget *view = list()->viewport();
        const auto rowLiesInView = [view, &buttons](QWidget *row) {
            QStringList outside;
            for (const QString &name : buttons) {
                auto *expected = row->findChild<QAbstractButton *>(name);
                if (!expected || !expected->isVisible())
                    outside << name + " (not shown)";
            }
            if (row->x() < 0 || row->geometry().right() > view->width() - 1)
                outside << QString("the row at %1..%2 of %3 px")
                               .arg(row->x())
                               .arg(row->geometry().right())
                               .arg(view->width());
            for (QAbstractButton *shown : row->findChildren<QAbstractButton *>()) {
                if (!shown->isVisible())
                    continue;
                const QRect where(shown->mapTo(view, QPoint(0, 0)), shown->size());
                if (where.x() < 0 || where.right() > view->width() - 1)
                    outside << shown->objectName();
            }
            return outside.join(", ");
        };
        // The rows the list was scrolled to, then each row brought into view in turn.
        for (int order = -1; order < list()->count(); ++order) {
            if (order >= 0)
                list()->scrollToItem(list()->item(order));
            for (int i = 0; i < list()->count(); ++i) {
                QWidget *row = list()->itemWidget(list()->item(i));
                if (!list()->visualItemRect(list()->item(i)).intersects(view->rect()))
                    continue;
                QTRY_VERIFY(row->isVisible());
                const QString outside = rowLiesInView(row);
                QVERIFY2(outside.isEmpty(),
                    qPrintable(QString("row %1: %2 beyond the list").arg(i + 1).arg(outside)));
            }
        }
    }

    void folders_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("windowCall");
        QTest::addColumn<QString>("emptyFolder");
        // What goes into the folder, the first of the page's files in a folder below it.
        QTest::addColumn<QStringList>("files");
        // How many rows the folder gives; none means the folder is refused with emptyFolder
        // when nothing in it is the page's, else its parse lists what it refused.
        QTest::addColumn<int>("rows");
        // The page looks into a folder for its kind of file before taking it.
        QTest::addColumn<bool>("looksInside");
        for (const Page &page : pages()) {
            const bool looksInside = QByteArray(page.name) == "enhancer";
            QTest::addRow("%s, empty", page.name)
                << page.make << page.windowCall << page.emptyFolder << QStringList() << 0
                << looksInside;
            QTest::addRow("%s, nothing it takes", page.name)
                << page.make << page.windowCall << page.emptyFolder << QStringList { m_text } << 0
                << looksInside;
            QTest::addRow("%s, its files among the rest", page.name)
                << page.make << page.windowCall << page.emptyFolder
                << QStringList { page.files.at(0), m_text, page.files.at(1) } << 2 << looksInside;
        }
    }

    void folders()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, windowCall);
        QFETCH(QString, emptyFolder);
        QFETCH(QStringList, files);
        QFETCH(int, rows);
        QFETCH(bool, looksInside);
        QVERIFY(showPage(make));
        const QString folder = m_dir.filePath(QString("folder %1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < files.size(); ++i) {
            const QString target = QDir(folder).filePath(
                (i == 0 && rows ? "sub/" : "") + QFileInfo(files.at(i)).fileName());
            QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
            QVERIFY(QFile::copy(files.at(i), target));
        }
        MessageDialog::setNextAnswer();
        AddFileFailedDialog::setNextAnswer();
        FileDialogs::setNextDirectory(folder);
        m_page->onBtnAddFolderClicked();
        if (files.isEmpty() || (looksInside && rows == 0)) {
            QCOMPARE(MessageDialog::answeredTexts(), QStringList(emptyFolder));
            QVERIFY(testsupport::postedEventsDelivered());
            QCOMPARE(list()->count(), 0);
            QVERIFY(m_window->callsOf(windowCall).isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(refused().contains("readme.txt"), 60000);
        QCOMPARE(refusals(), 1);
        QVERIFY(MessageDialog::answeredTexts().isEmpty());
        QCOMPARE(StoragePath::lastAddFileDir(), folder);
        QVERIFY(waitForParsing(rows));
        QCOMPARE(list()->count(), rows);
        QCOMPARE(m_window->callsOf(windowCall).size(), rows);
    }

    void drops_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("foreign");
        QTest::addColumn<QString>("target");
        for (const Page &page : pages()) {
            for (const char *target :
                { "page_processing_add_file", "page_processing_list", "page_finished" })
                QTest::addRow("%s, on %s", page.name, target)
                    << page.make << page.files << page.foreign << QString(target);
        }
    }

    // Dropped files come in in the order they were dropped, a file twice as two rows; a text
    // file among them is refused, and a drop of only another tool's file adds no row.
    void drops()
    {
        QFETCH(PageMaker, make);
        QFETCH(QStringList, files);
        QFETCH(QString, foreign);
        QFETCH(QString, target);
        QVERIFY(showPage(make));
        AddFileFailedDialog::setNextAnswer();
        if (target == "page_finished")
            button(m_page, "btnFinished")->click();
        QWidget *on = child<QWidget>(m_page, qPrintable(target));
        if (target == "page_processing_list") {
            m_page->doAddFileAsync(files);
            QVERIFY(waitForParsing(files.size()));
            on = list()->viewport();
        }
        QVERIFY(on);
        const int before = list()->count();
        const QStringList dropped { files.at(1), files.at(0), m_text, files.at(1) };
        dropOn(on, dropped);
        QVERIFY(waitForParsing(before + 3));
        QCOMPARE(listed().mid(before), QStringList({ files.at(1), files.at(0), files.at(1) }));
        QTRY_VERIFY_WITH_TIMEOUT(refused().contains("readme.txt"), 30000);
        QCOMPARE(refusals(), 1);

        dismissRefusals();
        QWidget *again = target == "page_processing_add_file" ? list()->viewport() : on;
        dropOn(again, { foreign });
        QTRY_VERIFY_WITH_TIMEOUT(refused().contains(QFileInfo(foreign).fileName()), 30000);
        QCOMPARE(refusals(), 1);
        QCOMPARE(list()->count(), before + 3);
    }

    void addMenuLeadsToTheDialogs_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QStringList>("files");
        for (const Page &page : pages())
            QTest::newRow(page.name) << page.make << page.files;
    }

    void addMenuLeadsToTheDialogs()
    {
        QFETCH(PageMaker, make);
        QFETCH(QStringList, files);
        QVERIFY(showPage(make));
        const auto openMenu = [this] {
            button(m_page, "btnAddFilesMore")->click();
            return QPointer<AddFileMenu>(m_page->findChild<AddFileMenu *>());
        };
        QPointer<AddFileMenu> menu = openMenu();
        QVERIFY(menu && menu->isVisible());
        QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
        FileDialogs::setNextOpenFiles(files);
        emit menu->sMenuAddFile();
        QVERIFY(waitForParsing(files.size()));
        if (menu)
            menu->close();
        QTRY_VERIFY(!menu);

        const QString empty = m_dir.filePath("nothing");
        QVERIFY(QDir().mkpath(empty));
        menu = openMenu();
        QVERIFY(menu);
        FileDialogs::setNextDirectory(empty);
        MessageDialog::setNextAnswer();
        emit menu->sMenuAddFolder();
        QCOMPARE(MessageDialog::answeredTexts().size(), 1);
        if (menu)
            menu->close();
    }

    void outputFolder_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("taken");
        for (const Page &page : pages()) {
            QTest::addRow("%s, writable", page.name) << page.make << "other" << true;
            QTest::addRow("%s, not writable", page.name) << page.make << "/proc/1" << false;
            QTest::addRow("%s, cancelled", page.name) << page.make << "" << false;
        }
    }

    // The chooser takes a writable folder only; the line follows the setting, wherever it
    // changes.
    void outputFolder()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, chosen);
        QFETCH(bool, taken);
        QVERIFY(showPage(make));
        if (chosen == "other") {
            chosen = m_dir.filePath("other");
            QVERIFY(QDir().mkpath(chosen));
        }
        auto *line = child<QLineEdit>(m_page, "path_edit");
        FileDialogs::setNextDirectory(chosen);
        FileDialogs::setNextWarningSuppressed();
        button(m_page, "btnChangeFolder")->click();
        const QString expected = taken ? chosen : m_out;
        QCOMPARE(QDir(StoragePath::outputDir()).absolutePath(), QDir(expected).absolutePath());
        QCOMPARE(QDir(line->text()).absolutePath(), QDir(expected).absolutePath());
        if (taken)
            QCOMPARE(line->text(), chosen);
        QCOMPARE(FileDialogs::suppressedWarnings().size(), chosen == "/proc/1" ? 1 : 0);

        StoragePath::setOutputDir(m_dir.path());
        QCOMPARE(line->text(), m_dir.path());
    }
};

QTEST_MAIN(tst_ToolPagesAddRoad)
#include "tst_ToolPagesAddRoad.moc"
