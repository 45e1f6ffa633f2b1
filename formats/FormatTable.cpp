/*
 * Holds two constant tables, one of output containers and one of audio codecs, and answers
 * questions about formats from them. The video() and audio() helpers fill a row with the defaults
 * of its kind, and chained setters add the rarer values. Each table is built on first use and not
 * changed afterwards, so pointers into it stay valid. The free functions at the end find a row by
 * name, in any letter case, and choose a fallback when there is none.
 */
#include "formats/FormatTable.h"

#include <algorithm>

namespace {

// What sets a container apart from the plain case of its kind.
enum Trait {
    // Each trait is a single bit so that a row can combine them: EvenSides | HardwareH264 is 3. A
    // new trait takes the next power of two, 128.
    EvenSides = 1,
    HardwareH264 = 2,
    DvdSizes = 4,
    MobileSizes = 8,
    SourceQualityOnly = 16,
    StereoOnly = 32,
    NoSideOf4096 = 64,
};

const int Chooser = InChooser;
const int Both = InChooser | InCompressor;

// A table row, with the rarer columns set by name.
struct Row : OutputContainer
{
    Row &impliedAudio(const char *encoder)
    {
        impliedAudioEncoder = QString::fromLatin1(encoder);
        return *this;
    }
    Row &alternativeAudio(const char *encoder)
    {
        alternativeAudioEncoder = QString::fromLatin1(encoder);
        return *this;
    }
    Row &compressedAudio(int floor, double scale = 1.0)
    {
        // A row that sets only the floor keeps the scale of 1.0 that video() and audio() give.
        compressedAudioFloor = floor;
        compressedAudioScale = scale;
        return *this;
    }
    Row &enhancer(int place)
    {
        enhancerPlace = place;
        return *this;
    }
};

Row video(const char *suffix, int offers, const QStringList &arguments, const char *muxerAudio,
    const QStringList &audioCodecs, int traits = 0)
{
    // Value-initialised, so a field not set below starts as zero, false or empty.
    Row c {};
    c.suffix = QString::fromLatin1(suffix);
    c.kind = MediaKind::Video;
    c.offers = offers;
    // DvdSizes is tested first and wins if a row has both size traits.
    c.sizes = traits & DvdSizes ? SizePresets::Dvd
        : traits & MobileSizes  ? SizePresets::Mobile
                                : SizePresets::Standard;
    c.qualities = QualityPresets::None;
    c.codecArguments = arguments;
    c.muxerAudioEncoder = QString::fromLatin1(muxerAudio);
    c.audioCodecs = audioCodecs;
    c.evenFrameSides = traits & EvenSides;
    c.refusesSideOf4096 = traits & NoSideOf4096;
    c.hardwareH264 = traits & HardwareH264;
    c.compressedAudioScale = 1.0;
    // Marks a row the enhancer does not offer; 0 cannot do this, since it is the first place in
    // that list.
    c.enhancerPlace = -1;
    return c;
}

Row audio(const char *suffix, int offers, const QStringList &arguments,
    const QStringList &audioCodecs, int traits = 0)
{
    Row c {};
    c.suffix = QString::fromLatin1(suffix);
    c.kind = MediaKind::Audio;
    c.offers = offers;
    c.sizes = SizePresets::None;
    c.qualities
        = traits & SourceQualityOnly ? QualityPresets::SourceOnly : QualityPresets::Standard;
    // Rows name only their audio arguments; "-vn" is put in front here so that a source's video is
    // left out. MP3 becomes "-vn -c:a mp3".
    c.codecArguments = QStringList { "-vn" } + arguments;
    c.audioCodecs = audioCodecs;
    c.stereoOnly = traits & StereoOnly;
    c.compressedAudioScale = 1.0;
    c.enhancerPlace = -1;
    return c;
}

QVector<OutputContainer> makeContainers()
{
    const QStringList h264 { "-c:v", "h264", "-pix_fmt", "yuv420p", "-profile:v", "main" };
    const QStringList h264Aac = h264 + QStringList { "-c:a", "aac" };
    // Goes with the rows that write H.264 in yuv420p, where colour is stored at half the width and
    // height, so both sides must be even.
    const int h264Traits = EvenSides | HardwareH264;

    // Row order matters: suffixes() lists containers in this order, and a look-up returns the
    // first match, so each suffix should appear once.
    return {
        video("MP4", Both, h264Aac, "aac", { "AAC", "MP3" }, h264Traits),
        video("MKV", Both, h264Aac, "libvorbis", { "AAC", "MP3", "OPUS", "ALAC", "VORBIS" },
            h264Traits),
        video("MOV", Both, h264Aac, "aac", { "AAC", "ALAC", "MP3" }, h264Traits),
        video("WMV", Both, { "-c:v", "wmv2", "-ac", "2", "-c:a", "wmav2" }, "wmav2",
            { "WMA", "MP3" }, EvenSides),
        video("M4V", Chooser, h264Aac, "aac", { "AAC", "ALAC" }, h264Traits),
        video("AVI", Both, h264 + QStringList { "-c:a", "mp3" }, "libmp3lame",
            { "MP3", "WMA", "VORBIS" }, h264Traits),
        video("MPG", Chooser, { "-c:v", "mpeg2video", "-c:a", "mp2" }, "mp2", { "MP2" },
            NoSideOf4096),
        // "-target ntsc-dvd" names no audio codec; it writes AC-3.
        // The DVD target writes MPEG-2 video.
        video("VOB", Chooser, { "-target", "ntsc-dvd" }, "mp2", { "PCM", "AC3", "MP2" },
            DvdSizes | NoSideOf4096)
            .impliedAudio("ac3"),
        video("WEBM", Both, { "-c:v", "libvpx-vp9", "-c:a", "libopus" }, "libopus",
            { "OPUS", "VORBIS" }),
        video("OGV", Chooser, { "-c:v", "theora", "-c:a", "libopus" }, "libvorbis",
            { "VORBIS", "OPUS" }),
        // 3GPP files carry AMR speech or AAC; builds without the AMR encoder write AAC.
        video("3GP", Both,
            { "-c:v", "h263", "-c:a", "amr_nb", "-ar", "8000", "-ac", "1", "-b:v", "200k", "-b:a",
                "12.2k" },
            "", { "AAC" }, MobileSizes)
            .alternativeAudio("aac"),
        video("FLV", Both, h264Aac + QStringList { "-ar", "11025" }, "libmp3lame", { "AAC", "MP3" },
            h264Traits),
        video("F4V", Chooser, h264Aac, "aac", { "AAC", "MP3" }, h264Traits),
        // Written where a row keeps its source's container.
        video("ASF", OfferedNowhere, {}, "", { "WMA", "MP3" }),

        // Compressed audio keeps a floor under its bit rate; FLAC is lossless and only shrinks.
        audio("MP3", Both, { "-c:a", "mp3" }, { "MP3" }).enhancer(2),
        audio("WAV", Chooser, { "-c:a", "pcm_s16le" }, { "WAV" }).enhancer(1),
        audio("M4A", Chooser, { "-c:a", "aac" }, { "AAC", "ALAC" }),
        audio("WMA", Both, { "-ac", "2", "-c:a", "wmav2" }, { "WMA" }).compressedAudio(24000),
        audio("AAC", Chooser, { "-c:a", "aac" }, { "AAC" }),
        audio("FLAC", Chooser, { "-c:a", "flac" }, { "FLAC" }, SourceQualityOnly)
            .compressedAudio(0, 0.7)
            .enhancer(0),
        audio("AC3", Chooser, { "-c:a", "ac3" }, { "AC3" }).compressedAudio(64000),
        audio("M4R", Chooser, { "-c:a", "aac" }, { "AAC" }),
        audio("OGG", Chooser, { "-c:a", "libvorbis" }, { "VORBIS", "OPUS" }, StereoOnly)
            .compressedAudio(64000),
    };
}

// Codecs whose encoder is named after them have no encoder of their own here.
QVector<AudioCodecChoice> makeAudioCodecs()
{
    // For codecs without a narrower or wider list of their own. Opus, for one, does not take
    // 44100, so its row gives its own five rates.
    const QList<int> common { 22050, 32000, 44100, 48000 };
    return {
        { "AAC", "", common },
        { "MP3", "libmp3lame", common },
        { "OPUS", "libopus", { 8000, 12000, 16000, 24000, 48000 } },
        { "ALAC", "", { 22050, 32000, 44100, 48000, 96000 } },
        { "VORBIS", "libvorbis", common },
        { "WMA", "wmav2", common },
        { "MP2", "", { 32000, 44100, 48000 } },
        { "PCM", "pcm_s16be", { 32000, 44100, 48000, 96000 } },
        { "AC3", "", { 32000, 44100, 48000 } },
        { "WAV", "pcm_s16le", { 8000, 16000, 22050, 32000, 44100, 48000, 96000 } },
        { "FLAC", "", { 22050, 32000, 44100, 48000, 96000 } },
    };
}

} // namespace

