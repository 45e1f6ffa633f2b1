/*
 * Checks the output format record and the list of recently used formats, in memory and in its ini
 * file. formatOf builds records and suffixes flattens a list into short strings, so that order,
 * size and the custom flag can be compared in one step. The recent list is a single shared
 * instance, which is why init empties both it and its file before each test. Changes to the list
 * reach the file through save and come back through load.
 */
#include "tools/image/ImageOutputFormat.h"
#include "tools/image/ImageOutputFormatRecently.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Width and height default to 0, which the display name shows as the size of the source.
ImageOutputFormat formatOf(
    const QString &suffix, int width = 0, int height = 0, bool custom = false)
{
    ImageOutputFormat format;
    format.setSuffix(suffix);
    format.setWidth(width);
    format.setHeight(height);
    format.setCustom(custom);
    return format;
}

// Gives texts such as "PNG 1024x768 custom" or "JPG 0x0". A record without a suffix begins with
// the space, as in " 0x600".
QStringList suffixes(const QList<ImageOutputFormat> &formats)
{
    QStringList list;
    for (const ImageOutputFormat &format : formats)
        list << QStringLiteral("%1 %2x%3%4")
                    .arg(format.getSuffix())
                    .arg(format.getWidth())
                    .arg(format.getHeight())
                    .arg(format.isCustom() ? " custom" : "");
    return list;
}

} // namespace

