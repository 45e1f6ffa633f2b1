#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>

namespace Ui {
class TitleBar;
}

// The strip across the top of the main window: logo, name and version, and the feedback,
// option, minimise, maximise, restore and close buttons. It only turns clicks into signals; the
// window decides what they do.
class TitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit TitleBar(QWidget *parent = nullptr);
    ~TitleBar() override;

    void showMaximizeButton();
    void showRestoreButton();

    // Where the option menu opens, in window coordinates, for the option button's geometry in
    // its parent: below the button and reaching to its left.
    static QPoint optionMenuAnchor(const QRect &buttonGeometry);

signals:
    void sBtnMinClicked();
    void sBtnMaxClicked();
    void sBtnCloseClicked();
    void sBtnRestoreClicked();
    void sBtnFeedbackClicked();
    void sBtnOptionClicked(QPoint menuPos);

public slots:
    void onMaximizedChanged(bool bMaximized);

protected:
    void changeEvent(QEvent *event) override;

private:
    void initIcons();
    void swapButtons(QWidget *hidden, QWidget *shown);
    void onBtnOptionClicked();

    std::unique_ptr<Ui::TitleBar> m_ui;
};
