#include "player/MPVPlayer.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/MpvProperty.h"
#include "tests/support/MpvThreads.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/Screenshot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QOpenGLContext>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::MediaFactory;

namespace {

// Upper bound of every wait: generous, since a loaded machine can be slow to decode and draw.
const int patience = 60000;

// One second each of red, green, blue, yellow and magenta, with a tone: the frame on screen
// tells the time by its colour.
bool makeColourSteps(const QString &path, int width = 320, int height = 240)
{
    const QStringList colours { "red", "green", "blue", "yellow", "magenta" };
    QString graph;
    for (int i = 0; i < colours.size(); ++i)
        graph += QStringLiteral("color=c=%1:s=%2x%3:r=30:d=1[v%4];")
                     .arg(colours.at(i))
                     .arg(width)
                     .arg(height)
                     .arg(i);
    for (int i = 0; i < colours.size(); ++i)
        graph += QStringLiteral("[v%1]").arg(i);
    graph += QStringLiteral("concat=n=%1:v=1:a=0,format=yuv420p[v]").arg(colours.size());
    return MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", "sine=frequency=440:duration=5",
        "-filter_complex", graph, "-map", "[v]", "-map", "0:a", "-c:v", "libx264", "-preset",
        "ultrafast", "-g", "30", "-c:a", "aac", "-shortest", path });
}

// The colour in the middle of what the player shows now.
QColor shownColour(MPVPlayer &player)
{
    const QImage frame = player.currentFrame();
    return frame.isNull() ? QColor() : frame.pixelColor(frame.width() / 2, frame.height() / 2);
}

// The file is open and mpv has a play position in it (reports of an earlier file do not count).
bool playing(MPVPlayer &player, const QString &file)
{
    QDeadlineTimer deadline(patience);
    while (!deadline.hasExpired()) {
        bool noPath = true;
        bool noTime = true;
        const QString path = testsupport::mpvProperty(player, "path", &noPath);
        testsupport::mpvProperty(player, "time-pos", &noTime);
        if (!noPath && !noTime && path == file)
            return true;
        QTest::qWait(20);
    }
    return false;
}

// Whether a thread of this program sits in the kernel waiting for the other end of a named pipe.
bool aThreadWaitsToOpenAPipe()
{
    for (const QString &task :
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile wchan(QStringLiteral("/proc/self/task/%1/wchan").arg(task));
        if (wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("wait_for_partner"))
            return true;
    }
    return false;
}

// Reads a named pipe from a thread of its own, opened once told the calls have returned (or
// after a long while, noted), until it is destroyed.
class PipeReader : public QThread
{
public:
    explicit PipeReader(const QString &path)
        : m_path(path)
    {
    }
    ~PipeReader() override
    {
        m_stop = true;
        m_returned.release();
        wait();
    }
    void callsReturned() { m_returned.release(); }
    bool gaveUpWaiting() const { return m_gaveUp; }

protected:
    void run() override
    {
        m_gaveUp = !m_returned.tryAcquire(1, 20000);
        // Non-blocking, so that opening never waits, and with a writer of our own, so that the
        // pipe does not end before mpv's end of it is open.
        const QByteArray path = QFile::encodeName(m_path);
        const int in = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
        const int keep = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
        char buffer[65536];
        while (!m_stop && in >= 0) {
            pollfd ready { in, POLLIN, 0 };
            if (::poll(&ready, 1, 50) > 0 && ::read(in, buffer, sizeof buffer) < 0
                && errno != EAGAIN)
                break;
        }
        for (const int fd : { in, keep })
            if (fd >= 0)
                ::close(fd);
    }

private:
    QString m_path;
    QSemaphore m_returned;
    std::atomic_bool m_stop { false };
    std::atomic_bool m_gaveUp { false };
};

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40
        && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

