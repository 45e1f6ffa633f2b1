/*
 * Decides from the files on disk whether a result can be used, must be levelled, awaited or made
 * anew. forExport turns listening copies away and leaves the rest to forPreview.
 */
#include "tools/enhancer/ResultChoice.h"

#include "tools/enhancer/AudioEnhancementRun.h"

namespace ResultChoice {

Choice forPreview(const QString &workPath, bool levelled, bool busy)
{
    if (workPath.isEmpty())
        return {};
    if (busy)
        return { Step::Wait, QString() };
    const QString enhanced = AudioEnhancementRun::enhancedPathOf(workPath);
    const QString loudness = AudioEnhancementRun::loudnessPathOf(workPath);
    // The levelled file is tried first because it serves even when the unlevelled one is gone.
    if (levelled && AudioEnhancementRun::hasAudio(loudness))
        return { Step::Use, loudness };
    if (!AudioEnhancementRun::hasAudio(enhanced))
        return {};
    if (levelled)
        return { Step::Level, QString() };
    return { Step::Use, enhanced };
}

Choice forExport(const QString &workPath, bool levelled)
{
    if (AudioEnhancementRun::isListeningCopy(workPath))
        return {};
    return forPreview(workPath, levelled, false);
}

} // namespace ResultChoice
