/*
 * Pins the suffix lists, the file dialog filters built from them, and the removal of a media
 * suffix from a typed name. The data functions call the list and filter functions while they build
 * their rows, so lists() and filters() just compare finished values, whereas the suffix test makes
 * its call itself. A format added to a list has to be added to the joined string and the filter
 * string here, and for audio or video to the total as well.
 */
#include "media/SupportedFormats.h"

#include <QtTest>

class tst_SupportedFormats : public QObject
{
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
    void mediaListIsVideoThenAudio();
    void filters_data();
    void filters();
    void typedNameLosesOnlyAMediaSuffix_data();
    void typedNameLosesOnlyAMediaSuffix();
};

void tst_SupportedFormats::lists_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("joined");

    // The expected text is split over adjacent literals that the compiler joins, so the space
    // before the closing quote is needed to part "3gp" from "3gp2".
    QTest::newRow("video") << supportedVideoFormats()
                           << "mp4 m4v flv rm rmvb avi mkv mpg mpeg mov qt wmv asf dat ts 3gp "
                              "3gp2 h.264 ogv vob webm f4v m3u8";
    QTest::newRow("audio") << supportedAudioFormats()
                           << "mp3 aa aax wav m4a aac flac ac3 mka m4r m4b ogg wma midi aiff";
    QTest::newRow("image") << supportedImageFormats()
                           << "jpg jpeg png bmp tiff webp gif psd ico svg heic";
}

void tst_SupportedFormats::lists()
{
    QFETCH(QStringList, list);
    QFETCH(QString, joined);
    // Comparing one joined string fixes the order of the suffixes as well as their presence.
    QCOMPARE(list.join(QLatin1Char(' ')), joined);
    // removeDuplicates() returns how many entries it took out. It works on this row's fetched
    // copy, and with a result of 0 the loop below still sees the full list.
    QCOMPARE(list.removeDuplicates(), 0);
    for (const QString &suffix : list) {
        QCOMPARE(suffix, suffix.toLower());
        QVERIFY(!suffix.startsWith(QLatin1Char('.')));
    }
}

void tst_SupportedFormats::mediaListIsVideoThenAudio()
{
    const QStringList media = supportedMediaFormats();
    // 23 video and 15 audio suffixes make 38; image suffixes are not part of the media list.
    QCOMPARE(media.size(), 38);
    QCOMPARE(media, supportedVideoFormats() + supportedAudioFormats());
    QCOMPARE(media.first(), QStringLiteral("mp4"));
    QCOMPARE(media.last(), QStringLiteral("aiff"));
    QCOMPARE(media.count(QStringLiteral("flac")), 1);
}

void tst_SupportedFormats::filters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");

    // With no suffixes the brackets stay empty, without even the space that follows a pattern in
    // the other rows.
    QTest::newRow("empty list") << makeFileFilter({}) << "Files();;All Files(*.*)";
    // Each pattern is followed by a space, the last one too, hence the gap before the bracket. A
    // suffix with its own dot is kept whole: "b.c" gives "*.b.c".
    QTest::newRow("two suffixes") << makeFileFilter({ "a", "b.c" })
                                  << "Files(*.a *.b.c );;All Files(*.*)";
    QTest::newRow("video")
        << videoFileFilter()
        << "Files(*.mp4 *.m4v *.flv *.rm *.rmvb *.avi *.mkv *.mpg *.mpeg *.mov *.qt *.wmv *.asf "
           "*.dat *.ts *.3gp *.3gp2 *.h.264 *.ogv *.vob *.webm *.f4v *.m3u8 );;All Files(*.*)";
    QTest::newRow("audio")
        << audioFileFilter()
        << "Files(*.mp3 *.aa *.aax *.wav *.m4a *.aac *.flac *.ac3 *.mka *.m4r *.m4b *.ogg *.wma "
           "*.midi *.aiff );;All Files(*.*)";
    QTest::newRow("image") << imageFileFilter()
                           << "Files(*.jpg *.jpeg *.png *.bmp *.tiff *.webp *.gif *.psd *.ico "
                              "*.svg *.heic );;All Files(*.*)";
}

void tst_SupportedFormats::filters()
{
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(filter, expected);
}

void tst_SupportedFormats::typedNameLosesOnlyAMediaSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("no dot") << "holiday"
                            << "holiday";
    QTest::newRow("version number") << "v1.2 final"
                                    << "v1.2 final";
    QTest::newRow("dots in the name") << "dots.in.name"
                                      << "dots.in.name";
    // The text after the last dot, "15", is in none of the lists, so the name stays whole.
    QTest::newRow("a date") << "2026.12.15"
                            << "2026.12.15";
    QTest::newRow("ends with a dot") << "clip."
                                     << "clip.";
    QTest::newRow("video suffix") << "clip.mp4"
                                  << "clip";
    QTest::newRow("audio suffix in capitals") << "Song.MP3"
                                              << "Song";
    QTest::newRow("image suffix") << "frame.gif"
                                  << "frame";
    // "h.264" is one listed suffix that holds a dot. A cut at the last dot would find just "264",
    // so the end of the name has to be matched against whole suffixes.
    QTest::newRow("a suffix with a dot") << "camera.h.264"
                                         << "camera";
    // One suffix is taken off and the rest is left alone: "v1.2.mkv" gives "v1.2", whose remaining
    // dot stays.
    QTest::newRow("only the last suffix") << "v1.2.mkv"
                                          << "v1.2";
    QTest::newRow("a word that is no format") << "notes.final"
                                              << "notes.final";
    QTest::newRow("a format word without a dot") << "mp3"
                                                 << "mp3";
    // Taking the suffix off would leave an empty name, so the text is kept as typed.
    QTest::newRow("only a suffix") << ".mp4"
                                   << ".mp4";
}

void tst_SupportedFormats::typedNameLosesOnlyAMediaSuffix()
{
    QFETCH(QString, typed);
    QTEST(withoutMediaSuffix(typed), "name");
}

QTEST_GUILESS_MAIN(tst_SupportedFormats)
#include "tst_SupportedFormats.moc"
