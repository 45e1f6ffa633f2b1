#pragma once

#include <QPixmap>
#include <QPushButton>
#include <memory>

class QLabel;

namespace Ui {
class MenuButton;
}

// An entry of the navigation column: a checkable, auto-exclusive button drawn as an icon and a
// title, highlighted while checked or hovered. It keeps its title in English and translates it
// again itself when the interface language changes.
class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MenuButton(QWidget *parent = nullptr);
    ~MenuButton() override;

    void setTitle(const QString &title);
    QString title() const { return m_title; }
    void setIcons(const QPixmap &normal, const QPixmap &highlight);
    void setTextColor(const QString &color);

    // Wide enough for the icon, the whole title in its font and the tail icon, so a column of
    // these buttons can follow its longest title.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void onToggled(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void followTitleWidth();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showHighlight();
    void showNormal();
    // Setting the same sheet again makes the style look at the new state.
    void restyle();

    std::unique_ptr<Ui::MenuButton> m_ui;
    QPixmap m_normalIcon;
    QPixmap m_highlightIcon;
    QString m_textColor = "#101417";
    QString m_title;
};
