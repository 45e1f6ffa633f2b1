#pragma once

#include "media/SourceFacts.h"
#include "platform/FileIdentity.h"
#include "tools/converter/item/AVListEntry.h"

#include <QPointer>

class AVEnhancerListItemWidget;

// One file of the audio enhancer list: besides what every audio and video entry keeps, the
// enhanced file its export converts. filePath and thumbnail are written once, before the row
// that shows the item exists; mediaInfo again only when another file has taken the source's
// name. Everything changes on the GUI thread only. Its texts are in the context "QObject".
class AVEnhancerListWidgetItem : public AVListEntry
{
public:
    explicit AVEnhancerListWidgetItem(Database::ConvertType convertType);
    ~AVEnhancerListWidgetItem() override;

    void setEnhancedFilePath(const QString &path) { m_enhancedFilePath = path; }
    QString enhancedFilePath() const { return m_enhancedFilePath; }

    // Whether the final conversion may copy the video stream instead of encoding it.
    bool canCopyVideoStream() const;

    // How many decoding errors the latest reading of the source reported (below 0: none read
    // yet). Every run that extracts the source tells it; the source is the same each time.
    void setSourceDecodeErrors(int errors) { m_sourceDecodeErrors = errors; }
    std::optional<SourceReading> sourceReading() const override;
    // What the latest finished export found of its source (SourceDamage::note).
    void setSourceDamage(const QString &note) override { m_sourceDamage = note; }
    QString sourceDamage() const { return m_sourceDamage; }

    // Which file on disk the facts were read from; not known until told.
    void setSourceIdentity(const platform::FileIdentity &identity) { m_sourceIdentity = identity; }
    platform::FileIdentity sourceIdentity() const { return m_sourceIdentity; }
    // Another file is under the source's name now: its facts replace the old file's, and
    // nothing read of that one (decoding errors, damage) holds any more.
    void takeSourceFacts(const SourceFacts &facts);

    // The row that shows this item; it hears of the item's deletion.
    void setRowWidget(AVEnhancerListItemWidget *row);

private:
    QString m_enhancedFilePath;
    int m_sourceDecodeErrors = -1;
    QString m_sourceDamage;
    platform::FileIdentity m_sourceIdentity;
    QPointer<AVEnhancerListItemWidget> m_row;
};
