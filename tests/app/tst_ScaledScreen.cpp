// The main window on a screen scaled by a fraction, as a 100 dpi screen scales it: what the X
// server shows of a page whose rows repaint themselves while they export, and of a row's pop-up.
#include "app/MainWindow.h"
#include "core/Config.h"
#include "core/StoragePath.h"
#include "jobs/ActiveWork.h"
#include "media/intake/AddFileWd.h"
#include "platform/Compositor.h"
#include "tests/app/ProgramLook.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"
#include "widgets/FractionalRepaint.h"
#include "widgets/OpaqueFrames.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <functional>

using testsupport::MediaFactory;

namespace {

// The scale a 100 dpi screen gets: not exact in the 16.16 fixed point Qt keeps for painting.
const char Scale[] = "1.0426929392";

// Calls look each time a window is about to paint what has changed in it, while the screen shows
// what its last pass left.
class BeforeEachPass : public QObject
{
public:
    BeforeEachPass(QWidget *window, std::function<void()> look)
        : m_look(std::move(look))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            m_look();
        return false;
    }

private:
    std::function<void()> m_look;
};

} // namespace

class tst_ScaledScreen : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    QTemporaryDir m_dir;

    // The recording dropped on the enhancer's page, its row shown.
    QListWidget *addRow(QWidget *window)
    {
        QMimeData files;
        files.setUrls({ QUrl::fromLocalFile(m_dir.filePath("voice.wav")) });
        auto *page = window->findChild<QWidget *>("audioEnhancerPage");
        auto *panel = page->findChild<AddFileWd *>("page_processing_add_file");
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &drop);
        auto *list = page->findChild<QListWidget *>("enhancerListWidget");
        [&] { QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 60000); }();
        QWidget *row = list->itemWidget(list->item(0));
        [&] { QTRY_VERIFY(row && row->isVisible()); }();
        return list;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        platform::Compositor::instance()->refresh();
        if (platform::Compositor::instance()->isActive())
            QSKIP("a compositing manager runs on this screen");
        QVERIFY(m_dir.isValid());
        QVERIFY(programlook::apply());
        OpaqueFrames::install();
        FractionalRepaint::install();
        QVERIFY(MediaFactory::makeAudio(m_dir.filePath("voice.wav"), 300.0, 48000, 1));
        StoragePath::setOutputDir(m_dir.filePath("out"));
        Config::instance()->setEnhancerSetting(false, true);
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));
    }

    void cleanupTestCase() { ActiveWork::stopAll(); }

    // A pop-up whose size ends on such a pixel ends in its own light border, not in a line the
    // painting never reaches.
    void aPopUpEndsInItsOwnBorder()
    {
        MainWindow window;
        window.show();
        window.move(40, 20);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal scale = window.windowHandle()->devicePixelRatio();
        QListWidget *list = addRow(&window);
        QWidget *row = list->itemWidget(list->item(0));
        QTest::mouseClick(row->findChild<QPushButton *>("btnAudio"), Qt::LeftButton);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const int height = menu->sizeHint().height();
        const qreal painting = std::floor(scale * 65536) / 65536;
        QVERIFY2(qRound(height * scale) != qRound(height * painting),
            qPrintable(QString("the pop-up is %1 high").arg(height)));

        const auto bottomLine = [menu, scale] {
            const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            // The server places a window and sizes it each rounded on its own.
            const int y = qRound(menu->y() * scale) + qRound(menu->height() * scale) - 1;
            const int left = qRound((menu->x() + 8) * scale);
            const int right = qRound((menu->x() + menu->width() - 8) * scale);
            int dark = 0;
            for (int x = left; x <= right; ++x) {
                const QColor c = shown.pixelColor(x, y);
                dark += c.red() + c.green() + c.blue() < 150;
            }
            return dark;
        };
        QTRY_COMPARE(bottomLine(), 0);
        menu->close();
    }

    // While a row exports it repaints itself; where its card ends on a pixel the window's scale
    // and the painting's round apart, nothing dark is left across the list under it.
    void anExportingRowLeavesNoLineUnderIt()
    {
        MainWindow window;
        window.show();
        window.move(40, 20);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal scale = window.windowHandle()->devicePixelRatio();
        QCOMPARE(scale, QByteArray(Scale).toDouble());

        auto *page = window.findChild<QWidget *>("audioEnhancerPage");
        QListWidget *list = addRow(&window);
        QWidget *row = list->itemWidget(list->item(0));

        // The card's lower edge is one of those pixels in this window's layout.
        const QRect card = list->visualItemRect(list->item(0)).adjusted(16, 0, -16, 0);
        const int edge = list->viewport()->mapTo(&window, card.bottomLeft()).y() + 1;
        const qreal painting = std::floor(scale * 65536) / 65536;
        QVERIFY2(qRound(edge * scale) != qRound(edge * painting),
            qPrintable(QString("the card ends at %1").arg(edge)));

        page->findChild<QPushButton *>("btnConvertAll")->click();
        auto *band = row->findChild<QWidget *>("progressBand");
        QVERIFY(band);
        QTRY_VERIFY_WITH_TIMEOUT(band->isVisible() && band->width() > 0, 30000);

        // The screen in its own pixels, a few of them either side of the card's lower edge.
        const QRect across(list->viewport()->mapToGlobal(card.bottomLeft()) + QPoint(20, -3),
            list->viewport()->mapToGlobal(card.bottomRight()) + QPoint(-20, 6));
        const auto lines = [&across] {
            // Asked in logical pixels, the grab holds the screen's own.
            const QImage shown
                = QGuiApplication::primaryScreen()
                      ->grabWindow(0, across.left(), across.top(), across.width(), across.height())
                      .toImage();
            QStringList found;
            for (int y = 0; y < shown.height(); ++y) {
                int dark = 0;
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    dark += c.red() + c.green() + c.blue() < 150;
                }
                if (dark > shown.width() / 2)
                    found << QString("%1 dark pixels in row %2").arg(dark).arg(y);
            }
            return found;
        };

        // What every paint pass left on the screen, looked at as the next one begins: a line
        // that a later pass paints over shows in between, for as long as the program waits.
        QStringList seen;
        int passes = 0;
        BeforeEachPass look(&window, [&] {
            // A row that has finished and left shows nothing of its export.
            if (list->count() != 1)
                return;
            ++passes;
            const QStringList found = lines();
            if (!found.isEmpty())
                seen << QString("after pass %1: %2").arg(passes).arg(found.join(", "));
        });
        QTRY_VERIFY_WITH_TIMEOUT(passes >= 40, 30000);
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join("; ")));
        if (testsupport::screenshotsWanted()) {
            const QString dir = testsupport::screenshotFolder();
            QDir().mkpath(dir);
            QGuiApplication::primaryScreen()
                ->grabWindow(0, window.x(), window.y(), window.width(), window.height())
                .save(dir + QStringLiteral("/scaled_row_exporting.png"));
        }
        ActiveWork::stopAll();
    }
};

int main(int argc, char *argv[])
{
    // The program's scaling, at a fixed scale whatever the test's screen.
    qputenv("QT_SCALE_FACTOR", Scale);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    tst_ScaledScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScaledScreen.moc"
