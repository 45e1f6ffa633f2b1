/*
 * Keeps the full text apart from the button's own text, which holds only what fits. fit()
 * recomputes the shown text after a change of text, end room, size, font or style, while
 * sizeHint() measures the full text, so a shortened button still asks for its whole width. Text
 * has to be set through setFullText(), as fit() overwrites the button's own.
 */
#include "widgets/ElidedButton.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtMath>

ElidedButton::ElidedButton(QWidget *parent)
    : QPushButton(parent)
{
}

void ElidedButton::setFullText(const QString &text)
{
    m_fullText = text;
    fit();
    // The shown text may stay the same while the full text changes, so the layout is told
    // explicitly.
    updateGeometry();
}

void ElidedButton::setEndRoom(int pixels)
{
    m_endRoom = pixels;
    fit();
    updateGeometry();
}

int ElidedButton::frameWidth() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Without text and contents, only the style's frame and padding remain.
    option.text.clear();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), this).width();
}

QSize ElidedButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    ensurePolished();
    // Whole pixels of a text's width may still fall short of its exact width, which elides it.
    const int text = qCeil(QFontMetricsF(font()).horizontalAdvance(m_fullText));
    // Mirrors the sum in fit(): text 80.3, end room 10 and frame 20 ask for 111, which leaves 81
    // for the text.
    hint.setWidth(text + m_endRoom + frameWidth());
    return hint;
}

void ElidedButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    fit();
}

void ElidedButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fit();
        updateGeometry();
    }
}

void ElidedButton::fit()
{
    const int room = width() - frameWidth() - m_endRoom;
    setText(fontMetrics().elidedText(m_fullText, Qt::ElideRight, room));
}
