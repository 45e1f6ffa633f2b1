#pragma once

#include <QCoreApplication>
#include <QString>

// What an export could read of its source. A source cut short can still probe at its whole
// length (its header says so), and one with a damaged stretch decodes with errors into a shorter
// output; ffmpeg ends with success either way, so the length and the errors are what tell.
class SourceDamage
{
    Q_DECLARE_TR_FUNCTIONS(SourceDamage)

public:
    // How far short of the source's probed length an output may end and still count as whole:
    // decoders round a stream's ends by a few frames.
    static constexpr double ToleranceSeconds = 1.0;

    // Empty for a source read whole: no decoding errors reported and the output no more than
    // ToleranceSeconds shorter than the source. Else "The source is damaged: 12:00 of 20:00
    // could be read", with the output's and the source's lengths, or, where those two read the
    // same, "The source is damaged: parts of it could not be read". decodeErrors below 0: the
    // decoder was not heard.
    static QString note(double sourceSeconds, double outputSeconds, int decodeErrors);

    // Whether a line of ffmpeg's error stream reports data it could not decode.
    static bool isDecodeError(const QString &line);
};
