#pragma once

#include <QMetaType>
#include <QString>

// How one file is compressed. The compressor's settings dialog declares it under its own scope;
// it lives here so the argument builders do not depend on the tool.
struct CompressSetting
{
    int quality = 20; // 20 high, 26 medium, 28 low; shown only, not used for the encode
    double sizeRatio = 0.7; // target size as a fraction of the source's
    int sourceVideoBitRate = 0; // bit/s
    int sourceAudioBitRate = 0; // bit/s
    QString format; // target container; empty keeps the source's
    double sourceFrameRate = 0; // frames per second; 0 when unknown
};

Q_DECLARE_METATYPE(CompressSetting)

// The expected output size: the source's bytes times the ratio, cut to whole bytes.
qint64 estimatedCompressedSize(qint64 sourceBytes, double sizeRatio);
// The same as the rows and the settings dialog show it ("6.68MB", "700B").
QString estimatedCompressedSizeText(qint64 sourceBytes, double sizeRatio);
