// The video trim-and-crop dialog with real libmpv on generated clips, red in their left half and
// blue in their right, and its crop run through the argument builder and real ffmpeg.
#include "core/GAnalytics.h"
#include "jobs/SharedArguments.h"
#include "media/FFProbe.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/MpvProperty.h"
#include "tests/support/Screenshot.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/CutPreviewPlayer.h"
#include "tools/trimmer/dialogs/VideoCutDialog.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

#include <pthread.h>

using testsupport::MediaFactory;

namespace {

// Every fork() of this process from the moment it is counted: a fork copies the page tables of
// the whole program while every other thread waits on its next page fault.
std::atomic_int g_forks { 0 };
void countFork()
{
    ++g_forks;
}

bool makeHalves(const QString &path, int width, int height, double seconds = 3)
{
    const QString half = QString("%1x%2").arg(width / 2).arg(height);
    const QString d = QString::number(seconds);
    return MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", "color=c=red:s=" + half + ":d=" + d, "-f",
        "lavfi", "-i", "color=c=blue:s=" + half + ":d=" + d, "-filter_complex",
        "hstack,format=yuv420p", "-c:v", "libx264", "-preset", "ultrafast", path });
}

bool lastStateIs(const QSignalSpy &states, MPVPlayer::PlayState state)
{
    return !states.isEmpty() && states.last().first().value<MPVPlayer::PlayState>() == state;
}

bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80;
}

bool isBlue(QRgb c)
{
    return qBlue(c) > 180 && qRed(c) < 80 && qGreen(c) < 80;
}

} // namespace

