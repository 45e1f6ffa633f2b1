#pragma once

#include <QLineEdit>

class QHBoxLayout;
class QPushButton;

// The rounded one-line search field: a clean button that empties it and an enter button that
// submits it sit at its right end. Border, font size, padding and radius follow its height; the
// text colour follows whether it is empty.
class StdSearchInput : public QLineEdit
{
    Q_OBJECT

public:
    explicit StdSearchInput(QWidget *parent = nullptr);

    void setCleanIcon(const QString &path, int width);
    void setEnterIcon(const QString &path, int width);
    void setCleanIconVisible(bool visible);
    void setEnterIconVisible(bool visible);
    QSize sizeHint() const override;

    QPushButton *cleanButton() const { return m_cleanButton; }
    QPushButton *enterButton() const { return m_enterButton; }
    // Everything given to setStyleSheet(), with the current colour rule.
    QString storedStyleSheet() const { return m_storedSheet; }

signals:
    void sFocusIn();
    void sFocusOut();
    void sCleanIconClicked();
    void sEnterIconClicked(QString text);

public slots:
    // Hides QWidget::setStyleSheet: the given rules are kept and the size-dependent rules are
    // composed around them.
    void setStyleSheet(const QString &styleSheet);
    void onEnterBtnClicked();
    void onCleanBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateTextState();
    // The sheet setStyleSheet(styleSheet) sets, keeping styleSheet's rules from then on.
    QString composeSheet(const QString &styleSheet);

    int m_height = 30;
    int m_cleanIconWidth = 30;
    int m_enterIconWidth = 30;
    QHBoxLayout *m_layout = nullptr;
    QPushButton *m_cleanButton = nullptr;
    QPushButton *m_enterButton = nullptr;
    QString m_emptyColor = "#B7B7B7";
    QString m_textColor = "#707070";
    QString m_storedSheet;
};
