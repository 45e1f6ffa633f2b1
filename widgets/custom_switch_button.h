#pragma once

#include <QWidget>

class QVariantAnimation;

// An on/off switch drawn by hand: a rounded track with a round thumb that slides between its
// ends in 150 ms when clicked. Its own enabled flag makes clicks report disClicked() instead.
class custom_switch_button : public QWidget
{
    Q_OBJECT

public:
    explicit custom_switch_button(QWidget *parent = nullptr);

    bool isChecked() const { return m_checked; }
    void setTrackColor(const QString &color);
    void setThumbColor(const QString &color);
    void switchOn();
    void switchOff();
    void setSwitchEnabled(bool enabled);
    bool isSwitchEnabled() const { return m_switchEnabled; }
    void setThumbPosition(float position);
    float thumbPosition() const { return m_thumbPosition; }

signals:
    void clicked(bool checked);
    void disClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_checked = false;
    bool m_hovered = false;
    float m_thumbPosition = 0.1f;
    QVariantAnimation *m_animation = nullptr;
    QString m_trackColor = "#128CF1";
    QString m_thumbColor = "#ffffff";
    bool m_switchEnabled = true;
};
