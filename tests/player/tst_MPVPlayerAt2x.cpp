// The player at twice the scale, read back from the screen: the picture fills the widget at the
// screen's pixel ratio also when its window was laid out before it had a window of its own.
#include "player/MPVPlayer.h"
#include "tests/support/MediaFactory.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;

namespace {

bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80;
}

bool isBlue(QRgb c)
{
    return qBlue(c) > 180 && qRed(c) < 80 && qGreen(c) < 80;
}

} // namespace

class tst_MPVPlayerAt2x : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void fillsTheWidgetOnScreen_data()
    {
        QTest::addColumn<bool>("paintParentFirst");
        QTest::newRow("dialog shown at once") << false;
        // What a shape mask of the main window does while a dialog of its is still hidden.
        QTest::newRow("parent painted into an image first") << true;
    }
    void fillsTheWidgetOnScreen()
    {
        QFETCH(bool, paintParentFirst);
        // Red left half, blue right half.
        const QString clip = m_dir.filePath("halves.mp4");
        if (!QFile::exists(clip)) {
            QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", "color=c=red:s=160x120:d=3",
                "-f", "lavfi", "-i", "color=c=blue:s=160x120:d=3", "-filter_complex",
                "hstack,format=yuv420p", "-c:v", "libx264", "-preset", "ultrafast", clip }));
        }

        QWidget parent;
        parent.resize(300, 200);
        parent.move(0, 0);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QDialog dialog(&parent, Qt::FramelessWindowHint);
        dialog.resize(260, 160);
        auto *player = new MPVPlayer(&dialog);
        player->setGeometry(20, 20, 200, 120);
        player->setProperty(QStringLiteral("keepaspect"), false);
        if (paintParentFirst) {
            QImage image(parent.size(), QImage::Format_ARGB32_Premultiplied);
            parent.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        dialog.move(0, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(player->setMedia(clip));
        player->resume();
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == MPVPlayer::Playing, 20000);

        const qreal ratio = player->devicePixelRatioF();
        QVERIFY2(ratio >= 2.0, qPrintable(QString::number(ratio)));
        const QRect shown(player->mapToGlobal(QPoint(0, 0)) * ratio, player->size() * ratio);
        QImage screen;
        const auto pixel = [&](qreal x, qreal y) {
            return screen.pixel(shown.x() + int(x * shown.width()), shown.y() + int(y * shown.height()));
        };
        // Each corner region of the widget shows its own quarter of the picture.
        QTRY_VERIFY_WITH_TIMEOUT(
            (screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                isRed(pixel(0.1, 0.1)) && isBlue(pixel(0.9, 0.1))),
            10000);
        for (qreal y : { 0.1, 0.5, 0.9 }) {
            QVERIFY2(isRed(pixel(0.05, y)), qPrintable(QString::number(pixel(0.05, y), 16)));
            QVERIFY2(isRed(pixel(0.4, y)), qPrintable(QString::number(pixel(0.4, y), 16)));
            QVERIFY2(isBlue(pixel(0.6, y)), qPrintable(QString::number(pixel(0.6, y), 16)));
            QVERIFY2(isBlue(pixel(0.95, y)), qPrintable(QString::number(pixel(0.95, y), 16)));
        }
    }
};

int main(int argc, char **argv)
{
    // The program's start-up attributes: the screen's own factor (from its resolution) times
    // the scale asked for, passed through unrounded.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tst_MPVPlayerAt2x test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MPVPlayerAt2x.moc"
