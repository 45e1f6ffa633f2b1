#pragma once

#include <QColor>
#include <QDialog>
#include <QPixmap>

class QLabel;
class QTimer;

// A toast: an optional icon and a coloured text on a rounded, outlined card, centred over its
// parent's window (or the screen under the mouse), that closes itself after a given time or when
// clicked. With a parent it is a child widget drawn over the parent; closing only hides it.
class AutoCloseFloatTipImpl : public QDialog
{
public:
    AutoCloseFloatTipImpl(const QString &text, const QPixmap &icon, const QColor &background,
        const QColor &border, const QColor &textColor, int duration, QWidget *parent = nullptr);
    ~AutoCloseFloatTipImpl() override;

    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *textLabel() const { return m_textLabel; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
    QColor m_border;
    QColor m_textColor;
    QTimer *m_timer = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
};

// Each shows a tip of its kind over the parent for the duration in milliseconds. Modal: returns
// when the tip has closed; otherwise returns at once.
void showFailedTip(QWidget *parent, const QString &text, bool modal, int duration);
void showSuccessTip(QWidget *parent, const QString &text, bool modal, int duration);
void showInfoTip(QWidget *parent, const QString &text, bool modal, int duration);
