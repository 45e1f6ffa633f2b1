/*
 * Swaps the button's icon on mouse and enable events, and keeps a badge and an optional tip placed
 * against its edges. Callers hand in the pixmaps; the event handlers then set the one that fits
 * and pass the event on to QPushButton. While the button is disabled, mouse events leave its icon
 * alone, and changeEvent() sets the icon when that state begins or ends.
 */
#include "widgets/StdButton.h"

#include "widgets/ArrowTipWidget.h"

#include <QEvent>
#include <QMouseEvent>

StdButton::StdButton(QWidget *parent)
    : QPushButton(parent)
{
    m_badge = new QWidget(nullptr);
    m_badge->setParent(this);
    m_badge->hide();
}

// Shows at once, while the other three pixmaps are stored until their event comes.
void StdButton::setNormalPixmap(const QPixmap &pixmap)
{
    m_normalPixmap = pixmap;
    setIcon(QIcon(pixmap));
}

void StdButton::setHoverPixmap(const QPixmap &pixmap)
{
    m_hoverPixmap = pixmap;
}

void StdButton::setPressedPixmap(const QPixmap &pixmap)
{
    m_pressedPixmap = pixmap;
}

void StdButton::setDisabledPixmap(const QPixmap &pixmap)
{
    m_disabledPixmap = pixmap;
}

void StdButton::showBadge(bool show, const QString &color, const QRect &rect)
{
    if (!show) {
        m_badge->hide();
        return;
    }
    m_badge->setGeometry(rect);
    placeBadge();
    m_badge->raise();
    // Half the width as radius makes a square badge round: 8 pixels wide gives 4.
    m_badge->setStyleSheet(
        QString("background: %1;border-radius: %2px;").arg(color).arg(rect.width() / 2));
    m_badge->setVisible(true);
}

void StdButton::setBadgeRightMargin(int margin)
{
    m_badgeRightMargin = margin;
}

void StdButton::setHoverTip(const QString &text)
{
    if (!m_hoverTip)
        m_hoverTip = new ArrowTipWidget(this, true);
    m_hoverTip->setTipText(text, true, 0, 8, 4, 4, 4, true);
    // The tip needs its new size here: the arrow position below and placeHoverTip() both work from
    // its width.
    m_hoverTip->adjustSize();
    m_hoverTip->setBackgroundColor(QColor(92, 92, 92, 255));
    m_hoverTip->setArrowPosition(m_hoverTip->width() / 2 + 4);
}

void StdButton::placeBadge()
{
    // The margin runs to the badge's left edge: a button 100 wide with margin 12 puts the badge at
    // x 88.
    m_badgeX = width() - m_badgeRightMargin;
    m_badge->move(m_badgeX, 4);
}

void StdButton::placeHoverTip()
{
    // Centred over the button's top edge, 10 pixels above it, so the tip never covers the
    // button (which would take the mouse from it and make the tip flicker).
    QPoint p = mapToGlobal(QPoint(width() / 2, 0));
    p.rx() -= m_hoverTip->width() / 2;
    p.ry() -= m_hoverTip->height() + 10;
    m_hoverTip->move(p);
    m_hoverTip->show();
}

void StdButton::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled()) {
        // Taken before the pressed icon replaces it, so that the release can put back what was
        // shown.
        m_iconBeforePress = icon().pixmap(iconSize(), QIcon::Normal, QIcon::Off);
        setIcon(QIcon(m_pressedPixmap));
    }
    QPushButton::mousePressEvent(event);
}

void StdButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled())
        setIcon(QIcon(m_iconBeforePress));
    QPushButton::mouseReleaseEvent(event);
}

void StdButton::enterEvent(QEvent *event)
{
    if (isEnabled())
        setIcon(QIcon(m_hoverPixmap));
    if (m_hoverTip)
        placeHoverTip();
    emit sEnter();
    QPushButton::enterEvent(event);
}

void StdButton::leaveEvent(QEvent *event)
{
    if (isEnabled())
        setIcon(QIcon(m_normalPixmap));
    if (m_hoverTip)
        m_hoverTip->hide();
    QPushButton::leaveEvent(event);
}

void StdButton::resizeEvent(QResizeEvent *event)
{
    placeBadge();
    QPushButton::resizeEvent(event);
}

void StdButton::changeEvent(QEvent *event)
{
    // isEnabled() already gives the new state when this event arrives.
    if (event->type() == QEvent::EnabledChange)
        setIcon(QIcon(isEnabled() ? m_normalPixmap : m_disabledPixmap));
    QPushButton::changeEvent(event);
}
