// The program's main task as a user does it, through the real main window: drop a folder of
// recordings on the audio enhancer page, export them all, find them on the Finished tab. The
// rows' enhancement dialogs are the real ones, with the waveform page and the real engine.
#include "app/MainWindow.h"
#include "core/Config.h"
#include "core/Database.h"
#include "core/StoragePath.h"
#include "finished/FinishedListWidget.h"
#include "jobs/ActiveWork.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileWd.h"
#include "player/web/QCefContext.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/NoisySpeech.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WebPagesLink.h"
#include "tests/support/WebTestMain.h"
#include "tests/tools/ToolPageTestSupport.h"
#include "tools/enhancer/AVEnhancerListWidget.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "widgets/StdButton.h"
#include "widgets/StdDeleteFileQuestionDialog.h"
#include "widgets/StdIconDropdown.h"

#include <QDir>
#include <QMimeData>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;
using testsupport::NoisySpeech;

// The slots depend on each other through the temporary folder and the global output setting. Qt
// Test runs initTestCase first, and its recordings, output folder and page setup must be in place
// before the window is created.
class tst_EnhancerEndToEnd : public QObject
{
    Q_OBJECT

private:
    // Upper limit for all three exports together, 400 seconds. The wait polls and ends as soon as
    // the list is empty, so only a stuck export takes this long.
    static constexpr int ExportTimeoutMs = 400000;

    QTemporaryDir m_dir;
    // Holds only the files to be dropped. The raw speech data and the output folder sit beside it
    // in m_dir, so they are not part of the drop.
    QString m_recordings;
    QString m_out;

