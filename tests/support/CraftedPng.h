#pragma once

#include <QByteArray>

#include <limits>

namespace testsupport {

// A PNG made byte by byte, to be what no writer would make: a header that claims any size, data
// that unpacks to far more than the pixels need. Its pixels are all zero, and nothing the size of
// the picture is held to make it: what it unpacks to is written as copies of what came before.
struct CraftedPng
{
    int width = 1;
    int height = 1;
    int colourType = 0; // grey
    int depth = 1;
    bool interlaced = false;
    // What its data unpacks to; negative for exactly what its pixels need.
    qint64 unpackedBytes = -1;
    // Its data goes into as many IDAT chunks of at most so many bytes as it takes.
    int chunkBytes = std::numeric_limits<int>::max();
    // Whole chunks, as pngChunk() makes them, between the header and the data.
    QByteArray chunksBeforePixels;

    // What the pixels need unpacked: on every row of every pass, its filter byte and its bits.
    qint64 neededBytes() const;
    QByteArray bytes() const;
};

// A chunk of type holding data, with its length and checksum.
QByteArray pngChunk(const char *type, const QByteArray &data);

// The zlib stream of length zero bytes, in deflate's fixed codes: one literal zero, then copies
// of 258 bytes from one back, then the rest as literals; about 159 bytes for each one it holds.
QByteArray zlibOfZeros(qint64 length);

} // namespace testsupport