class tst_MPVPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The signals carry int64_t, which Qt knows only as long long under its own name.
        qRegisterMetaType<int64_t>("int64_t");
        qRegisterMetaType<MPVPlayer::PlayState>("MPVPlayer::PlayState");
        QVERIFY(m_dir.isValid());
        m_video = m_dir.filePath("steps.mp4");
        QVERIFY(makeColourSteps(m_video));
        m_short = m_dir.filePath("short.mp4");
        QVERIFY(MediaFactory::makeVideo(m_short, 2.0));
    }

    void init()
    {
        m_player.reset(new MPVPlayer);
        m_player->resize(320, 240);
        m_player->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_player.get()));
    }
    void cleanup() { m_player.reset(); }

    void propertyNamesHash_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<quint64>("hash");
        QTest::newRow("pause") << QByteArray("pause") << Q_UINT64_C(33204078982);
        QTest::newRow("empty") << QByteArray("") << Q_UINT64_C(0);
        QTest::newRow("one letter") << QByteArray("a") << Q_UINT64_C(97);
        QTest::newRow("two letters") << QByteArray("ab") << Q_UINT64_C(97 * 131 + 98);
    }
    void propertyNamesHash()
    {
        QFETCH(QByteArray, name);
        QFETCH(quint64, hash);
        QCOMPARE(MPVPlayer::propertyHash(name.constData()), hash);
    }

    void startsStopped()
    {
        MPVPlayer player;
        QCOMPARE(player.state(), MPVPlayer::Stopped);
        QCOMPARE(player.volume(), 100);
        QVERIFY(!player.isMuted());
        QVERIFY(player.file().isEmpty());
        QVERIFY(!player.isReleased());
    }

    void volumeIsBoundedAndKeptForTheNextFile_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("above the top") << 150 << 130;
        QTest::newRow("below zero") << -5 << 0;
        QTest::newRow("in range") << 70 << 70;
    }
    void volumeIsBoundedAndKeptForTheNextFile()
    {
        QFETCH(int, asked);
        QFETCH(int, kept);
        m_player->setVolume(asked);
        m_player->setMute(true);
        QCOMPARE(m_player->volume(), kept);
        QVERIFY(m_player->setMedia(m_video));
        QCOMPARE(m_player->file(), m_video);
        QTRY_COMPARE_WITH_TIMEOUT(mpvDouble("volume"), double(kept), patience);
        QCOMPARE(testsupport::mpvProperty(*m_player, "mute", nullptr), QString("true"));
    }

    void playsAndReportsTime()
    {
        QSignalSpy duration(m_player.get(), &MPVPlayer::durationChanged);
        QSignalSpy position(m_player.get(), &MPVPlayer::positionChanged);
        QVERIFY(m_player->setMedia(m_video));
        QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty(), patience);
        QVERIFY(qAbs(duration.last().first().value<int64_t>() - 5000) < 100);
        QTRY_VERIFY_WITH_TIMEOUT(
            !position.isEmpty() && position.last().first().value<int64_t>() > 500, patience);
        QCOMPARE(m_player->state(), MPVPlayer::Playing);
        QVERIFY(!m_player->isPaused());
    }

    void showsTheFrameOfTheTime_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("1 s, green") << 1000 << QColor(0, 128, 0);
        QTest::newRow("3 s, yellow") << 3000 << QColor(255, 255, 0);
        QTest::newRow("0.5 s, red") << 500 << QColor(255, 0, 0);
    }
    void showsTheFrameOfTheTime()
    {
        QFETCH(int, ms);
        QFETCH(QColor, colour);
        QVERIFY(m_player->setMedia(m_video));
        QVERIFY(playing(*m_player, m_video));
        m_player->pause();
        QSignalSpy jumped(m_player.get(), &MPVPlayer::positionJumped);
        m_player->seek(ms);
        QCOMPARE(jumped.size(), 1);
        QCOMPARE(jumped.first().first().toInt(), ms);
        QTRY_VERIFY_WITH_TIMEOUT(near(shownColour(*m_player), colour), patience);
        QTRY_COMPARE_WITH_TIMEOUT(playbackMs(), ms, patience);
        if (testsupport::screenshotsWanted()) {
            m_player->currentFrame().save(
                QDir(testsupport::screenshotFolder())
                    .filePath("mpv-frame-" + QString::number(ms) + ".png"));
        }
    }

    void aRelativeSeekReportsWhereItLands_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("pastTheEnd");
        QTest::newRow("two on") << 2 << false;
        QTest::newRow("past the end") << 10 << true;
    }
    void aRelativeSeekReportsWhereItLands()
    {
        QFETCH(int, seconds);
        QFETCH(bool, pastTheEnd);
        QSignalSpy duration(m_player.get(), &MPVPlayer::durationChanged);
        QSignalSpy position(m_player.get(), &MPVPlayer::positionChanged);
        QVERIFY(m_player->setMedia(m_video));
        QVERIFY(playing(*m_player, m_video));
        m_player->pause();
        m_player->seek(1000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !position.isEmpty() && position.last().first().value<int64_t>() == 1000, patience);
        QVERIFY(!duration.isEmpty());
        QSignalSpy jumped(m_player.get(), &MPVPlayer::positionJumped);
        m_player->seek(seconds, true);
        QCOMPARE(jumped.size(), 1);
        const int length = int(duration.last().first().value<int64_t>());
        QCOMPARE(jumped.first().first().toInt(), pastTheEnd ? length : 1000 + seconds * 1000);
        if (!pastTheEnd)
            QTRY_COMPARE_WITH_TIMEOUT(playbackMs(), 1000 + seconds * 1000, patience);
    }

    // mpv's core held up opening its sound output, a pipe nobody reads yet: every call of the
    // player returns all the same, for none waits on the core. The pipe is read only after
    // they have returned, or, if one waits, after a long while, which fails the test.
    void callsNeverWaitForMpvsCore()
    {
        const QString pipe = m_dir.filePath("sound-%1.pcm").arg(QTest::currentTestFunction());
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        PipeReader reader(pipe);
        // Gone before the reader: its end would otherwise break mpv's pipe while mpv writes.
        const auto playerFirst = qScopeGuard([this] { m_player.reset(); });
        m_player->setProperty("ao", "pcm");
        m_player->setProperty("ao-pcm-file", pipe);
        QVERIFY(m_player->setMedia(m_video));
        QTRY_VERIFY_WITH_TIMEOUT(aThreadWaitsToOpenAPipe(), patience);
        reader.start();

        m_player->setVolume(40);
        m_player->setMute(true);
        m_player->pause();
        QVERIFY(m_player->isPaused());
        m_player->resume();
        QVERIFY(!m_player->isPaused());
        m_player->seek(2000);
        m_player->frameStep();
        m_player->setSpeed(1.5);
        m_player->setVideoAspect(4.0 / 3.0);
        m_player->setLoopFile(true);
        m_player->requestProperty("path");
        m_player->stopPlay();
        QVERIFY(m_player->setMedia(m_short));
        m_player->command(QVariantList { "stop" });
        reader.callsReturned();

        QVERIFY2(!reader.gaveUpWaiting(), "a call of the player waited for mpv's core");
        // And mpv did what it was asked once it could.
        QTRY_COMPARE_WITH_TIMEOUT(mpvDouble("volume"), 40.0, patience);
        QCOMPARE(testsupport::mpvProperty(*m_player, "mute"), QString("true"));
        QCOMPARE(testsupport::mpvProperty(*m_player, "loop-file"), QString("inf"));
    }

    // mpv draws on a thread of its own and the GUI thread never makes a GL context current:
    // neither setting up GL nor compiling mpv's shaders holds it up. The picture comes the right
    // way up, red over blue.
    void drawsOffTheGuiThread()
    {
        const QString clip = m_dir.filePath("red over blue.mp4");
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", "color=c=red:s=320x120:d=3", "-f",
            "lavfi", "-i", "color=c=blue:s=320x120:d=3", "-filter_complex", "vstack,format=yuv420p",
            "-c:v", "libx264", "-preset", "ultrafast", clip }));
        QVERIFY(m_player->setMedia(clip));
        QVERIFY(playing(*m_player, clip));
        m_player->pause();
        const auto redOverBlue = [this] {
            const QImage frame = m_player->currentFrame();
            return !frame.isNull()
                && near(frame.pixelColor(frame.width() / 2, frame.height() / 8), Qt::red)
                && near(frame.pixelColor(frame.width() / 2, frame.height() * 7 / 8), Qt::blue);
        };
        QTRY_VERIFY_WITH_TIMEOUT(redOverBlue(), patience);
        // Painting the picture it was handed makes no GL context current on the GUI thread.
        m_player->repaint();
        QVERIFY(!QOpenGLContext::currentContext());
        QThread *drawing = m_player->drawingThread();
        QVERIFY(drawing);
        QVERIFY(drawing != QThread::currentThread());
    }

    void pauseAndResumeFollowMpv()
    {
        QSignalSpy states(m_player.get(), &MPVPlayer::stateChanged);
        QVERIFY(m_player->setMedia(m_video));
        QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), MPVPlayer::Playing, patience);
        m_player->pause();
        QTRY_COMPARE_WITH_TIMEOUT(lastState(states), int(MPVPlayer::Paused), patience);
        QVERIFY(m_player->isPaused());
        m_player->resume();
        QTRY_COMPARE_WITH_TIMEOUT(lastState(states), int(MPVPlayer::Playing), patience);
        QVERIFY(!m_player->isPaused());
    }

    void stopUnloadsAtOnce()
    {
        QVERIFY(m_player->setMedia(m_video));
        QVERIFY(playing(*m_player, m_video));
        QSignalSpy states(m_player.get(), &MPVPlayer::stateChanged);
        m_player->stopPlay();
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().first().value<MPVPlayer::PlayState>(), MPVPlayer::Stopped);
        QVERIFY(m_player->file().isEmpty());
        // A stop leaves mpv paused: the next file waits for resume.
        QVERIFY(m_player->isPaused());
    }

    void theEndOfTheFileIsReported()
    {
        QSignalSpy states(m_player.get(), &MPVPlayer::stateChanged);
        QVERIFY(m_player->setMedia(m_short));
        QTRY_VERIFY_WITH_TIMEOUT(
            states.contains(QVariantList { QVariant::fromValue(MPVPlayer::EndOfFile) }), patience);
        QCOMPARE(m_player->state(), MPVPlayer::EndOfFile);
    }

    void aLoopedFileNeverEnds()
    {
        m_player->setLoopFile(true);
        QSignalSpy states(m_player.get(), &MPVPlayer::stateChanged);
        QSignalSpy position(m_player.get(), &MPVPlayer::positionChanged);
        QVERIFY(m_player->setMedia(m_short));
        // Wait for the position to come round again.
        QTRY_VERIFY_WITH_TIMEOUT(wrapped(position), patience);
        QVERIFY(!states.contains(QVariantList { QVariant::fromValue(MPVPlayer::EndOfFile) }));
    }

    void quittingReleasesThePlayer()
    {
        QVERIFY(m_player->setMedia(m_video));
        m_player->quitPlay();
        QCOMPARE(m_player->state(), MPVPlayer::Quit);
        QTRY_VERIFY_WITH_TIMEOUT(m_player->isReleased(), patience);
        QVERIFY(!m_player->isVisible());
        bool error = false;
        QVERIFY(testsupport::mpvProperty(*m_player, "pause", &error).isEmpty());
        QVERIFY(error);
        QVERIFY(!m_player->isPaused());
        QCOMPARE(m_player->command(QVariantList { "stop" }), 0);
        m_player->setVolume(10);
        m_player->seek(1000);
        QVERIFY(m_player->currentFrame().width() >= 0);
    }

    // The widget gets a new GL context in another window; mpv's objects of the old one are freed
    // with it, and the next file plays in the new one.
    void playsAfterMovingToAnotherWindow()
    {
        QWidget first;
        QWidget second;
        first.resize(320, 240);
        second.resize(400, 300);
        auto *player = new MPVPlayer(&first);
        player->resize(320, 240);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QVERIFY(player->setMedia(m_video));
        QVERIFY(playing(*player, m_video));

        player->setParent(&second);
        player->show();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        // Another name, so that the wait is for this load and not the one still playing.
        const QString copy = m_dir.filePath("steps-again.mp4");
        QVERIFY(QFile::copy(m_video, copy));
        QVERIFY(player->setMedia(copy));
        QVERIFY(playing(*player, copy));
        player->pause();
        player->seek(3000);
        QTRY_VERIFY_WITH_TIMEOUT(near(shownColour(*player), QColor(255, 255, 0)), patience);
    }

    void deletingWhilePlayingIsSafe_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::newRow("the player") << false;
        QTest::newRow("its window") << true;
    }
    void deletingWhilePlayingIsSafe()
    {
        QFETCH(bool, withParent);
        const QMap<qint64, QByteArray> before = testsupport::ProcessTable::ownThreads();
        auto *window = new QWidget;
        window->resize(320, 240);
        QPointer<MPVPlayer> player = new MPVPlayer(window);
        player->resize(320, 240);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(player->setMedia(m_video));
        QVERIFY(playing(*player, m_video));
        // What could still send it anything: the thread it draws on and mpv's.
        const QPointer<QThread> drawing = player->drawingThread();
        QVERIFY(drawing);
        QVERIFY(!testsupport::mpvThreadsSince(before).isEmpty());
        // None of mpv's scripts runs: a thread of one outlives the core.
        QVERIFY2(!testsupport::mpvThreadsSince(before).join(' ').contains("script"),
            qPrintable(testsupport::mpvThreadsSince(before).join(", ")));
        if (withParent)
            delete window;
        else
            delete player;
        QVERIFY(player.isNull());
        // They end with it: once they have left, nothing more can come from them, and what they
        // sent before comes now.
        QVERIFY(drawing.isNull());
        // Some of mpv's own threads leave a moment after the core is gone, later on a busy
        // machine: what counts is that they do.
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::mpvThreadsSince(before), QStringList(), 60000);
        QVERIFY(testsupport::postedEventsDelivered());
        if (!withParent)
            delete window;
    }

private:
    static int lastState(const QSignalSpy &states)
    {
        return states.isEmpty() ? -1 : int(states.last().first().value<MPVPlayer::PlayState>());
    }

    int playbackMs() const
    {
        bool error = true;
        const double seconds
            = testsupport::mpvProperty(*m_player, "playback-time", &error).toDouble();
        return error ? -1 : qRound(seconds * 1000);
    }

    double mpvDouble(const char *name)
    {
        bool error = true;
        const double value = testsupport::mpvProperty(*m_player, name, &error).toDouble();
        return error ? -1 : value;
    }

    static bool wrapped(const QSignalSpy &position)
    {
        for (int i = 1; i < position.size(); ++i)
            if (position.at(i).first().value<int64_t>() + 300
                < position.at(i - 1).first().value<int64_t>())
                return true;
        return false;
    }

    QTemporaryDir m_dir;
    QString m_video;
    QString m_short;
    std::unique_ptr<MPVPlayer> m_player;
};

QTEST_MAIN(tst_MPVPlayer)
#include "tst_MPVPlayer.moc"