    // A failed probe gives an empty string, which can't equal an expected codec name, so the
    // caller's comparison reports an unreadable file as a mismatch.
    static QString codecOf(const QString &path)
    {
        FFProbe probe;
        return probe.probe(path, 10000) ? probe.getMediaInfo().audio.codecName : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        new QCefContext(false, this);
        QVERIFY(testsupport::applyGlobalStyleSheet());
        QVERIFY(testsupport::linkWebPages());

        m_recordings = m_dir.filePath("recordings");
        QVERIFY(QDir().mkpath(m_recordings));
        NoisySpeech voice;
        QVERIFY2(voice.make(m_dir.path(), 48000, 4.0), qPrintable(voice.error()));
        const QString pcm = m_dir.filePath("noisy.pcm");
        QVERIFY(NoisySpeech::writePcm(pcm, voice.noisy()));
        // Raw PCM has no header, so ffmpeg must be told the sample format, rate and channel count.
        // The 48000 has to match the rate passed to voice.make; another value would change the
        // speed and pitch of the speech.
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", "48000", "-ac", "1", "-i", pcm,
            "-c:a", "pcm_s16le", m_recordings + "/Interview.wav" }));
        QVERIFY(MediaFactory::makeAudio(m_recordings + "/Song.mp3", 2.0));
        // This source is already FLAC and its export is named Take.flac too. The separate output
        // folder keeps the two apart.
        QVERIFY(MediaFactory::makeAudio(m_recordings + "/Take.flac", 2.0));
        // The video and the text file below are there to be refused: five files are dropped and
        // three become rows.
        QVERIFY(MediaFactory::makeVideo(m_recordings + "/clip.mp4", 1.0));
        QFile text(m_recordings + "/notes.txt");
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not media\n");
        text.close();
        m_out = m_dir.filePath("out");
        QVERIFY(QDir().mkpath(m_out));
        // Set before the window exists, and to a folder that starts empty, so that whatever is
        // listed there later came from the exports.
        StoragePath::setOutputDir(m_out);
        Config::instance()->setEnhancerSetting(false, true);
    }

    void dropExportAndFindThemFinished()
    {
        auto *window = new MainWindow;
        window->resize(1280, 760);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *page = window->findChild<AVEnhancerPage *>("audioEnhancerPage");
        QVERIFY(page);
        // No menu button has been clicked yet, so this also checks that the window opens on the
        // enhancer page.
        QCOMPARE(window->findChild<QStackedWidget *>("rightWd")->currentWidget(),
            static_cast<QWidget *>(page));
        testsupport::saveScreenshot(window, "enhancer_window_empty");

        // The folder is dropped on the page's add-file panel.
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(m_recordings) });
        auto *panel = page->findChild<AddFileWd *>("page_processing_add_file");
        // A real drag sends the enter event before the drop, so the panel gets both in that order.
        // Sending is synchronous, which lets the events and the mime data live on the stack.
        QDragEnterEvent enter(
            QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &enter);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &drop);

        auto *list = page->findChild<AVEnhancerListWidget *>("enhancerListWidget");
        // Rows arrive while the event loop runs, hence the polling. The three are Interview.wav,
        // Song.mp3 and Take.flac.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 3, 60000);
        // The refusals are listed without waiting for the user, as on every page.
        QTRY_VERIFY_WITH_TIMEOUT(toolpagetest::failureDialog(), 30000);
        // Joined into one text so that the checks below depend neither on the order of the
        // refusals nor on whether a name comes with its folder.
        const QString failed = toolpagetest::failedFiles(toolpagetest::failureDialog()).join('\n');
        QVERIFY(failed.contains("clip.mp4"));
        QVERIFY(failed.contains("notes.txt"));
        toolpagetest::failureDialog()->close();

        // Chosen before the export starts, since the file names and codecs checked below follow
        // from it.
        page->findChild<StdIconDropdown *>("outputformat_cBox")->setCurrentText("FLAC");
        auto *exportAll = page->findChild<QPushButton *>("btnConvertAll");
        exportAll->click();
        // Compared straight after the click, with no event loop in between, so the button has to
        // change its text within the click itself.
        QCOMPARE(exportAll->text(), QString("Cancel All"));
        if (testsupport::screenshotsWanted()) {
            QTest::qWait(500);
            testsupport::saveScreenshot(window, "enhancer_window_exporting");
        }
        // Rows leave the list as the work ends. An empty list doesn't show what was written, so
        // the files, their codecs and the history are checked next.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, ExportTimeoutMs);

        // Hidden files are included so that a leftover dot-named temporary file fails the
        // comparison. Sorting by name gives the fixed order expected below.
        const QStringList outputs = QDir(m_out).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(outputs, QStringList({ "Interview.flac", "Song.flac", "Take.flac" }));
        // An extension proves nothing about the content, so each output is probed for its real
        // codec.
        for (const QString &name : outputs)
            QCOMPARE(codecOf(QDir(m_out).filePath(name)), QString("flac"));
        // An exact count, one record per export, so it needs an enhancer history that was empty at
        // the start.
        QCOMPARE(Database::instance()->convertHistory(Database::Enhancer).size(), 3);

        auto *finished = page->findChild<StdButton *>("btnFinished");
        // The badge shows until the Finished tab is opened; the click below must clear it at once.
        QVERIFY(finished->badge()->isVisible());
        finished->click();
        QVERIFY(!finished->badge()->isVisible());
        auto *history = page->findChild<FinishedListWidget *>();
        QVERIFY(history && history->isVisible());
        QCOMPARE(history->count(), 3);
        if (testsupport::screenshotsWanted()) {
            QTest::qWait(300);
            testsupport::saveScreenshot(window, "enhancer_window_finished");
        }

        // Clear List on the Finished tab, taking the files with it.
        StdDeleteFileQuestionDialog::setNextAnswer(QDialog::Accepted, true);
        // The answer has to be set before this click, which asks the delete question.
        page->findChild<QPushButton *>("btnClearList")->click();
        QTRY_COMPARE(history->count(), 0);
        // Checked without polling: the files must already be gone when the history list becomes
        // empty.
        QVERIFY(QDir(m_out).entryList(QDir::Files | QDir::Hidden).isEmpty());

        delete window;
        ActiveWork::stopAll();
    }
};

LUMTREL_WEB_TEST_MAIN(tst_EnhancerEndToEnd)
#include "tst_EnhancerEndToEnd.moc"
