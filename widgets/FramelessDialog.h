#pragma once

#include "widgets/WindowDrag.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

#include <QColor>

// What every dialog of the program is made of: a window without the system frame, translucent
// around its own painted card unless asked otherwise, moved by presses in its drag area, with
// Return and Enter kept from pressing a default button where the dialog asks, and Esc pressing
// the dialog's Esc button where it has one, else rejecting as in any QDialog. DialogFirstFocus
// places the first focus as every QDialog shows.
//
// It is also the one place that takes the system frame away from a window: pop-ups, tips and
// main windows that are no dialogs use its static helpers.
class FramelessDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Background { Translucent, Opaque };

    explicit FramelessDialog(QWidget *parent = nullptr, Qt::WindowFlags extraFlags = {},
        Background background = Background::Translucent);
    ~FramelessDialog() override;

    // Gives window the flags it has plus extraFlags, without the system frame.
    static void addFramelessFlags(QWidget *window, Qt::WindowFlags extraFlags = {});
    // Replaces window's flags by flags, without the system frame.
    static void setFramelessFlags(QWidget *window, Qt::WindowFlags flags);
    // Gives the system frame back (frameless false), or takes it away again.
    static void setFrameless(QWidget *window, bool frameless);
    static bool isFrameless(const QWidget *window);
    // The soft shadow under a dialog's card.
    static void setCardShadow(QWidget *card, const QColor &color);

    // Esc presses button instead (a Cancel that must tell someone), whatever else Esc would do.
    void setEscapeButton(QAbstractButton *button) { m_escapeButton = button; }

protected:
    // Presses of buttons move the dialog: anywhere when band is null, else above band's
    // height plus extra, measured from the dialog's top when the press comes.
    void setDragArea(Qt::MouseButtons buttons, const QWidget *band = nullptr, int extra = 0);
    // Return and Enter do nothing, so a stray key press never confirms.
    void setEnterKeysIgnored(bool ignored) { m_enterKeysIgnored = ignored; }

    // Whether event starts moving the dialog.
    virtual bool startsDrag(const QMouseEvent *event) const;
    // Where the dialog may go when the pointer asks for wanted.
    virtual QPoint dragTarget(const QPoint &wanted) const { return wanted; }
    // Called as a drag moves the dialog by delta.
    virtual void dragged(const QPoint &delta) { Q_UNUSED(delta) }
    void stopDrag() { m_drag.release(); }
    // Presses the Esc button for an Esc; false when event is no Esc or there is no such button.
    bool pressEscapeButton(QKeyEvent *event);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    WindowDrag m_drag;
    Qt::MouseButtons m_dragButtons = Qt::NoButton;
    QPointer<const QWidget> m_dragBand;
    int m_dragBandExtra = 0;
    bool m_enterKeysIgnored = false;
    QPointer<QAbstractButton> m_escapeButton;
};
