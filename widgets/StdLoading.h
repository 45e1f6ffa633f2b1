#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QTimer>
#include <QVector>
#include <QWidget>

// The busy indicator: a ring of dots whose sizes shrink around the ring and turn clockwise, or
// (image mode) a picture turning about the widget's centre. Every repaint advances it one step.
class StdLoading : public QWidget
{
    Q_OBJECT

public:
    explicit StdLoading(QWidget *parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    int interval() const { return m_interval; }

    // There is no way back to the dots.
    void setImageMode();
    bool isImageMode() const { return m_imageMode; }

    void setColor(const QColor &color);
    void setMaxDotSize(float size);
    void setMinDotSize(float size);

    int step() const { return m_step; }
    const QVector<float> &dotRadii() const { return m_radii; }
    const QVector<QPointF> &dotCentres() const { return m_centres; }

public slots:
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutDots();
    void drawDots(QPainter &painter);
    void drawImage(QPainter &painter);

    int m_step = 0;
    QColor m_color;
    int m_dotCount = 8;
    float m_minDotSize = 3;
    float m_maxDotSize = 8;
    int m_interval = 50;
    QTimer m_timer;
    float m_size = 0;
    float m_ringRadius = 0;
    QVector<float> m_radii;
    QVector<QPointF> m_centres;
    QPixmap m_image;
    bool m_imageMode = false;
};
