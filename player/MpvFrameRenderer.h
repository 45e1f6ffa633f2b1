#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>

#include <atomic>
#include <functional>
#include <memory>

struct mpv_handle;
struct mpv_render_context;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QThread;

// Draws mpv's frames on a thread of its own, in a GL context that only this thread uses, and
// keeps the latest as an image. Setting up GL on a software rasteriser and compiling mpv's
// shaders for the first frame take the better part of a second there: none of it may hold up
// the window that shows the pictures.
//
// Made, sized and destroyed on the GUI thread; everything GL happens on the render thread.
class MpvFrameRenderer
{
public:
    // The callbacks are called on the render thread: startCore first, for mpv's core (null
    // when it could not start); setUp once GL drawing is set up for it or could not be (mpv
    // then shows no video); frameReady when a frame is ready and the one before it was taken.
    MpvFrameRenderer(std::function<mpv_handle *()> startCore, std::function<void()> setUp,
        std::function<void()> frameReady);
    // Frees mpv's GL objects and then its core on the render thread, and ends the thread.
    ~MpvFrameRenderer();

    MpvFrameRenderer(const MpvFrameRenderer &) = delete;
    MpvFrameRenderer &operator=(const MpvFrameRenderer &) = delete;

    // The size of the frames in device pixels; a change draws the current frame again.
    void setSize(const QSize &size);
    // The latest frame, null before the first; from then on the next is announced.
    QImage takeFrame();
    // The thread that draws.
    QThread *thread() const { return m_thread.get(); }
    // mpv's core, the renderer's own; null until set up, or when it could not start.
    mpv_handle *core() const { return m_mpv.load(); }

private:
    void start();
    void setUpGl();
    void draw();
    void finish();
    void queueDraw();
    static void onUpdate(void *renderer);

    std::atomic<mpv_handle *> m_mpv { nullptr };
    std::function<mpv_handle *()> m_startCore;
    std::function<void()> m_setUp;
    std::function<void()> m_frameReady;
    std::unique_ptr<QThread> m_thread;
    // Lives on the render thread: queued calls to it run there.
    std::unique_ptr<QObject> m_worker;
    // Made on the GUI thread, as Qt requires; used on the render thread.
    std::unique_ptr<QOffscreenSurface> m_surface;
    // The render thread's own.
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
    mpv_render_context *m_renderContext = nullptr;

    QMutex m_mutex;
    QSize m_size; // guarded by m_mutex
    QImage m_frame; // guarded by m_mutex
    // A draw is queued and not begun: the updates that come meanwhile need no draw of their own.
    std::atomic_bool m_drawQueued { false };
    // A frame was announced and not taken yet.
    std::atomic_bool m_frameAnnounced { false };
};
