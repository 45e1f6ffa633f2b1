// Which file of a mode's work name serves the enhancement dialog's choices, from the files there.
#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/ResultChoice.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Lets the data table's columns and QFETCH carry a Step, which travels in a QVariant.
Q_DECLARE_METATYPE(ResultChoice::Step)

class tst_ResultChoice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A file with more than a header's worth of bytes, which passes for audio.
    static bool writeAudio(const QString &path)
    {
        // Leaving the function closes the file and so flushes it, before the choice looks for it.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray(64, 'a')) == 64;
    }

private slots:
    // The first five columns set the scene: the work name, which of its two files exist, whether
    // levelled sound is wanted and whether a run is under way. The rest are the expected answers
    // for the preview and for the export.
    void choices_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<bool>("unlevelledThere");
        QTest::addColumn<bool>("levelledThere");
        QTest::addColumn<bool>("levelled");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<ResultChoice::Step>("preview");
        QTest::addColumn<QString>("previewFile");
        QTest::addColumn<ResultChoice::Step>("exported");
        using S = ResultChoice::Step;
        for (const QString work : { "w.pcm", "w.listen" }) {
            // For w.listen the export expects Make in every row, whatever files exist, while the
            // preview's answers are the same for both work names.
            const bool copy = work.endsWith("listen");
            const S full = copy ? S::Make : S::Use;
            const QString tag = work + ", ";
            QTest::newRow(qPrintable(tag + "nothing there"))
                << work << false << false << false << false << S::Make << "" << S::Make;
            QTest::newRow(qPrintable(tag + "unlevelled, heard so"))
                << work << true << false << false << false << S::Use << "unlevelled" << full;
            // The unlevelled file only needs levelling, so the preview expects Level and no path
            // yet.
            QTest::newRow(qPrintable(tag + "unlevelled, heard levelled"))
                << work << true << false << true << false << S::Level << ""
                << (copy ? S::Make : S::Level);
            QTest::newRow(qPrintable(tag + "levelled alone, heard so"))
                << work << false << true << true << false << S::Use << "levelled" << full;
            // It does not work the other way round: a levelled file cannot serve a choice of
            // unlevelled sound, which has to be made anew.
            QTest::newRow(qPrintable(tag + "levelled alone, heard unlevelled"))
                << work << false << true << false << false << S::Make << "" << S::Make;
            QTest::newRow(qPrintable(tag + "both, heard unlevelled"))
                << work << true << true << false << false << S::Use << "unlevelled" << full;
            QTest::newRow(qPrintable(tag + "both, heard levelled"))
                << work << true << true << true << false << S::Use << "levelled" << full;
            // The wanted file is there, yet the preview waits. The export is not told of the run,
            // so for w.pcm it still expects Use.
            QTest::newRow(qPrintable(tag + "a run under way"))
                << work << true << false << false << true << S::Wait << "" << full;
        }
        QTest::newRow("no work name yet")
            << "" << false << false << false << false << S::Make << "" << S::Make;
    }
    void choices()
    {
        QFETCH(QString, work);
        QFETCH(bool, unlevelledThere);
        QFETCH(bool, levelledThere);
        QFETCH(bool, levelled);
        QFETCH(bool, busy);
        QFETCH(ResultChoice::Step, preview);
        QFETCH(QString, previewFile);
        QFETCH(ResultChoice::Step, exported);
        QVERIFY(m_dir.isValid());
        // The rows share one directory, so the tag goes into the name to keep one row's files from
        // being found by another: "w.pcm, nothing there" becomes w_pcm__nothing_there.w.pcm.
        const QString name
            = QString(QTest::currentDataTag()).replace(QRegularExpression("\\W"), "_") + "." + work;
        // An empty work name stays empty; joined to the directory it would turn into a real path
        // and the row would no longer test a missing name.
        const QString workPath = work.isEmpty() ? work : m_dir.filePath(name);
        const QString unlevelled = AudioEnhancementRun::enhancedPathOf(workPath);
        const QString levelledFile = AudioEnhancementRun::loudnessPathOf(workPath);
        if (!workPath.isEmpty()) {
            if (unlevelledThere)
                QVERIFY(writeAudio(unlevelled));
            if (levelledThere)
                QVERIFY(writeAudio(levelledFile));
        }
        const ResultChoice::Choice shown = ResultChoice::forPreview(workPath, levelled, busy);
        QCOMPARE(shown.step, preview);
        // An empty previewFile, as in the rows for Make, Level and Wait, demands an empty path.
        QCOMPARE(shown.path,
            previewFile == "unlevelled"     ? unlevelled
                : previewFile == "levelled" ? levelledFile
                                            : QString());
        QCOMPARE(ResultChoice::forExport(workPath, levelled).step, exported);
    }
};

// Needs no display, since this main creates a QCoreApplication.
QTEST_GUILESS_MAIN(tst_ResultChoice)
#include "tst_ResultChoice.moc"
