// Pictures are drawn for the size and scale they are shown at: the picture a label shows has the
// label's size times the screen's pixel ratio in pixels, for the add-file panel and the icons of
// every kind of row. Included by one test per scale, as the scale is fixed when the program
// starts.
#pragma once

#include "finished/FinishedListItemWidget.h"
#include "media/intake/AddFileWd.h"
#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/image/ImageConverterListItemWidget.h"
#include "tools/merger/AVMergerListItemWidget.h"
#include "widgets/PictureLabel.h"

#include <QtTest>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(std::function<QWidget *()>)

class PicturesAtScale : public QObject
{
    Q_OBJECT

public:
    explicit PicturesAtScale(qreal scale)
        : m_scale(scale)
    {
    }

private:
    qreal m_scale;

    void verifyDrawnAtShownSize(QLabel *label)
    {
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
        QVERIFY2(!shown.isNull(), qPrintable(label->objectName()));
        QCOMPARE(label->devicePixelRatioF(), m_scale);
        QCOMPARE(shown.size(), label->contentsRect().size() * m_scale);
        QCOMPARE(shown.devicePixelRatioF(), m_scale);
    }

private slots:
    void addFilePanelPicture()
    {
        AddFileWd panel;
        panel.setPicture(QStringLiteral(":/image/add_file_converter@2x.png"));
        panel.resize(800, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        verifyDrawnAtShownSize(panel.findChild<QLabel *>(QStringLiteral("lblAddFilesImage")));
    }

    void rowIcons_data()
    {
        QTest::addColumn<std::function<QWidget *()>>("make");
        QTest::newRow("converter")
            << std::function<QWidget *()>([] { return new AVConverterListItemWidget; });
        QTest::newRow("compressor")
            << std::function<QWidget *()>([] { return new AVCompressorListItemWidget; });
        QTest::newRow("enhancer") << std::function<QWidget *()>(
            [] { return new AVEnhancerListItemWidget(nullptr); });
        QTest::newRow("image") << std::function<QWidget *()>(
            [] { return new ImageConverterListItemWidget(-1); });
        QTest::newRow("merger") << std::function<QWidget *()>(
            [] { return new AVMergerListItemWidget; });
        QTest::newRow("finished") << std::function<QWidget *()>(
            [] { return new FinishedListItemWidget; });
    }

    void rowIcons()
    {
        QFETCH(std::function<QWidget *()>, make);
        std::unique_ptr<QWidget> row(make());
        row->resize(900, row->sizeHint().height());
        row->show();
        QVERIFY(QTest::qWaitForWindowExposed(row.get()));
        int seen = 0;
        for (PictureLabel *icon : row->findChildren<PictureLabel *>()) {
            if (!icon->isVisible())
                continue;
            ++seen;
            verifyDrawnAtShownSize(icon);
        }
        QVERIFY(seen > 0);
    }
};
