// The main window used from the keyboard: on the home page and on every tool page, Tab reaches
// the controls in reading order and each shows that it has the focus; the focus stays where the
// user was when the control holding it gives way, in a row or in the enhancement dialog.
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "core/Database.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "jobs/ActiveWork.h"
#include "jobs/JobManager.h"
#include "media/intake/AddFileMenu.h"
#include "player/web/QCefContext.h"
#include "tests/app/PageRows.h"
#include "tests/support/CompositorRun.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WebPagesLink.h"
#include "tests/support/WebTestMain.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AudioEnhancerSettingBase.h"
#include "widgets/CheckBoxRing.h"
#include "widgets/DialogFirstFocus.h"
#include "widgets/FilledButtonRing.h"
#include "widgets/IconButtonRing.h"
#include "widgets/StdSearchInput.h"
#include "widgets/TabFocus.h"

#include "widgets/StdSearchInput.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QListWidget>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <QtTest>

#include <algorithm>

class tst_KeyboardUse : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    QTemporaryDir m_dir;
    MainWindow *m_window = nullptr;

    testsupport::FocusWalk walkThePage(const QString &page, const QString &show)
    {
        testsupport::FocusWalk walk;
        walkThePageInto(page, show, &walk);
        return walk;
    }

    void walkThePageInto(const QString &page, const QString &show, testsupport::FocusWalk *into)
    {
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(show)));
        QTRY_COMPARE(
            m_window->findChild<QStackedWidget *>("rightWd")->currentWidget()->objectName(), page);
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        const testsupport::FocusWalk walk = testsupport::walkFocus(m_window, 80);
        *into = walk;
        QVERIFY2(walk.reached.size() > 1, qPrintable(walk.reached.join('\n')));
        testsupport::verifyFocusShown(walk);
    }

    // Shows the page's Processing tab, giving it rows unless it has them already.
    QWidget *pageWithRows(const pagerows::RowsPage &rows)
    {
        if (!QMetaObject::invokeMethod(m_window, rows.show))
            return nullptr;
        QWidget *shown = m_window->findChild<QWidget *>(QLatin1String(rows.page));
        if (auto *processing
            = shown ? shown->findChild<QAbstractButton *>("btnProcessing") : nullptr)
            processing->click();
        if (shown && pagerows::rowsOf(shown, rows.list).isEmpty())
            pagerows::addRows(shown, rows);
        return shown;
    }

    // The page's rows as rowsPages gives them, with its first two files.
    pagerows::RowsPage twoRowsOf(const QString &page)
    {
        pagerows::RowsPage rows;
        for (const pagerows::RowsPage &each : pagerows::rowsPages(m_dir.filePath("media"))) {
            if (page == QLatin1String(each.page))
                rows = each;
        }
        rows.files = rows.files.mid(0, 2);
        return rows;
    }

    void activateTheWindow()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    // Shows the Finished tab of the page the test's row names (columns page, show, type and
    // suffix), with two finished files in its list unless it has them already.
    QListWidget *finishedRows()
    {
        QFETCH(QString, page);
        QFETCH(QString, show);
        QFETCH(int, type);
        QFETCH(QString, suffix);
        if (!QMetaObject::invokeMethod(m_window, qPrintable(show)))
            return nullptr;
        QWidget *shown = m_window->findChild<QWidget *>(page);
        auto *finished = shown ? shown->findChild<QAbstractButton *>("btnFinished") : nullptr;
        auto *list = shown ? shown->findChild<QListWidget *>("finishedListWidget") : nullptr;
        if (!finished || !list)
            return nullptr;
        for (int i = list->count(); i < 2; ++i) {
            Database::ConvertHistoryItem item;
            item.date = QStringLiteral("2026-01-01");
            item.src_path = m_dir.filePath("media/idle.mkv");
            item.dest_path
                = m_dir.filePath(QStringLiteral("out/%1 %2.%3").arg(page).arg(i).arg(suffix));
            QFile file(item.dest_path);
            if (!file.open(QIODevice::WriteOnly))
                return nullptr;
            file.write(QByteArray(64, 'x'));
            item.convert_type = Database::ConvertType(type);
            item.resolution = suffix == QLatin1String("mp3") ? "128kbps" : "1280*720";
            item.duration = 61;
            Database::instance()->addConvertHistory(item);
        }
        finished->click();
        [&] {
            QTRY_VERIFY(list->isVisible());
            QTRY_VERIFY(list->count() >= 2 && list->itemWidget(list->item(1)));
        }();
        return list;
    }

    // Clicks the empty space below a list's last row, which gives the list itself the focus.
    void clickBelowTheRows(QListWidget *list)
    {
        activateTheWindow();
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        QVERIFY(last.bottom() + 20 < list->viewport()->height());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(list->viewport()->width() / 2, last.bottom() + 20));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    }

    static QStringList described(const QWidgetList &widgets)
    {
        QStringList names;
        for (const QWidget *w : widgets)
            names << testsupport::describeWidget(w);
        return names;
    }

