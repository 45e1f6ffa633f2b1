/*
 * Builds the catalogues of picture sizes and audio qualities from literal rows and, for
 * containers, from FormatTable. The container maps are made by walking videoSuffixes() or
 * audioSuffixes() and choosing rows by the container's SizePresets or QualityPresets, so their
 * keys match those lists by construction. The device and site maps are typed out here, and
 * deviceBrands() and webVideoSites() have to be kept in step with them by hand. QMap sorts its
 * keys, so only the key lists carry the display order.
 */
#include "formats/PresetCatalogues.h"

#include "formats/FormatTable.h"

#include <QCoreApplication>

namespace {

// Site names are keys, list texts and preset labels at once; one constant each keeps them equal.
const QString YouTube = QStringLiteral("YouTube");
const QString TikTok = QStringLiteral("TikTok");
const QString Facebook = QStringLiteral("Facebook");
const QString Instagram = QStringLiteral("Instagram");
const QString Twitter = QStringLiteral("Twitter");
const QString Likee = QStringLiteral("Likee");
const QString Vimeo = QStringLiteral("Vimeo");
const QString Amazon = QStringLiteral("Amazon");

// One literal line of a device or site table, in pixels. Width comes first, so an upright picture
// is written 1080, 1920.
struct Row
{
    const char *name;
    int width;
    int height;
};

// The int 1 as fourth argument selects another VideoFormat constructor than the site string does
// in sites().
QVector<VideoFormat> devices(std::initializer_list<Row> rows)
{
    QVector<VideoFormat> list;
    for (const Row &row : rows)
        list.append(VideoFormat(row.width, row.height, QString::fromUtf8(row.name), 1));
    return list;
}

// The site goes into each row because the name alone does not tell rows apart: "HD 1080P" is 1920
// x 1080 for YouTube and 1080 x 1920 for TikTok.
QVector<VideoFormat> sites(const QString &site, std::initializer_list<Row> rows)
{
    QVector<VideoFormat> list;
    for (const Row &row : rows)
        list.append(VideoFormat(row.width, row.height, QString::fromUtf8(row.name), site));
    return list;
}

// The standard size rows the container's video encoder can write.
QVector<VideoFormat> standardFor(const QString &suffix, const QVector<VideoFormat> &standard)
{
    // Both sides have to pass. Where the container refuses multiples of 4096, the 4096 x 2160 row
    // drops out by its width, while the 0 x 0 row stays because sides below one count as taken.
    // The order of the remaining rows is kept.
    QVector<VideoFormat> list;
    for (const VideoFormat &row : standard) {
        if (takesFrameSide(suffix, row.width) && takesFrameSide(suffix, row.height))
            list.append(row);
    }
    return list;
}

} // namespace

