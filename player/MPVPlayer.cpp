#include "player/MPVPlayer.h"

#include "player/MpvFrameRenderer.h"
#include "player/MpvNode.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>
#include <QPointer>

#include <mpv/client.h>

#include <clocale>

namespace {

// Comes on libmpv's threads: it only posts a call to the GUI thread.
void onMpvWakeup(void *player)
{
    QMetaObject::invokeMethod(
        static_cast<MPVPlayer *>(player), "on_mpv_events", Qt::QueuedConnection);
}

mpv_handle *startCore(MPVPlayer *player)
{
    mpv_handle *mpv = mpv_create();
    if (!mpv) {
        qWarning("could not create mpv context");
        return nullptr;
    }
    // Frames go only to our render context; until it exists (a hidden player), mpv would
    // otherwise open a video window of its own.
    mpv_set_option_string(mpv, "vo", "libmpv");
    // Without a sound device an audio file would end at once; it plays on silently instead.
    mpv_set_option_string(mpv, "audio-fallback-to-null", "yes");
    // mpv's own probe order without SDL, which only reaches the same sound servers again: its
    // start asks D-Bus for the session bus, and where none is announced libdbus forks the whole
    // program to launch one. Copying the page tables of a process this size holds every other
    // thread, the window's too, on its next page fault for as long as the copy takes.
    mpv_set_option_string(mpv, "ao", "pipewire,pulse,alsa,jack,null");
    // A preview draws and plays nothing of mpv's own: none of its scripts (the statistics
    // overlay, the console, the automatic profiles, the download hook) runs. Each would be a
    // thread of its own that mpv does not wait for as the core ends, and that a busy machine
    // could keep alive long after the player has gone.
    mpv_set_option_string(mpv, "load-scripts", "no");
    mpv_set_option_string(mpv, "ytdl", "no");
    mpv_set_option_string(mpv, "load-stats-overlay", "no");
    mpv_set_option_string(mpv, "load-osd-console", "no");
    mpv_set_option_string(mpv, "load-auto-profiles", "no");
    // Set before the core runs: once it does, setting anything waits for it.
    mpv_set_option_string(mpv, "terminal", "yes");
    mpv_set_option_string(mpv, "msg-level", "all=v");
    MpvNode hwdec(QStringLiteral("auto"));
    mpv_set_option(mpv, "hwdec", MPV_FORMAT_NODE, hwdec.get());
    if (mpv_initialize(mpv) < 0) {
        mpv_terminate_destroy(mpv);
        qWarning("could not initialize mpv context");
        return nullptr;
    }
    mpv_observe_property(mpv, 0, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, 0, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, 0, "playback-time", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, 0, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, 0, "eof-reached", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, 0, "speed", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, 0, "volume", MPV_FORMAT_INT64);
    mpv_observe_property(mpv, 0, "mute", MPV_FORMAT_FLAG);
    mpv_set_wakeup_callback(mpv, onMpvWakeup, player);
    return mpv;
}

constexpr quint64 hashOf(const char *name)
{
    quint64 h = 0;
    for (; *name; ++name)
        h = h * 131 + static_cast<unsigned char>(*name);
    return h;
}

} // namespace

MPVPlayer::MPVPlayer(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // Every pixel is painted from mpv's frame (or black before it).
    setAttribute(Qt::WA_OpaquePaintEvent);
    // libmpv parses numbers with the C library, which must not expect a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    // Starting mpv's core takes a while too: it starts on the render thread, before drawing is
    // set up. All three are called there, and it ends before the player does (release()).
    m_renderer.reset(new MpvFrameRenderer([this] { return startCore(this); },
        [this] {
            QMetaObject::invokeMethod(
                this, [this] { drawingSetUp(); }, Qt::QueuedConnection);
        },
        [this] {
            QMetaObject::invokeMethod(
                this, [this] { takeFrame(); }, Qt::QueuedConnection);
        }));
    sizeFrames();
}

MPVPlayer::~MPVPlayer()
{
    release();
}

void MPVPlayer::release()
{
    if (m_released)
        return;
    hide();
    // The renderer frees mpv's GL objects on its thread, then the core.
    m_mpv = nullptr;
    m_renderer.reset();
    m_requests.clear();
    m_held.clear();
    m_paused = false;
    m_released = true;
}

void MPVPlayer::setLoopFile(bool loop)
{
    setProperty(QStringLiteral("loop-file"), loop ? QStringLiteral("inf") : QStringLiteral("no"));
}

quint64 MPVPlayer::nextRequest(const QByteArray &what)
{
    m_requests.insert(++m_lastRequest, what);
    return m_lastRequest;
}

