// The rounded corners of an update dialog on an X server without a compositing manager, with the
// program's own high-DPI settings: what lies outside the card shows the window beneath.
#include "platform/Compositor.h"
#include "update/UpgradeNetFailDlg.h"
#include "widgets/OpaqueFrames.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {
const QColor Backdrop(0xE0, 0xF0, 0xE0);

// Darker than the light grey line along the card's straight edges (#C4C4CC): the soft edge of
// a corner shown over black, or over the shadow under it.
bool dark(const QColor &c)
{
    return c.red() + c.green() + c.blue() < 3 * 170;
}

// The dark pixels in the r by r squares at the corners of the screen's rect area.
QStringList darkCorners(const QRect &area, int r)
{
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                              .toImage();
    const int right = screen.width() - 1;
    const int bottom = screen.height() - 1;
    QStringList found;
    for (int y = 0; y < r; ++y) {
        for (int x = 0; x < r; ++x) {
            for (const QPoint &p : { QPoint(x, y), QPoint(right - x, y), QPoint(x, bottom - y),
                     QPoint(right - x, bottom - y) }) {
                const QColor c = screen.pixelColor(p);
                if (dark(c))
                    found << QStringLiteral("(%1,%2) %3").arg(p.x()).arg(p.y()).arg(c.name());
            }
        }
    }
    return found;
}
} // namespace

class tst_UpgradeCorners : public QObject
{
    Q_OBJECT

private slots:
    void cornersShowNoDarkPixels()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        OpaqueFrames::install();
        platform::Compositor::instance()->refresh();
        QVERIFY(!platform::Compositor::instance()->isActive());
        QWidget backdrop;
        backdrop.setAutoFillBackground(true);
        QPalette palette = backdrop.palette();
        palette.setColor(QPalette::Window, Backdrop);
        backdrop.setPalette(palette);
        backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

        UpgradeNetFailDlg dialog(&backdrop);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *card = dialog.findChild<QWidget *>(QStringLiteral("widget"));
        QVERIFY(card);
        const QRect onScreen(card->mapToGlobal(QPoint(0, 0)), card->size());
        // Until the window is cut its transparent corners show black; once cut they must not.
        QTRY_VERIFY2(darkCorners(onScreen, 16).isEmpty(),
            qPrintable(darkCorners(onScreen, 16).join(QLatin1Char(' '))));
    }
};

int main(int argc, char **argv)
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    tst_UpgradeCorners test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_UpgradeCorners.moc"
