#pragma once

#include <QPushButton>

// A push button whose text is shortened at its right end to the room the button is given, while
// it asks its layout for the room of the whole text: given that room, it shows the text whole.
class ElidedButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ElidedButton(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }
    // Room kept free at the right end of the text, for a picture laid over the button.
    void setEndRoom(int pixels);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What the button's frame and padding take around the text.
    int frameWidth() const;
    void fit();

    QString m_fullText;
    int m_endRoom = 0;
};
