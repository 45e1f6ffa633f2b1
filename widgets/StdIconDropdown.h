#pragma once

#include <QComboBox>
#include <QListView>
#include <QPixmap>

class QHBoxLayout;
class QLabel;

// The list view of StdIconDropdown's pop-up: text at the left, icon at the right.
class ComboView : public QListView
{
public:
    ComboView() = default;
    ~ComboView() override = default;

protected:
    QStyleOptionViewItem viewOptions() const override;
};

// The styled combo box of the tool pages: a white rounded box with a thin grey border, an arrow
// at the right that points down while the list is closed and up while it is open, an optional
// icon at the left, and a rounded pop-up list without window shadow or opening animation. The
// wheel never changes its choice.
class StdIconDropdown : public QComboBox
{
    Q_OBJECT

public:
    explicit StdIconDropdown(QWidget *parent = nullptr);
    ~StdIconDropdown() override = default;

    void setBorderRadius(int radius);
    void setIconPixmap(const QPixmap &pixmap);

    // The sheet that setStyleSheet() puts in front of a caller's rules.
    QString baseStyleSheet() const;
    bool isPopupOpen() const { return m_popupOpen; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *arrowLabel() const { return m_arrowLabel; }

    void hidePopup() override;

public slots:
    // Hides QWidget::setStyleSheet for callers that hold a StdIconDropdown.
    void setStyleSheet(const QString &styleSheet);
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int m_heightUnit = 30;
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_arrowLabel = nullptr;
    bool m_popupOpen = false;
    QPixmap m_dropDown;
    QPixmap m_dropUp;
    int m_borderRadius = 4;
};
