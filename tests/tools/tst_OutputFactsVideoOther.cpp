// What a converter row promises of a video output's audio against the file its conversion
// writes: the containers written without H.264 (see tst_OutputFactsVideo), each with each of its
// size rows, with hardware acceleration on, and with each codec its own audio settings offer.
#include "OutputFactsFixture.h"

class tst_OutputFactsVideoOther : public OutputFactsFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(makeSources());
        addVideoCases(false);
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
