#include "EnhancerStandIn.h"
#include "ToolPageTable.h"

#include "jobs/IConvertRecord.h"
#include "media/intake/AddFileDialog.h"
#include "tests/support/FakeTools.h"
#include "tools/compressor/AVCompressorPage.h"
#include "tools/converter/AVConverterPage.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/image/ImageConverterPage.h"
#include "tools/trimmer/AVTrimmerPage.h"

#include <QStandardPaths>
#include <QtTest>

using namespace toolpagetest;

// Adds that arrive together (quick hand-overs, drops one after another): the user gets one list
// of every refused file, not a window per add, and one progress dialog that stays up while any
// of them is under way and whose Cancel stops them all.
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

    void addsTogetherShareOneProgress_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("kind"); // a file of the kind the page takes
        QTest::newRow("converter") << maker<AVConverterPage>() << m_video;
        QTest::newRow("compressor") << maker<AVCompressorPage>() << m_video;
        QTest::newRow("trimmer") << maker<AVTrimmerPage>() << m_song;
        QTest::newRow("enhancer") << maker<AVEnhancerPage>() << m_song;
        QTest::newRow("image converter") << maker<ImageConverterPage>() << m_photo;
    }
    void addsTogetherShareOneProgress()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, kind);
        // The probes of a file named "held" wait at a gate until the test opens it; the rest
        // run the real tools.
        QTemporaryDir tools;
        const QString gate = tools.filePath("gate");
        const QString waiting = tools.filePath("waiting");
        for (const char *tool : { "ffprobe", "identify" }) {
            const QString real = QStandardPaths::findExecutable(QLatin1String(tool));
            QVERIFY(!real.isEmpty());
            QVERIFY(testsupport::FakeTools::write(tools.path(), QLatin1String(tool),
                QStringLiteral("case \"$*\" in *held*)\n"
                               "  touch '%1'\n"
                               "  while [ ! -e '%2' ]; do sleep 0.05; done ;;\n"
                               "esac\n"
                               "exec '%3' \"$@\"")
                    .arg(waiting, gate, real)));
        }
        const QString suffix = QFileInfo(kind).suffix();
        const QString held = m_dir.filePath("held." + suffix);
        const QString free = m_dir.filePath("free." + suffix);
        QFile::remove(held);
        QFile::remove(free);
        QVERIFY(QFile::copy(kind, held) && QFile::copy(kind, free));

        QVERIFY(showPage(make));
        platform::ToolLocator::setSearchDirectory(tools.path());
        auto *progress = m_page->findChild<AddFileDialog *>();
        QVERIFY(progress);
        m_page->doAddFileAsync({ held });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(waiting), 60000);
        // A second add ends, refused, while the first is still under way.
        m_page->doAddFileAsync({ m_text });
        QTRY_VERIFY_WITH_TIMEOUT(failureDialog(), 60000);
        QVERIFY(progress->isVisible());
        delete failureDialog();

        // Cancel stops the add under way: the held file never becomes a row.
        progress->onBtnCancelClicked();
        QVERIFY(!progress->isVisible());
        QFile open(gate);
        QVERIFY(open.open(QIODevice::WriteOnly));
        open.close();
        // A later add ends once every add of the page has ended, the cancelled one too.
        m_page->doAddFileAsync({ free });
        QVERIFY(waitForParsing(1));
        QCOMPARE(list()->count(), 1);
        const auto *entry = dynamic_cast<const IConvertRecord *>(list()->item(0));
        QVERIFY(entry);
        QCOMPARE(entry->filePath(), free);
        platform::ToolLocator::setSearchDirectory(QString());
    }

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
