#pragma once

#include <QSlider>
#include <QString>

// The timeline of a video preview: a press jumps straight to the point under the cursor and
// reports it, a drag reports every value while the button is held, keys and the wheel do
// nothing, and a bar marks the stretch between two marks (the part a trim keeps).
class VideoSlider : public QSlider
{
    Q_OBJECT

public:
    explicit VideoSlider(QWidget *parent = nullptr);

    void setLowerValue(qint64 value);
    void setUpperValue(qint64 value);
    qint64 lowerValue() const { return m_lowerValue; }
    qint64 upperValue() const { return m_upperValue; }
    QString toString() const;

    // The bar between the marks, in widget coordinates; empty when none is drawn.
    QRect markedBar() const;

signals:
    void sig_valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int valueAt(int x) const;

    qint64 m_lowerValue = 0;
    qint64 m_upperValue = 0;
    bool m_pressed = false;
};
