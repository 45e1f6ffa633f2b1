/*
 * Pins down the preset catalogues: the order in which suffixes, brands and sites are listed, the
 * rows under each key, and the names and sizes of chosen rows. Display order comes from separate
 * lists, while the catalogues are maps with sorted keys, so the first test ties the two together.
 * Later tests count rows, compare the standard video and audio lists, and look up single device
 * and web rows by index. A preset that is added, moved or renamed usually needs its expected value
 * changed here too.
 */
#include <QTest>

#include "formats/PresetCatalogues.h"

using namespace PresetCatalogues;

class tst_PresetCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void keysAreListedInOrderAndAllHaveRows();
    void rowCounts();
    void videoRows_data();
    void videoRows();
    void audioListsArePrefixesOfTheStandardList();
    void deviceAndWebRows_data();
    void deviceAndWebRows();
};

void tst_PresetCatalogues::keysAreListedInOrderAndAllHaveRows()
{
    QCOMPARE(videoSuffixes(),
        QStringList({ "MP4", "MKV", "MOV", "WMV", "M4V", "AVI", "MPG", "VOB", "WEBM", "OGV", "3GP",
            "FLV", "F4V" }));
    QCOMPARE(audioSuffixes(),
        QStringList({ "MP3", "WAV", "M4A", "WMA", "AAC", "FLAC", "AC3", "M4R", "OGG" }));
    // The strings are also the keys of the device catalogue, so the spelling "Andriod" has to be
    // the same in the list, in the map and in the lookups below.
    QCOMPARE(
        deviceBrands(), QStringList({ "Apple", "Samsung", "Huawei", "Xiaomi", "Sony", "Andriod" }));
    QCOMPARE(webVideoSites(),
        QStringList({ "YouTube", "TikTok", "Facebook", "Instagram", "Twitter", "Likee", "Vimeo",
            "Amazon" }));

    // Every listed key has its rows, and no catalogue has keys the chooser does not list.
    QStringList keys = videoSuffixes();
    // The map returns its keys sorted, with "3GP" ahead of "AVI", so the display order has to be
    // sorted before the two can match. Equality then works both ways: a key missing on either side
    // fails.
    keys.sort();
    QStringList mapKeys = videoPresets().keys();
    QCOMPARE(mapKeys, keys);
    keys = audioSuffixes();
    keys.sort();
    QCOMPARE(audioPresets().keys(), keys);
    keys = deviceBrands();
    keys.sort();
    QCOMPARE(devicePresets().keys(), keys);
    keys = webVideoSites();
    keys.sort();
    QCOMPARE(webVideoPresets().keys(), keys);
}

void tst_PresetCatalogues::rowCounts()
{
    const auto devices = devicePresets();
    QCOMPARE(devices.value("Apple").size(), 31);
    QCOMPARE(devices.value("Samsung").size(), 23);
    QCOMPARE(devices.value("Huawei").size(), 24);
    QCOMPARE(devices.value("Xiaomi").size(), 9);
    QCOMPARE(devices.value("Sony").size(), 6);
    QCOMPARE(devices.value("Andriod").size(), 4);
    // The sum guards the brands as a whole: 31 + 23 + 24 + 9 + 6 + 4 = 97.
    int deviceRows = 0;
    for (const auto &list : devices) {
        deviceRows += list.size();
        for (const VideoFormat &row : list) {
            // Device rows carry flag 1 and no label. Web rows, checked further down, have flag 0
            // and the site as their label.
            QCOMPARE(row.flag, 1);
            QVERIFY(row.label.isEmpty());
        }
    }
    QCOMPARE(deviceRows, 97);

    const auto webs = webVideoPresets();
    int webRows = 0;
    // Iterators are used because the key is needed along with the rows.
    for (auto it = webs.cbegin(); it != webs.cend(); ++it) {
        webRows += it.value().size();
        for (const VideoFormat &row : it.value()) {
            // The label must equal the key of the map, as it is what sets a web row apart from a
            // container row with the same name and size.
            QCOMPARE(row.label, it.key());
            QCOMPARE(row.flag, 0);
        }
    }
    // Facebook and Amazon have 3 rows each, so the other six sites share the remaining 24.
    QCOMPARE(webRows, 30);
    QCOMPARE(webs.value("Facebook").size(), 3);
    QCOMPARE(webs.value("Amazon").size(), 3);
}

void tst_PresetCatalogues::videoRows_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("names");

    // "4K Video" has to stay last: the MPG row below drops the last name to get its own list.
    const QStringList standard { "Same as Source", "HD 1080P", "HD 720P", "640P", "SD 480P",
        "4K Video" };
    for (const char *suffix :
        { "MP4", "MKV", "MOV", "WMV", "M4V", "AVI", "WEBM", "OGV", "FLV", "F4V" })
        QTest::newRow(suffix) << suffix << standard;
    // MPEG-2 video cannot be 4096 wide.
    QTest::newRow("MPG") << "MPG" << QStringList(standard.mid(0, standard.size() - 1));
    QTest::newRow("VOB") << "VOB" << QStringList({ "Same as Source", "480 DVD-Video" });
    QTest::newRow("3GP") << "3GP" << QStringList({ "3GP1", "3GP2" });
}

