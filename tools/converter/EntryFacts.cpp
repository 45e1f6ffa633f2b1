/*
 * Prepares an entry for display and fills a row's labels from it. Settling comes before showing,
 * because it changes the output format and cut info from which the output texts are made. The
 * output name is returned and not stored in the entry.
 */
#include "tools/converter/EntryFacts.h"

#include "core/TextUtils.h"
#include "tools/converter/item/AVListEntry.h"

#include <QFileInfo>
#include <QLabel>

// Both icons must be set; the two size labels may be null when sizeText is false, since they are
// not touched then.
void showPictureSizes(const AVListEntry &entry, const PictureSizeLabels &labels, bool sizeText)
{
    // A sound file has no picture, nor has an audio output.
    const bool source = entry.videoWidth() > 0 && entry.videoHeight() > 0;
    const bool output = entry.outputFormat().mediaType == MediaKind::Video;
    labels.icon->setVisible(source);
    labels.outputIcon->setVisible(output);
    if (sizeText) {
        labels.size->setVisible(source);
        labels.outputSize->setVisible(output);
    }
}

QString settleEntryFacts(AVListEntry &entry)
{
    entry.limitOutputResolution();
    entry.keepSourcePictureSize();
    // Without a chosen name the source's is used up to its last dot: "a.b.mp4" gives "a.b".
    return entry.outputFileName().isEmpty() ? QFileInfo(entry.filePath()).completeBaseName()
                                            : entry.outputFileName();
}

// Every label in the struct must be set. Both durations are the source's whole length, so a trim
// does not show here.
QString showEntryFacts(AVListEntry &entry, const EntryFactLabels &labels)
{
    const QString name = settleEntryFacts(entry);
    const QString duration = formatHms(entry.duration());
    labels.duration->setText(duration);
    labels.outputDuration->setText(duration);
    const QFileInfo source(entry.filePath());
    labels.fileSize->setText(formatFileSize(source.size()));
    labels.format->setText(source.suffix().toUpper());
    labels.thumbnail->setPixmap(entry.thumbnail());
    labels.resolution->setText(entry.sourceResolutionText());
    labels.outputResolution->setText(entry.outputQualityText());
    return name;
}
