#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

struct mpv_handle;
class MpvFrameRenderer;
class QThread;

// The program's media player: a widget that plays one file at a time through libmpv, shows
// mpv's frames, and reports position, duration and play state on the GUI thread. libmpv's own
// threads only post calls to it.
//
// mpv draws on a thread of its own, with OpenGL, into an image the widget paints: setting up
// GL and the first frame's shaders take long on a software rasteriser, and the window must
// keep answering meanwhile. mpv's core may wait for a frame to be drawn while it holds itself
// busy, and the GUI thread does not draw: still nothing here waits for the core. Commands and
// property writes are queued with libmpv's asynchronous calls, and what the player knows of mpv
// comes from observed properties and asynchronous reads answered on the event loop.
class MPVPlayer : public QWidget
{
    Q_OBJECT

public:
    enum PlayState { Playing = 0, Paused = 1, Stopped = 2, EndOfFile = 3, Quit = 4 };
    Q_ENUM(PlayState)

    // mpv's core starts on the drawing thread; requests made meanwhile wait for it. A player
    // whose core could not start is released.
    explicit MPVPlayer(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MPVPlayer() override;

    void setLoopFile(bool loop);
    // Frees mpv (its drawing, then the handle); from then on nothing reaches libmpv.
    void release();

    // Queues an mpv command from a list; the error code of the queueing, 0 when mpv took it
    // (also without a handle). How the command went is only logged.
    int command(const QVariant &args);
    void setProperty(const QString &name, const QVariant &value);
    // Asks mpv for a property; the answer comes as propertyRead, an invalid value when mpv has
    // none (at once without a handle).
    void requestProperty(const QString &name);

    PlayState state() const { return m_state; }
    QString file() const { return m_file; }
    bool isReleased() const { return m_released; }
    int volume() const { return m_volume; }
    bool isMuted() const { return m_mute; }

    // The name hash of the property switch: h = h * 131 + byte over the name's bytes.
    static quint64 propertyHash(const char *name);

    // The frame shown now, in device pixels; null before mpv drew one.
    QImage currentFrame() const { return m_frame; }
    // The thread mpv draws on; null once released.
    QThread *drawingThread() const;

public slots:
    bool setMedia(const QString &file);
    void seek(int pos, bool relative = false);
    void frameStep(bool forward = true);
    void setVolume(int volume);
    void setMute(bool mute);
    void pause();
    void resume();
    bool isPaused();
    void stopPlay();
    void quitPlay();
    void setSpeed(double speed);
    void setVideoAspect(double aspect);
    void screenshot(const QString &filename);

signals:
    void durationChanged(int64_t ms);
    void positionChanged(int64_t ms);
    void positionJumped(int value);
    void stateChanged(MPVPlayer::PlayState state);
    void speedChanged(double value);
    void volumeChanged(int value);
    void muteChanged(bool value);
    void propertyRead(const QString &name, const QVariant &value);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_mpv_events();
    void takeFrame();
    void setState(MPVPlayer::PlayState newState);

private:
    void handlePropertyChange(const void *event);
    void handleReply(const void *event);
    void setPause(bool paused);
    void sizeFrames();
    // Sends the requests held until drawing was set up.
    void drawingSetUp();
    quint64 nextRequest(const QByteArray &what);

    mpv_handle *m_mpv = nullptr;
    std::unique_ptr<MpvFrameRenderer> m_renderer;
    QImage m_frame;
    // Requests made before drawing was set up, in order. A file loaded before would play
    // without its video.
    QList<std::function<void()>> m_held;
    bool m_drawing = false;
    PlayState m_state = Stopped;
    bool m_mute = false;
    int m_volume = 100;
    QString m_file;
    double m_lastPlaybackTime = 0.0;
    // What mpv was last told or last reported of its pause, whichever came later.
    bool m_paused = false;
    // The file's length in ms as mpv reported it; -1 before it did.
    int64_t m_durationMs = -1;
    // What each queued request was, for the log when mpv refuses it; by reply id.
    QHash<quint64, QByteArray> m_requests;
    quint64 m_lastRequest = 0;
    bool m_released = false;
};
