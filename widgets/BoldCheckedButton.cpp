/*
 * Widens the normal size hint by the difference between the bold and the current text width, and
 * uses it as the minimum too.
 */
#include "widgets/BoldCheckedButton.h"

#include <QFontMetrics>

BoldCheckedButton::BoldCheckedButton(QWidget *parent)
    : QPushButton(parent)
{
}

QSize BoldCheckedButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    QFont bold = font();
    bold.setBold(true);
    // An ampersand marks the shortcut letter and is not drawn, so it is not measured.
    const QString shown = text().remove(QLatin1Char('&'));
    const int extra
        = QFontMetrics(bold).horizontalAdvance(shown) - fontMetrics().horizontalAdvance(shown);
    if (extra > 0)
        hint.rwidth() += extra;
    return hint;
}

QSize BoldCheckedButton::minimumSizeHint() const
{
    return sizeHint();
}
