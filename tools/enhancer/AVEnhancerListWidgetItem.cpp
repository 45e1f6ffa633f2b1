/*
 * Keeps what is known of one source file in the enhancer list and decides from it and the output
 * format whether the video stream can be copied.
 */
#include "tools/enhancer/AVEnhancerListWidgetItem.h"

#include "media/SupportedFormats.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"

AVEnhancerListWidgetItem::AVEnhancerListWidgetItem(Database::ConvertType convertType)
    : AVListEntry(convertType, "QObject")
{
}

AVEnhancerListWidgetItem::~AVEnhancerListWidgetItem()
{
    // The QPointer turns null by itself when the row is deleted first, so a dead widget is not
    // called.
    if (m_row)
        m_row->itemDestroyed();
}

void AVEnhancerListWidgetItem::setRowWidget(AVEnhancerListItemWidget *row)
{
    m_row = row;
}

void AVEnhancerListWidgetItem::takeSourceFacts(const SourceFacts &facts)
{
    // Facts without media info leave the old info in place; identity and readings are replaced
    // regardless.
    if (facts.info)
        setMediaInfo(*facts.info);
    m_sourceIdentity = facts.identity;
    m_sourceDecodeErrors = -1;
    m_sourceDamage.clear();
}

std::optional<IAVConvertRecord::SourceReading> AVEnhancerListWidgetItem::sourceReading() const
{
    SourceReading reading;
    reading.seconds = m_mediaInfo.format.duration;
    reading.decodeErrors = m_sourceDecodeErrors;
    return reading;
}

bool AVEnhancerListWidgetItem::canCopyVideoStream() const
{
    const VideoFormat &preset = m_outputFormat.videoPreset;
    // "Clip.OGV" gives "ogv"; without a dot, lastIndexOf() returns -1 and mid(0) takes the whole
    // path.
    const QString sourceSuffix
        = m_filePath.mid(m_filePath.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    const QString outputSuffix = m_outputFormat.suffix.toLower();
    // A preset size of 0 demands nothing: 1280 x 0 rules out a 1920 x 1080 source by width alone.
    if (preset.width != 0 && preset.width != videoWidth())
        return false;
    if (preset.height != 0 && preset.height != videoHeight())
        return false;
    if (m_outputFormat.mediaType == MediaKind::Audio)
        return false;
    if (sourceSuffix == QLatin1String("ogv") && outputSuffix == QLatin1String("mov"))
        return false;
    if (supportedAudioFormats().contains(sourceSuffix)
        && m_outputFormat.mediaType == MediaKind::Video)
        return false;
    if (sourceSuffix == QLatin1String("flv") && outputSuffix == QLatin1String("f4v"))
        return false;
    if (outputSuffix == QLatin1String("mpg"))
        return false;
    return true;
}
