#include "player/MPVPlayer.h"

#include "player/MpvNode.h"

#include <QCoreApplication>
#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QResizeEvent>

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <clocale>
#include <stdexcept>

namespace {

// Both callbacks come on libmpv's threads: they only post a call to the GUI thread.
void onMpvWakeup(void *player)
{
    QMetaObject::invokeMethod(
        static_cast<MPVPlayer *>(player), "on_mpv_events", Qt::QueuedConnection);
}

void onRenderUpdate(void *player)
{
    QMetaObject::invokeMethod(static_cast<MPVPlayer *>(player), "maybeUpdate", Qt::AutoConnection);
}

void *getProcAddress(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return nullptr;
    return reinterpret_cast<void *>(context->getProcAddress(QByteArray(name)));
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
    : QOpenGLWidget(parent, flags)
{
    // libmpv parses numbers with the C library, which must not expect a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    m_mpv = mpv_create();
    if (!m_mpv)
        throw std::runtime_error("could not create mpv context");
    // Frames go only to our render context; until it exists (a hidden player), mpv would
    // otherwise open a video window of its own.
    mpv_set_option_string(m_mpv, "vo", "libmpv");
    // Without a sound device an audio file would end at once; it plays on silently instead.
    mpv_set_option_string(m_mpv, "audio-fallback-to-null", "yes");
    // Set before the core runs: once it does, setting anything waits for it.
    mpv_set_option_string(m_mpv, "terminal", "yes");
    mpv_set_option_string(m_mpv, "msg-level", "all=v");
    MpvNode hwdec(QStringLiteral("auto"));
    mpv_set_option(m_mpv, "hwdec", MPV_FORMAT_NODE, hwdec.get());
    if (mpv_initialize(m_mpv) < 0) {
        mpv_terminate_destroy(m_mpv);
        m_mpv = nullptr;
        throw std::runtime_error("could not initialize mpv context");
    }
    mpv_observe_property(m_mpv, 0, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_mpv, 0, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_mpv, 0, "playback-time", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_mpv, 0, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 0, "eof-reached", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 0, "speed", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_mpv, 0, "volume", MPV_FORMAT_INT64);
    mpv_observe_property(m_mpv, 0, "mute", MPV_FORMAT_FLAG);
    mpv_set_wakeup_callback(m_mpv, onMpvWakeup, this);
}

MPVPlayer::~MPVPlayer()
{
    // The base class destroys the context after this part of the object is gone: it must not
    // call back in here then.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    makeCurrent();
    release();
    doneCurrent();
}

void MPVPlayer::release()
{
    if (m_released)
        return;
    hide();
    freeRenderContext();
    if (m_mpv) {
        mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
        mpv_terminate_destroy(m_mpv);
        m_mpv = nullptr;
    }
    m_requests.clear();
    m_paused = false;
    m_released = true;
}

void MPVPlayer::freeRenderContext()
{
    if (!m_renderContext)
        return;
    // mpv deletes its textures and buffers here: they belong to this widget's context, which
    // must be current whichever way we got here (destructor, shut-down event, re-parenting).
    makeCurrent();
    mpv_render_context_set_update_callback(m_renderContext, nullptr, nullptr);
    mpv_render_context_free(m_renderContext);
    m_renderContext = nullptr;
    doneCurrent();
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
    if (!m_mpv)
        return 0;
    MpvNode node(args);
    const quint64 id = nextRequest(args.toStringList().join(QLatin1Char(' ')).toUtf8());
    const int error = mpv_command_node_async(m_mpv, id, node.get());
    if (error < 0)
        m_requests.remove(id);
    return error;
}

void MPVPlayer::setProperty(const QString &name, const QVariant &value)
{
    if (!m_mpv)
        return;
    MpvNode node(value);
    const QByteArray key = name.toUtf8();
    const quint64 id = nextRequest(key + " = " + value.toString().toUtf8());
    if (mpv_set_property_async(m_mpv, id, key.constData(), MPV_FORMAT_NODE, node.get()) < 0)
        m_requests.remove(id);
}

void MPVPlayer::requestProperty(const QString &name)
{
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
    return m_mpv && m_paused;
}

void MPVPlayer::setPause(bool paused)
{
    if (!m_mpv)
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

void MPVPlayer::initializeGL()
{
    if (!m_mpv || m_renderContext)
        return;
    QOpenGLFunctions *gl = context()->functions();
    gl->initializeOpenGLFunctions();
    mpv_opengl_init_params glInit { getProcAddress, nullptr };
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL) },
        { MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    if (mpv_render_context_create(&m_renderContext, m_mpv, params) < 0) {
        m_renderContext = nullptr;
        qWarning("failed to initialize mpv GL context");
        throw std::runtime_error("failed to initialize mpv GL context");
    }
    mpv_render_context_set_update_callback(m_renderContext, onRenderUpdate, this);
    // Moving the widget to another window replaces its context: mpv's objects go with the old.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &MPVPlayer::freeRenderContext,
        Qt::DirectConnection);
    qInfo() << "OpenGL Version:" << reinterpret_cast<const char *>(gl->glGetString(GL_VERSION));
    doneCurrent();
}

bool MPVPlayer::event(QEvent *event)
{
    const bool handled = QOpenGLWidget::event(event);
    // Painting a parent window into an image (a shape mask, say) lays out and sizes the GL
    // widgets of its hidden dialogs too, before they have a window: their framebuffer is then
    // made at a pixel ratio of 1 and stays so, as the size does not change when the dialog
    // shows. mpv would draw the full picture into the smaller buffer, so only a corner of it
    // would show, enlarged. Size it again for the window it shows in.
    if (event->type() == QEvent::Show && m_framebufferRatio > 0
        && !qFuzzyCompare(m_framebufferRatio, devicePixelRatioF())) {
        QResizeEvent resize(size(), size());
        QCoreApplication::sendEvent(this, &resize);
    }
    return handled;
}

void MPVPlayer::resizeGL(int, int)
{
    m_framebufferRatio = devicePixelRatioF();
}

void MPVPlayer::paintGL()
{
    if (m_released || !m_renderContext)
        return;
    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo fbo { int(defaultFramebufferObject()), int(width() * ratio),
        int(height() * ratio), 0 };
    int flipY = 1;
    // Waiting for the frame's display time here would hold up the whole GUI thread.
    int blockForTargetTime = 0;
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_OPENGL_FBO, &fbo },
        { MPV_RENDER_PARAM_FLIP_Y, &flipY },
        { MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    mpv_render_context_render(m_renderContext, params);
}

void MPVPlayer::maybeUpdate()
{
    // A minimised window gets no paint events, yet mpv waits for its frames to be drawn.
    if (window()->isMinimized() && context()) {
        makeCurrent();
        paintGL();
        context()->swapBuffers(context()->surface());
        doneCurrent();
    } else {
        update();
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
