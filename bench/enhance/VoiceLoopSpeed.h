#pragma once

#include <QString>

// The voice denoise loop on one core next to the same loop over rnnoise's published WebAssembly
// module translated to scalar C (the build the loop had before its native kernels; not a native
// rnnoise build), on the
// first minute of a 48 kHz mono recording; prints both speeds and how far apart the outputs
// are. Work files go to workDir. Returns false if a step fails.
bool printVoiceLoopSpeed(const QString &recording, const QString &workDir);
