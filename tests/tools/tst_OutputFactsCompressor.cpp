// What a compressor row promises of its output's audio against the file its compression writes:
// every container the compression setting offers, and the source's own, at the size ratio's
// lowest, default and highest settings, from films and from uncompressed and lossless sound.
#include "OutputFactsFixture.h"

#include "formats/FormatTable.h"

class tst_OutputFactsCompressor : public OutputFactsFixture
{
    Q_OBJECT

private:
    void addCompressions(
        const QString &source, bool video, const QString &kept, int rate, const QString &layout)
    {
        const MediaKind kind = video ? MediaKind::Video : MediaKind::Audio;
        const QStringList targets = QStringList(kept) + FormatTable::suffixes(kind, InCompressor);
        for (const QString &target : targets) {
            for (int percent : { 10, 40, 70, 100 }) {
                AVOutputFormat format;
                format.mediaType = kind;
                format.suffix = target.toLower();
                CompressSetting compress;
                compress.sizeRatio = percent / 100.0;
                compress.format = target;
                addCase(caseName(QStringLiteral("%1 %2 to %3 at %4%")
                                     .arg(kept, video ? "film" : "sound", target)
                                     .arg(percent),
                            rate, layout),
                    Case { source, format, false, compress, {} });
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(makeSources());
        QVERIFY(makeSources("wav"));
        QVERIFY(makeSources("flac"));
        for (int rate : sourceRates()) {
            for (const QString &layout : sourceLayouts()) {
                addCompressions(sourcePath(rate, layout), true, "MKV", rate, layout);
                for (const char *suffix : { "wav", "flac" })
                    addCompressions(sourcePath(rate, layout, suffix), false,
                        QString(suffix).toUpper(), rate, layout);
            }
        }
        runCases();
    }

    void promiseIsWhatTheFileHolds_data() { addCaseRows(); }
    void promiseIsWhatTheFileHolds()
    {
        QFETCH(QString, name);
        checkCase(name);
    }
};

QTEST_MAIN(tst_OutputFactsCompressor)
#include "tst_OutputFactsCompressor.moc"
