// Many adds arriving together (hand-overs one after another, drops in quick succession): every
// valid file becomes a record, the tools run no more at once than the machine has cores, and
// the refused files of adds that end while a refusal list is open join that list.
#include "core/GAnalytics.h"
#include "media/SupportedFormats.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/MediaAddRoad.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"

#include <QFile>
#include <QListView>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;

class tst_MediaAddRoad : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_tools;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The paths a refusal list shows, one a row.
    static QStringList listed(AddFileFailedDialog *dialog)
    {
        QStringList rows;
        auto *view = dialog->findChild<QListView *>();
        for (int i = 0; view && i < view->model()->rowCount(); ++i)
            rows << view->model()->index(i, 0).data().toString();
        return rows;
    }

    static QList<AddFileFailedDialog *> shownRefusals(QWidget *window)
    {
        QList<AddFileFailedDialog *> shown;
        for (AddFileFailedDialog *dialog : window->findChildren<AddFileFailedDialog *>()) {
            if (dialog->isVisible())
                shown << dialog;
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
        GAnalytics::instance()->setEnabled(false);
        QVERIFY(m_dir.isValid() && m_tools.isValid());
        QVERIFY(MediaFactory::makeVideo(path("clip.mp4"), 1.0, 160, 120, true));
    }

    void cleanup() { platform::ToolLocator::setSearchDirectory(QString()); }

    void addsTogetherAllBecomeRecords_data()
    {
        QTest::addColumn<bool>("oneFolder");
        // Forty adds of the same valid file at once, as forty quick hand-overs make them.
        QTest::newRow("forty hand-overs") << false;
        // One add of a folder of forty: its files are probed side by side as well.
        QTest::newRow("a folder of forty") << true;
    }
    void addsTogetherAllBecomeRecords()
    {
        QFETCH(bool, oneFolder);
        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        QVERIFY(!ffprobe.isEmpty());
        // The stand-in notes its start, marks itself running and waits at a gate until the test
        // opens it (for all, or for it alone), so the probes under way can be counted however
        // slowly the machine starts them.
        const QString running = m_tools.filePath("running");
        const QString gate = m_tools.filePath("gate");
        const QString started = m_tools.filePath("started");
        QFile::remove(gate);
        QFile::remove(started);
        QVERIFY(QDir(running).removeRecursively());
        QVERIFY(QDir().mkpath(running));
        QVERIFY(testsupport::FakeTools::write(m_tools.path(), "ffprobe",
            QStringLiteral("echo $$ >> '%4'\n"
                           "touch '%1/'$$\n"
                           "while [ ! -e '%2' ] && [ ! -e '%1/'$$.go ]; do sleep 0.05; done\n"
                           "rm -f '%1/'$$ '%1/'$$.go\n"
                           "exec '%3' \"$@\"")
                .arg(running, gate, ffprobe, started)));
        QVERIFY(testsupport::FakeTools::write(m_tools.path(), "ffmpeg",
            QStringLiteral("exec '%1' \"$@\"")
                .arg(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")))));
        platform::ToolLocator::setSearchDirectory(m_tools.path());

        const int files = 40;
        QTemporaryDir folder;
        for (int i = 0; oneFolder && i < files; ++i)
            QVERIFY(
                QFile::copy(path("clip.mp4"), folder.filePath(QStringLiteral("%1.mp4").arg(i))));
        const int adds = oneFolder ? 1 : files;
        QObject page;
        AddFileDialog dialog;
        int records = 0;
        int ended = 0;
        QStringList refused;
        for (int i = 0; i < adds; ++i) {
            MediaAddRoad::Parse parse;
            parse.fileOrFolderList = QStringList { oneFolder ? folder.path() : path("clip.mp4") };
            parse.supportedFormats = supportedMediaFormats();
            parse.finished = [&](AVFileParseWorker *worker, const QStringList &unsupported,
                                 const QStringList &cantParse) {
                refused << unsupported << cantParse;
                ++ended;
                worker->deleteLater();
            };
            AVFileParseWorker *worker = MediaAddRoad::prepareParse(&page, &dialog, parse);
            connect(worker, &AVFileParseWorker::sFileAdded, &page, [&] { ++records; });
            MediaAddRoad::startParse(worker);
        }
        const auto underWay
            = [&running] { return QDir(running).entryList({ "[0-9]*[0-9]" }, QDir::Files).size(); };
        const auto startedCount = [&started] {
            QFile file(started);
            return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
        };
        const int limit = qMin(MediaAddRoad::parseLimit(), files);
        QTRY_VERIFY_WITH_TIMEOUT(underWay() >= limit, 120000);
        // One probe is let through. A further start, had there been one, came with the first
        // ones: by the time the next probe has begun in its place, it shows.
        const QString first = QDir(running).entryList({ "[0-9]*[0-9]" }, QDir::Files).value(0);
        QVERIFY(QFile(QDir(running).filePath(first + ".go")).open(QIODevice::WriteOnly));
        QTRY_VERIFY_WITH_TIMEOUT(startedCount() > limit, 120000);
        QVERIFY2(underWay() <= limit,
            qPrintable(QStringLiteral("%1 probes under way at once; at most %2 may")
                           .arg(underWay())
                           .arg(limit)));
        QFile open(gate);
        QVERIFY(open.open(QIODevice::WriteOnly));
        open.close();

        QTRY_COMPARE_WITH_TIMEOUT(ended, adds, 300000);
        QCOMPARE(records, files);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    }

    // Refusals arriving while a refusal list is open join it; once it is closed, the next
    // refusal opens a list of its own.
    void refusalsTogetherShareOneList()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AddFileFailedDialog *first
            = MediaAddRoad::showRefusals(&window, "Add file", { path("a.txt") }, {});
        QVERIFY(first);
        for (const char *name : { "b.mp4", "c.mp4" })
            QCOMPARE(MediaAddRoad::showRefusals(&window, "Add file", {}, { path(name) }), first);
        QCOMPARE(MediaAddRoad::showRefusals(&window, "Add file", { path("d.txt") }, {}), first);
        QCOMPARE(shownRefusals(&window).size(), 1);
        QCOMPARE(listed(first),
            QStringList({ path("a.txt"), path("d.txt"), path("b.mp4"), path("c.mp4") }));

        const QPointer<AddFileFailedDialog> closed(first);
        first->close();
        QTRY_VERIFY(closed.isNull());
        AddFileFailedDialog *second
            = MediaAddRoad::showRefusals(&window, "Add file", {}, { path("e.mp4") });
        QVERIFY(second);
        QCOMPARE(listed(second), QStringList { path("e.mp4") });
        QCOMPARE(shownRefusals(&window).size(), 1);
        second->close();
    }
};

QTEST_MAIN(tst_MediaAddRoad)
#include "tst_MediaAddRoad.moc"
