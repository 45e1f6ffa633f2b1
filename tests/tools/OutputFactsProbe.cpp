/*
 * Reads a file's first audio stream through the FFmpeg libraries and returns plain values. Control
 * runs one way: open, find stream information, scan the streams, close. A failure at any step ends
 * with found false and a message in error, never with an exception.
 */
#include "OutputFactsProbe.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace {

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

AudioStreamFacts probeAudioStream(const QString &path)
{
    // ffprobe -v error: the library's complaints reach the test's log, its chatter does not.
    static const bool quiet = [] {
        // The log level belongs to the whole process; a static's initialiser runs once, even when
        // several threads arrive here first together.
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    Q_UNUSED(quiet);

    AudioStreamFacts facts;
    AVFormatContext *context = nullptr;
    const QByteArray name = QFile::encodeName(path);
    int status = avformat_open_input(&context, name.constData(), nullptr, nullptr);
    // A failed open frees the context itself, so only the later exits close it.
    if (status < 0) {
        facts.error = QStringLiteral("%1 cannot be opened: %2").arg(path, avError(status));
        return facts;
    }
    status = avformat_find_stream_info(context, nullptr);
    if (status < 0) {
        facts.error = QStringLiteral("%1 has no stream information: %2").arg(path, avError(status));
        avformat_close_input(&context);
        return facts;
    }
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVCodecParameters *parameters = context->streams[i]->codecpar;
        if (parameters->codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        const AVCodecDescriptor *codec = avcodec_descriptor_get(parameters->codec_id);
        facts.found = true;
        // The descriptor is null for an id the library does not know.
        facts.codec = QString::fromLatin1(codec ? codec->name : "unknown");
        facts.sampleRate = parameters->sample_rate;
        facts.channels = parameters->ch_layout.nb_channels;
        facts.bitRate = parameters->bit_rate > 0 ? parameters->bit_rate : 0;
        break;
    }
    if (!facts.found)
        facts.error = path + QStringLiteral(" holds no audio");
    // This frees the streams too, so the facts were copied out above.
    avformat_close_input(&context);
    return facts;
}
