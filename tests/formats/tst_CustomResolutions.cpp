/*
 * Checks how custom resolutions are brought into bounds and kept in an ini file with one section
 * per suffix. The tests save presets, then compare either the raw bytes of the file or what
 * loading gives back; one writes the file by hand to try entries that saving would not produce.
 * All of them work on the one file at customResolutionsFilePath(), which init removes first, so
 * none sees the entries of another.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "formats/CustomResolutions.h"

namespace {

QByteArray readFile()
{
    QFile file(customResolutionsFilePath());
    // A file that cannot be opened reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFile(const QByteArray &content)
{
    // Opening a file does not create its folder, and no earlier test need have made it.
    QDir().mkpath(QFileInfo(customResolutionsFilePath()).path());
    QFile file(customResolutionsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Sizes out of bounds come back changed, so a test that needs one as it stands builds the
// VideoFormat itself.
VideoFormat custom(int width, int height)
{
    return clampedCustomResolution(width, height);
}

} // namespace

class tst_CustomResolutions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void clamps_data();
    void clamps();
    void fileLiesInTheSharedDataFolder();
    void saveWritesOnlyCustomPresetsRenumbered();
    void saveLeavesOtherSuffixesAlone();
    void sameSizeTwiceIsStoredTwice();
    void noCustomPresetLeavesSizeZero();
    void emptySuffixTouchesNothing();
    void loadsEntriesAsStored();
};

// Qt Test calls this before each test function, and before each row of a table-driven one.
void tst_CustomResolutions::init()
{
    QFile::remove(customResolutionsFilePath());
}

void tst_CustomResolutions::clamps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("name");

    QTest::newRow("empty fields") << 0 << 0 << "176*144";
    // Each side is clamped by itself: 9999 falls to 7680 and 100 rises to 144, with no regard to
    // the aspect ratio.
    QTest::newRow("too wide and too low") << 9999 << 100 << "7680*144";
    QTest::newRow("in bounds") << 1920 << 1080 << "1920*1080";
    QTest::newRow("odd size kept") << 1001 << 777 << "1001*777";
    QTest::newRow("upper bounds") << 7680 << 9000 << "7680*4320";
    QTest::newRow("negative") << -5 << -1 << "176*144";
}

void tst_CustomResolutions::clamps()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, name);
    const VideoFormat format = custom(width, height);
    QCOMPARE(format.name, name);
    // The name has to spell the clamped size, not the one asked for.
    QCOMPARE(QStringLiteral("%1*%2").arg(format.width).arg(format.height), name);
    QVERIFY(format.custom);
    QCOMPARE(format.flag, 0);
    QVERIFY(format.label.isEmpty());
}

void tst_CustomResolutions::fileLiesInTheSharedDataFolder()
{
    // Not inside the application's own folder, even though the application name is set.
    QVERIFY(!QCoreApplication::applicationName().isEmpty());
    QCOMPARE(customResolutionsFilePath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + "/data/custom_outputformat.ini");
}

void tst_CustomResolutions::saveWritesOnlyCustomPresetsRenumbered()
{
    // Three entries are stored first, so that the shorter save after it would leave keys of
    // entries 2 and 3 behind if it did not clear them.
    saveCustomResolutions("MP4", { custom(1000, 500), custom(800, 600), custom(1920, 1080) });
    // The chooser saves its whole list: built-in rows, then what is left of the custom ones.
    saveCustomResolutions("MP4",
        { VideoFormat(0, 0, QString()), VideoFormat(1920, 1080, "HD 1080P"), custom(1920, 1080) });
    // The custom preset is third in the list but becomes entry 1, as numbering counts only what is
    // stored. The built-in row of the same size is left out: the custom mark decides, not the
    // size.
    QCOMPARE(readFile(),
        QByteArray("[MP4]\n"
                   "1\\custom=true\n"
                   "1\\description=1920*1080\n"
                   "1\\height=1080\n"
                   "1\\width=1920\n"
                   "size=1\n"));
    const QVector<VideoFormat> loaded = loadCustomResolutions("MP4");
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.first(), custom(1920, 1080));
}

void tst_CustomResolutions::saveLeavesOtherSuffixesAlone()
{
    saveCustomResolutions("MP4", { custom(1000, 500) });
    saveCustomResolutions("MKV", { custom(640, 360), custom(720, 576) });
    // A save replaces the section of its suffix and does not add to it, so 640*360 is gone
    // afterwards.
    saveCustomResolutions("MKV", { custom(720, 576) });
    QCOMPARE(loadCustomResolutions("MP4"), QVector<VideoFormat>({ custom(1000, 500) }));
    QCOMPARE(loadCustomResolutions("MKV"), QVector<VideoFormat>({ custom(720, 576) }));
    QVERIFY(loadCustomResolutions("MOV").isEmpty());
}

void tst_CustomResolutions::sameSizeTwiceIsStoredTwice()
{
    saveCustomResolutions("AVI", { custom(1280, 720), custom(1280, 720) });
    QCOMPARE(loadCustomResolutions("AVI").size(), 2);
}

void tst_CustomResolutions::noCustomPresetLeavesSizeZero()
{
    saveCustomResolutions("WMV", { custom(1280, 720) });
    saveCustomResolutions("WMV", { VideoFormat(1920, 1080, "HD 1080P") });
    // The section stays with a count of zero, and the keys of the earlier entry are gone.
    QCOMPARE(readFile(), QByteArray("[WMV]\nsize=0\n"));
    QVERIFY(loadCustomResolutions("WMV").isEmpty());
}

void tst_CustomResolutions::emptySuffixTouchesNothing()
{
    // Something is stored first because readFile gives the same empty result for a missing file,
    // which would make the comparison prove little.
    saveCustomResolutions("MP4", { custom(1000, 500) });
    const QByteArray before = readFile();
    saveCustomResolutions(QString(), { custom(640, 360) });
    QCOMPARE(readFile(), before);
    QVERIFY(loadCustomResolutions(QString()).isEmpty());
}

void tst_CustomResolutions::loadsEntriesAsStored()
{
    // Four uneven entries: one out of bounds, one without the custom mark, one with a zero width,
    // and one with a width that is no number and no height or description.
    writeFile("[3GP]\n"
              "1\\custom=true\n1\\width=10000\n1\\height=50\n1\\description=huge\n"
              "2\\width=640\n2\\height=480\n2\\description=no flag\n"
              "3\\custom=true\n3\\width=0\n3\\height=720\n3\\description=source\n"
              "4\\custom=true\n4\\width=abc\n"
              "size=4\n");
    const QVector<VideoFormat> loaded = loadCustomResolutions("3GP");
    QCOMPARE(loaded.size(), 4);
    // Loading does not clamp: 10000 by 50 comes back as written, where clampedCustomResolution
    // would give 7680 by 144.
    QCOMPARE(loaded.at(0), VideoFormat(10000, 50, "huge", true));
    QCOMPARE(loaded.at(1), VideoFormat(640, 480, "no flag", false));
    QCOMPARE(loaded.at(2).width, 0);
    // A name wins over "Same as Source", while the zero width still makes the resolution read
    // "Auto".
    QCOMPARE(loaded.at(2).displayText(), QString("source"));
    QCOMPARE(loaded.at(2).resolutionText(), QString("Auto"));
    // Unreadable or absent numbers load as 0, and the entry still counts.
    QCOMPARE(loaded.at(3), VideoFormat(0, 0, QString(), true));

    // Entries that are not marked custom do not survive the next save of the suffix.
    saveCustomResolutions("3GP", loaded);
    // Of the four loaded, the second has no custom mark, which leaves three.
    QCOMPARE(loadCustomResolutions("3GP").size(), 3);
}

QTEST_GUILESS_MAIN(tst_CustomResolutions)
#include "tst_CustomResolutions.moc"
