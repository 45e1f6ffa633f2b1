#include "tests/support/Screenshot.h"
#include "widgets/QFramelessHelper.h"
#include "widgets/QFramelessMainWindow.h"
#include "widgets/RangeSlider.h"
#include "widgets/ResizableWidget.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// Renders the frameless window with its painted shadow, a range slider and a crop frame over a
// picture, and saves the result (lumtrel-frameless.png in the temporary folder) for a look.
class tst_FramelessGallery : public QObject
{
    Q_OBJECT

private slots:
    void frameWithShadowSliderAndCrop()
    {
        QFramelessMainWindow window(nullptr, true, true, false);
        auto *central = new QWidget;
        auto *outer = new QVBoxLayout(central);
        auto *content = new QWidget;
        content->setObjectName("content");
        content->setAttribute(Qt::WA_StyledBackground);
        content->setStyleSheet("#content { background: white; }");
        outer->addWidget(content);
        auto *layout = new QVBoxLayout(content);
        auto *titleBar = new QWidget;
        titleBar->setFixedHeight(36);
        auto *titleLayout = new QHBoxLayout(titleBar);
        titleLayout->addWidget(new QLabel("Lumtrel"));
        titleLayout->addStretch();
        titleLayout->addWidget(new QPushButton("Close"));
        layout->addWidget(titleBar);
        window.framelessHelper()->setTitleBar(titleBar);

        auto *body = new QLabel;
        QImage picture(360, 200, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 360, 200);
        gradient.setColorAt(0, QColor("#7419E3"));
        gradient.setColorAt(1, QColor("#F5A623"));
        painter.fillRect(picture.rect(), gradient);
        painter.end();
        body->setPixmap(QPixmap::fromImage(picture));
        body->setFixedSize(360, 200);
        layout->addWidget(body, 0, Qt::AlignHCenter);
        // As in the trim dialog, the frame lives on a transparent layer over the picture.
        auto *layer = new QWidget(body);
        layer->setGeometry(body->rect());
        auto *frame = new ResizableWidget(layer, QPoint(0, 0));
        frame->setGeometry(60, 40, 200, 110);

        auto *slider = new RangeSlider;
        slider->setFixedSize(360, 20);
        slider->setRange(0, 1000);
        slider->setLowerValue(200);
        slider->setUpperValue(700);
        slider->setStyleSheet("background: #DDDDDD;");
        slider->setAttribute(Qt::WA_StyledBackground);
        layout->addWidget(slider, 0, Qt::AlignHCenter);
        layout->addStretch();

        window.setCentralWidget(central);
        window.resize(460, 360);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A bare X server gives the frameless window no input focus; the crop frame draws its
        // overlay from its first focus-in, so hand it one directly.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(frame, &focusIn);
        QApplication::processEvents();

        const QPixmap shot = window.grab();
        QPixmap composed(shot.size() + QSize(60, 60));
        composed.fill(QColor("#E6E6E6"));
        QPainter p(&composed);
        p.drawPixmap(30, 30, shot);
        p.end();
        if (testsupport::screenshotsWanted()) {
            QVERIFY(composed.save(
                QDir(testsupport::screenshotFolder()).filePath("lumtrel-frameless.png")));
        }

        // The margin shows the shadow: darker next to the content than at its outer edge.
        const QImage img = composed.toImage();
        const int y = 30 + shot.height() / 2;
        QVERIFY(qGray(img.pixel(30 + 9, y)) < qGray(img.pixel(30 + 1, y)));
        // The crop frame's mask darkens the picture outside it.
        const QPoint bodyOrigin = body->mapTo(&window, QPoint(0, 0)) + QPoint(30, 30);
        const QColor outside = img.pixelColor(bodyOrigin + QPoint(10, 10));
        const QColor inside = img.pixelColor(bodyOrigin + QPoint(100, 70));
        QVERIFY(outside.lightness() < inside.lightness());
    }
};

QTEST_MAIN(tst_FramelessGallery)
#include "tst_FramelessGallery.moc"
