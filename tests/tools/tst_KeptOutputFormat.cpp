/*
 * Checks the output format that keeps a source's own container, worked out from the path and from
 * whether there is video. The first table covers the suffix and the complete format built from it,
 * the second the test for playlist sources. Playlists matter to both, as they are the one kind of
 * source here whose suffix is replaced.
 */
#include "tools/converter/item/KeptOutputFormat.h"

#include <QtTest>

class tst_KeptOutputFormat : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheSourceContainer_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hasVideo");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("mediaType");
        QTest::newRow("mov") << "/a/clip.mov" << true << "mov"
                             << "MOV" << 1;
        QTest::newRow("as spelled") << "/a/b.MOV" << true << "MOV"
                                    << "MOV" << 1;
        QTest::newRow("m4a") << "/a/song.m4a" << false << "m4a"
                             << "M4A" << 0;
        // Only what follows the last dot counts, and its spelling is kept.
        QTest::newRow("capitals and dots") << "/a/my.film.MKV" << true << "MKV"
                                           << "MKV" << 1;
        QTest::newRow("unwritable kept") << "/a/old.rmvb" << true << "rmvb"
                                         << "RMVB" << 1;
        // A playlist is no container to write into, so mp4 stands in when there is video and m4a
        // when there is only sound. The capitals of radio.M3U8 do not carry over to the
        // replacement.
        QTest::newRow("playlist with video") << "/a/live.m3u8" << true << "mp4"
                                             << "MP4" << 1;
        QTest::newRow("playlist of sound") << "/a/radio.M3U8" << false << "m4a"
                                           << "M4A" << 0;
    }
    void keepsTheSourceContainer()
    {
        QFETCH(QString, path);
        QFETCH(bool, hasVideo);
        QFETCH(QString, suffix);
        QFETCH(QString, format);
        QFETCH(int, mediaType);
        QCOMPARE(keptContainerSuffix(path, hasVideo), suffix);
        // The format carries the suffix in capitals, so clip.mov gives "mov" above but "MOV" here.
        // Media type 1 goes with video and 0 with sound.
        const AVOutputFormat output = keptOutputFormat(path, hasVideo);
        QCOMPARE(output.suffix, format);
        QCOMPARE(output.mediaType, MediaKind(mediaType));
        // Everything else as a fresh format: source size, audio as the source.
        AVOutputFormat expected;
        expected.suffix = format;
        expected.mediaType = MediaKind(mediaType);
        QVERIFY(output == expected);
        // Checked by itself, since the comparison with a fresh format would still pass if the
        // default quality changed.
        QCOMPARE(output.audioPreset.quality, 0);
    }

    void playlists_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("playlist");
        QTest::newRow("lower case") << "/a/live.m3u8" << true;
        QTest::newRow("capitals") << "/a/LIVE.M3U8" << true;
        QTest::newRow("plain list") << "/a/list.m3u" << false;
        // The name equals the suffix but has no dot before it, so it is not a playlist.
        QTest::newRow("no suffix") << "/a/m3u8" << false;
    }
    void playlists()
    {
        QFETCH(QString, path);
        QFETCH(bool, playlist);
        QCOMPARE(isPlaylistSource(path), playlist);
    }
};

QTEST_MAIN(tst_KeptOutputFormat)
#include "tst_KeptOutputFormat.moc"