void tst_PresetCatalogues::videoRows()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, names);
    QStringList shown;
    // A key that is not in the map gives an empty list, so the loop does nothing and the
    // comparison of names after it fails.
    for (const VideoFormat &row : videoPresets().value(suffix)) {
        // Compares the text the user sees, which is not necessarily the stored name.
        shown << row.displayText();
        QCOMPARE(row.flag, 0);
        QCOMPARE(row.custom, false);
        QVERIFY(row.label.isEmpty());
    }
    QCOMPARE(shown, names);
}

void tst_PresetCatalogues::audioListsArePrefixesOfTheStandardList()
{
    const QVector<AudioPreset> standard = standardAudioPresets();
    QCOMPARE(standard.size(), 4);
    const QStringList names { "Same as source", "High Quality", "Medium Quality", "Low Quality" };
    for (int i = 0; i < standard.size(); ++i) {
        // Quality is the same number as the position: 0 is "Same as source" and 3 is "Low
        // Quality".
        QCOMPARE(standard.at(i).quality, i);
        QCOMPARE(standard.at(i).name, names.at(i));
    }

    const auto audio = audioPresets();
    for (auto it = audio.cbegin(); it != audio.cend(); ++it) {
        // FLAC offers the first preset alone. The other audio suffixes must have the full list of
        // four in the same order.
        const QVector<AudioPreset> expected = it.key() == "FLAC" ? standard.mid(0, 1) : standard;
        QCOMPARE(it.value(), expected);
    }
}

void tst_PresetCatalogues::deviceAndWebRows_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<QString>("key");
    // Counted from 0, so row 30 is the last of Apple's 31 rows and row 23 the last of Huawei's 24.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    QTest::newRow("first Apple") << true << "Apple" << 0 << "iPhone14" << QSize(2532, 1170);
    QTest::newRow("last Apple") << true << "Apple" << 30 << "Apple New TV" << QSize(768, 576);
    QTest::newRow("portrait Samsung")
        << true << "Samsung" << 6 << "Galaxy S20 FE" << QSize(1080, 2400);
    QTest::newRow("last Huawei") << true << "Huawei" << 23 << "nove Plus" << QSize(1920, 1080);
    QTest::newRow("Xiaomi") << true << "Xiaomi" << 8 << "Xiaomi 10/10S" << QSize(2340, 1080);
    QTest::newRow("Sony") << true << "Sony" << 5 << "SONY Walkman" << QSize(320, 320);
    // 0 by 0 stands for no size of its own: the picture keeps that of the source.
    QTest::newRow("Android source size")
        << true << "Andriod" << 0 << "Android General" << QSize(0, 0);
    // "SD 480P" does not fix the width. It is 720 for YouTube, 854 for Twitter and 640 for Vimeo,
    // so rows have to be looked up by site and not by name alone.
    QTest::newRow("YouTube 480") << false << "YouTube" << 2 << "SD 480P" << QSize(720, 480);
    QTest::newRow("Twitter 480") << false << "Twitter" << 2 << "SD 480P" << QSize(854, 480);
    QTest::newRow("Vimeo 480") << false << "Vimeo" << 2 << "SD 480P" << QSize(640, 480);
    QTest::newRow("TikTok portrait") << false << "TikTok" << 0 << "HD 1080P" << QSize(1080, 1920);
    QTest::newRow("Instagram 540") << false << "Instagram" << 2 << "SD 540P" << QSize(480, 854);
    QTest::newRow("Likee 540") << false << "Likee" << 2 << "SD 540P" << QSize(540, 960);
    QTest::newRow("Facebook 720") << false << "Facebook" << 0 << "HD 720P" << QSize(1280, 720);
    QTest::newRow("Amazon last") << false << "Amazon" << 2 << "SD 360P" << QSize(640, 360);
}

void tst_PresetCatalogues::deviceAndWebRows()
{
    QFETCH(bool, device);
    QFETCH(QString, key);
    QFETCH(int, row);
    const QVector<VideoFormat> list = (device ? devicePresets() : webVideoPresets()).value(key);
    // Must come before at(), which may not be called with an index outside the list. An unknown
    // key gives an empty list and stops here too.
    QVERIFY(row < list.size());
    QTEST(list.at(row).name, "name");
    QTEST(QSize(list.at(row).width, list.at(row).height), "size");
}

QTEST_GUILESS_MAIN(tst_PresetCatalogues)
#include "tst_PresetCatalogues.moc"
