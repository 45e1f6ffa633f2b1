// The next extraction of the translatable texts (lupdate over the sources) must keep what the
// catalogues hold for the tool pages. The texts every page shows are translated at run time in
// the page's own context, where lupdate cannot follow them; each page lists them for it, and a
// text missing from such a list would fall out of every catalogue on the next extraction.
#include "platform/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

using Catalogue = QHash<QString, QSet<QString>>;

// The source texts of a Linguist catalogue by context, without those it keeps only as obsolete.
Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            if (type != QLatin1String("obsolete") && type != QLatin1String("vanished"))
                catalogue[context].insert(source);
        }
    }
    return catalogue;
}

QString lupdateProgram()
{
    const QString beside
        = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("lupdate"));
}

} // namespace

class tst_CatalogueExtraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageKeepsItsTexts_data();
    void pageKeepsItsTexts();

private:
    QTemporaryDir m_dir;
    Catalogue m_extracted;
    QStringList m_catalogues;
};

void tst_CatalogueExtraction::initTestCase()
{
    const QString lupdate = lupdateProgram();
    if (lupdate.isEmpty())
        QSKIP("lupdate is not installed");
    const QString sourceDir = qEnvironmentVariable("LUMTREL_SOURCE_DIR");
    QVERIFY(QFileInfo(sourceDir + "/tools").isDir());
    QVERIFY(m_dir.isValid());
    const QString extracted = m_dir.filePath(QStringLiteral("extracted.ts"));
    const platform::ToolResult result = platform::ToolRun::run(lupdate,
        { QStringLiteral("-silent"), QStringLiteral("-I"), sourceDir, QStringLiteral("-extensions"),
            QStringLiteral("cpp,h,ui"), sourceDir + "/tools", QStringLiteral("-ts"), extracted },
        120000);
    QVERIFY2(result.succeeded(), result.errorOutput.constData());
    m_extracted = readCatalogue(extracted);
    QVERIFY(!m_extracted.isEmpty());

    const QDir catalogues(sourceDir + "/resources/ts");
    for (const QString &name : catalogues.entryList({ QStringLiteral("*.ts") }, QDir::Files))
        m_catalogues << catalogues.filePath(name);
    QVERIFY(!m_catalogues.isEmpty());
}

void tst_CatalogueExtraction::pageKeepsItsTexts_data()
{
    QTest::addColumn<QString>("context");
    for (const char *page : { "AVConverterPage", "AVCompressorPage", "AVTrimmerPage",
             "AVMergerPage", "VideoToGifPage", "ImageConverterPage", "AVEnhancerPage" })
        QTest::newRow(page) << QString::fromLatin1(page);
}

// Every text a catalogue holds in the page's context is found there by the extraction.
void tst_CatalogueExtraction::pageKeepsItsTexts()
{
    QFETCH(QString, context);
    const QSet<QString> extracted = m_extracted.value(context);
    QStringList lost;
    for (const QString &path : qAsConst(m_catalogues)) {
        const QSet<QString> held = readCatalogue(path).value(context);
        QVERIFY2(!held.isEmpty(), qPrintable(path));
        for (const QString &source : held) {
            if (!extracted.contains(source))
                lost << QFileInfo(path).fileName() + ": " + source;
        }
    }
    lost.sort();
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
}

QTEST_GUILESS_MAIN(tst_CatalogueExtraction)
#include "tst_CatalogueExtraction.moc"
