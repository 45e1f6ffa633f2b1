#pragma once

#include <QString>

// Which of ffmpeg's hardware video encoders works here for a codec ("h264", "vp9"): the first
// candidate whose trial encode succeeds, remembered in the database under "hwacc_<codec>"
// (an empty value: tried, none works). The first call per codec blocks for the trials.
QString get_hardware_encoder(const QString &codec);

// One trial encode of the bundled sample with encoder; true only when ffmpeg ended on its own
// within timeoutMs with exit code 0.
bool is_hardware_encoder_supported(const QString &encoder, int timeoutMs = 30000);

// The sample the trials encode: data/hardware_acc_detect.dat beside the program.
QString hardwareDetectSamplePath();
