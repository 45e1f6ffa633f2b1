/*
 * Exercises the store of recently used output formats, a list with the newest entry first that one
 * shared instance keeps in an INI file. The tests add formats, save and load, then look at
 * formats() or at the bytes of the file. Because the instance outlives each slot, init() deletes
 * the file and reloads to give the next test an empty list. The first slot is the exception: it
 * has to write its file before the instance exists, so it must stay first and init() must leave it
 * alone.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "formats/OutputFormatRecently.h"

namespace {

// The media type is left at its default, which the tests rely on being Video: fileLayout expects
// such an entry to be stored with mediaType=1.
AVOutputFormat video(const VideoFormat &preset, const QString &suffix = "MP4")
{
    AVOutputFormat format;
    format.suffix = suffix;
    format.videoPreset = preset;
    return format;
}

AVOutputFormat audio(const QString &suffix, int quality, const QString &name)
{
    AVOutputFormat format;
    format.mediaType = MediaKind::Audio;
    format.suffix = suffix;
    format.audioPreset = AudioPreset(quality, name);
    return format;
}

void writeFile(const QByteArray &content)
{
    const QString path = OutputFormatRecently::filePath();
    // QFile does not create directories, so the data folder has to exist before the file is
    // opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The QFile destructor flushes and closes on return, so a load that follows sees the full
    // content.
    file.write(content);
}

// A file that cannot be opened reads as empty, which then shows up as a failed comparison in the
// caller.
QByteArray readFile()
{
    QFile file(OutputFormatRecently::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

class tst_OutputFormatRecently : public QObject
{
    Q_OBJECT

private slots:
    // Must run first: it is about what the store does when it is created.
    void firstSaveKeepsStoredEntries();
    void init();
    void addKeepsOneEntryPerFormatInItsPlace();
    void keepsEveryEntry();
    void fileLayout();
    void roundTripKeepsOnlyStoredFields_data();
    void roundTripKeepsOnlyStoredFields();
    void removeAtIgnoresOutOfRange();
    void removingTheLastEntryLeavesSizeZero();
    void receiversOfDataChangedReadTheNewFile();
    void handEditedFile_data();
    void handEditedFile();
};

void tst_OutputFormatRecently::firstSaveKeepsStoredEntries()
{
    // The file must be in place before the first call of instance(), as the test is about entries
    // already on disk when the store comes into being.
    QFile::remove(OutputFormatRecently::filePath());
    writeFile("[HistoryList]\n"
              "1\\mediaType=0\n1\\suffix=MP3\n1\\quality=1\n1\\description=High Quality\n"
              "size=1\n");

    // A job that succeeds before the chooser ever refreshed its table.
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    // There is no load() between creating the store and saving. If save() wrote just the new
    // entry, the stored MP3 entry would be lost.
    recently->addFormat(video(VideoFormat(1280, 720, "HD 720P")));
    recently->save();

    // Reading the file again makes the checks below about what was written, not about what was in
    // memory.
    recently->load();
    const QVector<AVOutputFormat> formats = recently->formats();
    QCOMPARE(formats.size(), 2);
    QCOMPARE(formats.at(0).videoPreset.name, QString("HD 720P"));
    QCOMPARE(formats.at(1), audio("MP3", 1, "High Quality"));
}

void tst_OutputFormatRecently::init()
{
    // QtTest calls init() before the first slot too. Going on would create the instance too early.
    // The name is wrapped in QByteArray so that == compares text and not pointers.
    if (QByteArray(QTest::currentTestFunction()) == "firstSaveKeepsStoredEntries")
        return;
    QFile::remove(OutputFormatRecently::filePath());
    // Loading with no file present must empty the list, so load() replaces the entries in memory
    // instead of adding to them.
    OutputFormatRecently::instance()->load();
    QVERIFY(OutputFormatRecently::instance()->formats().isEmpty());
}

void tst_OutputFormatRecently::addKeepsOneEntryPerFormatInItsPlace()
{
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    const AVOutputFormat hd = video(VideoFormat(1920, 1080, "HD 1080P"));
    const AVOutputFormat mp3 = audio("MP3", 1, "High Quality");

    recently->addFormat(hd);
    // A repeated format leaves one entry.
    recently->addFormat(hd);
    QCOMPARE(recently->formats().size(), 1);
    recently->addFormat(mp3);
    // A change of noAudio alone does not make a new format, so adding this copy finds the hd
    // entry.
    AVOutputFormat hdWithoutAudio = hd;
    hdWithoutAudio.noAudio = true;
    recently->addFormat(hdWithoutAudio);

    // mp3 went in front of hd when it was added. Adding hd again through its copy did not move it
    // back to the front, so it is still second.
    const QVector<AVOutputFormat> expected { mp3, hd };
    QCOMPARE(recently->formats(), expected);
    QVERIFY(recently->contains(hd));
    QVERIFY(!recently->contains(audio("MP3", 2, "Medium Quality")));
}

void tst_OutputFormatRecently::keepsEveryEntry()
{
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    // Width and name differ in each round (200 and "0" up to 299 and "99"), so no two entries
    // count as the same format and the list must grow to 100. Saving and loading shows that the
    // file has no lower limit either.
    for (int i = 0; i < 100; ++i)
        recently->addFormat(video(VideoFormat(200 + i, 100, QString::number(i), true)));
    recently->save();
    recently->load();
    QCOMPARE(recently->formats().size(), 100);
    QCOMPARE(recently->formats().first().videoPreset.name, QString("99"));
    QCOMPARE(recently->formats().last().videoPreset.name, QString("0"));
}

void tst_OutputFormatRecently::fileLayout()
{
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    AVOutputFormat none = video(VideoFormat(640, 480, "x"), "GIF");
    // 7 is neither Audio nor Video. Such an entry is stored with its type and suffix alone, so the
    // 640 by 480 preset named "x" leaves no trace in the file.
    none.mediaType = MediaKind(7);
    recently->addFormat(none);
    recently->addFormat(audio("MP3", 1, "High Quality"));
    recently->addFormat(video(VideoFormat(1280, 720, "HD 720P"), "MKV"));
    recently->save();

    QVERIFY(OutputFormatRecently::filePath().endsWith("/data/output_format_recently.ini"));
    // Entries are numbered from 1, newest first, so MKV, added last, is entry 1. A video entry has
    // sizes and no quality, an audio entry the reverse. The comparison is byte for byte, so a
    // renamed key or a changed order fails here.
    const QByteArray expected = "[HistoryList]\n"
                                "1\\description=HD 720P\n"
                                "1\\mediaType=1\n"
                                "1\\suffix=MKV\n"
                                "1\\videoHeight=720\n"
                                "1\\videoWidth=1280\n"
                                "2\\description=High Quality\n"
                                "2\\mediaType=0\n"
                                "2\\quality=1\n"
                                "2\\suffix=MP3\n"
                                "3\\mediaType=7\n"
                                "3\\suffix=GIF\n"
                                "size=3\n";
    QCOMPARE(readFile(), expected);
}

void tst_OutputFormatRecently::roundTripKeepsOnlyStoredFields_data()
{
    QTest::addColumn<AVOutputFormat>("added");
    // Tells whether the format, added again after a reload, is recognised as the stored entry.
    // That depends on whether a field lost in the file takes part in the comparison of formats.
    QTest::addColumn<bool>("foundAgain");

    QTest::newRow("audio preset") << audio("M4A", 2, "Medium Quality") << true;
    QTest::newRow("container preset") << video(VideoFormat(1280, 720, "HD 720P")) << true;
    // The device flag 1 comes back as 0, yet the entry is found, so the flag does not count when
    // formats are compared.
    QTest::newRow("device preset") << video(VideoFormat(2532, 1170, "iPhone 13", 1)) << true;
    // The site label is not stored but does count, so the reloaded entry no longer equals the one
    // added and a second entry appears.
    QTest::newRow("web preset") << video(VideoFormat(1920, 1080, "HD 1080P", QString("YouTube")))
                                << false;
    // The custom mark is lost in the same way and also leads to a second entry.
    QTest::newRow("custom size") << video(VideoFormat(1000, 500, "1000*500", true)) << false;
    AVOutputFormat withSettings = audio("MP3", 1, "High Quality");
    withSettings.noAudio = true;
    withSettings.audioPreset.customAudio = true;
    withSettings.audioPreset.codec = "libmp3lame";
    QTest::newRow("audio settings are not kept") << withSettings << true;
}

void tst_OutputFormatRecently::roundTripKeepsOnlyStoredFields()
{
    QFETCH(AVOutputFormat, added);
    QFETCH(bool, foundAgain);
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->addFormat(added);
    recently->save();
    recently->load();

    QCOMPARE(recently->formats().size(), 1);
    const AVOutputFormat back = recently->formats().first();
    QCOMPARE(back.mediaType, added.mediaType);
    QCOMPARE(back.suffix, added.suffix);
    // These fields have no key in the file, so they must come back at their defaults whatever the
    // row had set.
    QCOMPARE(back.videoPreset.flag, 0);
    QCOMPARE(back.videoPreset.label, QString());
    QCOMPARE(back.videoPreset.custom, false);
    QCOMPARE(back.noAudio, false);
    QCOMPARE(back.audioPreset.customAudio, false);
    QCOMPARE(back.audioPreset.codec, QString());
    if (added.mediaType == MediaKind::Video) {
        QCOMPARE(back.videoPreset.width, added.videoPreset.width);
        QCOMPARE(back.videoPreset.height, added.videoPreset.height);
        QCOMPARE(back.videoPreset.name, added.videoPreset.name);
    } else {
        QCOMPARE(back.audioPreset.quality, added.audioPreset.quality);
        QCOMPARE(back.audioPreset.name, added.audioPreset.name);
    }

    // Ends the round trip the way a user would, by choosing the same format again: one entry if it
    // was recognised, two if not.
    recently->addFormat(added);
    QCOMPARE(recently->formats().size(), foundAgain ? 1 : 2);
}

void tst_OutputFormatRecently::removeAtIgnoresOutOfRange()
{
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->addFormat(audio("MP3", 0, "Same as source"));
    recently->addFormat(audio("WAV", 0, "Same as source"));
    // With two entries the valid indexes are 0 and 1, so -1 and 2 test the nearest value outside
    // each end.
    recently->removeAt(-1);
    recently->removeAt(2);
    QCOMPARE(recently->formats().size(), 2);
    // WAV was added last and sits at index 0, so removing that leaves MP3.
    recently->removeAt(0);
    QCOMPARE(recently->formats().size(), 1);
    QCOMPARE(recently->formats().first().suffix, QString("MP3"));
}

void tst_OutputFormatRecently::removingTheLastEntryLeavesSizeZero()
{
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->addFormat(audio("MP3", 1, "High Quality"));
    // This save puts entry 1 into the file. The second save has to remove those keys as well as
    // set the size to 0, or old lines would stay behind.
    recently->save();
    recently->removeAt(0);
    recently->save();
    QCOMPARE(readFile(), QByteArray("[HistoryList]\nsize=0\n"));
}

void tst_OutputFormatRecently::receiversOfDataChangedReadTheNewFile()
{
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->addFormat(audio("MP3", 1, "High Quality"));
    recently->addFormat(audio("AAC", 3, "Low Quality"));

    // -1 cannot come from a stored array, so it shows if the receiver did not run.
    int sizeSeen = -1;
    QString suffixSeen;
    // The lambda runs inside save() and opens the file for itself, so the new content must be
    // readable before the signal is sent.
    const auto connection = connect(recently, &OutputFormatRecently::dataChanged, this, [&] {
        QSettings settings(OutputFormatRecently::filePath(), QSettings::IniFormat);
        sizeSeen = settings.beginReadArray("HistoryList");
        settings.setArrayIndex(0);
        suffixSeen = settings.value("suffix").toString();
        settings.endArray();
    });
    // Created after the two additions, so it counts the signals of save() alone.
    QSignalSpy spy(recently, &OutputFormatRecently::dataChanged);
    recently->save();
    // The lambda refers to local variables while the instance lives on. Left connected, it would
    // write to dead variables at the next save in a later test.
    disconnect(connection);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(sizeSeen, 2);
    QCOMPARE(suffixSeen, QString("AAC"));
}

void tst_OutputFormatRecently::handEditedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("mediaType");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("value"); // quality for audio, width for video

    QTest::newRow("missing media type reads as audio")
        << QByteArray("[HistoryList]\n1\\suffix=OGG\n1\\quality=3\nsize=1\n") << 1 << 0 << "OGG"
        << 3;
    QTest::newRow("missing suffix reads empty")
        << QByteArray("[HistoryList]\n1\\mediaType=1\n1\\videoWidth=640\nsize=1\n") << 1 << 1 << ""
        << 640;
    QTest::newRow("numbers that are not numbers read as 0")
        << QByteArray("[HistoryList]\n1\\mediaType=1\n1\\suffix=MP4\n1\\videoWidth=wide\nsize=1\n")
        << 1 << 1 << "MP4" << 0;
    // The stated size decides the count: entries 2 and 3 have no keys but are still made, giving
    // three. Entry 1 has no quality, which reads as 0.
    QTest::newRow("size larger than the entries")
        << QByteArray("[HistoryList]\n1\\mediaType=0\n1\\suffix=MP3\nsize=3\n") << 3 << 0 << "MP3"
        << 0;
    QTest::newRow("negative size") << QByteArray("[HistoryList]\nsize=-4\n") << 0 << 0 << "" << 0;
    QTest::newRow("not an INI file")
        << QByteArray("\xff\xfe garbage [[[ = \n\n=") << 0 << 0 << "" << 0;
    // Empty content means that no file is written at all. As init() has just removed the old one,
    // load() finds none.
    QTest::newRow("missing file") << QByteArray() << 0 << 0 << "" << 0;
}

void tst_OutputFormatRecently::handEditedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, count);
    if (!content.isEmpty())
        writeFile(content);
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->load();
    QCOMPARE(recently->formats().size(), count);
    // With a count of 0 the other columns are fillers, and first() on an empty list must not be
    // called.
    if (count > 0) {
        const AVOutputFormat first = recently->formats().first();
        QTEST(int(first.mediaType), "mediaType");
        QTEST(first.suffix, "suffix");
        QFETCH(int, value);
        QCOMPARE(first.mediaType == MediaKind::Audio ? first.audioPreset.quality
                                                     : first.videoPreset.width,
            value);
    }
}

QTEST_GUILESS_MAIN(tst_OutputFormatRecently)
#include "tst_OutputFormatRecently.moc"
