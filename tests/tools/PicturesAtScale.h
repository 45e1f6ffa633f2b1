// Pictures are drawn for the size and scale they are shown at: the picture a label shows has the
// label's size times the screen's pixel ratio in pixels, for the add-file panel, the icons of
// every kind of row and the type pictures a row chooses for what it holds. Included by one test per
// scale, as the scale is fixed when the program starts.
#pragma once

#include "CompressorTestSupport.h"
#include "GifTestSupport.h"

#include "core/ui/Picture.h"
#include "finished/FinishedListItemWidget.h"
#include "media/intake/AddFileWd.h"
#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/image/ImageConverterListItemWidget.h"
#include "tools/merger/AVMergerListItemWidget.h"
#include "widgets/PictureLabel.h"

#include <QtTest>
#include <functional>
#include <memory>

// QtTest carries column values in a QVariant, which needs these types registered. The first makes
// a row that stands alone, the second one that lives in a list.
Q_DECLARE_METATYPE(std::function<QWidget *()>)
Q_DECLARE_METATYPE(std::function<QWidget *(QListWidget &)>)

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

    // The shared check of every test here. The label must exist and already be shown, since its
    // contents rectangle is final only after layout. A failed check marks the test as failed but
    // returns from this function only, so the caller goes on to its next label.
    void verifyDrawnAtShownSize(QLabel *label)
    {
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
        QVERIFY2(!shown.isNull(), qPrintable(label->objectName()));
        // The program has to be running at the expected scale, or the two comparisons below would
        // measure against the wrong ratio.
        QCOMPARE(label->devicePixelRatioF(), m_scale);
        // A pixmap's size counts device pixels and the label's rectangle logical ones. Multiplying
        // a QSize rounds each side: contents of 25 by 25 at a scale of 1.5 need a picture of 38 by
        // 38.
        QCOMPARE(shown.size(), label->contentsRect().size() * m_scale);
        // Without the ratio set on the pixmap, one with the right number of pixels would still be
        // painted too large.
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

    // Each row gives a function and not a finished widget, so the widget is created only when its
    // own row of the test runs.
    void rowIcons_data()
    {
        QTest::addColumn<std::function<QWidget *()>>("make");
        // The labels of the kind of file the row holds, which must be among the drawn icons.
        QTest::addColumn<QStringList>("typeIcons");
        QTest::newRow("converter")
            << std::function<QWidget *()>([] { return new AVConverterListItemWidget; })
            << QStringList { "label_2", "label_3" };
        QTest::newRow("compressor")
            << std::function<QWidget *()>([] { return new AVCompressorListItemWidget; })
            << QStringList { "label_2", "label_8", "label_7" };
        QTest::newRow("enhancer") << std::function<QWidget *()>([] {
            return new AVEnhancerListItemWidget(nullptr);
        }) << QStringList { "label_2", "label_3" };
        QTest::newRow("image") << std::function<QWidget *()>([] {
            return new ImageConverterListItemWidget(-1);
        }) << QStringList { "label_2", "label_3" };
        QTest::newRow("merger") << std::function<QWidget *()>([] {
            return new AVMergerListItemWidget;
        }) << QStringList { "label_2" };
        QTest::newRow("finished") << std::function<QWidget *()>([] {
            return new FinishedListItemWidget;
        }) << QStringList { "label_2", "label_6" };
    }

    // Shows a row that holds no file and checks each visible icon, then checks that the type icons
    // were among them.
    void rowIcons()
    {
        QFETCH(std::function<QWidget *()>, make);
        QFETCH(QStringList, typeIcons);
        // The row has no parent, so the pointer owns it and deletes it when a check returns early.
        std::unique_ptr<QWidget> row(make());
        // The height is the one the row asks for, so that its layout is not squeezed and the icons
        // get their intended sizes.
        row->resize(900, row->sizeHint().height());
        row->show();
        QVERIFY(QTest::qWaitForWindowExposed(row.get()));
        QStringList drawn;
        for (PictureLabel *icon : row->findChildren<PictureLabel *>()) {
            // A hidden icon need not have been drawn for its size, so it is left out of both the
            // check and the list of names.
            if (!icon->isVisible())
                continue;
            drawn << icon->objectName();
            verifyDrawnAtShownSize(icon);
        }
        // Catches what the loop passes over: a type icon that is hidden, or that is not a
        // PictureLabel, never reaches the list.
        for (const QString &name : typeIcons)
            QVERIFY2(drawn.contains(name), qPrintable(name));
    }

    // The pictures a row picks for its file and its output (a film or a sound) and a finished
    // row's format and second fact: "label=picture" each.
    void typePicturesOfFilledRows_data()
    {
        using Fill = std::function<QWidget *(QListWidget &)>;
        // The alias names the same type that the test function fetches and that is registered
        // above; the two must stay equal for the fetch to work.
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<QStringList>("pictures");
        const QString video = "center.list.video.png";
        const QString music = "audio_tool/music.png";
        // The functions below capture this format and the media by value, because they run after
        // this function has returned.
        AVOutputFormat audioOutput;
        audioOutput.mediaType = MediaKind::Audio;
        audioOutput.suffix = "MP3";
        const MediaInfo film = convertertest::mediaOf(320, 240);
        // A picture of 0 by 0 makes the file a sound in these rows, which is why they expect the
        // music picture.
        const MediaInfo sound = convertertest::mediaOf(0, 0);

        QTest::newRow("converter, film to film") << Fill([film](QListWidget &list) {
            return convertertest::addRow(list, "/media/clip.mkv", film);
        }) << QStringList { "label_2=" + video, "label_3=" + video };
        QTest::newRow("converter, sound to sound") << Fill([sound, audioOutput](QListWidget &list) {
            return convertertest::addRow(list, "/media/talk.wav", sound, audioOutput);
        }) << QStringList { "label_2=" + music, "label_3=" + music };
        QTest::newRow("compressor, sound") << Fill([sound](QListWidget &list) {
            return compressortest::addRow(list, "/media/talk.wav", sound);
        }) << QStringList { "label_2=" + music, "label_8=" + music };
        // The file is a film and the output a sound, so the two labels must differ; a row that
        // used one kind for both would fail here.
        QTest::newRow("enhancer, film to sound") << Fill([film, audioOutput](QListWidget &list) {
            auto *item = new AVEnhancerListWidgetItem(Database::Enhancer);
            item->setFilePath("/media/clip.mkv");
            item->setMediaInfo(film);
            // The item has to be in the list before a widget can be set on it.
            list.addItem(item);
            auto *row = new AVEnhancerListItemWidget(&list);
            row->setListWidgetItem(item);
            row->updateStateView();
            list.setItemWidget(item, row);
            // The output changes last, on a row already filled, so this also covers the output
            // picture being replaced while the file's own stays.
            row->onOutputFormatChanged(audioOutput);
            return row;
        }) << QStringList { "label_2=" + video, "label_3=" + music };
        QTest::newRow("video to GIF") << Fill([film](QListWidget &list) {
            return giftest::addGifRow(list, "/media/clip.mkv", film);
        }) << QStringList { "label_2=" + video, "label_3=" + video };
        // The suffix and the second fact change together: the film has a size, "1280*720", and the
        // resolution picture, while the sound carries "128kbps" in the same field and gets the bit
        // rate picture.
        for (const bool picture : { false, true }) {
            QTest::addRow("finished %s", picture ? "film" : "sound")
                << Fill([picture](QListWidget &list) {
                       Database::ConvertHistoryItem record;
                       record.dest_path = picture ? "/out/clip.mp4" : "/out/talk.mp3";
                       record.convert_type = Database::Convert;
                       record.resolution = picture ? "1280*720" : "128kbps";
                       auto *item = new QListWidgetItem(&list);
                       // The list lays a row out by its item's size hint and gives the widget that
                       // rectangle, so the height has to be set here.
                       item->setSizeHint(QSize(600, 116));
                       auto *row = new FinishedListItemWidget;
                       row->setHistoryItem(record);
                       list.setItemWidget(item, row);
                       return row;
                   })
                << QStringList { picture ? "label_2=center.list.video.png"
                                         : "label_2=center.list.audio.png",
                       picture ? "label_6=center.list.resolution.png"
                               : "label_6=center.list.bitrate.png" };
        }
    }

    // Compares what each named label shows with the named picture drawn afresh, so a wrong picture
    // of the right size fails too.
    void typePicturesOfFilledRows()
    {
        QFETCH(std::function<QWidget *(QListWidget &)>, fill);
        QFETCH(QStringList, pictures);
        // The list owns the row once it is set as an item's widget, so the row is not deleted
        // here.
        QListWidget list;
        list.resize(1000, 300);
        QWidget *row = fill(list);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        for (const QString &entry : pictures) {
            // The entry is split at its first equals sign: "label_2=audio_tool/music.png" gives
            // the label "label_2" and, below, the picture "audio_tool/music.png".
            auto *label = row->findChild<QLabel *>(entry.section('=', 0, 0));
            QVERIFY2(label && label->isVisible(), qPrintable(entry));
            verifyDrawnAtShownSize(label);
            // The expected picture is drawn for this label's own size and scale, so the two images
            // can be compared pixel for pixel, with no tolerance.
            const QPixmap expected
                = renderPicture(entry.section('=', 1), label->contentsRect().size(), m_scale);
            QVERIFY2(label->pixmap(Qt::ReturnByValue).toImage() == expected.toImage(),
                qPrintable(entry));
        }
    }
};
