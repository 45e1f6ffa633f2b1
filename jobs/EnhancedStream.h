#pragma once

#include "platform/NamedPipe.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {
class ToolStream;
}

// The end of an enhancement run as one pipeline. The enhanced WAVE file's bytes, while they are
// written, go on at once: into the levelling pass, which writes the loudness WAVE file and hands
// the same levelled audio through a named pipe to the export's encoder; or, without levelling,
// straight through that pipe to the encoder. Nothing waits for a whole file, and each file is
// the same bytes a run that takes one step after the other writes.
//
// Used on the denoising thread. A stream that fails keeps its pipe open until it is destroyed:
// its owner first has the encoder stopped, so a cut stream is never taken for a whole one.
class EnhancedStream
{
public:
    struct Setup
    {
        // Level the loudness into loudnessPath on the way.
        bool levelling = false;
        QString loudnessPath;
        // The named pipe the encoder reads; empty: none.
        QString encoderPipe;
        int sampleRate = 0;
    };

    // stopped is asked in every wait: true when nobody wants the run any more.
    EnhancedStream(const Setup &setup, std::function<bool()> stopped);
    ~EnhancedStream();

    // Starts the levelling pass, which then waits for its input; false when it cannot be
    // started. The encoder's pipe is opened with the first audio for it.
    bool begin();
    // The next bytes of the enhanced WAVE file, header first.
    bool take(const char *data, qint64 size);
    // All was taken: waits for the levelling pass's end and ends the encoder's input. False when
    // anything failed on the way; the loudness file is then removed.
    bool end();

private:
    // The next bytes for the encoder; waits for it to open its pipe first.
    bool toEncoder(const char *data, qint64 size);

    Setup m_setup;
    std::function<bool()> m_stopped;
    std::unique_ptr<platform::ToolStream> m_levelling;
    platform::NamedPipe m_encoder;
    bool m_failed = false;
    bool m_ended = false;
};