int MPVPlayer::command(const QVariant &args)
{
    if (m_released)
        return 0;
    if (!m_drawing) {
        m_held.append([this, args] { command(args); });
        return 0;
    }
    MpvNode node(args);
    const quint64 id = nextRequest(args.toStringList().join(QLatin1Char(' ')).toUtf8());
    const int error = mpv_command_node_async(m_mpv, id, node.get());
    if (error < 0)
        m_requests.remove(id);
    return error;
}

void MPVPlayer::setProperty(const QString &name, const QVariant &value)
{
    if (m_released)
        return;
    if (!m_drawing) {
        m_held.append([this, name, value] { setProperty(name, value); });
        return;
    }
    MpvNode node(value);
    const QByteArray key = name.toUtf8();
    const quint64 id = nextRequest(key + " = " + value.toString().toUtf8());
    if (mpv_set_property_async(m_mpv, id, key.constData(), MPV_FORMAT_NODE, node.get()) < 0)
        m_requests.remove(id);
}

void MPVPlayer::requestProperty(const QString &name)
{
    if (!m_released && !m_drawing) {
        m_held.append([this, name] { requestProperty(name); });
        return;
    }
    if (!m_mpv || mpv_get_property_async(m_mpv, 0, name.toUtf8().constData(), MPV_FORMAT_NODE) < 0)
        emit propertyRead(name, QVariant());
}

quint64 MPVPlayer::propertyHash(const char *name)
{
    return hashOf(name);
}

bool MPVPlayer::setMedia(const QString &file)
{
    m_lastPlaybackTime = 0.0;
    if (command(QVariantList { QStringLiteral("loadfile"), file }) != 0)
        return false;
    m_file = file;
    setProperty(QStringLiteral("volume"), m_volume);
    setProperty(QStringLiteral("mute"), m_mute);
    return true;
}

void MPVPlayer::seek(int pos, bool relative)
{
    int jump = pos;
    if (relative) {
        command(QVariantList { QStringLiteral("seek"), pos });
        // Where the seek lands, from what mpv last reported: asking would wait for the seek.
        qint64 target = qint64(m_lastPlaybackTime * 1000) + qint64(pos) * 1000;
        if (m_durationMs >= 0)
            target = qMin<qint64>(target, m_durationMs);
        jump = int(qMax<qint64>(target, 0));
    } else {
        command(QVariantList { QStringLiteral("seek"), pos / 1000.0, QStringLiteral("absolute") });
    }
    emit positionJumped(jump);
}

void MPVPlayer::frameStep(bool forward)
{
    command(QVariantList {
        forward ? QStringLiteral("frame-step") : QStringLiteral("frame-back-step") });
}

void MPVPlayer::setVolume(int volume)
{
    m_volume = qBound(0, volume, 130);
    setProperty(QStringLiteral("volume"), m_volume);
}

void MPVPlayer::setMute(bool mute)
{
    setProperty(QStringLiteral("mute"), mute);
    m_mute = mute;
}

void MPVPlayer::pause()
{
    setPause(true);
    setState(Paused);
}

void MPVPlayer::resume()
{
    setPause(false);
    setState(Playing);
}

bool MPVPlayer::isPaused()
{
    return !m_released && m_paused;
}

void MPVPlayer::setPause(bool paused)
{
    if (m_released)
        return;
    m_paused = paused;
    setProperty(QStringLiteral("pause"), paused);
}

void MPVPlayer::stopPlay()
{
    setState(Paused);
    setState(Stopped);
}

void MPVPlayer::quitPlay()
{
    setState(Quit);
}

void MPVPlayer::setSpeed(double speed)
{
    setProperty(QStringLiteral("speed"), qMax(speed, 0.0));
}

void MPVPlayer::setVideoAspect(double aspect)
{
    setProperty(QStringLiteral("video-aspect"), aspect);
}

void MPVPlayer::screenshot(const QString &filename)
{
    command(QVariantList { QStringLiteral("screenshot-to-file"), filename });
}

void MPVPlayer::setState(MPVPlayer::PlayState newState)
{
    if (newState == m_state)
        return;
    switch (newState) {
    case Playing:
        setPause(false);
        m_state = Playing;
        break;
    case Paused:
        setPause(true);
        m_state = Paused;
        break;
    case Stopped:
        command(QVariantList { QStringLiteral("stop") });
        m_state = Stopped;
        m_file.clear();
        update();
        emit stateChanged(Stopped);
        break;
    case Quit:
        command(QVariantList { QStringLiteral("quit") });
        m_state = Quit;
        break;
    case EndOfFile:
        break;
    }
}

