// The main window as the user sizes it: rows and a language change do not widen it when they fit,
// and the output folder's field takes the room it is given. And what the X server's screen shows
// of a row, its pop-up and the dialogs, without and with a compositing manager, kept as pictures
// to be looked at.
#include "app/MainWindow.h"
#include "core/FennetTranslatorManage.h"
#include "core/StoragePath.h"
#include "formats/ui/AudioSettingDlg.h"
#include "jobs/ActiveWork.h"
#include "jobs/JobManager.h"
#include "media/intake/AddFileWd.h"
#include "platform/Compositor.h"
#include "tests/app/ProgramLook.h"
#include "tests/support/CompositorRun.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextsFit.h"
#include "tools/common/ToolListWidget.h"
#include "tools/enhancer/AVEnhancerListWidget.h"
#include "update/UpgradeDlg.h"
#include "update/UpgradeNetFailDlg.h"
#include "widgets/CheckBoxRing.h"
#include "widgets/DialogFirstFocus.h"
#include "widgets/FilledButtonRing.h"
#include "widgets/IconButtonRing.h"
#include "widgets/OpaqueFrames.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

using testsupport::MediaFactory;

class tst_ScreenLook : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    QTemporaryDir m_dir;
    MainWindow *m_window = nullptr;
    int m_formWidth = 0;
    QWidget m_backdrop;

    static QImage screen(const QRect &global)
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
            .toImage();
    }

    // What the screen shows around the widget once its fades and repaints have had settleMs to
    // run, kept to be looked at; nothing when pictures are not wanted.
    static void keep(QWidget *shown, const QString &name, int settleMs)
    {
        if (!testsupport::screenshotsWanted())
            return;
        QTest::qWait(settleMs);
        const QString dir = testsupport::screenshotFolder();
        QDir().mkpath(dir);
        screen(shown->frameGeometry().adjusted(-30, -30, 30, 30))
            .save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // What the screen shows in that rectangle, kept the same way.
    static void keep(const QRect &global, const QString &name)
    {
        if (!testsupport::screenshotsWanted())
            return;
        const QString dir = testsupport::screenshotFolder();
        QDir().mkpath(dir);
        screen(global).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    QWidget *page() const { return m_window->findChild<QWidget *>("audioEnhancerPage"); }
    QListWidget *list() const { return page()->findChild<QListWidget *>("enhancerListWidget"); }
    QWidget *row(int i) const { return list()->itemWidget(list()->item(i)); }

    // A mono 48 kHz recording (the widest audio text) and a song, dropped on the page.
    void addRows()
    {
        QMimeData files;
        files.setUrls({ QUrl::fromLocalFile(m_dir.filePath("voice.wav")),
            QUrl::fromLocalFile(m_dir.filePath("song.mp3")) });
        auto *panel = page()->findChild<AddFileWd *>("page_processing_add_file");
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &drop);
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 2, 60000);
        QTest::qWait(300);
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QTest::qWait(20);
    }

    static QMenu *openMenu()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *menu = qobject_cast<QMenu *>(w); menu && menu->isVisible())
                return menu;
        }
        return nullptr;
    }

    // The window with rows, a row with its audio pop-up open, a row exporting, four dialogs and
    // the window in German, as <tag>_*.png in the screenshot folder.
    void takePictures(const QString &tag)
    {
        keep(m_window, tag + "_window_empty", 0);
        addRows();
        keep(m_window, tag + "_window_rows", 0);

        auto *audio = row(0)->findChild<QPushButton *>("btnAudio");
        QTest::mouseMove(audio);
        keep(m_window, tag + "_row_hover", 300);
        QTest::mouseClick(audio, Qt::LeftButton);
        QTRY_VERIFY(openMenu());
        keep(m_window, tag + "_row_menu", 600);
        QMenu *menu = openMenu();
        QVERIFY(menu);
        // The pop-up is as wide as its texts.
        QVERIFY2(menu->width() >= menu->sizeHint().width(),
            qPrintable(
                QString("%1 px, needs %2").arg(menu->width()).arg(menu->sizeHint().width())));
        menu->close();
        QTest::mouseMove(row(0)->findChild<QPushButton *>("btnConvert"));
        QTest::mouseClick(row(0)->findChild<QPushButton *>("btnConvert"), Qt::LeftButton);
        keep(m_window, tag + "_row_exporting", 800);
        QTest::mouseClick(row(0)->findChild<QPushButton *>("btnAudio"), Qt::LeftButton);
        keep(m_window, tag + "_row_exporting_menu", 600);
        if (QMenu *open = openMenu())
            open->close();
        {
            StdDeleteFileQuestionDialog d(m_window);
            d.show();
            keep(&d, tag + "_dialog_delete", 600);
        }
        {
            UpgradeNetFailDlg d(m_window);
            d.show();
            keep(&d, tag + "_dialog_netfail", 600);
        }
        {
            UpgradeDlg d(m_window);
            d.show();
            keep(&d, tag + "_dialog_upgrade", 600);
        }
        {
            AudioSettingDlg d(m_window);
            d.show();
            keep(&d, tag + "_dialog_audio", 600);
        }
        // An export still under way ends as the user ends it, by the row's Cancel. Stopping the
        // jobs under the row instead leaves its enhancement running on, which then paints its
        // progress band on a row that shows itself idle. (A short export may be done by now, its
        // row gone to the Finished tab.)
        for (int i = 0; i < list()->count(); ++i) {
            auto *cancel = row(i)->findChild<QPushButton *>("btnCancelConvert");
            if (cancel && cancel->isVisible()) {
                QTest::mouseClick(cancel, Qt::LeftButton);
                QTRY_VERIFY(row(i)->findChild<QPushButton *>("btnConvert")->isVisible());
            }
        }
        // Nor is the pointer left on a row, which would show its hover frame.
        QCursor::setPos(m_window->frameGeometry().bottomRight() + QPoint(20, 20));

        m_window->changeLanguage("de");
        keep(m_window, tag + "_window_de", 1300);
        m_window->changeLanguage("en");
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_dir.isValid());
        QVERIFY(programlook::apply());
        // As the program starts: frames without a compositor, dialogs opening on a control.
        OpaqueFrames::install();
        DialogFirstFocus::install();
        FilledButtonRing::install();
        CheckBoxRing::install();
        IconButtonRing::install();
        QVERIFY(MediaFactory::makeAudio(m_dir.filePath("voice.wav"), 60.0, 48000, 1));
        QVERIFY(MediaFactory::makeAudio(m_dir.filePath("song.mp3"), 2.0, 48000, 2));
        StoragePath::setOutputDir(m_dir.filePath("out"));
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));

        m_backdrop.setAutoFillBackground(true);
        QPalette palette = m_backdrop.palette();
        palette.setColor(QPalette::Window, QColor(0xE0, 0xF0, 0xE0));
        m_backdrop.setPalette(palette);
        m_backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        m_backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_backdrop));

        m_window = new MainWindow;
        m_formWidth = m_window->width();
        m_window->show();
        m_window->move(40, 20);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    // Each case starts from the window as it opens: English, no rows, the form's width.
    void init()
    {
        if (QMenu *open = openMenu())
            open->close();
        ActiveWork::stopAll();
        m_window->changeLanguage("en");
        static_cast<ToolListWidget *>(list())->removeAll();
        settle();
        m_window->resize(m_formWidth, m_window->height());
        settle();
        QCOMPARE(m_window->width(), m_formWidth);
    }

    void cleanupTestCase()
    {
        ActiveWork::stopAll();
        delete m_window;
        FennetTranslatorManage::instance()->setLanguage(QString());
    }

    // Opened at the form's size, the window takes two rows and every language without widening.
    void theWindowKeepsItsWidth_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : testsupport::programLanguages())
            QTest::newRow(qPrintable(code)) << code;
    }

    void theWindowKeepsItsWidth()
    {
        QFETCH(QString, language);
        addRows();
        settle();
        QCOMPARE(m_window->width(), m_formWidth);
        m_window->changeLanguage(language);
        settle();
        // Wider only where the language's texts need more than the form gives them.
        const int need = m_window->layout()->totalMinimumSize().width();
        QCOMPARE(m_window->width(), qMax(m_formWidth, need));
        // And back to the given width once they are gone.
        m_window->changeLanguage("en");
        settle();
        QCOMPARE(m_window->width(), m_formWidth);
    }

    // A width the user chose stays through language changes, and the folder field grows with it.
    void aWiderWindowGivesTheFolderFieldTheRoom()
    {
        auto *field = page()->findChild<QLineEdit *>("path_edit");
        addRows();
        const int narrow = field->width();
        m_window->resize(1500, m_window->height());
        settle();
        QCOMPARE(m_window->width(), 1500);
        QVERIFY2(field->width() >= narrow + 400,
            qPrintable(QString("%1 px at 1044, %2 px at 1500").arg(narrow).arg(field->width())));
        m_window->changeLanguage("de");
        settle();
        QCOMPARE(m_window->width(), 1500);
    }

    // A row that exports keeps its texts whole or shortened with the whole text in a tool tip,
    // as it does before, in every language.
    void anExportingRowShowsItsTextsWhole_data() { theWindowKeepsItsWidth_data(); }

    void anExportingRowShowsItsTextsWhole()
    {
        QFETCH(QString, language);
        addRows();
        m_window->changeLanguage(language);
        settle();
        QStringList clipped = testsupport::clippedTexts(row(0), testsupport::Wrapped::Measured);
        QTest::mouseClick(row(0)->findChild<QPushButton *>("btnConvert"), Qt::LeftButton);
        // Under way, its figure and band shown.
        auto *band = row(0)->findChild<QWidget *>("progressBand");
        QVERIFY(band);
        QTRY_VERIFY_WITH_TIMEOUT(band->isVisible() && band->width() > 0, 30000);
        clipped << testsupport::clippedTexts(row(0), testsupport::Wrapped::Measured);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    // A row's audio text takes the room its row has: shortened where the window is narrow, with
    // the whole text as the tip that hovering shows, and whole in a window as wide as the screen.
    void theAudioTextUsesTheRoom()
    {
        addRows();
        auto *audio = row(0)->findChild<QPushButton *>("btnAudio");
        // The whole text, once the encoder's rates are learnt.
        QTRY_VERIFY_WITH_TIMEOUT(audio->toolTip().endsWith(" Mono"), 30000);
        const QString whole = audio->toolTip();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::mouseMove(audio, QPoint(12, audio->height() / 2));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), whole);
        QCursor::setPos(m_window->frameGeometry().bottomRight() + QPoint(20, 20));
        QToolTip::hideText();

        m_window->resize(1200, m_window->height());
        settle();
        QTRY_COMPARE(audio->text(), whole);
        // The arrow stays at the button's right end, clear of the text.
        auto *arrow = audio->findChild<QLabel *>();
        QVERIFY(arrow);
        QCOMPARE(arrow->geometry().right(), audio->width() - 8);
        QVERIFY(audio->fontMetrics().horizontalAdvance(whole) + 8 < arrow->x());
    }

    // A row that the user selects, whose audio pop-up is open or that exports shows its card and
    // nothing more, on the screen as the user sees it, with and without a compositing manager: no
    // dark frame squares its round corners off, no line runs across the list under it (without a
    // compositor a gap in the window shows black, with one what lies behind the window), and the
    // pop-up ends in its own light border.
    void aRowDrawsNothingBeyondItsCard_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("composited");
        for (const bool composited : { false, true }) {
            const char *screen = composited ? "composited" : "plain";
            QTest::addRow("selected, %s", screen) << "select" << composited;
            QTest::addRow("pop-up open, %s", screen) << "btnAudio" << composited;
            QTest::addRow("exporting, %s", screen) << "btnConvert" << composited;
        }
    }

    void aRowDrawsNothingBeyondItsCard()
    {
        QFETCH(QString, action);
        QFETCH(bool, composited);
        testsupport::CompositorRun compositor;
        if (composited && !compositor.start())
            QSKIP("xcompmgr is not installed");
        if (!composited && platform::Compositor::instance()->isActive())
            QSKIP("a compositing manager runs on this screen");
        addRows();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QListWidget *view = list();
        QWidget *viewport = view->viewport();
        const QRect card = view->visualItemRect(view->item(0)).adjusted(16, 0, -16, 0);
        const QRect nextCard = view->visualItemRect(view->item(1)).adjusted(16, 0, -16, 0);
        const auto onScreen = [viewport] {
            return screen(QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()));
        };
        // A press where the row has no control of its own selects it, as the list takes it.
        if (action == QLatin1String("select"))
            QTest::mouseClick(row(0), Qt::LeftButton, Qt::NoModifier, QPoint(20, 4));
        else
            QTest::mouseClick(row(0)->findChild<QPushButton *>(action), Qt::LeftButton);

        // The state first, then the screen showing it: its own colour where it shows.
        QRect popUp;
        QPoint shows;
        QColor colour;
        if (action == QLatin1String("select")) {
            QTRY_VERIFY(view->item(0)->isSelected() && view->hasFocus());
            shows = QPoint(card.center().x(), card.bottom());
            colour = QColor(0xBD, 0x7D, 0xFF);
        } else if (action == QLatin1String("btnAudio")) {
            QTRY_VERIFY(openMenu());
            QMenu *menu = openMenu();
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            popUp = QRect(viewport->mapFromGlobal(menu->pos()), menu->size());
            // The pop-up's white over the next row's card.
            shows = QPoint(popUp.left() + 8, nextCard.top() + 8);
            QVERIFY(popUp.contains(shows));
            colour = Qt::white;
        } else {
            // The band grows once the export has done a first part of its work.
            auto *band = row(0)->findChild<QWidget *>("progressBand");
            QVERIFY(band);
            QTRY_VERIFY_WITH_TIMEOUT(band->isVisible() && band->width() > 0, 30000);
            shows = band->mapTo(viewport, QPoint(0, band->height() / 2));
            colour = QColor(0xF2, 0xE5, 0xFF);
        }
        QImage picture;
        QTRY_COMPARE((picture = onScreen()).pixelColor(shows), colour);
        keep(QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()),
            QStringLiteral("row_%1_%2").arg(action, composited ? "composited" : "plain"));
        if (QMenu *open = openMenu())
            open->close();

        // Between the two cards the list shows its own background across the rows' width, as it
        // does below the last one, except where the pop-up lies over it.
        const QRect across = view->visualItemRect(view->item(0));
        const QColor background = picture.pixelColor(viewport->width() / 2, nextCard.bottom() + 20);
        QStringList stray;
        for (int y = card.bottom() + 1; y < nextCard.top(); ++y) {
            for (int x = across.left(); x <= across.right(); ++x) {
                if (!popUp.contains(x, y) && picture.pixelColor(x, y) != background) {
                    stray << QString("%1 at %2,%3")
                                 .arg(picture.pixelColor(x, y).name())
                                 .arg(x)
                                 .arg(y);
                    break;
                }
            }
        }
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(", ")));
        const auto dark = [&picture](const QPoint &p) {
            const QColor c = picture.pixelColor(p);
            return c.red() + c.green() + c.blue() < 3 * 150;
        };
        // The card's round corners keep their own colours: nothing dark squares them off.
        for (int k = 0; k < 4; ++k) {
            for (const QPoint &p : { card.topLeft() + QPoint(k, k), card.topRight() + QPoint(-k, k),
                     card.bottomLeft() + QPoint(k, -k), card.bottomRight() + QPoint(-k, -k) })
                QVERIFY2(!dark(p), qPrintable(QString("dark at %1,%2").arg(p.x()).arg(p.y())));
        }
        // The pop-up's bottom edge is its light border, but for its round corners.
        for (int x = popUp.left() + 4; popUp.isValid() && x <= popUp.right() - 4; ++x) {
            const QPoint p(x, popUp.bottom());
            QVERIFY2(!dark(p), qPrintable(QString("dark at %1,%2").arg(p.x()).arg(p.y())));
        }
    }

    void screenWithoutCompositor()
    {
        platform::Compositor::instance()->refresh();
        if (platform::Compositor::instance()->isActive())
            QSKIP("a compositing manager runs on this screen");
        takePictures(QStringLiteral("plain"));
    }

    void screenWithCompositor()
    {
        testsupport::CompositorRun compositor;
        if (!compositor.start())
            QSKIP("xcompmgr is not installed");
        takePictures(QStringLiteral("composited"));
    }
};

QTEST_MAIN(tst_ScreenLook)
#include "tst_ScreenLook.moc"
