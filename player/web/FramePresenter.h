#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QQuickWindow;
class QWidget;

// Puts each frame the web engine renders for a view on the screen.
//
// The engine draws a page into an offscreen scene owned by the view's input widget; that widget
// then asks only for its own repaint, and in our frameless dialogs that request does not reach
// the screen: a page that draws once and then stays still (a waveform drawn when its audio is
// decoded) kept showing its previous frame until something else repainted the window there,
// such as the time label ticking during playback. Once the scene has stopped rendering for a
// moment, this repaints the view and its input widget; the render that repaint causes is not
// answered at once. While a page animates, its frames keep coming and reach the screen anyway.
//
// A repaint causes one render, so a second render right after it is the page's and is presented
// like any other. A frame of the page that comes first, just as that repaint's render would, cannot
// be told from it: after such a render the view is repainted again a little later, less often each
// time, until the scene has been still for a few seconds, so the page's last frame always reaches
// the screen (a waveform whose final drawing followed a repaint would otherwise show its loading
// state until something else repainted the window). A page that draws without pause (a long
// load's progress, several times a second) is put on the screen every quarter of a second.

class FramePresenter : public QObject
{
    Q_OBJECT

public:
    // view: the engine's view widget; the presenter lives as its child and follows the input
    // widget the engine puts into it, also when the engine replaces it.
    explicit FramePresenter(QWidget *view);

    // Frames the view was repainted for so far.
    int framesPresented() const { return m_presented; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QObject *child);
    void onFrameRendered();
    void present();
    void confirm();

    QWidget *m_view;
    QPointer<QQuickWindow> m_scene;
    QPointer<QWidget> m_input;
    QElapsedTimer m_sinceOwnRepaint;
    QTimer m_quiet;
    // Since the first frame that is not on the screen yet came.
    QElapsedTimer m_waiting;
    // Repaints again after a render that may have been the page's own.
    QTimer m_confirm;
    int m_confirmDelayMs = 0;
    // Our last repaint's render has not come yet.
    bool m_ownRenderPending = false;
    int m_presented = 0;
};