namespace FormatTable {

const QVector<OutputContainer> &containers()
{
    // Initialising a local static is thread-safe, so the first call may come from any thread.
    static const QVector<OutputContainer> table = makeContainers();
    return table;
}

// Returns a pointer into the static table, which the caller must not delete, or null for an
// unknown suffix.
const OutputContainer *container(const QString &suffix)
{
    const QVector<OutputContainer> &table = containers();
    const auto it = std::find_if(table.cbegin(), table.cend(), [&suffix](const OutputContainer &c) {
        return c.suffix.compare(suffix, Qt::CaseInsensitive) == 0;
    });
    return it == table.cend() ? nullptr : &*it;
}

QStringList suffixes(MediaKind kind, FormatOffer offer)
{
    QStringList list;
    for (const OutputContainer &c : containers()) {
        // The offers are bits, so a row marked Both is found through the chooser and through the
        // compressor. Suffixes come out in upper case, as the rows spell them.
        if (c.kind == kind && (c.offers & offer))
            list << c.suffix;
    }
    return list;
}

const QVector<AudioCodecChoice> &audioCodecs()
{
    static const QVector<AudioCodecChoice> table = makeAudioCodecs();
    return table;
}

// Null for a name not in the table, such as the "Original" that audioCodecsForContainer gives for
// unknown containers.
const AudioCodecChoice *audioCodec(const QString &name)
{
    const QVector<AudioCodecChoice> &table = audioCodecs();
    const auto it = std::find_if(table.cbegin(), table.cend(), [&name](const AudioCodecChoice &c) {
        return c.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == table.cend() ? nullptr : &*it;
}

QStringList enhancerSuffixes()
{
    // Pointers are sorted instead of rows, which avoids copying them and leaves the table's order
    // alone.
    QVector<const OutputContainer *> offered;
    for (const OutputContainer &c : containers()) {
        if (c.enhancerPlace >= 0)
            offered << &c;
    }
    // Places should differ, as std::sort does not keep the order of equal ones. FLAC at 0, WAV at
    // 1 and MP3 at 2 give "flac", "wav", "mp3".
    std::sort(
        offered.begin(), offered.end(), [](const OutputContainer *a, const OutputContainer *b) {
            return a->enhancerPlace < b->enhancerPlace;
        });
    QStringList list;
    for (const OutputContainer *c : offered)
        list << c->suffix.toLower();
    return list;
}

} // namespace FormatTable

QStringList formatCodecArguments(const QString &suffix)
{
    const OutputContainer *c = FormatTable::container(suffix);
    return c ? c->codecArguments : QStringList();
}

QString containerAudioEncoder(const QString &suffix)
{
    const OutputContainer *c = FormatTable::container(suffix);
    if (!c)
        return QString();
    // Checked first because VOB's arguments, "-target ntsc-dvd", contain no "-c:a" to read an
    // encoder from.
    if (!c->impliedAudioEncoder.isEmpty())
        return c->impliedAudioEncoder;
    // ASF has no arguments at all, so indexOf gives -1 and the result is empty.
    const int at = c->codecArguments.indexOf(QStringLiteral("-c:a"));
    return at >= 0 && at + 1 < c->codecArguments.size() ? c->codecArguments.at(at + 1) : QString();
}

QStringList audioCodecsForContainer(const QString &suffix)
{
    const OutputContainer *c = FormatTable::container(suffix);
    // An unknown container still gets one entry, so a list filled from this is not empty.
    return c ? c->audioCodecs : QStringList { QStringLiteral("Original") };
}

QList<int> audioSampleRatesForCodec(const QString &codec)
{
    const AudioCodecChoice *c = FormatTable::audioCodec(codec);
    // An unknown codec gets the single rate 48000.
    return c ? c->sampleRates : QList<int> { 48000 };
}

QString audioEncoderName(const QString &codec)
{
    const AudioCodecChoice *c = FormatTable::audioCodec(codec);
    // An empty encoder column means the codec's own name is used, returned in the caller's
    // spelling: "MP3" gives "libmp3lame", but "aac" stays "aac".
    return c && !c->encoder.isEmpty() ? c->encoder : codec;
}

bool containerTakesAudioCodec(const QString &suffix, const QString &codec)
{
    const OutputContainer *c = FormatTable::container(suffix);
    // contains() is case-sensitive and the table's names are upper case, hence the conversion. An
    // unknown container takes no codec.
    return c && c->audioCodecs.contains(codec.toUpper());
}

bool needsEvenFrameSides(const QString &suffix)
{
    const OutputContainer *c = FormatTable::container(suffix);
    return c && c->evenFrameSides;
}

bool takesFrameSide(const QString &suffix, int side)
{
    const OutputContainer *c = FormatTable::container(suffix);
    // Sides below 1 pass, as 0 would otherwise count as a multiple of 4096. MPEG-2 keeps the low
    // 12 bits of a side in a field that must not be zero, which rules out 4096 and 8192. An
    // unknown suffix refuses nothing.
    return !c || !c->refusesSideOf4096 || side < 1 || side % 4096 != 0;
}

// Takes two pixels off a refused side and scales the other to match. For MPG, 4096 x 2160 becomes
// 4094 wide; 2160 * 4094 / 4096 is about 2158.9, whose nearest even number is 2158. A size with no
// refused side comes back unchanged, odd sides included.
QSize writtenFrameSize(const QString &suffix, const QSize &size)
{
    const int width = size.width();
    const int height = size.height();
    const bool widthTaken = takesFrameSide(suffix, width);
    const bool heightTaken = takesFrameSide(suffix, height);
    if (widthTaken && heightTaken)
        return size;
    // A refused side is a multiple of 4096, so it stays even two pixels less.
    if (!widthTaken && !heightTaken)
        return QSize(width - 2, height - 2);
    const auto follow = [&suffix](int side, double scale) {
        // Halving, rounding and doubling gives the nearest even number, and at least 2, so a very
        // thin frame does not lose its side.
        const int followed = qMax(2, 2 * qRound(side * scale / 2));
        // Scaling can itself land on a refused side: for 8192 x 4097 the height comes to 4096, so
        // 4094 is used.
        return takesFrameSide(suffix, followed) ? followed : followed - 2;
    };
    if (!widthTaken)
        return QSize(width - 2, follow(height, double(width - 2) / width));
    return QSize(follow(width, double(height - 2) / height), height - 2);
}
