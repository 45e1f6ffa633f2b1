// Frameless windows with a shadow margin, seen on the X server's screen with and without a
// compositing manager.
#include "platform/Compositor.h"
#include "tests/support/Screenshot.h"
#include "widgets/AboutDialog.h"
#include "widgets/BaseDialog.h"
#include "widgets/OpaqueFrames.h"

#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

namespace {
const QColor Backdrop(0xE0, 0xF0, 0xE0);
}

class tst_OpaqueFrames : public QObject
{
    Q_OBJECT

private:
    QWidget m_backdrop;

    static QColor onScreen(const QPoint &global)
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, global.x(), global.y(), 1, 1)
            .toImage()
            .pixelColor(0, 0);
    }

    // What the screen shows around the window once it has had settleMs to paint, kept to be
    // looked at; nothing when pictures are not wanted.
    static void keep(QWidget *window, const QString &name, int settleMs = 0)
    {
        if (!testsupport::screenshotsWanted())
            return;
        QTest::qWait(settleMs);
        const QRect around = window->frameGeometry().adjusted(-30, -30, 30, 30);
        const QString dir = testsupport::screenshotFolder();
        QDir().mkpath(dir);
        QGuiApplication::primaryScreen()
            ->grabWindow(0, around.x(), around.y(), around.width(), around.height())
            .save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    static bool dark(const QColor &c) { return c.red() + c.green() + c.blue() < 3 * 60; }

    // A white form laid into the content frame, as every dialog of the program does.
    static void layForm(BaseDialog &dialog)
    {
        auto *form = new QWidget(dialog.contentFrame());
        form->setObjectName(QStringLiteral("form"));
        form->setStyleSheet(QStringLiteral("QWidget#form { background: white; }"));
        form->setAttribute(Qt::WA_StyledBackground);
        auto *layout = new QVBoxLayout(dialog.contentFrame());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form);
        form->setMinimumSize(320, 200);
        dialog.adjustToContent();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        OpaqueFrames::install();
        // A plain opaque window under the dialog: what must show through its margin.
        m_backdrop.setAutoFillBackground(true);
        QPalette palette = m_backdrop.palette();
        palette.setColor(QPalette::Window, Backdrop);
        m_backdrop.setPalette(palette);
        m_backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        m_backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_backdrop));
    }

    void marginFollowsTheCompositor()
    {
        if (QStandardPaths::findExecutable("xcompmgr").isEmpty())
            QSKIP("xcompmgr is not installed");
        platform::Compositor::instance()->refresh();
        QVERIFY(!platform::Compositor::instance()->isActive());

        BaseDialog dialog(&m_backdrop, true);
        layForm(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // No compositor: the window is cut to its drawn part.
        QTRY_VERIFY(!dialog.mask().isEmpty());
        const QRect frame = dialog.mask().boundingRect();
        QVERIFY(frame.left() > 5 && frame.top() > 5);
        QCOMPARE(frame, OpaqueFrames::opaqueRegion(&dialog).boundingRect());
        // In the shadow margin, halfway out, and at the middle of the content's top edge.
        const QPoint margin = dialog.mapToGlobal(QPoint(frame.center().x(), frame.top() / 2));
        const QPoint edge = dialog.mapToGlobal(QPoint(frame.center().x(), frame.top()));

        // The margin is not part of the window, and a thin border takes the shadow's place.
        QTRY_COMPARE(onScreen(margin), Backdrop);
        QTRY_VERIFY2(!dark(onScreen(edge)) && onScreen(edge) != QColor(Qt::white),
            qPrintable(onScreen(edge).name()));
        keep(&dialog, QStringLiteral("frame_without_compositor"));

        // A compositor starts: the shadow is back, drawn over what lies behind.
        QProcess compositor;
        compositor.start(QStringLiteral("xcompmgr"), QStringList());
        QVERIFY(compositor.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT((platform::Compositor::instance()->refresh(),
                                     platform::Compositor::instance()->isActive()),
            5000);
        QVERIFY(dialog.mask().isEmpty());
        // The compositor's first frame of the window may come before the window has painted
        // its margin again, which shows dark for that moment.
        QTRY_VERIFY2(onScreen(margin) != Backdrop && !dark(onScreen(margin)),
            qPrintable(onScreen(margin).name()));
        keep(&dialog, QStringLiteral("frame_with_compositor"), 200);

        // And it stops again.
        compositor.terminate();
        QVERIFY(compositor.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT((platform::Compositor::instance()->refresh(),
                                     !platform::Compositor::instance()->isActive()),
            5000);
        QTRY_COMPARE(onScreen(margin), Backdrop);
    }

    // A cut window that grows, as one maximised or widened by its content does, is cut again to
    // its new outline: what lies beyond the old one must not stay hidden.
    void grownWindowIsCutToItsNewOutline()
    {
        platform::Compositor::instance()->refresh();
        QVERIFY(!platform::Compositor::instance()->isActive());
        BaseDialog dialog(&m_backdrop, true);
        layForm(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(!dialog.mask().isEmpty());
        const QRect before = dialog.mask().boundingRect();

        dialog.resize(dialog.size() + QSize(200, 100));
        QTRY_COMPARE(dialog.mask().boundingRect().size(), before.size() + QSize(200, 100));
        const QPoint grown = dialog.mapToGlobal(before.bottomRight() + QPoint(100, 50));
        QTRY_COMPARE(onScreen(grown), QColor(Qt::white));
    }

    // A dialog whose shadow falls downwards is cut to its content alone: the shadow's denser rows
    // under the content are no part of it, and what lies behind shows there.
    void shadowIsNoPartOfTheCut()
    {
        platform::Compositor::instance()->refresh();
        QVERIFY(!platform::Compositor::instance()->isActive());
        BaseDialog dialog(&m_backdrop, true);
        layForm(dialog);
        dialog.setBorderRadius(8);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(!dialog.mask().isEmpty());
        const QRect frame = dialog.mask().boundingRect();
        auto *central = dialog.findChild<QWidget *>(QStringLiteral("mainCentralWidget"));
        QVERIFY(central && central->graphicsEffect());
        keep(&dialog, QStringLiteral("shadow_without_compositor"), 50);
        // The same dialog without its shadow has the same outline.
        central->setGraphicsEffect(nullptr);
        QCOMPARE(OpaqueFrames::opaqueRegion(&dialog).boundingRect(), frame);
        QTRY_COMPARE(
            onScreen(dialog.mapToGlobal(QPoint(frame.center().x(), frame.bottom() + 2))), Backdrop);
        keep(&dialog, QStringLiteral("shadow_without_compositor"));
    }

    // A window without a margin still rounds its corners: they show what lies behind it.
    void roundCornersWithoutCompositor()
    {
        platform::Compositor::instance()->refresh();
        QVERIFY(!platform::Compositor::instance()->isActive());
        AboutDialog dialog(&m_backdrop);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(onScreen(dialog.mapToGlobal(QPoint(0, 0))), Backdrop);
        QTRY_VERIFY(!dark(onScreen(dialog.mapToGlobal(QPoint(dialog.width() / 2, 1)))));
        keep(&dialog, QStringLiteral("about_without_compositor"));
    }
};

QTEST_MAIN(tst_OpaqueFrames)
#include "tst_OpaqueFrames.moc"
