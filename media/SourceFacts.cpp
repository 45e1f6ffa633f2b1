/*
 * Asks the file's own WAV header first and starts ffprobe only when that gives nothing.
 */
#include "media/SourceFacts.h"

#include "media/FFProbe.h"
#include "media/WavHeader.h"

SourceFacts readSourceFacts(const QString &absolutePath, int limitMs)
{
    SourceFacts facts;
    facts.identity = platform::fileIdentity(absolutePath);
    if (std::optional<MediaInfo> wav = WavHeader::read(absolutePath)) {
        facts.info = wav;
        return facts;
    }
    FFProbe probe;
    // The limit bounds ffprobe alone; when it fails, info stays empty.
    if (probe.probe(absolutePath, limitMs))
        facts.info = probe.getMediaInfo();
    return facts;
}
