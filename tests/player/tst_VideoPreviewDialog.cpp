/*
 * Drives the video preview dialog through its widgets and slots and checks what its labels,
 * slider, buttons, player and mpv itself then report. Clips are generated once, with one colour
 * per second, so a frame's colour tells which second is on screen. Most tests load a clip, then
 * run their steps through execWith() while the dialog is open; a few call the dialog's slots
 * directly without a file. Playback runs on its own time, so its effects are polled up to a common
 * limit, while effects of a click are checked at once.
 */
#include "player/MPVPlayer.h"
#include "player/VideoPreviewDialog.h"
#include "player/VideoSlider.h"
#include "tests/support/DialogTesting.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/MpvProperty.h"
#include "tests/support/MpvThreads.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/Screenshot.h"
#include "widgets/StdButton.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using testsupport::execWith;
using testsupport::MediaFactory;

namespace {

// Upper bound of every wait: generous, since a loaded machine can be slow to decode and draw.
const int patience = 60000;

// One second each of red, green, blue, yellow and magenta with a tone, so the frame on screen
// tells the time by its colour.
bool makeColourSteps(const QString &path, int width, int height, int seconds = 5)
{
    // The index is the second: 0 to 1 s is red, 1 to 2 s green, 3 to 4 s yellow. Longer clips
    // start again at red.
    const QStringList colours { "red", "green", "blue", "yellow", "magenta" };
    QString graph;
    for (int i = 0; i < seconds; ++i)
        graph += QStringLiteral("color=c=%1:s=%2x%3:r=30:d=1[v%4];")
                     .arg(colours.at(i % colours.size()))
                     .arg(width)
                     .arg(height)
                     .arg(i);
    // The labels from the first loop are listed again as the inputs of concat. For two seconds the
    // tail reads "[v0][v1]concat=n=2:v=1:a=0,format=yuv420p[v]".
    for (int i = 0; i < seconds; ++i)
        graph += QStringLiteral("[v%1]").arg(i);
    graph += QStringLiteral("concat=n=%1:v=1:a=0,format=yuv420p[v]").arg(seconds);
    // At 30 frames a second, "-g 30" puts key frames no more than one second apart, which keeps
    // seeks into any colour short.
    return MediaFactory::runFfmpeg(
        { "-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
            "-filter_complex", graph, "-map", "[v]", "-map", "0:a", "-c:v", "libx264", "-preset",
            "ultrafast", "-g", "30", "-c:a", "aac", "-shortest", path });
}

// Encoding to yuv420p and back shifts colours a little, hence a margin of 40 for each channel. The
// colours compared here lie much further apart: green at (0, 128, 0) differs from yellow by 255 in
// red.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40
        && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

// The private helpers at the end find widgets by object name, translate times into slider points
// and send mouse moves. The clips are shared by the tests, while each test builds a dialog of its
// own.
class tst_VideoPreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Signal arguments of these types have to be known to the meta-type system by name before
        // they can be queued between threads or recorded by a QSignalSpy.
        qRegisterMetaType<int64_t>("int64_t");
        qRegisterMetaType<MPVPlayer::PlayState>("MPVPlayer::PlayState");
        testsupport::applyGlobalStyleSheet();
        QVERIFY(m_dir.isValid());
        m_files["video"] = m_dir.filePath("steps.mp4");
        QVERIFY(makeColourSteps(m_files["video"], 320, 240));
        m_files["portrait"] = m_dir.filePath("portrait.mp4");
        QVERIFY(makeColourSteps(m_files["portrait"], 240, 426, 3));
        // Two seconds are enough for the test that has to play a clip right to its end.
        m_files["short"] = m_dir.filePath("short.mp4");
        QVERIFY(makeColourSteps(m_files["short"], 320, 240, 2));
        m_files["audio"] = m_dir.filePath("tone.mp3");
        QVERIFY(MediaFactory::makeAudio(m_files["audio"], 3.0));
        m_files["garbage"] = m_dir.filePath("broken.mp4");
        QVERIFY(MediaFactory::makeGarbage(m_files["garbage"]));
    }

    // The state before any file is set and before the dialog is shown. Equal minimum and maximum
    // sizes fix the window at 900 x 600.
    void formAsBuilt()
    {
        VideoPreviewDialog dialog;
        QCOMPARE(dialog.size(), QSize(900, 600));
        QCOMPARE(dialog.minimumSize(), QSize(900, 600));
        QCOMPARE(dialog.maximumSize(), QSize(900, 600));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.focusPolicy(), Qt::StrongFocus);
        QVERIFY(dialog.windowTitle().isEmpty());
        // isHidden() asks whether the label itself was hidden; isVisible() would be false for
        // every child here, since the dialog is not shown yet.
        QVERIFY(label(dialog, "label_audio")->isHidden());
        QCOMPARE(label(dialog, "lblCurrentTime")->text(), QString("00:00:00"));
        QCOMPARE(label(dialog, "duration")->text(), QString("00:00:00"));
        QCOMPARE(label(dialog, "label_9")->text(), QString("/"));
        QCOMPARE(label(dialog, "lblTitle")->minimumWidth(), 780);
        QCOMPARE(slider(dialog, "sliderVolumn")->value(), 100);
        QCOMPARE(slider(dialog, "sliderVolumn")->maximum(), 100);
        // Without tracking, valueChanged is not emitted while the handle is dragged, only when it
        // is let go.
        QCOMPARE(slider(dialog, "videoProgressSlider")->hasTracking(), false);
        StdButton *play = button(dialog, "btnPlay");
        QVERIFY(play->isCheckable());
        QVERIFY(play->isChecked());
        QVERIFY(play->isDefault());
        // Checked stands for playing, so the tool tip offers the opposite action, pause.
        QVERIFY(play->toolTip().contains("pause"));
        QVERIFY(button(dialog, "btnVolumn")->isCheckable());
        QVERIFY(!button(dialog, "btnVolumn")->isChecked());
        QVERIFY(button(dialog, "btnClose")->toolTip().contains("Close"));
        QCOMPARE(dialog.player()->parentWidget(), dialog.findChild<QWidget *>("wdPlay"));
        QVERIFY(!dialog.player()->isMuted());
        QCOMPARE(dialog.player()->volume(), 100);
    }

    void durationLabel_data()
    {
        QTest::addColumn<qint64>("msec");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::newRow("five seconds") << 5000ll << "00:05" << 5000;
        QTest::newRow("just under a minute") << 59999ll << "00:59" << 59999;
        // 3700000 ms is 3700 s, or 1 h 1 min 40 s. The hours appear once there are any; shorter
        // durations use two fields, with the milliseconds cut off, so 59999 gives 00:59.
        QTest::newRow("over an hour") << 3700000ll << "01:01:40" << 3700000;
        // A duration of zero shows what a fresh dialog shows: the three-field zero, and 99, the
        // maximum a Qt slider starts with.
        QTest::newRow("nothing") << 0ll << "00:00:00" << 99;
    }
    void durationLabel()
    {
        QFETCH(qint64, msec);
        QFETCH(QString, text);
        QFETCH(int, maximum);
        VideoPreviewDialog dialog;
        dialog.onVideoDurationChanged(msec);
        QCOMPARE(label(dialog, "duration")->text(), text);
        QCOMPARE(slider(dialog, "videoProgressSlider")->maximum(), maximum);
    }

    void aLongTitleIsShortenedInTheMiddle()
    {
        VideoPreviewDialog dialog;
        dialog.show();
        // 8 * 22 + 11 = 187 characters, far more than the title label has room for.
        const QString name = QString("a very long beginning ").repeated(8) + "the end.mp4";
        dialog.setTitle(name);
        const QString shown = label(dialog, "lblTitle")->text();
        QVERIFY(shown.startsWith("a very long"));
        QVERIFY(shown.endsWith("the end.mp4"));
        // U+2026 is the ellipsis that takes the place of the middle; the full name moves to the
        // tool tip.
        QVERIFY(shown.contains(QChar(0x2026)));
        QCOMPARE(label(dialog, "lblTitle")->toolTip(), name);
        // A file name may look like markup. The label has to show the tags as text, and since this
        // name fits, the tool tip left by the long one must be cleared.
        dialog.setTitle("<b>short</b>.mp4");
        QCOMPARE(label(dialog, "lblTitle")->text(), QString("<b>short</b>.mp4"));
        QCOMPARE(label(dialog, "lblTitle")->textFormat(), Qt::PlainText);
        QCOMPARE(label(dialog, "lblTitle")->toolTip(), QString());
    }

    void playsTheFile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("hasVideo");
        QTest::addColumn<QString>("duration");
        QTest::newRow("video with sound") << "video" << true << "00:05";
        QTest::newRow("portrait clip") << "portrait" << true << "00:03";
        QTest::newRow("audio only") << "audio" << false << "00:03";
    }
    void playsTheFile()
    {
        QFETCH(QString, key);
        QFETCH(bool, hasVideo);
        QFETCH(QString, duration);
        VideoPreviewDialog dialog;
        dialog.setVideoFile(m_files[key]);
        dialog.setTitle(QFileInfo(m_files[key]).fileName());
        // Compared before the dialog runs: the duration must already be filled in when
        // setVideoFile() returns.
        QCOMPARE(label(dialog, "duration")->text(), duration);
        // A failed check inside the lambda returns from the lambda only; the test function goes on
        // after execWith(). The same holds for the other tests built this way.
        execWith(dialog, [&] {
            VideoSlider *seek = slider(dialog, "videoProgressSlider");
            // Past 300 ms the clip is really playing, so the time label has been written to and no
            // longer holds its initial three-field text.
            QTRY_VERIFY_WITH_TIMEOUT(seek->value() > 300, patience);
            QVERIFY(label(dialog, "lblCurrentTime")->text() != "00:00:00");
            QWidget *area = dialog.findChild<QWidget *>("wdPlay");
            QLabel *placeholder = label(dialog, "label_audio");
            // With a picture, the player covers the whole play area whatever the clip's shape,
            // portrait included. Red lasts just one second, so the colour check also gives way
            // once the slider has passed 900 ms.
            if (hasVideo) {
                QVERIFY(dialog.player()->isVisible());
                QCOMPARE(dialog.player()->geometry(), area->rect());
                QVERIFY(!placeholder->isVisible());
                // Red at the start of each clip.
                QTRY_VERIFY_WITH_TIMEOUT(
                    near(centre(dialog), QColor(255, 0, 0)) || seek->value() > 900, patience);
            } else {
                // Without a picture, the player is hidden and shrunk to nothing, and the
                // placeholder sits in the middle of the play area.
                QVERIFY(!dialog.player()->isVisible());
                QCOMPARE(dialog.player()->geometry(), QRect(0, 0, 0, 0));
                QVERIFY(placeholder->isVisible());
                QCOMPARE(placeholder->geometry().center(), area->rect().center());
            }
            testsupport::saveScreenshot(&dialog, "video-preview-" + key);
        });
    }

    void framesFollowTheSeekSlider()
    {
        VideoPreviewDialog dialog;
        dialog.setVideoFile(m_files["video"]);
        dialog.setTitle("steps.mp4");
        // The points clicked below are worked out from the slider's range, so a wrong duration
        // would send every click to another time.
        QVERIFY(probed(dialog, "00:05"));
        execWith(dialog, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(slider(dialog, "videoProgressSlider")->value() > 0, patience);
            // Paused, the frame on screen can change only through a seek, and the time label stays
            // at the stop.
            QTest::mouseClick(button(dialog, "btnPlay"), Qt::LeftButton);
            QVERIFY(dialog.player()->isPaused());
            // Each stop lies 30 ms into its second. A slider pixel stands for several
            // milliseconds, and the margin keeps the rounded position from falling back into the
            // colour before. 1030 ms is green and reads 00:01, 3030 ms is yellow and reads 00:03.
            const struct
            {
                int ms;
                QColor colour;
                const char *name;
            } stops[] = { { 1030, QColor(0, 128, 0), "video-preview-at-1s" },
                { 3030, QColor(255, 255, 0), "video-preview-at-3s" } };
            for (const auto &stop : stops) {
                clickSliderAt(dialog, stop.ms);
                QTRY_VERIFY_WITH_TIMEOUT(near(centre(dialog), stop.colour), patience);
                QCOMPARE(
                    label(dialog, "lblCurrentTime")->text(), QString("00:0%1").arg(stop.ms / 1000));
                testsupport::saveScreenshot(&dialog, stop.name);
            }
        });
    }

    // The first press on the slider does not seek, its release does. From the second click on, the
    // press seeks as well and the release repeats the same target, so the count goes 0, 1, 2, 3.
    void aClickSeeksOnReleaseFirstThenAlsoOnPress()
    {
        VideoPreviewDialog dialog;
        dialog.setVideoFile(m_files["video"]);
        QVERIFY(probed(dialog, "00:05"));
        execWith(dialog, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(slider(dialog, "videoProgressSlider")->value() > 0, patience);
            // Created once playback runs, so that jumps made while loading are not counted.
            QSignalSpy jumps(dialog.player(), &MPVPlayer::positionJumped);
            VideoSlider *seek = slider(dialog, "videoProgressSlider");
            const QPoint first = sliderPoint(dialog, 2000);
            QTest::mousePress(seek, Qt::LeftButton, {}, first);
            QCOMPARE(jumps.size(), 0);
            QTest::mouseRelease(seek, Qt::LeftButton, {}, first);
            QCOMPARE(jumps.size(), 1);
            const int target = jumps.first().first().toInt();
            // The target comes from a whole pixel and may miss the wanted time by a few
            // milliseconds; 50 leaves room for that.
            QVERIFY(qAbs(target - 2000) < 50);

            const QPoint second = sliderPoint(dialog, 4000);
            QTest::mousePress(seek, Qt::LeftButton, {}, second);
            QCOMPARE(jumps.size(), 2);
            QTest::mouseRelease(seek, Qt::LeftButton, {}, second);
            QCOMPARE(jumps.size(), 3);
            QCOMPARE(jumps.at(1).first().toInt(), jumps.at(2).first().toInt());
            QVERIFY(qAbs(jumps.at(2).first().toInt() - 4000) < 50);
        });
    }

    // While the handle is dragged, the time label follows the pointer but the player is not asked
    // to seek. One jump comes on release, to the value the handle had.
    void aDragShowsTheTimeAndSeeksOnceOnRelease()
    {
        VideoPreviewDialog dialog;
        dialog.setVideoFile(m_files["video"]);
        QVERIFY(probed(dialog, "00:05"));
        execWith(dialog, [&] {
            VideoSlider *seek = slider(dialog, "videoProgressSlider");
            QTRY_VERIFY_WITH_TIMEOUT(seek->value() > 0, patience);
            QSignalSpy jumps(dialog.player(), &MPVPlayer::positionJumped);
            QTest::mousePress(seek, Qt::LeftButton, {}, sliderPoint(dialog, 1000));
            for (int ms : { 2030, 3030, 4030 }) {
                moveHeld(seek, sliderPoint(dialog, ms));
                QCOMPARE(label(dialog, "lblCurrentTime")->text(), QString("00:0%1").arg(ms / 1000));
            }
            // While held, the slider ignores the player's reports, the next one included.
            const int held = seek->value();
            // The clip still plays during the drag, so a report is bound to come. Waiting for a
            // new one proves that it was ignored and not merely late.
            QSignalSpy reports(dialog.player(), &MPVPlayer::positionChanged);
            QVERIFY(reports.wait(patience));
            QCOMPARE(seek->value(), held);
            QCOMPARE(jumps.size(), 0);
            QTest::mouseRelease(seek, Qt::LeftButton, {}, sliderPoint(dialog, 4030));
            QCOMPARE(jumps.size(), 1);
            QCOMPARE(jumps.first().first().toInt(), held);
        });
    }

    // Plays the user and the player by calling the dialog's slots with chosen times, so the
    // outcome does not depend on decoding speed.
    void theSliderWaitsForTheJumpTarget()
    {
        VideoPreviewDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.onVideoDurationChanged(10000);
        VideoSlider *seek = slider(dialog, "videoProgressSlider");
        dialog.onVideoPositionChanged(1000);
        QCOMPARE(seek->value(), 1000);
        // Forward jump to 6 s: reports short of it leave the slider where the user put it.
        dialog.onVideoSliderPressed();
        dialog.onVideoSliderMoved(6000);
        dialog.onVideoSliderReleased();
        // The slots are called without a real mouse, so the handle is put at the target by hand.
        seek->setValue(6000);
        // 1100 is a report from before the jump and must not pull the handle back; 6010 is past
        // the target and is followed again.
        dialog.onVideoPositionChanged(1100);
        QCOMPARE(seek->value(), 6000);
        dialog.onVideoPositionChanged(6010);
        QCOMPARE(seek->value(), 6010);
        dialog.onVideoPositionChanged(6200);
        QCOMPARE(seek->value(), 6200);
        // Backward jump to 2 s: followed again once a report lands 50 to 200 ms past it.
        dialog.onVideoSliderPressed();
        dialog.onVideoSliderMoved(2000);
        dialog.onVideoSliderReleased();
        seek->setValue(2000);
        // 6300 is still from before the jump, and 2020 is only 20 ms past the target, so both are
        // ignored. 2120 is 120 ms past it, within the window, and moves the handle.
        dialog.onVideoPositionChanged(6300);
        QCOMPARE(seek->value(), 2000);
        dialog.onVideoPositionChanged(2020);
        QCOMPARE(seek->value(), 2000);
        dialog.onVideoPositionChanged(2120);
        QCOMPARE(seek->value(), 2120);
        dialog.player()->stopPlay();
    }

    void thePlayButtonPausesThenResumes()
    {
        VideoPreviewDialog dialog;
        dialog.setVideoFile(m_files["video"]);
        execWith(dialog, [&] {
            VideoSlider *seek = slider(dialog, "videoProgressSlider");
            QTRY_VERIFY_WITH_TIMEOUT(seek->value() > 0, patience);
            StdButton *play = button(dialog, "btnPlay");
            QTest::mouseClick(play, Qt::LeftButton);
            QVERIFY(!play->isChecked());
            QVERIFY(play->toolTip().contains("play"));
            QVERIFY(dialog.player()->isPaused());
            QTest::mouseClick(play, Qt::LeftButton);
            QVERIFY(play->isChecked());
            QVERIFY(!dialog.player()->isPaused());
            // Resuming is proved by the slider moving on from here, not just by the button's
            // state.
            const int from = seek->value();
            QTRY_VERIFY_WITH_TIMEOUT(seek->value() > from, patience);
        });
    }

    void volumeAndMute()
    {
        VideoPreviewDialog dialog;
        dialog.setVideoFile(m_files["video"]);
        execWith(dialog, [&] {
            QSlider *volume = slider(dialog, "sliderVolumn");
            StdButton *mute = button(dialog, "btnVolumn");
            // Volume zero and mute are tied together: moving the slider to 0 checks the mute
            // button, moving it up again clears it.
            volume->setValue(0);
            QVERIFY(mute->isChecked());
            QVERIFY(dialog.player()->isMuted());
            QCOMPARE(dialog.player()->volume(), 0);
            volume->setValue(50);
            QVERIFY(!mute->isChecked());
            QVERIFY(!dialog.player()->isMuted());
            QCOMPARE(dialog.player()->volume(), 50);
            QTest::mouseClick(mute, Qt::LeftButton);
            QVERIFY(mute->isChecked());
            QVERIFY(dialog.player()->isMuted());
            // Muting by the button leaves the slider at 50, so the level is still there when the
            // sound comes back.
            QCOMPARE(volume->value(), 50);
            // The player's own flag changes at once; mpv's property is polled, as it may follow a
            // moment later.
            QTRY_COMPARE_WITH_TIMEOUT(testsupport::mpvProperty(*dialog.player(), "mute", nullptr),
                QString("true"), patience);
            QTest::mouseClick(mute, Qt::LeftButton);
            QVERIFY(!dialog.player()->isMuted());
        });
    }

    void theEndReloadsAndHoldsAtTheStart()
    {
        VideoPreviewDialog dialog;
        // Connected before the file is set. The end of the file is a passing state, soon replaced
        // by the reload, so it is looked up in the record instead of being asked of the player.
        QSignalSpy states(dialog.player(), &MPVPlayer::stateChanged);
        dialog.setVideoFile(m_files["short"]);
        execWith(dialog, [&] {
            MPVPlayer *player = dialog.player();
            StdButton *play = button(dialog, "btnPlay");
            QTRY_VERIFY_WITH_TIMEOUT(
                states.contains(QVariantList { QVariant::fromValue(MPVPlayer::EndOfFile) }),
                patience);
            // After the reload the dialog waits at the start: button unchecked, time and slider at
            // zero, the same file loaded and paused.
            QTRY_VERIFY_WITH_TIMEOUT(!play->isChecked(), patience);
            QCOMPARE(label(dialog, "lblCurrentTime")->text(), QString("00:00"));
            QCOMPARE(slider(dialog, "videoProgressSlider")->value(), 0);
            QCOMPARE(player->file(), m_files["short"]);
            QVERIFY(player->isPaused());
            testsupport::saveScreenshot(&dialog, "video-preview-ended");

            // Play loads it once more and plays from the start.
            QSignalSpy position(player, &MPVPlayer::positionChanged);
            QTest::mouseClick(play, Qt::LeftButton);
            QVERIFY(play->isChecked());
            QVERIFY(!player->isPaused());
            // Only reports since the click are in this spy, so one past 100 ms shows that the clip
            // runs again.
            QTRY_VERIFY_WITH_TIMEOUT(
                !position.isEmpty() && position.last().first().toLongLong() > 100, patience);
        });
    }

    // The play button is the dialog's default button, which a plain QDialog would click on Return
    // or Enter. Here these keys must neither toggle playback nor close the dialog.
    void returnEnterAndSpaceDoNothing()
    {
        VideoPreviewDialog dialog;
        dialog.setVideoFile(m_files["video"]);
        execWith(dialog, [&] {
            StdButton *play = button(dialog, "btnPlay");
            for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space }) {
                const bool checked = play->isChecked();
                QTest::keyClick(&dialog, key);
                QVERIFY(dialog.isVisible());
                QCOMPARE(play->isChecked(), checked);
            }
        });
    }

    // A press on the title bar moves the dialog with the pointer; one below it does not.
    void onlyTheTitleBarDrags()
    {
        VideoPreviewDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const int title = dialog.findChild<QWidget *>("widget_title")->height();
        const auto drag = [&dialog](const QPoint &from, const QPoint &to) {
            QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, from);
            // Moves carry the pointer's place on the screen, as the window system's do.
            QMouseEvent move(QEvent::MouseMove, to, dialog.mapToGlobal(to), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &move);
            QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, to);
        };
        const QPoint start = dialog.pos();
        // Starts 20 pixels below the title bar, so the dialog must stay. The next drag starts
        // halfway down the bar and covers the same (50, 30), which the dialog has to follow
        // exactly.
        drag(QPoint(200, title + 20), QPoint(250, title + 50));
        QCOMPARE(dialog.pos(), start);
        drag(QPoint(200, title / 2), QPoint(250, title / 2 + 30));
        QCOMPARE(dialog.pos(), start + QPoint(50, 30));
    }

    void escapeClosesAndStops()
    {
        VideoPreviewDialog dialog;
        dialog.setVideoFile(m_files["video"]);
        const int result = execWith(dialog, [&] {
            // Waits until the player has the file, so that closing has something to unload.
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.player()->file().isEmpty(), patience);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        });
        // Escape and the close button both end the dialog as rejected.
        QCOMPARE(result, int(QDialog::Rejected));
        expectStopped(dialog);
    }

    void theCloseButtonStopsAndCloses()
    {
        VideoPreviewDialog dialog;
        dialog.setVideoFile(m_files["video"]);
        const int result = execWith(dialog, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(slider(dialog, "videoProgressSlider")->value() > 0, patience);
            QTest::mouseClick(button(dialog, "btnClose"), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        expectStopped(dialog);
    }

    // The vertical position of the press decides: y = 20 lies in the title band, y = 100 below it.
    void theTitleBandMovesTheWindow_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("moves");
        QTest::newRow("in the title band") << QPoint(300, 20) << true;
        QTest::newRow("below it") << QPoint(300, 100) << false;
    }
    void theTitleBandMovesTheWindow()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        VideoPreviewDialog dialog;
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read after the window is exposed, since a window manager may place it elsewhere than at
        // the (100, 100) asked for.
        const QPoint before = dialog.pos();
        QTest::mousePress(&dialog, Qt::LeftButton, {}, press);
        moveHeld(&dialog, press + QPoint(30, 10));
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, press + QPoint(30, 10));
        QCOMPARE(dialog.pos(), moves ? before + QPoint(30, 10) : before);
        dialog.player()->stopPlay();
    }

    // A file that cannot be probed keeps the duration at its initial text and the player hidden,
    // yet the player still receives the path.
    void aFailedProbeStillHandsTheFileOver()
    {
        VideoPreviewDialog dialog;
        dialog.setVideoFile(m_files["garbage"]);
        execWith(dialog, [&] {
            QTRY_COMPARE_WITH_TIMEOUT(dialog.player()->file(), m_files["garbage"], patience);
            QVERIFY(!dialog.player()->isVisible());
            QCOMPARE(label(dialog, "duration")->text(), QString("00:00:00"));
        });
    }

    void deletingWhilePlayingOrLoadingIsSafe_data()
    {
        QTest::addColumn<bool>("waitForPlayback");
        QTest::newRow("while loading") << false;
        QTest::newRow("while playing") << true;
    }
    // Deletes the dialog in mid-work and checks that its player, the drawing thread and mpv's
    // threads go with it. Without the wait, the deletion comes right after show(), while the file
    // may still be loading.
    void deletingWhilePlayingOrLoadingIsSafe()
    {
        QFETCH(bool, waitForPlayback);
        // The threads present beforehand are the baseline; only mpv threads that came later are
        // expected to leave.
        const QMap<qint64, QByteArray> before = testsupport::ProcessTable::ownThreads();
        QPointer<VideoPreviewDialog> dialog = new VideoPreviewDialog;
        dialog->setVideoFile(m_files["video"]);
        dialog->show();
        if (waitForPlayback)
            QTRY_VERIFY_WITH_TIMEOUT(slider(*dialog, "videoProgressSlider")->value() > 0, patience);
        QPointer<MPVPlayer> player = dialog->player();
        // What could still send it anything: the thread its player draws on and mpv's.
        const QPointer<QThread> drawing = player->drawingThread();
        // Has to hold before the deletion, or the null check after it would prove nothing.
        QVERIFY(drawing);
        delete dialog;
        QVERIFY(player.isNull());
        // They end with it: once they have left, nothing more can come from them, and what they
        // sent before comes now.
        QVERIFY(drawing.isNull());
        // mpv's own threads may leave a moment after its core, later on a busy machine.
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::mpvThreadsSince(before), QStringList(), 60000);
        // Delivers what was posted before the threads ended, so an event aimed at a deleted object
        // would show up inside this test.
        QVERIFY(testsupport::postedEventsDelivered());
    }

