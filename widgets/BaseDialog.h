#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QGraphicsDropShadowEffect;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Frameless, translucent dialog base. Subclasses build their form into contentFrame()
// ("baseMainFrame") and then call the setters. With the shadow margin the dialog keeps a
// 20-pixel transparent band around its content and handles dragging by the caption area,
// resizing at the edges and closing on a press into the band itself; without it, it only
// passes mouse events on.
class BaseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BaseDialog(QWidget *parent = nullptr, bool shadow = true);
    ~BaseDialog() override;

    void setMovable(bool movable);
    void setTitleHeight(int height);
    void setTitleVisible(bool visible);
    void setBorderRadius(int radius);
    void adjustToContent();
    void setContentSize(int width, int height);
    void moveToCenter(bool onScreen = false);
    void setCloseOnClickOutside(bool close);
    void setKeyCloseEnabled(bool enabled);
    void setResizable(bool resizable);
    void setMaximizeOnDoubleClick(bool enabled);
    void setTitle(const QString &title);
    void setTitleStartColor(const QString &color);
    void setTitleEndColor(const QString &color);
    void setTitleTextColor(const QString &color);
    void setShadowMargin(bool shadow);
    void showMask(bool show);
    QRect contentGeometry() const;

    QFrame *contentFrame() const { return m_contentFrame; }
    bool hasShadowMargin() const { return m_shadow; }
    int titleHeight() const { return m_titleHeight; }

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

protected:
    // Makes the dialog at least as tall as its layout needs (after a text that wraps to more
    // lines than the form leaves room for) and centres it again. Layouts only count their
    // widgets once shown, so before that the work waits for the first show.
    void growToContent();
    void showEvent(QShowEvent *event) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void buildWidgetTree();
    void updateTitleStyle();
    int margin() const;

    QFrame *m_contentFrame = nullptr;
    QWidget *m_centralWidget = nullptr;
    QVBoxLayout *m_centralLayout = nullptr;
    bool m_resizable = false;
    bool m_resizing = false;
    int m_resizeEdges = 0;
    QPoint m_pressPos;
    QRect m_pressGeometry;
    bool m_movable = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_maximizeOnDoubleClick = false;
    int m_titleHeight = 30;
    QLabel *m_captionLabel = nullptr;
    QLabel *m_logoLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    bool m_titleVisible = true;
    bool m_keyClose = false;
    const bool m_shadow;
    QWidget *m_mask = nullptr;
    QGraphicsDropShadowEffect *m_shadowEffect = nullptr;
    QString m_titleStartColor;
    QString m_titleEndColor;
    QString m_titleTextColor;
    bool m_closeOnClickOutside = false;
    bool m_growOnShow = false;
};
