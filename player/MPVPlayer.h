#pragma once

#include <QByteArray>
#include <QHash>
#include <QOpenGLWidget>
#include <QString>
#include <QVariant>

#include <cstdint>

struct mpv_handle;
struct mpv_render_context;

// The program's media player: a GL widget that plays one file at a time through libmpv, draws
// mpv's frames into its own framebuffer, and reports position, duration and play state on the
// GUI thread. libmpv's own threads only post calls to it.
//
// The GUI thread is also the thread that renders, and mpv's core may wait for a frame to be
// drawn while it holds itself busy: so nothing here waits for the core. Commands and property
// writes are queued with libmpv's asynchronous calls, and what the player knows of mpv comes
// from observed properties and asynchronous reads answered on the event loop.
class MPVPlayer : public QOpenGLWidget
{
    Q_OBJECT

public:
    enum PlayState { Playing = 0, Paused = 1, Stopped = 2, EndOfFile = 3, Quit = 4 };
    Q_ENUM(PlayState)

    // Throws std::runtime_error when libmpv cannot be created or initialised.
    explicit MPVPlayer(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MPVPlayer() override;

    void setLoopFile(bool loop);
    // Frees mpv (render context with its GL context current, then the handle); from then on
    // nothing reaches libmpv.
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
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private slots:
    void on_mpv_events();
    void maybeUpdate();
    void setState(MPVPlayer::PlayState newState);

private:
    void handlePropertyChange(const void *event);
    void handleReply(const void *event);
    void setPause(bool paused);
    void freeRenderContext();
    quint64 nextRequest(const QByteArray &what);

    mpv_handle *m_mpv = nullptr;
    mpv_render_context *m_renderContext = nullptr;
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
    // The pixel ratio the framebuffer was last sized for; 0 before it was.
    qreal m_framebufferRatio = 0;
};
