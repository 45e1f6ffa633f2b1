#include "widgets/LabelText.h"

#include "core/TextUtils.h"

#include <QFontMetrics>
#include <QLabel>

void LabelText::showElided(QLabel *label, const QString &text, Qt::TextElideMode mode, int width)
{
    // The font and margins come with the style sheet, which a label takes when first polished.
    label->ensurePolished();
    if (width < 0)
        width = label->contentsRect().width() - 2 * qMax(0, label->indent());
    const QString shown = QFontMetrics(label->font()).elidedText(text, mode, width);
    label->setTextFormat(Qt::PlainText);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : plainToolTip(text));
}