namespace PresetCatalogues {

QMap<QString, QVector<VideoFormat>> videoPresets()
{
    // The unnamed 0 x 0 row stands for the source size; it carries no pixel count that an encoder
    // could refuse.
    const QVector<VideoFormat> standard {
        VideoFormat(0, 0, QString()),
        VideoFormat(1920, 1080, QStringLiteral("HD 1080P")),
        VideoFormat(1280, 720, QStringLiteral("HD 720P")),
        VideoFormat(960, 640, QStringLiteral("640P")),
        VideoFormat(640, 480, QStringLiteral("SD 480P")),
        VideoFormat(4096, 2160, QStringLiteral("4K Video")),
    };
    const QVector<VideoFormat> dvd {
        VideoFormat(0, 0, QString()),
        VideoFormat(720, 480, QStringLiteral("480 DVD-Video")),
    };
    // Unlike the two lists above, this one has no 0 x 0 row, so a Mobile container is not offered
    // the source size.
    const QVector<VideoFormat> threeGp {
        VideoFormat(176, 144, QStringLiteral("3GP1")),
        VideoFormat(352, 288, QStringLiteral("3GP2")),
    };

    QMap<QString, QVector<VideoFormat>> map;
    for (const QString &suffix : videoSuffixes()) {
        // container() gives null for an unknown suffix, but these suffixes come from the same
        // table, so the result is used without a check.
        switch (FormatTable::container(suffix)->sizes) {
        case SizePresets::Dvd:
            map.insert(suffix, dvd);
            break;
        case SizePresets::Mobile:
            map.insert(suffix, threeGp);
            break;
        // Takes Standard and also None, so every suffix of videoSuffixes() gets an entry in the
        // map.
        default:
            map.insert(suffix, standardFor(suffix, standard));
        }
    }
    return map;
}

QStringList videoSuffixes()
{
    // Only containers flagged InChooser count; one offered solely in the compressor, or nowhere,
    // gets no entry in videoPresets().
    return FormatTable::suffixes(MediaKind::Video, InChooser);
}

QVector<AudioPreset> standardAudioPresets()
{
    // Each quality number equals its row, 0 to 3; a new or moved row has to keep that true, since
    // picks are resolved by row. The names are translated at the time of the call, so a list built
    // before a language change keeps its old texts.
    return {
        AudioPreset(0, QCoreApplication::translate("OutputFormatDialog", "Same as source")),
        AudioPreset(1, QCoreApplication::translate("OutputFormatDialog", "High Quality")),
        AudioPreset(2, QCoreApplication::translate("OutputFormatDialog", "Medium Quality")),
        AudioPreset(3, QCoreApplication::translate("OutputFormatDialog", "Low Quality")),
    };
}

QMap<QString, QVector<AudioPreset>> audioPresets()
{
    const QVector<AudioPreset> standard = standardAudioPresets();
    QMap<QString, QVector<AudioPreset>> map;
    for (const QString &suffix : audioSuffixes()) {
        const bool sourceOnly
            = FormatTable::container(suffix)->qualities == QualityPresets::SourceOnly;
        // A lossless container gets the first row alone. Row 0 is then quality 0 in the short list
        // as in the full one, and a row number means the same in both.
        map.insert(suffix, sourceOnly ? QVector<AudioPreset> { standard.first() } : standard);
    }
    return map;
}

QStringList audioSuffixes()
{
    return FormatTable::suffixes(MediaKind::Audio, InChooser);
}

QMap<QString, QVector<VideoFormat>> devicePresets()
{
    QMap<QString, QVector<VideoFormat>> map;
    // Several models share a size, 2532 x 1170 among them, so a size does not lead back to one
    // model; the name is needed for that.
    map.insert(QStringLiteral("Apple"),
        devices({ { "iPhone14", 2532, 1170 }, { "iPhone14 Plus", 2778, 1284 },
            { "iPhone14 Pro", 2556, 1180 }, { "iPhone 14 Pro Max", 2796, 1290 },
            { "iPhone 13 mini", 2340, 1080 }, { "iPhone 13", 2532, 1170 },
            { "iPhone 13 Pro", 2532, 1170 }, { "iPhone 13 Pro Max", 2778, 1284 },
            { "iPhone 12 Pro Max", 2778, 1284 }, { "iPhone 12", 2532, 1170 },
            { "iPhone 12 mini", 2340, 1080 }, { "iPhone 11", 1792, 828 },
            { "iPhone 11 Pro", 2436, 1124 }, { "iPhone 11 Pro Max", 2688, 1242 },
            { "iPhone XR", 1792, 828 }, { "iPhoneX", 2436, 1125 }, { "iPhone8 Plus", 1920, 1080 },
            { "iPhone8", 1334, 750 }, { "iPhone7 Plus", 1920, 1080 }, { "iPhone7", 1344, 750 },
            { "iPhone6s Plus", 1920, 1080 }, { "iPhone6 Plus", 1344, 750 },
            { "iPad mini4", 1136, 640 }, { "iPad pro", 768, 576 }, { "iPad mini2", 1136, 640 },
            { "iPad Air", 768, 576 }, { "iPhone 5s", 1136, 640 }, { "iPhone 5c", 1136, 640 },
            { "Apple TV", 768, 576 }, { "Apple TV 2", 768, 576 }, { "Apple New TV", 768, 576 } }));
    map.insert(QStringLiteral("Samsung"),
        devices({ { "Galaxy S22", 2340, 1080 }, { "Galaxy S22+", 2340, 1080 },
            { "Galaxy S22 Ultra", 3088, 1440 }, { "Galaxy S21", 2400, 1080 },
            { "Galaxy S21+", 2400, 1080 }, { "Galaxy S21 Ultra", 3200, 1440 },
            { "Galaxy S20 FE", 1080, 2400 }, { "Galaxy S20", 3200, 1440 }, { "Note20", 3200, 1440 },
            { "Note20 Ultra", 3200, 1440 }, { "Galaxy Note9", 2960, 1440 },
            { "Galaxy Note8", 2960, 1440 }, { "Galaxy A60", 2400, 1080 },
            { "Galaxy A70", 2400, 1080 }, { "Galaxy A80", 2400, 1080 },
            { "Galaxy A90", 2400, 1080 }, { "Galaxy S9", 2960, 1440 }, { "Galaxy s6", 854, 480 },
            { "Galaxy s5", 854, 480 }, { "Galaxy s4", 854, 480 }, { "Galaxy note", 854, 480 },
            { "Galaxy Captivate", 800, 480 }, { "Galaxy S III", 854, 480 } }));
    map.insert(QStringLiteral("Huawei"),
        devices({ { "Mate 50", 2700, 1224 }, { "Mate 50 E", 2700, 1224 },
            { "Mate 50 Pro", 2616, 1212 }, { "P50 Pro", 2700, 1228 }, { "Mate 40", 2376, 1080 },
            { "Mate 40 Pro", 2772, 1344 }, { "P40 Pro+", 2640, 1200 },
            { "Nova 8/9 Pro", 2676, 1236 }, { "Mate 30 5G", 2340, 1080 }, { "Mate 30", 2340, 1080 },
            { "Mate 30 Pro", 2400, 1176 }, { "P20/P20 Pro", 1920, 1080 },
            { "P30/P30 Pro", 2340, 1080 }, { "Honor 20/20 Pro", 2340, 1080 },
            { "Mate 20/20X", 2244, 1080 }, { "Mate 20 Pro", 3120, 1440 },
            { "P10 /Plus", 1920, 1080 }, { "P9 /Plus", 1920, 1080 }, { "P8 /Plus", 1920, 1080 },
            { "Mate S", 1920, 1080 }, { "Mate 10Pro", 1920, 1080 }, { "Mate 9Pro", 1920, 1080 },
            { "Mate 8Pro", 1920, 1080 }, { "nove Plus", 1920, 1080 } }));
    map.insert(QStringLiteral("Xiaomi"),
        devices({ { "Xiaomi 12S", 2400, 1080 }, { "Xiaomi 12S Pro", 3200, 1440 },
            { "Xiaomi 12S Ultra", 3200, 1440 }, { "Xiaomi MIX4", 2400, 1080 },
            { "Xiaomi CIVI", 2400, 1080 }, { "Xiaomi 11 Ultra/Pro", 3200, 1440 },
            { "Xiaomi 11 Young", 2400, 1080 }, { "Xiaomi 11", 3200, 1440 },
            { "Xiaomi 10/10S", 2340, 1080 } }));
    map.insert(QStringLiteral("Sony"),
        devices({ { "Xperia Z,ZL,Z1", 1280, 720 }, { "Xperia S", 1280, 720 },
            { "Xperia X10", 800, 480 }, { "Xperia X8", 480, 320 }, { "Vivaz", 480, 320 },
            { "SONY Walkman", 320, 320 } }));
    // The first row has no size of its own: it uses 0 x 0, the pair that means source size in the
    // container presets. The key has to equal the entry in deviceBrands() letter for letter, or a
    // lookup by brand finds nothing.
    map.insert(QStringLiteral("Andriod"),
        devices({ { "Android General", 0, 0 }, { "Android 1080P", 1920, 1080 },
            { "Android 720P", 1280, 720 }, { "Android 480P", 720, 480 } }));
    return map;
}

// This order cannot be had from the map, whose sorted keys would put "Andriod" first and "Xiaomi"
// last. A brand added to devicePresets() needs an entry here to be listed.
QStringList deviceBrands()
{
    // "Andriod" is the key the device list has always used.
    return { "Apple", "Samsung", "Huawei", "Xiaomi", "Sony", "Andriod" };
}

QMap<QString, QVector<VideoFormat>> webVideoPresets()
{
    QMap<QString, QVector<VideoFormat>> map;
    // Take the size from the row, not from its name: "SD 480P" is 720 x 480 here, 854 x 480 for
    // Facebook and 640 x 480 for Vimeo.
    map.insert(YouTube,
        sites(YouTube,
            { { "HD 1080P", 1920, 1080 }, { "HD 720P", 1280, 720 }, { "SD 480P", 720, 480 },
                { "SD 360P", 640, 360 } }));
    // Upright pictures: the width is the short side, so 720P means 720 x 1280 here and 1280 x 720
    // for YouTube.
    map.insert(TikTok,
        sites(TikTok,
            { { "HD 1080P", 1080, 1920 }, { "HD 720P", 720, 1280 }, { "SD 540P", 540, 960 },
                { "SD 360P", 360, 640 } }));
    map.insert(Facebook,
        sites(Facebook,
            { { "HD 720P", 1280, 720 }, { "SD 480P", 854, 480 }, { "SD 360P", 640, 360 } }));
    map.insert(Instagram,
        sites(Instagram,
            { { "HD 1080P", 1080, 1920 }, { "HD 720P", 720, 1280 }, { "SD 540P", 480, 854 },
                { "SD 360P", 360, 640 } }));
    map.insert(Twitter,
        sites(Twitter,
            { { "HD 1080P", 1920, 1080 }, { "HD 720P", 1280, 720 }, { "SD 480P", 854, 480 },
                { "SD 360P", 640, 360 } }));
    map.insert(Likee,
        sites(Likee,
            { { "HD 1080P", 1080, 1920 }, { "HD 720P", 720, 1280 }, { "SD 540P", 540, 960 },
                { "SD 360P", 360, 640 } }));
    map.insert(Vimeo,
        sites(Vimeo,
            { { "HD 1080P", 1920, 1080 }, { "HD 720P", 1280, 720 }, { "SD 480P", 640, 480 },
                { "SD 360P", 640, 360 } }));
    map.insert(Amazon,
        sites(Amazon,
            { { "HD 720P", 1280, 720 }, { "SD 480P", 854, 480 }, { "SD 360P", 640, 360 } }));
    return map;
}

// Uses the same constants as the map's keys, so the spelling cannot differ; a new site still has
// to be added in both places.
QStringList webVideoSites()
{
    return { YouTube, TikTok, Facebook, Instagram, Twitter, Likee, Vimeo, Amazon };
}

} // namespace PresetCatalogues
