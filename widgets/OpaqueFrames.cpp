#include "widgets/OpaqueFrames.h"

#include "platform/Compositor.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

const char BorderName[] = "opaqueFrameBorder";
const char PendingProperty[] = "_opaqueFramePending";
const QColor BorderColour(0xC4, 0xC4, 0xCC);
// Resizes come in bursts while a window is dragged larger: cut it once they settle.
const int SettleMs = 30;

bool wantsFrame(QWidget *widget)
{
    return widget->isWindow() && widget->testAttribute(Qt::WA_TranslucentBackground)
        && !(widget->windowType() == Qt::Desktop);
}

// The four one-pixel strips along the edges of the opaque part.
QList<QWidget *> borderOf(QWidget *window)
{
    QList<QWidget *> strips;
    for (QObject *child : window->children()) {
        if (child->objectName() == QLatin1String(BorderName))
            strips << static_cast<QWidget *>(child);
    }
    return strips;
}

void placeBorder(QWidget *window, const QRect &frame)
{
    QList<QWidget *> strips = borderOf(window);
    while (strips.size() < 4) {
        auto *strip = new QWidget(window);
        strip->setObjectName(QLatin1String(BorderName));
        strip->setAttribute(Qt::WA_TransparentForMouseEvents);
        strip->setAutoFillBackground(true);
        QPalette palette = strip->palette();
        palette.setColor(QPalette::Window, BorderColour);
        strip->setPalette(palette);
        strips << strip;
    }
    const QRect r = frame;
    strips[0]->setGeometry(r.left(), r.top(), r.width(), 1);
    strips[1]->setGeometry(r.left(), r.bottom(), r.width(), 1);
    strips[2]->setGeometry(r.left(), r.top(), 1, r.height());
    strips[3]->setGeometry(r.right(), r.top(), 1, r.height());
    for (QWidget *strip : strips) {
        strip->raise();
        strip->show();
    }
}

QRegion fullyOpaqueRegion(const QImage &image)
{
    QImage bits(image.size(), QImage::Format_MonoLSB);
    bits.setColor(0, QColor(Qt::white).rgb());
    bits.setColor(1, QColor(Qt::black).rgb());
    bits.fill(0);
    const int width = image.width();
    const int height = image.height();
    const auto lineAt = [&image, height](int y) {
        return y >= 0 && y < height ? reinterpret_cast<const QRgb *>(image.constScanLine(y))
                                    : nullptr;
    };
    const auto opaque = [width](const QRgb *line, int x) {
        return line && x >= 0 && x < width && qAlpha(line[x]) == 255;
    };
    for (int y = 0; y < height; ++y) {
        const QRgb *above = lineAt(y - 1);
        const QRgb *line = lineAt(y);
        const QRgb *below = lineAt(y + 1);
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) != 255)
                continue;
            // A pixel open to the outside both across and down lies on a curve, where what
            // is drawn under the edge (a shadow) shows through the soft edge on screen.
            const bool openAcross = !opaque(line, x - 1) || !opaque(line, x + 1);
            const bool openDown = !opaque(above, x) || !opaque(below, x);
            if (!(openAcross && openDown))
                bits.setPixel(x, y, 1);
        }
    }
    return QRegion(QBitmap::fromImage(bits));
}

void removeBorder(QWidget *window)
{
    for (QWidget *strip : borderOf(window))
        strip->hide();
}

} // namespace

OpaqueFrames *OpaqueFrames::instance()
{
    static OpaqueFrames *frames = new OpaqueFrames;
    return frames;
}

OpaqueFrames *OpaqueFrames::install()
{
    OpaqueFrames *frames = instance();
    qApp->installEventFilter(frames);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (wantsFrame(window))
            frames->follow(window);
    }
    return frames;
}

OpaqueFrames::OpaqueFrames()
    : QObject(qApp)
{
    connect(platform::Compositor::instance(), &platform::Compositor::activeChanged, this,
        &OpaqueFrames::onCompositorChanged);
}

QRegion OpaqueFrames::opaqueRegion(QWidget *window)
{
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The border strips are ours: they must not make the window's own outline.
    QList<QWidget *> strips = borderOf(window);
    for (QWidget *strip : strips)
        strip->setAttribute(Qt::WA_WState_Hidden, true);
    // Nor are the drop shadows: the border takes their place, and a shadow cast downwards would
    // otherwise add its denser rows to the outline as a grey band under the content.
    QList<QGraphicsEffect *> effects;
    QList<QWidget *> painted = window->findChildren<QWidget *>();
    painted << window;
    for (QWidget *widget : painted) {
        QGraphicsEffect *effect = widget->graphicsEffect();
        if (effect && effect->isEnabled()) {
            effect->setEnabled(false);
            effects << effect;
        }
    }
    // Without the window background: a translucent window's own paint says what is opaque. The
    // whole window, not only the part an earlier cut left: a window that grew (maximised, or
    // widened by its content) would otherwise stay cut to its old outline.
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    for (QWidget *strip : strips)
        strip->setAttribute(Qt::WA_WState_Hidden, false);
    for (QGraphicsEffect *effect : effects)
        effect->setEnabled(true);
    // Only what is painted fully opaque: without a compositor the server shows a partly
    // transparent pixel as its colour over black, so the soft edge of a rounded corner, and the
    // shadow under it, would show as dark specks. A window painted only in translucent colours
    // keeps its half-opaque outline rather than vanish.
    const QRegion opaque = fullyOpaqueRegion(image);
    if (!opaque.isEmpty())
        return opaque;
    return QRegion(QBitmap::fromImage(image.createAlphaMask(Qt::ThresholdAlphaDither)));
}

bool OpaqueFrames::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Resize || type == QEvent::LayoutRequest)
        && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (wantsFrame(widget)) {
            follow(widget);
            if (!platform::Compositor::instance()->isActive())
                schedule(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

void OpaqueFrames::follow(QWidget *window)
{
    for (const QPointer<QWidget> &known : m_windows) {
        if (known == window)
            return;
    }
    m_windows.removeAll(QPointer<QWidget>());
    m_windows << window;
}

void OpaqueFrames::schedule(QWidget *window)
{
    if (window->property(PendingProperty).toBool())
        return;
    window->setProperty(PendingProperty, true);
    QPointer<QWidget> guarded(window);
    QTimer::singleShot(SettleMs, this, [this, guarded] {
        if (!guarded)
            return;
        guarded->setProperty(PendingProperty, false);
        if (!platform::Compositor::instance()->isActive())
            apply(guarded);
    });
}

void OpaqueFrames::apply(QWidget *window)
{
    if (!window->isVisible())
        return;
    const QRegion opaque = opaqueRegion(window);
    if (opaque.isEmpty() || opaque == QRegion(window->rect())) {
        // Nothing transparent to cut (a maximised window without its margin, say).
        window->clearMask();
        removeBorder(window);
        return;
    }
    placeBorder(window, opaque.boundingRect());
    window->setMask(opaque);
}

void OpaqueFrames::onCompositorChanged(bool active)
{
    m_windows.removeAll(QPointer<QWidget>());
    for (const QPointer<QWidget> &window : m_windows) {
        if (active) {
            window->clearMask();
            removeBorder(window);
        } else {
            apply(window);
        }
    }
}
