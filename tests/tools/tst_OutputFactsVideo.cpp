// What a converter row promises of a video output's audio against the file its conversion
// writes: the containers written with H.264 (the others are in tst_OutputFactsVideoOther, so the
// two run side by side), each with each of its size rows, with hardware acceleration on, and with
// each codec its own audio settings offer.
#include "OutputFactsFixture.h"

class tst_OutputFactsVideo : public OutputFactsFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(makeSources());
        addVideoCases(true);
        runCases();
    }

    void promiseIsWhatTheFileHolds_data() { addCaseRows(); }
    void promiseIsWhatTheFileHolds()
    {
        QFETCH(QString, name);
        checkCase(name);
    }
};

QTEST_MAIN(tst_OutputFactsVideo)
#include "tst_OutputFactsVideo.moc"
