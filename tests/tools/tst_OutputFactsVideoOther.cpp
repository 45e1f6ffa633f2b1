// What a converter row promises of a video output's audio against the file its conversion
// writes: the containers written without H.264 (see tst_OutputFactsVideo), each with each of its
// size rows, with hardware acceleration on, with each codec its own audio settings offer, and at a
// size the MPEG-2 containers refuse.
#include "OutputFactsFixture.h"

class tst_OutputFactsVideoOther : public OutputFactsFixture
{
    Q_OBJECT

private:
    // The 4K size that MPEG-2 refuses can still reach a row that no longer offers it (kept from
    // an earlier choice or a custom size): its containers must still write it, two pixels smaller.
    // Its picture is written for two frames at that size; its audio is that of the source-size row.
    void addRefusedSideCases()
    {
        const VideoFormat kept(4096, 2160, QStringLiteral("4K Video"));
        for (const QString &suffix : PresetCatalogues::videoSuffixes()) {
            if (!FormatTable::container(suffix)->refusesSideOf4096)
                continue;
            addCase(caseName(suffix + " 4096x2160 kept from an earlier choice", 44100, "stereo"),
                sourcePath(44100, "stereo"), videoFormat(suffix, kept));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(makeSources());
        addVideoCases(false);
        addRefusedSideCases();
        runCases();
    }

    void promiseIsWhatTheFileHolds_data() { addCaseRows(); }
    void promiseIsWhatTheFileHolds()
    {
        QFETCH(QString, name);
        checkCase(name);
    }
};

QTEST_MAIN(tst_OutputFactsVideoOther)
#include "tst_OutputFactsVideoOther.moc"
