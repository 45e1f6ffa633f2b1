/*
 * Runs mpv's core and its OpenGL drawing on one render thread and hands finished pictures over as
 * images. The constructor queues start(), which makes the core, sets up GL, reports back through
 * m_setUp and draws once. After that, mpv's updates and size changes both go through queueDraw()
 * to draw(), which renders into a framebuffer, copies it to m_frame and announces it. The mutex
 * guards the size and the image, while two atomic flags keep draws and announcements from piling
 * up.
 */
#include "player/MpvFrameRenderer.h"

#include <QDebug>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QThread>

#include <mpv/client.h>
#include <mpv/render_gl.h>

namespace {

void *getProcAddress(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return nullptr;
    return reinterpret_cast<void *>(context->getProcAddress(QByteArray(name)));
}

} // namespace

MpvFrameRenderer::MpvFrameRenderer(std::function<mpv_handle *()> startCore,
    std::function<void()> setUp, std::function<void()> frameReady)
    : m_startCore(std::move(startCore))
    , m_setUp(std::move(setUp))
    , m_frameReady(std::move(frameReady))
    , m_thread(new QThread)
    , m_worker(new QObject)
    , m_surface(new QOffscreenSurface)
{
    m_surface->setFormat(QSurfaceFormat::defaultFormat());
    m_surface->create();
    m_thread->setObjectName(QStringLiteral("mpv frames"));
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
    QMetaObject::invokeMethod(
        m_worker.get(), [this] { start(); }, Qt::QueuedConnection);
}

// Blocks until finish() has run, behind any start() or draw() queued earlier. Called on the render
// thread, it would wait for itself.
MpvFrameRenderer::~MpvFrameRenderer()
{
    // mpv's objects belong to the render thread's context, current only there.
    QMetaObject::invokeMethod(
        m_worker.get(), [this] { finish(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    // The worker goes only once the thread has ended, when no queued call can still run on it.
    m_worker.reset();
    m_surface.reset();
}

void MpvFrameRenderer::start()
{
    m_mpv = m_startCore();
    if (m_mpv)
        setUpGl();
    // Called even when the core or GL failed, so the owner can check core() and stop waiting;
    // without a render context draw() returns at once.
    m_setUp();
    draw();
}

void MpvFrameRenderer::setUpGl()
{
    m_context.reset(new QOpenGLContext);
    m_context->setFormat(m_surface->format());
    if (!m_context->create() || !m_context->makeCurrent(m_surface.get())) {
        qWarning("could not make an OpenGL context for the video");
        m_context.reset();
        return;
    }
    mpv_opengl_init_params glInit { getProcAddress, nullptr };
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL) },
        { MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    if (mpv_render_context_create(&m_renderContext, m_mpv, params) < 0) {
        m_renderContext = nullptr;
        qWarning("failed to initialize mpv GL context");
        return;
    }
    qInfo() << "OpenGL Version:"
            << reinterpret_cast<const char *>(m_context->functions()->glGetString(GL_VERSION));
    mpv_render_context_set_update_callback(m_renderContext, onUpdate, this);
}

void MpvFrameRenderer::onUpdate(void *renderer)
{
    static_cast<MpvFrameRenderer *>(renderer)->queueDraw();
}

void MpvFrameRenderer::queueDraw()
{
    // Only the call that turns the flag from false to true posts: three updates before a draw
    // begins cost one draw.
    if (!m_drawQueued.exchange(true))
        QMetaObject::invokeMethod(
            m_worker.get(), [this] { draw(); }, Qt::QueuedConnection);
}

void MpvFrameRenderer::setSize(const QSize &size)
{
    {
        QMutexLocker lock(&m_mutex);
        if (size == m_size)
            return;
        m_size = size;
    }
    queueDraw();
}

QImage MpvFrameRenderer::takeFrame()
{
    QMutexLocker lock(&m_mutex);
    // Lowered under the lock that hands out the image, so the next frame stored finds it down and
    // is announced.
    m_frameAnnounced = false;
    return m_frame;
}

void MpvFrameRenderer::draw()
{
    // Lowered before the size is read and mpv renders, so a change arriving during the draw queues
    // another instead of being lost.
    m_drawQueued = false;
    if (!m_renderContext)
        return;
    QSize size;
    {
        QMutexLocker lock(&m_mutex);
        size = m_size;
    }
    if (size.isEmpty())
        return;
    if (!m_framebuffer || m_framebuffer->size() != size)
        m_framebuffer.reset(new QOpenGLFramebufferObject(size));
    mpv_opengl_fbo fbo { int(m_framebuffer->handle()), size.width(), size.height(), 0 };
    // Waiting here for the frame's display time would only delay the next update.
    int blockForTargetTime = 0;
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_OPENGL_FBO, &fbo },
        { MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    mpv_render_context_render(m_renderContext, params);
    // Unflipped, mpv leaves the picture's top row first in memory, as an image wants it.
    const QImage frame = m_framebuffer->toImage(false);
    {
        QMutexLocker lock(&m_mutex);
        m_frame = frame;
    }
    if (!m_frameAnnounced.exchange(true))
        m_frameReady();
}

void MpvFrameRenderer::finish()
{
    if (m_renderContext) {
        // The callback goes first, so that no update reaches queueDraw() while the context is
        // being freed.
        mpv_render_context_set_update_callback(m_renderContext, nullptr, nullptr);
        mpv_render_context_free(m_renderContext);
        m_renderContext = nullptr;
    }
    // Deleted while the context is still current, since its GL objects belong to it.
    m_framebuffer.reset();
    if (m_context)
        m_context->doneCurrent();
    m_context.reset();
    if (mpv_handle *mpv = m_mpv.exchange(nullptr)) {
        mpv_set_wakeup_callback(mpv, nullptr, nullptr);
        mpv_terminate_destroy(mpv);
    }
}
