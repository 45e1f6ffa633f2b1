#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// A rounded bubble with one line of white text and an optional small triangle under it that
// points down at the widget it describes. Shown and hidden by its owner.
class ArrowTipWidget : public QWidget
{
    Q_OBJECT

public:
    // The flag is accepted for the callers' sake and has no effect.
    explicit ArrowTipWidget(QWidget *parent = nullptr, bool flag = false);

    void setTipText(const QString &text, bool showArrow, int arrowX, int arrowWidth,
        int arrowHeight, int horizontalMargin, int verticalMargin, bool topMargin);
    void setArrowPosition(int x);
    void setBackgroundColor(const QColor &color);
    void setRadius(int radius);

    QString text() const { return m_text; }
    int arrowPosition() const { return m_arrowX; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QLabel *label() const { return m_label; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_arrowX = 50;
    int m_arrowWidth = 15;
    int m_arrowHeight = 10;
    int m_radius = 4;
    QLabel *m_label = nullptr;
    bool m_arrowVisible = false;
    QHBoxLayout *m_layout = nullptr;
    QColor m_backgroundColor = QColor(92, 92, 92, 255);
    QString m_text;
};