class tst_VideoCutDialogPlayer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<int64_t>("int64_t");
        qRegisterMetaType<MPVPlayer::PlayState>("MPVPlayer::PlayState");
        GAnalytics::instance()->setEnabled(false);
        testsupport::applyGlobalStyleSheet();
        CutPreviewPlayer::setFactory(CutPreviewPlayer::Factory());
    }

    void fillsThePreviewAndCropsTheRightHalf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("gif");
        QTest::newRow("landscape") << "wide clip.mp4" << QSize(640, 360) << false;
        QTest::newRow("portrait, GIF row") << "-tall #1 'Клип' 100%.mp4" << QSize(360, 640) << true;
    }
    void fillsThePreviewAndCropsTheRightHalf()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, gif);
        const QString clip = m_dir.filePath(name);
        QVERIFY(makeHalves(clip, size.width(), size.height()));
        AVConverterListWidgetItem item(gif ? Database::ToGif : Database::Trim);
        item.setFilePath(clip);
        FFProbe probe;
        QVERIFY(probe.probe(clip, 10000));
        item.setMediaInfo(probe.getMediaInfo());
        AVCutInfo fresh = item.cutInfo();
        fresh.sourceVideoWidth = size.width();
        fresh.sourceVideoHeight = size.height();
        fresh.outputSize = QSize(240, 0);
        item.setCutInfo(fresh);

        VideoCutDialog dialog;
        dialog.resetCropValues();
        dialog.setModal(true);
        dialog.setVideoFile(clip);
        dialog.setListItem(&item);
        dialog.setCutInfo(item.cutInfo());
        dialog.setGifOutputSizeVisible(gif);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Plays, pauses and loops past the clip's end.
        auto *play = dialog.findChild<QPushButton *>("btnPlay");
        play->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.position() > 1500, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.position() < 1000, 30000);
        QSignalSpy states(dialog.player(), &CutPreviewPlayer::stateChanged);
        play->click();
        QTRY_VERIFY_WITH_TIMEOUT(lastStateIs(states, MPVPlayer::Paused), 30000);
        const qint64 paused = dialog.position();
        // A playing clip reports its place with each of its 25 frames a second: a report that
        // comes, or none in ten frames' time, shows whether it stands.
        QSignalSpy moved(dialog.player(), &CutPreviewPlayer::positionChanged);
        moved.wait(400);
        QCOMPARE(dialog.position(), paused);

        QWidget *preview = dialog.findChild<QWidget *>("wdPlay");
        const QImage picture = preview->grab().toImage();
        testsupport::saveScreenshot(&dialog, QString("VideoCutDialog-%1").arg(size.width()));
        // Away from the crop frame's handles (corners, edge middles, centre): the picture
        // reaches every edge of the preview, red left and blue right.
        const auto check = [&](int x, int y, bool red) {
            const QRgb c = picture.pixel(x, y);
            return red ? isRed(c) : isBlue(c);
        };
        testsupport::saveScreenshot(
            preview, QString("VideoCutDialog-preview-%1").arg(size.width()));
        for (int y : { 40, 80, 140, 170 }) {
            QVERIFY2(check(3, y, true), qPrintable(QString::number(picture.pixel(3, y), 16)));
            QVERIFY(check(120, y, true));
            QVERIFY(check(250, y, false));
            QVERIFY(check(360, y, false));
        }
        for (int x : { 60, 120, 250, 300 }) {
            QVERIFY(check(x, 3, x < 182));
            QVERIFY(check(x, 210, x < 182));
        }

        auto type = [&](const char *edit, const QString &text) {
            auto *line = dialog.findChild<QLineEdit *>(edit);
            line->setText(text);
            emit line->textEdited(text);
        };
        type("editX", "182");
        type("editWidth", "182");
        dialog.findChild<QPushButton *>("btnSave")->click();
        const AVCutInfo cut = item.cutInfo();
        const QString crop = cropFilter(cut);
        QVERIFY(!crop.isEmpty());
        const QString frame = m_dir.filePath("frame.png");
        QFile::remove(frame);
        QVERIFY(MediaFactory::runFfmpeg(
            { "-i", clip, "-vf", crop, "-frames:v", "1", "-update", "1", frame }));
        const QImage out(frame);
        QVERIFY(!out.isNull());
        for (int x : { 1, out.width() / 2, out.width() - 2 })
            for (int y : { 1, out.height() - 2 })
                QVERIFY2(isBlue(out.pixel(x, y)), qPrintable(crop));
    }

    // The first sound a dialog's player plays starts nothing that copies the program: on a
    // desktop without a session bus, a sound back end that asks D-Bus for one has libdbus fork
    // the program to launch it, and the window stops answering for as long as the copy takes.
    void playingSoundForksNoCopyOfTheProgram()
    {
        const QString clip = m_dir.filePath("clip with sound.mp4");
        QVERIFY(MediaFactory::makeVideo(clip, 2.0, 320, 180, true));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        static const bool counting = ::pthread_atfork(&countFork, nullptr, nullptr) == 0;
        QVERIFY(counting);
        g_forks = 0;
        VideoCutDialog dialog;
        dialog.setVideoFile(clip);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QPushButton *>("btnPlay")->click();
        // Once it plays, its sound has been opened.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.position() > 100, 30000);
        QCOMPARE(g_forks.load(), 0);
        dialog.findChild<QPushButton *>("btnCancel")->click();
    }

    void brokenFilesOpenWithoutACrash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "empty.mp4";
        QTest::newRow("corrupt") << "corrupt.mkv";
    }
    void brokenFilesOpenWithoutACrash()
    {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        if (name.startsWith("empty"))
            QFile(path).open(QIODevice::WriteOnly);
        else
            QVERIFY(MediaFactory::makeGarbage(path));
        VideoCutDialog dialog;
        dialog.setVideoFile(path);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QPushButton *>("btnPlay")->click();
        // A broken file leaves playing at once, and mpv reports no pause that was taken back
        // before it told of it: neither the state nor its reports show that the file was tried.
        // mpv answers in the order it is asked, after what the click asked of it: idle then,
        // with that file in its list and not paused, it has been given the file to play and has
        // given it up.
        auto *mpv = dialog.findChild<MPVPlayer *>();
        QVERIFY(mpv);
        QTRY_COMPARE_WITH_TIMEOUT(
            testsupport::mpvProperty(*mpv, "idle-active"), QString("true"), 30000);
        QCOMPARE(testsupport::mpvProperty(*mpv, "playlist/0/filename"), path);
        QCOMPARE(testsupport::mpvProperty(*mpv, "pause"), QString("false"));
        QCOMPARE(dialog.duration(), qint64(0));
        dialog.findChild<QPushButton *>("btnCancel")->click();
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(tst_VideoCutDialogPlayer)
#include "tst_VideoCutDialogPlayer.moc"
