// What the row shows of its output's audio, and the buttons a pointer over it brings up.
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "ui_AVEnhancerListItemWidget.h"

#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/EnhancerExportPlan.h"

void AVEnhancerListItemWidget::showOutputAudioText()
{
    if (!m_item)
        return;
    if (m_item->outputFormat().noAudio) {
        showAudioText(tr("No Audio"), QString());
        return;
    }
    const QString text = EnhancerExportPlan::audioText(
        EnhancerExportPlan::outputAudio(m_item->mediaInfo(), m_item->outputFormat()));
    showAudioText(text, text);
}

void AVEnhancerListItemWidget::setHoverButtonsVisible(bool hovered)
{
    m_ui->btnPlayVideo->setVisible(hovered);
    // While the row works, its cancel button is the one way to stop it: one "x", not two.
    m_ui->btnRemoveItem->setVisible(hovered && m_ui->widget_converting->isHidden());
}
