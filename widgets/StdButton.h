#pragma once

#include <QPixmap>
#include <QPushButton>

class ArrowTipWidget;

// The push button of most forms: its icon follows the button's state (normal, hover, pressed,
// disabled), it can carry a small round badge at its top right, and it can show a hover tip
// above itself while the mouse is over it.
class StdButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StdButton(QWidget *parent = nullptr);

    void setNormalPixmap(const QPixmap &pixmap);
    void setHoverPixmap(const QPixmap &pixmap);
    void setPressedPixmap(const QPixmap &pixmap);
    void setDisabledPixmap(const QPixmap &pixmap);

    // Only the rectangle's size counts; the badge sits at the right edge, 4 pixels from the top.
    void showBadge(bool show, const QString &color, const QRect &rect);
    void setBadgeRightMargin(int margin);
    void setHoverTip(const QString &text);

    QWidget *badge() const { return m_badge; }

signals:
    void sEnter();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeBadge();
    void placeHoverTip();

    QPixmap m_normalPixmap;
    QPixmap m_hoverPixmap;
    QPixmap m_disabledPixmap;
    QPixmap m_pressedPixmap;
    QPixmap m_iconBeforePress;
    QWidget *m_badge = nullptr;
    int m_badgeX = 99;
    int m_badgeRightMargin = 12;
    ArrowTipWidget *m_hoverTip = nullptr;
};
