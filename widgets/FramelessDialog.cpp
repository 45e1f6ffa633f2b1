/*
 * Removes the system frame from windows and supplies the dragging and key handling a dialog then
 * needs. A press is tested by startsDrag and handed to m_drag; later moves go through dragTarget,
 * which may alter the wanted position, and are reported to dragged. Derived classes change the
 * behaviour through these three virtual methods. Esc is looked at before Return and Enter, and
 * keys not used up go to QDialog.
 */
#include "widgets/FramelessDialog.h"

#include "widgets/CardShadowEffect.h"

#include <QKeyEvent>
#include <QMouseEvent>

FramelessDialog::FramelessDialog(QWidget *parent, Qt::WindowFlags extraFlags, Background background)
    : QDialog(parent)
{
    addFramelessFlags(this, extraFlags);
    if (background == Background::Translucent)
        setAttribute(Qt::WA_TranslucentBackground);
}

FramelessDialog::~FramelessDialog() = default;

void FramelessDialog::addFramelessFlags(QWidget *window, Qt::WindowFlags extraFlags)
{
    setFramelessFlags(window, window->windowFlags() | extraFlags);
}

void FramelessDialog::setFramelessFlags(QWidget *window, Qt::WindowFlags flags)
{
    window->setWindowFlags(flags | Qt::FramelessWindowHint);
}

// Changing window flags hides a window that is showing, so the caller has to show it again; this
// holds for the two setters above as well.
void FramelessDialog::setFrameless(QWidget *window, bool frameless)
{
    window->setWindowFlags(window->windowFlags().setFlag(Qt::FramelessWindowHint, frameless));
}

bool FramelessDialog::isFrameless(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

void FramelessDialog::setCardShadow(QWidget *card, const QColor &color)
{
    // setGraphicsEffect deletes the effect it replaces, so repeated calls leave one.
    auto *shadow = new CardShadowEffect;
    shadow->setBlurRadius(20);
    shadow->setColor(color);
    shadow->setOffset(0, 4);
    card->setGraphicsEffect(shadow);
}

void FramelessDialog::setDragArea(Qt::MouseButtons buttons, const QWidget *band, int extra)
{
    m_dragButtons = buttons;
    m_dragBand = band;
    m_dragBandExtra = extra;
}

bool FramelessDialog::startsDrag(const QMouseEvent *event) const
{
    if (!(m_dragButtons & event->button()))
        return false;
    // A band of 40 with 10 extra lets y 49 start a drag, but not y 50. A band since deleted reads
    // as null, which makes the whole dialog draggable.
    return !m_dragBand || event->pos().y() < m_dragBand->height() + m_dragBandExtra;
}

void FramelessDialog::mousePressEvent(QMouseEvent *event)
{
    if (startsDrag(event))
        m_drag.press(this, event, event->button());
    QDialog::mousePressEvent(event);
}

void FramelessDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag.isDragging()) {
        const QPoint delta
            = m_drag.move(this, event, [this](const QPoint &wanted) { return dragTarget(wanted); });
        dragged(delta);
    }
    QDialog::mouseMoveEvent(event);
}

void FramelessDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

bool FramelessDialog::pressEscapeButton(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || !m_escapeButton)
        return false;
    event->accept();
    // A disabled button still uses up the Esc, so the dialog is not rejected behind its back.
    if (m_escapeButton->isEnabled())
        m_escapeButton->click();
    return true;
}

void FramelessDialog::keyPressEvent(QKeyEvent *event)
{
    if (pressEscapeButton(event))
        return;
    if (m_enterKeysIgnored && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
