/*
 * Plays a generated clip in an MPVPlayer above a CefViewWidget showing the waveform page, while a
 * timer measures how long the GUI thread is held up. WaveformFeed reads the audio file and passes
 * its messages to the page as scripts; the page's answers come back through WebCallRecorder. The
 * page is told to play only after it has reported audioReady, and the test ends once both sides
 * have shown progress.
 */
#include "player/MPVPlayer.h"
#include "player/WaveformFeed.h"
#include "player/web/CefViewWidget.h"
#include "player/web/PageMessage.h"
#include "player/web/QCefContext.h"
#include "player/web/QCefSetting.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WebCallRecorder.h"
#include "tests/support/WebTestMain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using testsupport::MediaFactory;
using testsupport::WebCallRecorder;

// A playing video and the waveform page in one window, as the trim dialogs hold them: both keep
// going, and the GUI thread's longest pause between two ticks of a 5 ms timer is printed (it is
// measured, not judged: bench/views does that by hand).
// Upper bound of every wait: generous, since a loaded machine can be slow to load and draw.
static const int patience = 60000;

class tst_ViewsTogether : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can store only argument types the meta-type system knows, and the position is
        // read back below as int64_t.
        qRegisterMetaType<int64_t>("int64_t");
        QVERIFY(m_dir.isValid());
        m_context = new QCefContext(false, this);
        m_video = m_dir.filePath("clip.mp4");
        QVERIFY(MediaFactory::makeVideo(m_video, 6.0, 640, 360));
        m_audio = m_dir.filePath("tone.flac");
        QVERIFY(MediaFactory::makeAudio(m_audio, 6.0));
    }

    void bothPlayAndTheWindowStaysResponsive()
    {
        QWidget window;
        window.resize(640, 480);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *player = new MPVPlayer(&window);
        // Of the window's 480 pixels the player takes at least 360, the clip's own height, which
        // leaves up to 120 for the page.
        player->setMinimumHeight(360);
        layout->addWidget(player);
        QCefSetting setting;
        setting.setWindowlessFrameRate(60);
        auto *page = new CefViewWidget(
            qEnvironmentVariable("LUMTREL_TEST_BINARY_DIR") + "/web/waveform.html", &setting, -1,
            &window);
        layout->addWidget(page);
        WebCallRecorder calls(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        // A blocked event loop delays the tick, so the distance between two ticks shows the pause.
        // Ticks at 100, 105 and 180 ms give a longest gap of 75.
        connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = qMax(longest, now - last);
            last = now;
        });
        tick.start(5);

        QSignalSpy position(player, &MPVPlayer::positionChanged);
        QVERIFY(player->setMedia(m_video));
        WaveformFeed feed(
            [page](const QJsonObject &m) { page->executeJavascript(PageMessage::script(m)); },
            nullptr);
        feed.load(m_audio);
        QVERIFY(calls.waitForType("audioReady"));
        const qint64 pageReady = clock.elapsed();
        page->executeJavascript(PageMessage::script({ { "type", "play" }, { "value", true } }));
        QVERIFY(calls.waitForType("curTime", 10));
        QTRY_VERIFY_WITH_TIMEOUT(
            !position.isEmpty() && position.last().first().value<int64_t>() > 2000, patience);
        // Stopped before the screenshot, so that the time spent on taking it does not count as a
        // gap.
        tick.stop();
        testsupport::saveScreenshot(&window, "views-together");
        qInfo("longest GUI-thread gap while both played: %lld ms (page ready after %lld ms)",
            longest, pageReady);
        page->executeJavascript(PageMessage::script({ { "type", "play" }, { "value", false } }));
    }

private:
    QTemporaryDir m_dir;
    QCefContext *m_context = nullptr;
    QString m_video;
    QString m_audio;
};

LUMTREL_WEB_TEST_MAIN(tst_ViewsTogether)
#include "tst_ViewsTogether.moc"
