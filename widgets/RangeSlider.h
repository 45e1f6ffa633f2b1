#pragma once

#include <QRect>
#include <QWidget>

#include <cstdint>

// A painted two-handle slider selecting a lower and an upper value of a 64-bit range. It draws
// only the two handle images; the caller gives it its size and background.
class RangeSlider : public QWidget
{
    Q_OBJECT

public:
    enum Option {
        NoHandle = 0x0,
        LowerHandle = 0x1,
        UpperHandle = 0x2,
        BothHandles = LowerHandle | UpperHandle,
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit RangeSlider(QWidget *parent = nullptr);
    RangeSlider(Qt::Orientation orientation, Options options, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    int64_t minimum() const { return m_minimum; }
    int64_t maximum() const { return m_maximum; }
    int64_t lowerValue() const { return m_lowerValue; }
    int64_t upperValue() const { return m_upperValue; }

    void setRange(int64_t aMinimum, int64_t aMaximum);
    QString toString() const;

    // Handle geometry in widget pixels.
    QRect lowerHandleRect() const;
    QRect upperHandleRect() const;

signals:
    void lowerValueMoved(int64_t aLowerValue);
    void upperValueMoved(int64_t aLowerValue);
    void rangeChanged(int64_t aMin, int64_t aMax);
    void mousePressed();
    void mouseReleased();

public slots:
    void setLowerValue(int64_t aLowerValue);
    void setUpperValue(int64_t aUpperValue);
    void setMinimum(int64_t aMinimum);
    void setMaximum(int64_t aMaximum);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool hasOption(Option o) const { return (m_options & o) == o; }
    int length() const;
    int usableLength() const;
    // False when the range or the track is empty; the handles then sit at the track's start.
    bool hasGeometry() const;
    int lowerPosition() const;
    int upperPosition() const;
    QRect handleRect(int position) const;
    int axisCoordinate(const QPoint &p) const;
    int64_t valueAt(double offset) const;

    int64_t m_minimum = 0;
    int64_t m_maximum = 100;
    int64_t m_lowerValue = 0;
    int64_t m_upperValue = 0;
    bool m_lowerGrabbed = false;
    bool m_upperGrabbed = false;
    int64_t m_interval = 100;
    int64_t m_grabOffset = 0;
    Qt::Orientation m_orientation = Qt::Horizontal;
    Options m_options = BothHandles;
    bool m_pressed = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RangeSlider::Options)
