/*
 * Pins how file formats, sizes and picture dimensions map to analytics event names, including the
 * fallbacks for values outside the known ranges. The table-driven tests call the bucket functions
 * directly. The last test calls the track functions and reads the names back from the worker's
 * queue, which the whole process shares, so it compares just the part added after a remembered
 * length.
 */
#include "core/AnalyticsBuckets.h"
#include "core/GAnalytics.h"
#include "core/GAnalyticsWorker.h"

#include <QJsonArray>
#include <QtTest>

class tst_AnalyticsBuckets : public QObject
{
    Q_OBJECT

private:
    // Takes the name of the first entry in the "events" array of each queued message. A message
    // without such an entry yields an empty string, since Qt's JSON lookups return empty values
    // instead of failing, so it would show up as a mismatch in the comparison.
    static QStringList queuedNames()
    {
        QStringList names;
        const auto queued = GAnalytics::instance()->worker()->queuedMessages();
        for (const auto &m : queued) {
            names << m.message.value(QStringLiteral("events"))
                         .toArray()
                         .at(0)
                         .toObject()
                         .value(QStringLiteral("name"))
                         .toString();
        }
        return names;
    }

private slots:
    void formats_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("import");
        QTest::addColumn<QString>("exported");
        // For these suffixes both functions give a name of their own, ending in the suffix in
        // capitals: "mkv" gives import_files_MKV and export_files_MKV.
        for (const char *s :
            { "mp4", "mkv", "mov", "wmv", "avi", "webm", "ts", "mp3", "wav", "aac", "m4a" }) {
            const QString upper = QString::fromLatin1(s).toUpper();
            QTest::newRow(s) << QString::fromLatin1(s) << "import_files_" + upper
                             << "export_files_" + upper;
        }
        QTest::newRow("upper case") << "MP4"
                                    << "import_files_MP4"
                                    << "export_files_MP4";
        QTest::newRow("mixed case") << "WebM"
                                    << "import_files_WEBM"
                                    << "export_files_WEBM";
        // From here on the suffixes are outside the known set. The import side still reports them,
        // under the shared name ending in 0_0, while the export side returns an empty string.
        QTest::newRow("jpg") << "jpg"
                             << "import_files_0_0" << QString();
        QTest::newRow("png") << "png"
                             << "import_files_0_0" << QString();
        QTest::newRow("gif") << "gif"
                             << "import_files_0_0" << QString();
        QTest::newRow("flac") << "flac"
                              << "import_files_0_0" << QString();
        QTest::newRow("empty") << QString() << "import_files_0_0" << QString();
        // The suffix is expected without its dot; with it, even a known format counts as unknown.
        QTest::newRow("dotted") << ".mp4"
                                << "import_files_0_0" << QString();
    }
    void formats()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, import);
        QFETCH(QString, exported);
        QCOMPARE(importFormatBucket(suffix), import);
        QCOMPARE(exportFormatBucket(suffix), exported);
    }

    void fileSizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("bucket");
        // A negative size is not treated as an error but falls into the smallest bucket.
        QTest::newRow("negative") << qint64(-1) << "import_filesize_0M_50M";
        QTest::newRow("zero") << qint64(0) << "import_filesize_0M_50M";
        // The limits count in units of 1024 * 1024 bytes, so 50M is 52428800. A limit belongs to
        // the bucket above it: 52428799 is still in 0M_50M, one byte more is in 50M_100M.
        QTest::newRow("50M-1") << qint64(52428799) << "import_filesize_0M_50M";
        QTest::newRow("50M") << qint64(52428800) << "import_filesize_50M_100M";
        QTest::newRow("100M-1") << qint64(104857599) << "import_filesize_50M_100M";
        QTest::newRow("100M") << qint64(104857600) << "import_filesize_100M_500M";
        QTest::newRow("500M-1") << qint64(524287999) << "import_filesize_100M_500M";
        QTest::newRow("500M") << qint64(524288000) << "import_filesize_500M";
        // 8 * 1024^3 is 2^33, which would become 0 if cut to 32 bits and land in the smallest
        // bucket.
        QTest::newRow("beyond 32 bits") << qint64(8) * 1024 * 1024 * 1024 << "import_filesize_500M";
    }
    void fileSizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, bucket);
        QCOMPARE(importFileSizeBucket(bytes), bucket);
    }

    // The column is the part after the prefix of each function; the last row has a name of its
    // own per function.
    void resolutions_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("part");
        QTest::newRow("4096x2160") << 4096 << 2160 << "4096_2160";
        QTest::newRow("8k") << 7680 << 4320 << "4096_2160";
        // Width and height must both reach a bucket's minimum. Here one missing column drops the
        // picture to 3840_2160, and two rows further down one missing line drops 3840x2159 to
        // 1920_1080.
        QTest::newRow("4095x2160") << 4095 << 2160 << "3840_2160";
        QTest::newRow("3840x2160") << 3840 << 2160 << "3840_2160";
        QTest::newRow("3840x2159") << 3840 << 2159 << "1920_1080";
        QTest::newRow("1920x1080") << 1920 << 1080 << "1920_1080";
        QTest::newRow("1919x1080") << 1919 << 1080 << "1280_720";
        QTest::newRow("1280x720") << 1280 << 720 << "1280_720";
        // The sides are not swapped for portrait pictures: a width of 1080 misses the 1280 of the
        // next bucket up, whatever the height.
        QTest::newRow("portrait 1080x1920") << 1080 << 1920 << "960_640";
        QTest::newRow("960x640") << 960 << 640 << "960_640";
        QTest::newRow("720x480") << 720 << 480 << "960_640";
        // The lowest bucket starts at 640x480 in spite of its name; one pixel less on either side,
        // as in the next two rows, gives no bucket.
        QTest::newRow("640x480") << 640 << 480 << "960_640";
        QTest::newRow("639x480") << 639 << 480 << QString();
        QTest::newRow("1920x479") << 1920 << 479 << QString();
        QTest::newRow("no video") << 0 << 0 << QString();
        QTest::newRow("negative") << -1 << -1 << QString();
    }
    void resolutions()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, part);
        QCOMPARE(importResolutionBucket(width, height),
            "import_files_resolution_" + (part.isEmpty() ? QStringLiteral("0_0") : part));
        QCOMPARE(gifImportResolutionBucket(width, height),
            "GIF_import_files_resolution_" + (part.isEmpty() ? QStringLiteral("unusual") : part));
        QCOMPARE(exportResolutionBucket(width, height),
            "export_files_resolution_"
                + (part.isEmpty() ? QStringLiteral("Same_as_source") : part));
    }

    // The track functions send the bucket name as the whole event, and nothing for a format
    // without an export bucket.
    void trackingQueuesTheBucketAsEventName()
    {
        // Events queued earlier in the process stay in front, so this length marks where the names
        // of this test begin.
        const int before = GAnalytics::instance()->worker()->queueSize();
        trackImportFormat(QStringLiteral("MP4"));
        // Adds nothing to the queue, as "gif" has no export bucket: the seven calls here leave six
        // names.
        trackExportFormat(QStringLiteral("gif"));
        trackExportFormat(QStringLiteral("mkv"));
        trackImportFileSize(52428800);
        trackImportResolution(1920, 1080);
        trackGifImportResolution(10, 10);
        trackExportResolution(0, 0);
        QCOMPARE(queuedNames().mid(before),
            QStringList({ "import_files_MP4", "export_files_MKV", "import_filesize_50M_100M",
                "import_files_resolution_1920_1080", "GIF_import_files_resolution_unusual",
                "export_files_resolution_Same_as_source" }));
    }
};

QTEST_GUILESS_MAIN(tst_AnalyticsBuckets)
#include "tst_AnalyticsBuckets.moc"