private slots:
    void initTestCase()
    {
        new QCefContext(false, this);
        QVERIFY(testsupport::linkWebPages());
        DialogFirstFocus::install();
        FilledButtonRing::install();
        CheckBoxRing::install();
        IconButtonRing::install();
        QApplication::setApplicationName("Lumtrel");
        GAnalytics::instance()->setEnabled(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
        QVERIFY(StartUp::registerFonts() > 0);
        QApplication::setFont(StartUp::applicationFont());
        QVERIFY(m_dir.isValid());
        QVERIFY(pagerows::makeRowsMedia(m_dir.filePath("media")));
        QVERIFY(QDir().mkpath(m_dir.filePath("out")));
        StoragePath::setOutputDir(m_dir.filePath("out"));
        FennetTranslatorManage::instance()->loadContextMap(":/ts/en.ts");
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));
        m_window = new MainWindow;
        m_window->show();
        m_window->setGeometry(0, 0, 1200, 760);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(m_configService.requestCount() > 0, 10000);
        QCursor::setPos(QPoint(1279, 799));
    }

    void cleanupTestCase()
    {
        ActiveWork::stopAll();
        delete m_window;
    }

    void everyPageShowsItsFocus_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("show");
        QTest::newRow("home") << "homePage"
                              << "onBtnHomeClicked";
        QTest::newRow("enhancer") << "audioEnhancerPage"
                                  << "onBtnEnhancerClicked";
        QTest::newRow("converter") << "videoConvertPage"
                                   << "onBtnConverterClicked";
        QTest::newRow("compressor") << "avCompressorPage"
                                    << "onBtnCompressorClicked";
        QTest::newRow("trimmer") << "videoTrimmerPage"
                                 << "onBtnTrimmerClicked";
        QTest::newRow("merger") << "videoMergerPage"
                                << "onBtnMergerClicked";
        QTest::newRow("gif") << "videoToGifPage"
                             << "onBtnVideoToGifClicked";
        QTest::newRow("image") << "imageConverterPage"
                               << "onBtnImageConverterClicked";
    }

    void everyPageShowsItsFocus()
    {
        QFETCH(QString, page);
        QFETCH(QString, show);
        walkThePage(page, show);
    }

    // A page's button rings its own edge when focused, whole and nowhere inside: the export
    // button, filled with the accent, not around its text; and the open-folder icon of every page
    // along its bottom too.
    void theRingFollowsTheEdgeOfPageButtons_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("withRows");
        QTest::newRow("Export All") << "audioEnhancerPage"
                                    << "btnConvertAll" << true;
        for (const pagerows::RowsPage &rows : pagerows::rowsPages(m_dir.filePath("media"))) {
            QTest::newRow(qPrintable(QStringLiteral("Open Folder, %1").arg(rows.page)))
                << rows.page << "btnOpenFolder" << false;
        }
    }

    void theRingFollowsTheEdgeOfPageButtons()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(bool, withRows);
        pagerows::RowsPage few;
        for (const pagerows::RowsPage &pageRows : pagerows::rowsPages(m_dir.filePath("media"))) {
            if (page == QLatin1String(pageRows.page)) {
                few = pageRows;
                few.files = pageRows.files.mid(0, 2);
            }
        }
        QVERIFY(QMetaObject::invokeMethod(m_window, few.show));
        QWidget *shown = m_window->findChild<QWidget *>(page);
        if (withRows && pagerows::rowsOf(shown, few.list).isEmpty())
            pagerows::addRows(shown, few);
        auto *ringed = shown->findChild<QAbstractButton *>(button);
        QVERIFY(ringed);
        QTRY_VERIFY(ringed->isVisible() && ringed->isEnabled());
        activateTheWindow();
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        const QRect edge(ringed->mapTo(m_window, QPoint(0, 0)), ringed->size());
        const QImage plain = m_window->grab(edge).toImage();
        ringed->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(ringed->hasFocus());
        const QImage focused = m_window->grab(edge).toImage();
        testsupport::saveScreenshot(
            m_window, QStringLiteral("KeyboardUse-ring-%1-%2").arg(button, page));
        ringed->clearFocus();
        const QString off = testsupport::ringOffTheEdge(plain, focused);
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }

    // The button that chooses another output folder stands in the round end of the folder
    // field: its ring follows that end, and nothing of it shows outside the field, on the screen
    // with a compositor or without one.
    void theFolderChoiceRingStaysInTheFieldsRoundEnd_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("composited");
        for (const pagerows::RowsPage &rows : pagerows::rowsPages(m_dir.filePath("media"))) {
            QTest::newRow(qPrintable(QStringLiteral("%1, without a compositor").arg(rows.page)))
                << rows.page << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, with a compositor").arg(rows.page)))
                << rows.page << true;
        }
    }

    void theFolderChoiceRingStaysInTheFieldsRoundEnd()
    {
        QFETCH(QString, page);
        QFETCH(bool, composited);
        testsupport::CompositorRun compositor;
        if (composited && !compositor.start())
            QSKIP("xcompmgr is not installed");
        QVERIFY(testsupport::CompositorRun::active() == composited);
        const char *show = nullptr;
        for (const pagerows::RowsPage &rows : pagerows::rowsPages(m_dir.filePath("media"))) {
            if (page == QLatin1String(rows.page))
                show = rows.show;
        }
        QVERIFY(QMetaObject::invokeMethod(m_window, show));
        auto *button
            = m_window->findChild<QWidget *>(page)->findChild<QAbstractButton *>("btnChangeFolder");
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->isEnabled());
        activateTheWindow();
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        QWidget *field = button->parentWidget();
        const QRect area
            = QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).adjusted(-3, -3, 3, 3);
        // The screen shows the window's own picture once it has caught up with it.
        const auto onScreen = [&] {
            return m_window->screen()
                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto drawn = [&] {
            return m_window->grab(QRect(m_window->mapFromGlobal(area.topLeft()), area.size()))
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        QImage plain;
        QTRY_VERIFY((plain = onScreen()) == drawn());
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        QImage focused;
        QTRY_VERIFY((focused = onScreen()) != plain && focused == drawn());
        if (testsupport::screenshotsWanted()) {
            focused.scaled(focused.size() * 8)
                .save(testsupport::screenshotFolder()
                    + QStringLiteral("/KeyboardUse-folder-ring-%1-%2.png")
                          .arg(page, composited ? "composited" : "bare"));
        }
        button->clearFocus();
        // The field's outline, its ends half circles; a pixel the ring only touches may lie
        // half a pixel beyond it.
        QPainterPath inside;
        const qreal round = field->height() / 2.0 + 0.5;
        inside.addRoundedRect(
            QRectF(3, 3, field->width(), field->height()).adjusted(-0.5, -0.5, 0.5, 0.5), round,
            round);
        QStringList outside;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != focused.pixel(x, y)
                    && !inside.contains(QPointF(x + 0.5, y + 0.5)))
                    outside << QStringLiteral("%1,%2").arg(x - 3).arg(y - 3);
            }
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(' ')));
    }

    // With rows, the rows' own buttons and the page's export button take the focus too.
    void everyPageWithRowsShowsItsFocus_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("show");
        for (const pagerows::RowsPage &rows : pagerows::rowsPages(m_dir.filePath("media")))
            QTest::newRow(rows.page) << rows.page << rows.show;
    }

    void everyPageWithRowsShowsItsFocus()
    {
        QFETCH(QString, page);
        QFETCH(QString, show);
        for (const pagerows::RowsPage &rows : pagerows::rowsPages(m_dir.filePath("media"))) {
            if (page != QLatin1String(rows.page))
                continue;
            // Two rows are enough to reach every kind of control a row holds.
            pagerows::RowsPage few = rows;
            few.files = rows.files.mid(0, 2);
            QVERIFY(QMetaObject::invokeMethod(m_window, rows.show));
            QWidget *shown = m_window->findChild<QWidget *>(page);
            if (pagerows::rowsOf(shown, rows.list).isEmpty())
                pagerows::addRows(shown, few);
        }
        if (QTest::currentTestFailed())
            return;
        walkThePage(page, show);
    }

    // The Finished tab with finished files in it: the search field, the list and each row's
    // buttons take the focus and show it.
    void theFinishedTabShowsItsFocus_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("show");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("converter") << "videoConvertPage"
                                   << "onBtnConverterClicked" << int(Database::Convert) << "mkv";
        QTest::newRow("trimmer") << "videoTrimmerPage"
                                 << "onBtnTrimmerClicked" << int(Database::Trim) << "mkv";
        QTest::newRow("gif") << "videoToGifPage"
                             << "onBtnVideoToGifClicked" << int(Database::ToGif) << "gif";
        QTest::newRow("image") << "imageConverterPage"
                               << "onBtnImageConverterClicked" << int(Database::ImageConverter)
                               << "png";
        QTest::newRow("enhancer") << "audioEnhancerPage"
                                  << "onBtnEnhancerClicked" << int(Database::Enhancer) << "mp3";
    }

    void theFinishedTabShowsItsFocus()
    {
        QFETCH(QString, page);
        QFETCH(QString, show);
        QListWidget *list = finishedRows();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(list);
        // The second time round the list has a current row already, which keeps the focus too.
        for (int round = 0; round < 2 && !QTest::currentTestFailed(); ++round) {
            const testsupport::FocusWalk walk = walkThePage(page, show);
            // Past the list Tab goes on to the controls after it.
            QVERIFY2(walk.reached.filter("finishedSearchEdit").size() == 1,
                qPrintable(walk.reached.join('\n')));
        }
    }

    // From the finished list Tab goes through each row, the row's own buttons after it, then on
    // out of the list, through the rest of the window and round to the first row again; Shift+Tab
    // goes the same way back. Nothing holds the keyboard in a smaller loop.
    void tabGoesRoundTheFinishedRows_data() { theFinishedTabShowsItsFocus_data(); }

    void tabGoesRoundTheFinishedRows()
    {
        QListWidget *list = finishedRows();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(list);
        clickBelowTheRows(list);
        const testsupport::TabRound forth = testsupport::tabRound(m_window, true);
        const QString reached = described(forth.reached).join('\n');
        QVERIFY2(forth.wentRound(), qPrintable(reached));

        QWidgetList rows;
        for (int i = 0; i < list->count(); ++i) {
            QWidget *row = list->itemWidget(list->item(i));
            QVERIFY(row);
            rows << row;
            for (const char *name :
                { "btnRename", "btnShowAddToOtherMneu", "btnOpenFileLocation", "btnShowMenu" }) {
                auto *button = row->findChild<QWidget *>(QLatin1String(name));
                QVERIFY(button);
                if (button->isVisibleTo(row))
                    rows << button;
            }
        }
        // The rows' controls carry the same names in every row: each row's own come after it.
        QVERIFY2(forth.reached.mid(0, rows.size()) == rows, qPrintable(reached));
        QFETCH(QString, page);
        QWidget *search
            = m_window->findChild<QWidget *>(page)->findChild<QWidget *>("finishedSearchEdit");
        QCOMPARE(forth.reached.value(rows.size()), search);
        QWidget *titleBar = m_window->findChild<QWidget *>("titleWd");
        QWidget *sidebar = m_window->findChild<QWidget *>("leftWd");
        QVERIFY(titleBar && sidebar);
        for (QWidget *area : { titleBar, sidebar }) {
            QVERIFY2(std::any_of(forth.reached.cbegin(), forth.reached.cend(),
                         [area](const QWidget *w) { return area->isAncestorOf(w); }),
                qPrintable(reached));
        }

        clickBelowTheRows(list);
        const testsupport::TabRound back = testsupport::tabRound(m_window, false);
        QVERIFY2(back.wentRound(), qPrintable(described(back.reached).join('\n')));
        QWidgetList backwards(back.reached.crbegin(), back.reached.crend());
        // A search field's buttons take the focus while the field has none, so the way back
        // meets them before the field; the way forth, leaving the field, passes them by.
        backwards.erase(std::remove_if(backwards.begin(), backwards.end(),
                            [](const QWidget *w) {
                                return qobject_cast<const StdSearchInput *>(w->parentWidget());
                            }),
            backwards.end());
        // Begun from the list, the way back starts at the control before it.
        const int first = backwards.indexOf(forth.reached.first());
        QVERIFY2(first >= 0, qPrintable(described(backwards).join('\n')));
        backwards = backwards.mid(first) + backwards.mid(0, first);
        QVERIFY2(backwards == forth.reached, qPrintable(described(backwards).join('\n')));
    }

    // The Processing list with more rows than it shows: from the page's export button Tab goes
    // through every row's controls in list order, each row brought into view as the focus comes
    // to it, then out of the list and round the window; the list itself is no stop, and Shift+Tab
    // goes the same way back. Space on a row's export button exports the row the user sees.
    void tabWalksTheProcessingRowsInView_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("exports");
        for (const pagerows::RowsPage &rows : pagerows::rowsPages(m_dir.filePath("media"))) {
            const QString page = QLatin1String(rows.page);
            // The merger's rows start nothing of their own, an enhancement is long to run; the
            // image rows and the video rows show the one export fact.
            QTest::newRow(rows.page) << page
                                     << (page == QLatin1String("videoConvertPage")
                                            || page == QLatin1String("imageConverterPage"));
        }
    }

    void tabWalksTheProcessingRowsInView()
    {
        QFETCH(QString, page);
        QFETCH(bool, exports);
        const pagerows::RowsPage rows = twoRowsOf(page);
        QWidget *shown = pageWithRows(rows);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(shown);
        auto *list = shown->findChild<QListWidget *>(QLatin1String(rows.list));
        QVERIFY(list);
        // Copies of a file of the page's, under names of their own, until the list scrolls.
        pagerows::RowsPage more = rows;
        more.files.clear();
        const QFileInfo source(rows.files.first());
        for (int i = list->count(); i < 9; ++i) {
            const QString copy = m_dir.filePath(
                QStringLiteral("media/%1 %2.%3").arg(page).arg(i).arg(source.suffix()));
            QVERIFY(QFile::exists(copy) || QFile::copy(source.filePath(), copy));
            more.files << copy;
        }
        if (!more.files.isEmpty())
            pagerows::addRows(shown, more);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
        auto *exportAll = shown->findChild<QWidget *>("btnConvertAll");
        QVERIFY(exportAll);
        QTRY_VERIFY(exportAll->isVisible() && exportAll->isEnabled());
        activateTheWindow();

        // Scrolled to its end, the list still starts at its first row.
        list->scrollToBottom();
        exportAll->setFocus(Qt::TabFocusReason);
        const testsupport::TabRound forth = testsupport::tabRound(m_window, true, 160);
        const QString reached = described(forth.reached).join('\n');
        QVERIFY2(forth.wentRound(), qPrintable(reached));
        QVERIFY2(forth.outOfView.isEmpty(), qPrintable(forth.outOfView.join('\n')));
        QVERIFY2(!forth.reached.contains(list), qPrintable(reached));

        // Each row's controls, and nothing else of the list, one row after another in list order.
        QWidgetList inList;
        for (QWidget *w : forth.reached) {
            if (list->isAncestorOf(w))
                inList << w;
        }
        QWidgetList expected;
        for (int i = 0; i < list->count(); ++i) {
            QWidget *row = list->itemWidget(list->item(i));
            QVERIFY(row);
            QWidgetList controls;
            for (QWidget *w : row->findChildren<QWidget *>()) {
                if (w->focusPolicy() != Qt::NoFocus && w->isEnabled() && w->window() == m_window
                    && w->isVisibleTo(row))
                    controls << w;
            }
            QVERIFY2(!controls.isEmpty(), qPrintable(testsupport::describeWidget(row)));
            const QWidgetList walked = inList.mid(expected.size(), controls.size());
            QVERIFY2(QSet<QWidget *>(walked.cbegin(), walked.cend())
                    == QSet<QWidget *>(controls.cbegin(), controls.cend()),
                qPrintable(QStringLiteral("row %1 of %2 has\n%3\nwhere Tab reached\n%4")
                               .arg(i)
                               .arg(list->count())
                               .arg(described(controls).join('\n'), described(walked).join('\n'))));
            expected += walked;
        }
        QCOMPARE(inList.size(), expected.size());

        list->scrollToTop();
        exportAll->setFocus(Qt::BacktabFocusReason);
        const testsupport::TabRound back = testsupport::tabRound(m_window, false, 160);
        QVERIFY2(back.wentRound(), qPrintable(described(back.reached).join('\n')));
        QVERIFY2(back.outOfView.isEmpty(), qPrintable(back.outOfView.join('\n')));
        QWidgetList backwards(back.reached.crbegin(), back.reached.crend());
        backwards.erase(std::remove_if(backwards.begin(), backwards.end(),
                            [](const QWidget *w) {
                                return qobject_cast<const StdSearchInput *>(w->parentWidget());
                            }),
            backwards.end());
        const int first = backwards.indexOf(forth.reached.first());
        QVERIFY2(first >= 0, qPrintable(described(backwards).join('\n')));
        backwards = backwards.mid(first) + backwards.mid(0, first);
        QVERIFY2(backwards == forth.reached, qPrintable(described(backwards).join('\n')));

        if (!exports)
            return;
        // The list scrolled to its end again, Tab comes to the first row's export button in view,
        // and Space there exports that row and no other.
        list->scrollToBottom();
        exportAll->setFocus(Qt::TabFocusReason);
        QAbstractButton *start = nullptr;
        for (int i = 0; i < inList.size() && !start; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            if (button
                && (button->objectName() == "btnConvert"
                    || button->objectName() == "button_convert"))
                start = button;
        }
        QVERIFY(start);
        const QRect place(start->mapTo(list->viewport(), QPoint(0, 0)), start->size());
        QVERIFY(list->viewport()->rect().contains(place));
        QWidgetList idle;
        for (QWidget *row : pagerows::rowsOf(shown, rows.list)) {
            if (row->findChild<QWidget *>(start->objectName())->isVisibleTo(row))
                idle << row;
        }
        testsupport::saveScreenshot(
            m_window, QStringLiteral("KeyboardUse-processing-row-%1").arg(page));
        QTest::keyClick(start, Qt::Key_Space);
        for (QWidget *row : qAsConst(idle)) {
            QCOMPARE(row->findChild<QWidget *>(start->objectName())->isVisibleTo(row),
                !row->isAncestorOf(start));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!ActiveWork::any(), 60000);
    }

    // A focused pill-shaped button shows a ring that follows its round ends: its corners stay as
    // they are unfocused while the ring shows along its straight edge.
    void theRingFollowsAPillsRoundEnds_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Processing") << "btnProcessing";
        QTest::newRow("Finished") << "btnFinished";
    }

    void theRingFollowsAPillsRoundEnds()
    {
        QFETCH(QString, button);
        QVERIFY(QMetaObject::invokeMethod(m_window, "onBtnEnhancerClicked"));
        auto *pill = m_window->findChild<QWidget *>("audioEnhancerPage")
                         ->findChild<QAbstractButton *>(button);
        QVERIFY(pill && pill->isVisible());
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        // grab() paints the button as it is now.
        const QImage plain = pill->grab().toImage();
        pill->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(pill->hasFocus());
        const QImage focused = pill->grab().toImage();
        pill->clearFocus();
        const int middle = plain.width() / 2;
        QVERIFY2(focused.pixel(middle, 0) != plain.pixel(middle, 0), "no ring along the top");
        for (const QPoint corner : { QPoint(1, 1), QPoint(plain.width() - 2, 1),
                 QPoint(1, plain.height() - 2), QPoint(plain.width() - 2, plain.height() - 2) }) {
            QVERIFY2(focused.pixel(corner) == plain.pixel(corner),
                qPrintable(
                    QString("the ring fills the corner at %1,%2").arg(corner.x()).arg(corner.y())));
        }
    }

    // A row's button that gives way to the row's progress leaves the focus in the list, on that
    // row, and nothing moves it away while the export runs. Handed on in Tab order it would land
    // on the title bar, where a Space meant for the list would press a button. A click on an
    // inactive window presses the button before the window is active, so the window still
    // holds the hidden button when it is activated.
    void aButtonGivingWayToProgressLeavesTheFocusOnItsRow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("activeWhenClicked");
        for (const pagerows::RowsPage &rows : pagerows::rowsPages(m_dir.filePath("media"))) {
            // The merger's rows start nothing of their own.
            if (QLatin1String(rows.page) == QLatin1String("videoMergerPage"))
                continue;
            QTest::addRow("%s, active window", rows.page) << rows.page << true;
            QTest::addRow("%s, inactive window", rows.page) << rows.page << false;
        }
    }

    void aButtonGivingWayToProgressLeavesTheFocusOnItsRow()
    {
        QFETCH(QString, page);
        QFETCH(bool, activeWhenClicked);
        const pagerows::RowsPage rows = twoRowsOf(page);
        QWidget *shown = pageWithRows(rows);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(shown);
        auto *list = shown->findChild<QListWidget *>(QLatin1String(rows.list));
        // The first row whose export can start: an earlier case may have finished one.
        QPointer<QWidget> row;
        QAbstractButton *start = nullptr;
        for (QWidget *each : pagerows::rowsOf(shown, rows.list)) {
            QTRY_VERIFY(each->isVisible());
            for (const char *name : { "btnConvert", "button_convert" }) {
                auto *button = each->findChild<QAbstractButton *>(QLatin1String(name));
                if (!start && button && button->isVisible()) {
                    start = button;
                    row = each;
                }
            }
        }
        QVERIFY(start);

        // Another window holds the keyboard first: the main one is then activated for certain,
        // which asking it again while the system still deems it active would not do.
        QWidget elsewhere;
        elsewhere.setGeometry(1210, 0, 60, 60);
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        const auto activateTheMainWindow = [&] {
            elsewhere.hide();
            activateTheWindow();
        };
        if (activeWhenClicked)
            activateTheMainWindow();
        // The row and its button may be gone by the end. The page holds the focus for a moment,
        // and its add panel then takes it, when the last row leaves.
        QWidget *addPanel = shown->findChild<QWidget *>("page_processing_add_file");
        QVERIFY(addPanel);
        const QStringList allowed { testsupport::describeWidget(start),
            testsupport::describeWidget(list), testsupport::describeWidget(shown),
            QStringLiteral("the add panel") };
        QStringList tookFocus;
        QObject watch;
        connect(qApp, &QApplication::focusChanged, &watch, [&](QWidget *, QWidget *now) {
            tookFocus << (!now                    ? QStringLiteral("nothing")
                    : addPanel->isAncestorOf(now) ? QStringLiteral("the add panel")
                                                  : testsupport::describeWidget(now));
        });
        bool ended = false;
        connect(JobManager::instance(), &JobManager::jobStateChanged, &watch,
            [&ended](int, AbstractJob::JobState state) {
                ended = ended || state == AbstractJob::Completed || state == AbstractJob::Failed;
            });
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!start->isVisible());
        if (!activeWhenClicked)
            activateTheMainWindow();
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_window));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus == list,
            qPrintable(focus ? testsupport::describeWidget(focus) : QStringLiteral("nothing")));
        QCOMPARE(list->itemWidget(list->currentItem()), row.data());

        // The page follows the export to its end: nothing on the way takes the focus from the
        // list, and the finished row leaving the list leaves it there, or to the add panel when
        // no row is left.
        QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!ActiveWork::any(), 30000);
        const auto kept = [&] {
            QWidget *focus = QApplication::focusWidget();
            return list->count() > 0 ? focus == list : focus && focus == firstTabStop(addPanel);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(kept(), qPrintable(tookFocus.join('\n')), 10000);
        for (const QString &took : qAsConst(tookFocus))
            QVERIFY2(allowed.contains(took), qPrintable(tookFocus.join('\n')));
        QVERIFY2(tookFocus.contains(allowed.at(1)), qPrintable(tookFocus.join('\n')));
    }

    // A page's control hidden while the window is inactive (the add panel once files came in
    // through a dialog) is still the window's focus; the window, activated, gives the keyboard to
    // the page rather than to its first control, the title bar.
    void aControlHiddenWhileTheWindowIsInactiveLeavesTheFocusOnThePage()
    {
        QVERIFY(QMetaObject::invokeMethod(m_window, "onBtnEnhancerClicked"));
        QWidget *shown = m_window->findChild<QWidget *>("audioEnhancerPage");
        QTRY_VERIFY(shown->isVisible());
        // The page's last control: Tab goes from it out of the page.
        QWidget *control = nullptr;
        for (QWidget *w = shown->nextInFocusChain(); w != shown; w = w->nextInFocusChain()) {
            if (shown->isAncestorOf(w) && takesTabFocus(w))
                control = w;
        }
        QVERIFY(control);
        QWidget elsewhere;
        elsewhere.setGeometry(1210, 0, 60, 60);
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        control->setFocus(Qt::OtherFocusReason);
        QCOMPARE(m_window->focusWidget(), static_cast<QWidget *>(control));
        control->hide();
        elsewhere.hide();
        activateTheWindow();
        QWidget *focus = QApplication::focusWidget();
        control->show();
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_window));
        QVERIFY2(focus && shown->isAncestorOf(focus),
            qPrintable(focus ? testsupport::describeWidget(focus) : QStringLiteral("nothing")));
    }

    // The add menu opened from the keyboard takes the keys itself: Down and Return reach Add
    // Folder, whose folder is added.
    void theAddMenuOpenedFromTheKeyboardTakesItsKeys()
    {
        QVERIFY(QMetaObject::invokeMethod(m_window, "onBtnEnhancerClicked"));
        QWidget *shown = m_window->findChild<QWidget *>("audioEnhancerPage");
        QTRY_VERIFY(shown->isVisible());
        auto *list = shown->findChild<QListWidget *>("enhancerListWidget");
        auto *arrow = shown->findChild<QAbstractButton *>("btnAddFilesMore");
        QVERIFY(list && arrow);
        const int rowsBefore = list->count();
        const QString folder = m_dir.filePath("folder-added");
        QVERIFY(QDir().mkpath(folder));
        QFile::remove(folder + "/voice.wav");
        QVERIFY(QFile::copy(m_dir.filePath("media/voice.wav"), folder + "/voice.wav"));
        FileDialogs::setNextDirectory(folder);

        activateTheWindow();
        arrow->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(qobject_cast<AddFileMenu *>(QApplication::activeWindow()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), rowsBefore + 1, 30000);
        FileDialogs::clearAnswers();
    }

    // The enhancement dialog opens on its chosen mode, and a mode clicked keeps the focus while
    // the dialog is locked making that mode's result: the controls locked do not hand it on to
    // the next control in Tab order.
    void theEnhancementDialogKeepsTheFocusOnTheChosenMode()
    {
        for (const pagerows::RowsPage &rows : pagerows::rowsPages(m_dir.filePath("media"))) {
            if (QLatin1String(rows.page) == QLatin1String("audioEnhancerPage"))
                pageWithRows(rows);
        }
        if (QTest::currentTestFailed())
            return;
        auto *row = qobject_cast<AVEnhancerListItemWidget *>(pagerows::rowsOf(
            m_window->findChild<QWidget *>("audioEnhancerPage"), "enhancerListWidget")
                                                                 .first());
        QVERIFY(row);
        QVERIFY(QMetaObject::invokeMethod(row, "onBtnOutputFormatClicked"));
        QPointer<AudioEnhancerSettingBase> dialog = row->openEnhancerSetting();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        const auto unlocked
            = [&dialog] { return dialog->findChild<QWidget *>("music_btn")->isEnabled(); };
        QTRY_VERIFY_WITH_TIMEOUT(unlocked(), 60000);
        auto *chosen = qobject_cast<QAbstractButton *>(dialog->focusWidget());
        QVERIFY2(chosen && chosen->isChecked()
                && (chosen->objectName() == "music_btn" || chosen->objectName() == "voice_btn"),
            qPrintable(testsupport::describeWidget(dialog->focusWidget())));

        auto *other = dialog->findChild<QAbstractButton *>(
            chosen->objectName() == "music_btn" ? "voice_btn" : "music_btn");
        QStringList tookFocus;
        QObject watch;
        connect(qApp, &QApplication::focusChanged, &watch, [&](QWidget *, QWidget *now) {
            tookFocus << (now == dialog ? QStringLiteral("the dialog")
                    : now               ? now->objectName()
                                        : QStringLiteral("nothing"));
        });
        QTest::mouseClick(other, Qt::LeftButton);
        // The mode takes the focus by the click, the dialog holds it while it is locked, and gives
        // it back.
        QTRY_VERIFY2_WITH_TIMEOUT(
            tookFocus.size() >= 3 && unlocked(), qPrintable(tookFocus.join(", ")), 60000);
        for (const QString &took : qAsConst(tookFocus)) {
            QVERIFY2(took == other->objectName() || took == QLatin1String("the dialog"),
                qPrintable(tookFocus.join(", ")));
        }
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(other));

        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 60000);
    }
};

LUMTREL_WEB_TEST_MAIN(tst_KeyboardUse)
#include "tst_KeyboardUse.moc"