private:
    // The slider's range comes from the probe, which gives up after 3 s on a very busy machine.
    static bool probed(QWidget &dialog, const QString &duration)
    {
        const QString shown = label(dialog, "duration")->text();
        if (shown != duration)
            qWarning("the probe reported %s, not %s", qPrintable(shown), qPrintable(duration));
        // Returned instead of checked here: a QVERIFY in a helper leaves just the helper, so the
        // caller wraps the call and stops its own test.
        return shown == duration;
    }

    // These lookups match both type and object name and give null when nothing fits. The callers
    // use the result unchecked, so a name changed in the dialog must be changed here too.
    static QLabel *label(QWidget &dialog, const char *name)
    {
        return dialog.findChild<QLabel *>(name);
    }
    static VideoSlider *slider(QWidget &dialog, const char *name)
    {
        return dialog.findChild<VideoSlider *>(name);
    }
    static StdButton *button(QWidget &dialog, const char *name)
    {
        return dialog.findChild<StdButton *>(name);
    }

    // Stopped: the file is unloaded and mpv idles (its unloading may still turn the reported
    // state into the end of the file).
    static void expectStopped(VideoPreviewDialog &dialog)
    {
        // The player drops its file name at once, while mpv reaches its idle state in its own time
        // and is polled for it.
        QVERIFY(dialog.player()->file().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(
            testsupport::mpvProperty(*dialog.player(), "idle-active", nullptr), QString("true"),
            patience);
    }

    static QColor centre(VideoPreviewDialog &dialog)
    {
        const QImage frame = dialog.player()->currentFrame();
        // With no frame yet, the invalid colour reads as (0, 0, 0), which is not near any colour
        // waited for, so the callers' polling goes on.
        return frame.isNull() ? QColor() : frame.pixelColor(frame.width() / 2, frame.height() / 2);
    }

    // Gives the point at mid-height where the slider stands for a time. With a range of 0 to 5000
    // and a width of 500, 2000 ms lies at x = 200. The full width is the span, with nothing taken
    // off for the handle.
    static QPoint sliderPoint(QWidget &dialog, int ms)
    {
        VideoSlider *seek = slider(dialog, "videoProgressSlider");
        const int x = QStyle::sliderPositionFromValue(
            seek->minimum(), seek->maximum(), ms, seek->width(), false);
        return QPoint(x, seek->height() / 2);
    }

    static void clickSliderAt(QWidget &dialog, int ms)
    {
        VideoSlider *seek = slider(dialog, "videoProgressSlider");
        QTest::mousePress(seek, Qt::LeftButton, {}, sliderPoint(dialog, ms));
        QTest::mouseRelease(seek, Qt::LeftButton, {}, sliderPoint(dialog, ms));
    }

    static void moveHeld(QWidget *target, const QPoint &pos)
    {
        // For a move, the button that caused the event is none, while the held buttons include the
        // left one; this makes it a drag. The event is sent, not posted, so its effect can be
        // checked on return.
        QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    QTemporaryDir m_dir;
    // Clip paths by the short keys that the data rows use. A key not filled in by initTestCase()
    // yields an empty path, not an error.
    QHash<QString, QString> m_files;
};

QTEST_MAIN(tst_VideoPreviewDialog)
#include "tst_VideoPreviewDialog.moc"
