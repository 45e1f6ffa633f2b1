#pragma once

#include "tools/converter/item/AVListEntry.h"

#include <QPointer>

class AVEnhancerListItemWidget;

// One file of the audio enhancer list: besides what every audio and video entry keeps, the
// enhanced file its export converts. filePath, thumbnail and mediaInfo are written once, before
// the row that shows the item exists; everything else changes on the GUI thread only. Its texts
// are in the context "QObject".
class AVEnhancerListWidgetItem : public AVListEntry
{
public:
    explicit AVEnhancerListWidgetItem(Database::ConvertType convertType);
    ~AVEnhancerListWidgetItem() override;

    void setEnhancedFilePath(const QString &path) { m_enhancedFilePath = path; }
    QString enhancedFilePath() const { return m_enhancedFilePath; }

    // Whether the final conversion may copy the video stream instead of encoding it.
    bool canCopyVideoStream() const;

    // The row that shows this item; it hears of the item's deletion.
    void setRowWidget(AVEnhancerListItemWidget *row);

private:
    QString m_enhancedFilePath;
    QPointer<AVEnhancerListItemWidget> m_row;
};
