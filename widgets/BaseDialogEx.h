#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A second frameless dialog base beside BaseDialog with the same widget tree and mouse
// handling. It announces maximising and restoring, puts its drop shadow on the whole
// window, centres over its parent widget itself and never closes on a key.
class BaseDialogEx : public QDialog
{
    Q_OBJECT

public:
    explicit BaseDialogEx(QWidget *parent = nullptr, bool shadow = true);
    ~BaseDialogEx() override;

    void setMovable(bool movable);
    void setResizable(bool resizable);
    void setMaximizeOnDoubleClick(bool enabled);
    void setTitle(const QString &title);
    void setTitleVisible(bool visible);
    void setTitleHeight(int height);
    void setBorderRadius(int radius);
    void adjustToContent();
    void setContentSize(int width, int height);
    void moveToCenter(bool onScreen = false);
    void showMask(bool show, bool transparent = false);
    QRect contentGeometry() const;

    QFrame *contentFrame() const { return m_contentFrame; }

signals:
    void windowShowState(bool showmax);

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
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
    const bool m_shadow;
    QWidget *m_mask = nullptr;
};

// Gives widget a soft black drop shadow of the given opacity (0 to 1).
void setWidgetDropShadow(QWidget *widget, qreal opacity);