class tst_ImageOutputFormat : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Both steps are needed: clearing the list alone would leave the old file for the next
        // load, and removing the file alone would leave the records in memory.
        QFile::remove(ImageOutputFormatRecently::iniFilePath());
        ImageOutputFormatRecently::instance()->clear();
    }

    void defaultRecord()
    {
        const ImageOutputFormat format;
        QCOMPARE(format.getSuffix(), QString("jpg"));
        QCOMPARE(format.getWidth(), 0);
        QCOMPARE(format.getHeight(), 0);
        QVERIFY(!format.isCustom());
        QCOMPARE(format.getResolution(), QString());
        // The suffix is stored in lower case, and the upper case appears only in the display name
        // of a record without a size.
        QCOMPARE(format.getDisplayName(), QString("JPG Same as Source"));
    }

    void texts_data()
    {
        QTest::addColumn<ImageOutputFormat>("format");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("displayName");
        // The stored case survives when width and height are both set. If either is 0 the
        // resolution is empty and the name is put in upper case, so "png" with 1920 and 0 reads
        // "PNG Same as Source".
        QTest::newRow("sized, upper case") << formatOf("PNG", 1920, 1080) << "1920*1080"
                                           << "PNG 1920*1080";
        QTest::newRow("sized keeps the stored case") << formatOf("png", 1920, 1080) << "1920*1080"
                                                     << "png 1920*1080";
        QTest::newRow("height 0 is the source's") << formatOf("png", 1920, 0) << ""
                                                  << "PNG Same as Source";
        QTest::newRow("width 0 is the source's") << formatOf("JPG", 0, 768) << ""
                                                 << "JPG Same as Source";
    }

    void texts()
    {
        QFETCH(ImageOutputFormat, format);
        QTEST(format.getResolution(), "resolution");
        QTEST(format.getDisplayName(), "displayName");
    }

    void equality()
    {
        QVERIFY(formatOf("PNG", 1920, 1080) == formatOf("PNG", 1920, 1080));
        QVERIFY(formatOf("PNG", 1920, 1080) != formatOf("png", 1920, 1080));
        QVERIFY(formatOf("PNG", 1920, 1080) != formatOf("PNG", 1920, 1080, true));
        QVERIFY(formatOf("PNG", 1920, 1080) != formatOf("PNG", 1920, 1081));
        const ImageOutputFormat stored = formatOf("JPG", 1024, 768, true);
        const QVariant variant = QVariant::fromValue(stored);
        // The round trip through QVariant keeps the custom flag as well, since the comparison
        // takes it into account.
        QCOMPARE(variant.value<ImageOutputFormat>(), stored);
        QVERIFY(QMetaType::type("ImageOutputFormat") != QMetaType::UnknownType);
    }

    void recentAddKeepsFirstPlaceOfDuplicates()
    {
        ImageOutputFormatRecently *recently = ImageOutputFormatRecently::instance();
        recently->addFormat(formatOf("PNG"));
        recently->addFormat(formatOf("JPG", 1920, 1080));
        recently->addFormat(formatOf("PNG"));
        // New records go to the front, so PNG then JPG gives JPG, PNG. Adding PNG again changes
        // nothing: it is neither doubled nor moved forward.
        QCOMPARE(suffixes(recently->formats()), QStringList({ "JPG 1920x1080", "PNG 0x0" }));
        // Case and the custom flag tell records apart.
        recently->addFormat(formatOf("png"));
        recently->addFormat(formatOf("PNG", 0, 0, true));
        QCOMPARE(recently->formats().size(), 4);
        QVERIFY(recently->contains(formatOf("png")));
        // Indexes outside the list, above or below, are ignored, and the four records stay.
        recently->removeAt(7);
        recently->removeAt(-1);
        QCOMPARE(recently->formats().size(), 4);
    }

    void recentSavesAndLoadsTheFile()
    {
        ImageOutputFormatRecently *recently = ImageOutputFormatRecently::instance();
        QSignalSpy changed(recently, &ImageOutputFormatRecently::dataChanged);
        recently->addFormat(formatOf("JPG"));
        recently->addFormat(formatOf("PNG", 1024, 768, true));
        recently->save();
        // The two additions raise no signal, and the one counted here comes from save.
        QCOMPARE(changed.count(), 1);
        QVERIFY(ImageOutputFormatRecently::iniFilePath().endsWith(
            "/data/image_output_format_recently.ini"));

        QFile file(ImageOutputFormatRecently::iniFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains("[ImageHistoryList]"), qPrintable(text));
        // Entries in the file are numbered from 1, newest first, so PNG, added last, is entry 1
        // and JPG entry 2.
        QVERIFY2(text.contains("1\\suffix=PNG") && text.contains("1\\custom=true")
                && text.contains("1\\width=1024") && text.contains("2\\suffix=JPG")
                && text.contains("2\\custom=false") && text.contains("size=2"),
            qPrintable(text));

        QSettings settings(ImageOutputFormatRecently::iniFilePath(), QSettings::IniFormat);
        QCOMPARE(settings.childGroups(), QStringList({ "ImageHistoryList" }));
        QCOMPARE(settings.beginReadArray("ImageHistoryList"), 2);
        // setArrayIndex counts from 0 while the file counts from 1, so index 1 reads the keys
        // under "2\".
        settings.setArrayIndex(1);
        QCOMPARE(settings.value("suffix").toString(), QString("JPG"));
        settings.endArray();

        recently->clear();
        recently->load();
        QCOMPARE(suffixes(recently->formats()), QStringList({ "PNG 1024x768 custom", "JPG 0x0" }));
        // Neither clear nor load raises dataChanged, so the count is still 1.
        QCOMPARE(changed.count(), 1);

        // An unchanged list saved again still announces itself.
        recently->save();
        QCOMPARE(changed.count(), 2);
    }

    void recentRemovingTheOnlyEntryLeavesSizeZero()
    {
        ImageOutputFormatRecently *recently = ImageOutputFormatRecently::instance();
        recently->addFormat(formatOf("PNG"));
        recently->save();
        recently->removeAt(0);
        recently->save();
        QSettings settings(ImageOutputFormatRecently::iniFilePath(), QSettings::IniFormat);
        // Saving the shorter list has to remove the keys of the old entry too. Only the size, now
        // 0, may remain.
        QCOMPARE(settings.allKeys(), QStringList({ "ImageHistoryList/size" }));
        QCOMPARE(settings.value("ImageHistoryList/size").toInt(), 0);
    }

    void recentReadsBadValuesAsDefaults()
    {
        // QFile does not create missing folders, so the path has to exist before the file is
        // opened for writing.
        QDir().mkpath(QFileInfo(ImageOutputFormatRecently::iniFilePath()).path());
        QFile file(ImageOutputFormatRecently::iniFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[ImageHistoryList]\n1\\width=wide\n1\\height=600\nsize=1\n");
        file.close();
        ImageOutputFormatRecently *recently = ImageOutputFormatRecently::instance();
        recently->load();
        // "wide" is not a number and becomes 0, the absent suffix becomes an empty string, and the
        // valid height of 600 is kept.
        QCOMPARE(suffixes(recently->formats()), QStringList({ " 0x600" }));

        QFile::remove(ImageOutputFormatRecently::iniFilePath());
        // Loading without a file replaces the record from the load before with an empty list.
        recently->load();
        QVERIFY(recently->formats().isEmpty());
    }
};

QTEST_MAIN(tst_ImageOutputFormat)
#include "tst_ImageOutputFormat.moc"
