#pragma once

#include "widgets/FramelessDialog.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The frameless, translucent dialog both dialog bases are made of. Subclasses build their form
// into contentFrame() ("baseMainFrame") and then call the setters. With the shadow margin the
// dialog keeps a 20-pixel transparent band around its content and handles dragging by the
// caption area, resizing at the edges and, when asked, closing on a press into the band itself;
// without it, it only passes mouse events on. What differs between the bases is a Look.
class FramelessDialogCore : public FramelessDialog
{
    Q_OBJECT

public:
    struct Look
    {
        QString logo;
        // The close button's icon once the caption has been given a height.
        QString closeIcon;
        const char *closeButtonSheet = "";
        // The content frame's corners when there is no caption; %1 is the radius.
        const char *roundedFrameSheet = "";
        // Width of the resize-cursor band along the left and top edges.
        int leftTopCursorBand = 20;
        // The drop shadow goes on the whole window, else on the central widget.
        bool shadowOnWindow = false;
        // Centres over the parent's window, else over the parent widget itself.
        bool centreOverParentWindow = true;
        // The caption takes its colours and a font of half its height from the setters.
        bool styledCaption = true;
        // A restored window whose top lies above the screen comes back down to it.
        bool keepTopOnScreen = true;
    };

    FramelessDialogCore(QWidget *parent, bool shadow, const Look &look);
    ~FramelessDialogCore() override;

    void setMovable(bool movable);
    void setTitleHeight(int height);
    void setTitleVisible(bool visible);
    void setBorderRadius(int radius);
    void adjustToContent();
    void setContentSize(int width, int height);
    void moveToCenter(bool onScreen = false);
    void setCloseOnClickOutside(bool close);
    void setKeyCloseEnabled(bool enabled);
    // Esc closes the dialog (on by default, whatever key closing says); off, Esc does nothing.
    void setEscapeCloseEnabled(bool enabled) { m_escapeClose = enabled; }
    // For pop-ups and menus: a press in any other window of the program closes it. Without a
    // window manager such a press moves no focus, so losing the focus alone would not.
    void setCloseOnPressElsewhere(bool close) { m_closeOnPressElsewhere = close; }
    void setResizable(bool resizable);
    void setMaximizeOnDoubleClick(bool enabled);
    void setTitle(const QString &title);
    void setTitleStartColor(const QString &color);
    void setTitleEndColor(const QString &color);
    void setTitleTextColor(const QString &color);
    void setShadowMargin(bool shadow);
    void showMask(bool show, bool transparent = false);
    QRect contentGeometry() const;

    QFrame *contentFrame() const { return m_contentFrame; }

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

protected:
    // Makes the dialog at least as tall as its layout needs (after a text that wraps to more
    // lines than the form leaves room for) and centres it again. Layouts only count their
    // widgets once shown, so before that the work waits for the first show.
    void growToContent();
    // Called after maximising (true) or restoring (false) through maximizedOrNormalWindow().
    virtual void maximizedStateChanged(bool maximized);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool startsDrag(const QMouseEvent *event) const override;
    QPoint dragTarget(const QPoint &wanted) const override;

private:
    void updateTitleStyle();
    int margin() const;

    const Look m_look;
    const bool m_shadow;
    QFrame *m_contentFrame = nullptr;
    QWidget *m_centralWidget = nullptr;
    QVBoxLayout *m_centralLayout = nullptr;
    QLabel *m_captionLabel = nullptr;
    QLabel *m_logoLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QWidget *m_mask = nullptr;
    bool m_resizable = false;
    bool m_resizing = false;
    int m_resizeEdges = 0;
    QPoint m_pressPos;
    QRect m_pressGeometry;
    bool m_movable = false;
    bool m_maximizeOnDoubleClick = false;
    int m_titleHeight = 30;
    bool m_titleVisible = true;
    bool m_keyClose = false;
    bool m_escapeClose = true;
    bool m_closeOnPressElsewhere = false;
    bool m_closeOnClickOutside = false;
    bool m_growOnShow = false;
    QString m_titleStartColor;
    QString m_titleEndColor;
    QString m_titleTextColor;
};
