#include "EnhancerStandIn.h"
#include "ToolPageTable.h"

#include "tools/compressor/AVCompressorPage.h"
#include "tools/converter/AVConverterPage.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/trimmer/AVTrimmerPage.h"

#include <QtTest>

using namespace toolpagetest;

// Adds that arrive together (quick hand-overs, drops one after another) and refuse files: the
// user gets one list of every refused file, not a window per add.
class tst_ToolPageRefusals : public QObject, private PageTableFixture
{
    Q_OBJECT

private:
    static int shownRefusals()
    {
        int shown = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            shown += qobject_cast<AddFileFailedDialog *>(w) && w->isVisible();
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpTable());
        EnhancerStandIn::install();
    }

    void cleanup()
    {
        closePage();
        StoragePath::setOutputDir(m_out);
    }

    void cleanupTestCase() { EnhancerStandIn::uninstall(); }

    void addsTogetherShareOneList_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::newRow("converter") << maker<AVConverterPage>();
        QTest::newRow("compressor") << maker<AVCompressorPage>();
        QTest::newRow("trimmer") << maker<AVTrimmerPage>();
        QTest::newRow("enhancer") << maker<AVEnhancerPage>();
    }
    void addsTogetherShareOneList()
    {
        QFETCH(PageMaker, make);
        QVERIFY(showPage(make));
        QStringList refused;
        for (int i = 0; i < 6; ++i) {
            const QString name = m_dir.filePath(QStringLiteral("notes %1.txt").arg(i));
            QFile text(name);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not media\n");
            refused << name;
            m_page->doAddFileAsync({ name });
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            failureDialog() ? failedFiles(failureDialog()).size() : 0, refused.size(), 60000);
        QCOMPARE(shownRefusals(), 1);
        QStringList listed = failedFiles(failureDialog());
        listed.sort();
        QCOMPARE(listed, refused);
    }
};

QTEST_MAIN(tst_ToolPageRefusals)
#include "tst_ToolPageRefusals.moc"