QThread *MPVPlayer::drawingThread() const
{
    return m_renderer ? m_renderer->thread() : nullptr;
}

bool MPVPlayer::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A show may also come with another pixel ratio (another screen, or a layout made before
    // the widget had a window of its own).
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
        sizeFrames();
    return handled;
}

void MPVPlayer::sizeFrames()
{
    if (m_renderer)
        m_renderer->setSize(size() * devicePixelRatioF());
}

void MPVPlayer::drawingSetUp()
{
    if (m_drawing || m_released)
        return;
    m_mpv = m_renderer->core();
    if (!m_mpv) {
        release();
        return;
    }
    m_drawing = true;
    const QList<std::function<void()>> held = std::move(m_held);
    m_held.clear();
    for (const std::function<void()> &request : held)
        request();
    // What mpv told before it was ours to ask.
    on_mpv_events();
}

void MPVPlayer::takeFrame()
{
    if (!m_renderer)
        return;
    m_frame = m_renderer->takeFrame();
    update();
}

void MPVPlayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSize pixels = size() * devicePixelRatioF();
    if (m_frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
    } else if (m_frame.size() == pixels) {
        QImage frame = m_frame;
        frame.setDevicePixelRatio(devicePixelRatioF());
        painter.drawImage(QPoint(0, 0), frame);
    } else {
        // Until mpv has drawn at the new size.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_frame);
    }
}

void MPVPlayer::on_mpv_events()
{
    // A listener may delete the player while it is told about an event.
    QPointer<MPVPlayer> self(this);
    while (self && m_mpv) {
        mpv_event *event = mpv_wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        if (event->event_id == MPV_EVENT_SHUTDOWN) {
            release();
            break;
        }
        if (event->event_id == MPV_EVENT_PROPERTY_CHANGE)
            handlePropertyChange(event->data);
        else if (event->event_id == MPV_EVENT_GET_PROPERTY_REPLY
            || event->event_id == MPV_EVENT_SET_PROPERTY_REPLY
            || event->event_id == MPV_EVENT_COMMAND_REPLY)
            handleReply(event);
    }
}

void MPVPlayer::handleReply(const void *data)
{
    const auto *event = static_cast<const mpv_event *>(data);
    if (event->event_id == MPV_EVENT_GET_PROPERTY_REPLY) {
        const auto *property = static_cast<const mpv_event_property *>(event->data);
        QVariant value;
        if (event->error >= 0 && property->format == MPV_FORMAT_NODE)
            value = MpvNode::toVariant(*static_cast<const mpv_node *>(property->data));
        emit propertyRead(QString::fromUtf8(property->name), value);
        return;
    }
    const QByteArray what = m_requests.take(event->reply_userdata);
    if (event->error < 0)
        qDebug() << "mpv did not do" << what << ":" << mpv_error_string(event->error);
}

void MPVPlayer::handlePropertyChange(const void *data)
{
    const auto *property = static_cast<const mpv_event_property *>(data);
    const bool isDouble = property->format == MPV_FORMAT_DOUBLE;
    const bool isFlag = property->format == MPV_FORMAT_FLAG;
    switch (hashOf(property->name)) {
    case hashOf("duration"):
        if (isDouble) {
            m_durationMs = int64_t(*static_cast<double *>(property->data) * 1000);
            emit durationChanged(m_durationMs);
        } else {
            m_durationMs = -1;
        }
        break;
    case hashOf("playback-time"):
        if (isDouble) {
            m_lastPlaybackTime = *static_cast<double *>(property->data);
            emit positionChanged(int64_t(m_lastPlaybackTime * 1000));
        }
        break;
    case hashOf("eof-reached"):
        // Without a value the file has been unloaded: it ended if it had played at all.
        if (isFlag ? *static_cast<int *>(property->data) != 0 : m_lastPlaybackTime > 0) {
            m_state = EndOfFile;
            emit stateChanged(m_state);
        }
        break;
    case hashOf("pause"):
        if (isFlag) {
            m_paused = *static_cast<int *>(property->data) != 0;
            m_state = m_paused ? Paused : Playing;
            emit stateChanged(m_state);
        }
        break;
    case hashOf("mute"):
        if (isFlag) {
            m_mute = *static_cast<int *>(property->data) != 0;
            emit muteChanged(m_mute);
        }
        break;
    case hashOf("volume"):
        if (property->format == MPV_FORMAT_INT64)
            emit volumeChanged(int(*static_cast<int64_t *>(property->data)));
        break;
    case hashOf("speed"):
        if (isDouble)
            emit speedChanged(*static_cast<double *>(property->data));
        break;
    default:
        break;
    }
}
