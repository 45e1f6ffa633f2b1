// The enhancement dialog with the real waveform page and real runs of the engine.
#include "core/Config.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "jobs/ActiveWork.h"
#include "jobs/EnhancerMode.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "player/PreviewCopy.h"
#include "player/web/CefViewWidget.h"
#include "player/web/FramePresenter.h"
#include "player/web/QCefContext.h"
#include "tests/support/BusyCores.h"
#include "tests/support/CompositorRun.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/FileClock.h"
#include "tests/support/FilesMade.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/HeldPageLoads.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/NoisySpeech.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/RunSlotHolder.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WebCallRecorder.h"
#include "tests/support/WebPagesLink.h"
#include "tests/support/WebTestMain.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/AudioEnhancerSetting.h"
#include "tools/enhancer/KeptListeningCopies.h"
#include "widgets/CheckBoxRing.h"
#include "widgets/FilledButtonRing.h"
#include "widgets/IconButtonRing.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdLoading.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using testsupport::evaluateScript;
using testsupport::FakeTools;
using testsupport::MediaFactory;
using testsupport::NoisySpeech;
using testsupport::replaceKeepingTime;

namespace {

constexpr int RunTimeoutMs = 120000;

// Rate and channel count of a WAV file.
QPair<int, int> wavFormat(const QString &path)
{
    FFProbe probe;
    if (!probe.probe(path, 10000))
        return { 0, 0 };
    const MediaInfo info = probe.getMediaInfo();
    return { info.audio.sampleRate, info.audio.channels };
}

// Whether a widget has been hidden since the watch began: told by the widget's own hide event,
// which comes at once, however short the while it stays hidden.
struct HideWatch : QObject
{
    explicit HideWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        hidden = hidden || event->type() == QEvent::Hide;
        return false;
    }
    bool hidden = false;
};

} // namespace

class tst_AudioEnhancerSetting : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_source;
    MediaInfo m_sourceInfo;
    // The first 3 seconds of the source: long enough for a copy made of second-long segments.
    QString m_shortTalk;
    MediaInfo m_shortTalkInfo;
    // The first second of the source, for what a row does around its dialog.
    QString m_briefTalk;
    MediaInfo m_briefTalkInfo;
    std::unique_ptr<AVEnhancerListWidgetItem> m_item;
    std::unique_ptr<AudioEnhancerSetting> m_dialog;

    template <typename T> T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QString::fromLatin1(name));
    }

    // A dialog over a fresh item of the source, its page loaded, recording what it is sent.
    void open(const QString &source, const MediaInfo &info)
    {
        m_item = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        m_item->setFilePath(source);
        m_item->setMediaInfo(info);
        m_dialog = std::make_unique<AudioEnhancerSetting>(source, nullptr);
        m_dialog->setListItem(m_item.get());
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->webView()->isLoaded(), 30000);
        const QVariant installed = evaluateScript(m_dialog->webView(),
            "window.received = []; var original = window.cToJs;"
            " window.cToJs = function (text) { window.received.push(text); original(text); };"
            " true");
        QVERIFY(installed.toBool());
    }

    // Every message the page received so far.
    QList<QJsonObject> received() const
    {
        const QString text
            = evaluateScript(m_dialog->webView(), "JSON.stringify(window.received)").toString();
        QList<QJsonObject> messages;
        for (const QJsonValue &v : QJsonDocument::fromJson(text.toUtf8()).array())
            messages << QJsonDocument::fromJson(v.toString().toUtf8()).object();
        return messages;
    }

    QStringList loadedFiles() const
    {
        QStringList files;
        for (const QJsonObject &m : received())
            if (m.value("type").toString() == "loadAudio")
                files << m.value("value").toString();
        return files;
    }

    // Of the test's own dialog, or of the one given (a row's).
    QJsonObject pageState(const AudioEnhancerSetting *dialog = nullptr) const
    {
        return QJsonDocument::fromJson(evaluateScript((dialog ? dialog : m_dialog.get())->webView(),
                                           "JSON.stringify(window.waveformState())")
                                           .toString()
                                           .toUtf8())
            .object();
    }

    // Whether the page is ready with a file the test names, read from one look at the page: two
    // looks could see the ready state of one file and the address of the next.
    bool readyWith(const std::function<bool(const QString &)> &isTheFile,
        const AudioEnhancerSetting *dialog = nullptr) const
    {
        const QJsonObject state = pageState(dialog);
        return state.value("ready").toBool()
            && isTheFile(QUrl(state.value("url").toString()).toLocalFile());
    }

    bool unlocked(const AudioEnhancerSetting *dialog = nullptr) const
    {
        dialog = dialog ? dialog : m_dialog.get();
        return dialog->findChild<QPushButton *>("ok_btn")->isEnabled()
            && !dialog->loadingOverlay()->isVisible();
    }

    // What the screen shows of the waveform area now, not a fresh render of the view.
    QImage waveOnScreen() const
    {
        QWidget *view = m_dialog->webView();
        const QPoint at = view->mapToGlobal(QPoint(0, 0));
        return view->screen()
            ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
            .toImage();
    }

    // Pixels in the page's accent colour, in which only a drawn waveform (and the foot of the
    // bar that shows how far a load has got) are painted.
    // Every recording is previewed as a listening copy, made in segments of a second with a
    // second's warm-up, until the guard goes.
    static auto copyInSecondLongSegments()
    {
        AudioEnhancementRun::setListeningCopyFrom(1);
        rnnoisesegments::Layout seconds;
        seconds.warmUpSeconds = 1;
        seconds.minimumSegmentSeconds = 1;
        AudioEnhancementRun::setListeningCopyLayout(seconds);
        return qScopeGuard([] {
            AudioEnhancementRun::setListeningCopyFrom(
                AudioEnhancementRun::ListeningCopyFromSeconds);
            AudioEnhancementRun::setListeningCopyLayout({});
        });
    }

    static int accentPixels(const QImage &image, int rows = -1)
    {
        int count = 0;
        for (int y = 0; y < (rows < 0 ? image.height() : qMin(rows, image.height())); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - 116) < 24 && qAbs(c.green() - 25) < 24
                    && qAbs(c.blue() - 227) < 24)
                    ++count;
            }
        }
        return count;
    }

    // The waveform drawn on the screen: accent pixels above the bar a load shows at the foot.
    bool waveformOnScreen() const
    {
        const QImage image = waveOnScreen();
        return accentPixels(image, image.height() - 8) > 300;
    }

    // A dialog of the source as the row opens it: settings reloaded, then shown.
    void openShown(const QString &source, const MediaInfo &info)
    {
        open(source, info);
        m_dialog->loadSettings(true);
        m_dialog->show();
    }

    // Whether the dialog is unlocked with the page ready with the file that serves its mode and
    // Auto Volume now.
    bool showsItsChoice(const AudioEnhancerSetting *dialog = nullptr) const
    {
        dialog = dialog ? dialog : m_dialog.get();
        const QString work = dialog->workPath(dialog->chosenMode());
        const QString file = dialog->chosenAutoVolume() ? AudioEnhancementRun::loudnessPathOf(work)
                                                        : AudioEnhancementRun::enhancedPathOf(work);
        return !work.isEmpty() && unlocked(dialog)
            && readyWith([&](const QString &f) { return f == file; }, dialog);
    }

    // A fresh copy of the short talk under another name, for a test that changes it.
    QString sourceCopy(const QString &name) const
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        return QFile::copy(m_shortTalk, path) ? path : QString();
    }

    void waitForThreads()
    {
        QTRY_VERIFY_WITH_TIMEOUT(
            m_dialog->findChildren<AudioEnhancementRun *>().isEmpty(), RunTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        new QCefContext(false, this);
        testsupport::applyGlobalStyleSheet();
        FilledButtonRing::install();
        CheckBoxRing::install();
        IconButtonRing::install();
        QVERIFY(testsupport::linkWebPages());

        NoisySpeech voice;
        QVERIFY2(voice.make(m_dir.path(), 44100, 5.0), qPrintable(voice.error()));
        const QString pcm = m_dir.filePath("noisy.pcm");
        m_source = m_dir.filePath("Noisy Talk.wav");
        QVERIFY(NoisySpeech::writePcm(pcm, voice.noisy()));
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", "44100", "-ac", "1", "-i", pcm,
            "-c:a", "pcm_s16le", m_source }));
        FFProbe probe;
        QVERIFY(probe.probe(m_source, 10000));
        m_sourceInfo = probe.getMediaInfo();
        m_shortTalk = m_dir.filePath("Short Talk.wav");
        QVERIFY(MediaFactory::runFfmpeg(
            { "-i", m_source, "-t", "3", "-c:a", "pcm_s16le", m_shortTalk }));
        QVERIFY(probe.probe(m_shortTalk, 10000));
        m_shortTalkInfo = probe.getMediaInfo();
        m_briefTalk = m_dir.filePath("Brief Talk.wav");
        QVERIFY(MediaFactory::runFfmpeg(
            { "-i", m_source, "-t", "1", "-c:a", "pcm_s16le", m_briefTalk }));
        QVERIFY(probe.probe(m_briefTalk, 10000));
        m_briefTalkInfo = probe.getMediaInfo();
    }

    void cleanup()
    {
        if (m_dialog) {
            waitForThreads();
            m_dialog.reset();
        }
        m_item.reset();
        KeptListeningCopies::forget(m_source);
        KeptListeningCopies::forget(m_shortTalk);
        ActiveWork::stopAll();
    }

    void timeText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00:00:00";
        QTest::newRow("75") << qint64(75) << "00:01:15";
        QTest::newRow("just below a day") << qint64(86399) << "23:59:59";
        QTest::newRow("25 hours") << qint64(90000) << "";
        QTest::newRow("negative") << qint64(-1) << "";
    }
    void timeText()
    {
        QFETCH(qint64, seconds);
        QTEST(AudioEnhancerSetting::timeText(seconds), "text");
    }

    void pageMessages()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        auto *time = child<QLabel>("lab_time");
        QVERIFY(!unlocked());
        // Any call unlocks, even one that is not JSON.
        m_dialog->onWebCall("not json", -1, -1);
        QVERIFY(unlocked());
        m_dialog->onWebCall(R"({"type":"curTime","pos":75.9})", -1, -1);
        QCOMPARE(m_dialog->position(), qint64(75));
        QCOMPARE(time->text(), QString("00:01:15/"));
        QVERIFY(time->isHidden());
        QVERIFY(child<QPushButton>("play_btn")->isHidden());
        m_dialog->onWebCall(R"({"type":"audioReady","duration":90000.5})", -1, -1);
        QCOMPARE(m_dialog->duration(), qint64(90000));
        QCOMPARE(time->text(), "00:01:15/" + formatHms(m_item->duration()));
        QVERIFY(!time->isHidden());
        QVERIFY(!child<QPushButton>("play_btn")->isHidden());
        m_dialog->onWebCall(R"({"type":"handleMove","leftTime":"00:00:01"})", -1, -1);
        QCOMPARE(m_dialog->position(), qint64(75));
    }

    // The total beside the position is the length the file's row shows, whatever length the
    // page decoded; only a file without a probed length shows the decoded one.
    void totalTimeMatchesTheRow_data()
    {
        QTest::addColumn<double>("probed");
        QTest::addColumn<double>("decoded");
        QTest::addColumn<QString>("total");
        QTest::newRow("3.0 s decoded a little short") << 3.0 << 2.98 << "00:00:03";
        QTest::newRow("2.6 s") << 2.6 << 2.6 << "00:00:02";
        QTest::newRow("2.6 s decoded a little long") << 2.6 << 3.01 << "00:00:02";
        QTest::newRow("over a day") << 90000.5 << 90000.5 << "25:00:00";
        QTest::newRow("no probed length") << 0.0 << 2.98 << "00:00:02";
    }
    void totalTimeMatchesTheRow()
    {
        QFETCH(double, probed);
        QFETCH(double, decoded);
        MediaInfo info = m_sourceInfo;
        info.format.duration = probed;
        open(m_source, info);
        m_dialog->onWebCall(
            QString(R"({"type":"audioReady","duration":%1})").arg(decoded, 0, 'f', 3), -1, -1);
        QTEST(child<QLabel>("lab_time")->text().section('/', 1), "total");
    }

    void previewsBothModes_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("autoVolume");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        // Both modes keep the source's own 44.1 kHz mono.
        QTest::newRow("voice") << false << false << 44100 << 1;
        QTest::newRow("voice, auto volume") << false << true << 44100 << 1;
        QTest::newRow("music") << true << false << 44100 << 1;
        QTest::newRow("music, auto volume") << true << true << 44100 << 1;
    }
    void previewsBothModes()
    {
        QFETCH(bool, music);
        QFETCH(bool, autoVolume);
        QFETCH(int, rate);
        QFETCH(int, channels);
        Config::instance()->setEnhancerSetting(music, autoVolume);
        open(m_source, m_sourceInfo);
        QSignalSpy finished(m_dialog.get(), &AudioEnhancerSetting::sEnhancerFinish);
        QSignalSpy commits(m_dialog.get(), &AudioEnhancerSetting::sCommitConverter);
        // As the row opens it: reload with a rerun, then show.
        m_dialog->loadSettings(true);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QVERIFY(!unlocked());

        const QString work = m_dialog->workPath(music ? 0 : 1);
        QVERIFY(work.startsWith(StoragePath::tempDir() + (music ? ".music_" : ".voice_")));
        const QString expected = autoVolume ? work + "_loudnor.wav" : work + ".out.wav";
        QTRY_VERIFY_WITH_TIMEOUT(loadedFiles().contains(expected), RunTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(unlocked(), 30000);
        // The page's answer to the load shows the play button.
        QTRY_VERIFY_WITH_TIMEOUT(!child<QPushButton>("play_btn")->isHidden(), 30000);
        QCOMPARE(wavFormat(work + ".out.wav"), qMakePair(rate, channels));
        if (autoVolume) {
            QCOMPARE(wavFormat(expected), qMakePair(rate, channels));
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.at(0).at(0).toBool(), true);
        } else {
            QCOMPARE(finished.size(), 0);
        }
        QCOMPARE(commits.size(), 0);
        // Shown after the rerun: no second preview.
        QCOMPARE(m_dialog->workPath(music ? 0 : 1), work);

        if (testsupport::screenshotsWanted())
            QTest::qWait(500);
        testsupport::saveScreenshot(m_dialog.get(),
            QStringLiteral("enhancer_dialog_enhanced_%1")
                .arg(QTest::currentDataTag())
                .replace(' ', '_'));
        child<QPushButton>("closeEnhanced")->click();
        QVERIFY(m_dialog->veil()->isVisible());
        QTRY_COMPARE(loadedFiles().last(), m_source);
        if (testsupport::screenshotsWanted())
            QTest::qWait(800);
        testsupport::saveScreenshot(m_dialog.get(),
            QStringLiteral("enhancer_dialog_original_%1")
                .arg(QTest::currentDataTag())
                .replace(' ', '_'));
        child<QPushButton>("openEnhanced")->click();
        QVERIFY(!m_dialog->veil()->isVisible());
        QTRY_COMPARE(loadedFiles().last(), expected);
    }

    // What the screen shows, not a fresh render of the view as grab() makes: the envelope is
    // there once the page has its audio, before anything is played.
    void waveformOnScreenBeforePlay()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!child<QPushButton>("play_btn")->isHidden(), RunTimeoutMs);
        // The envelope is drawn in the page's accent colour; the empty page has none of it.
        QTRY_VERIFY_WITH_TIMEOUT(accentPixels(waveOnScreen()) > 300, 5000);
        QVERIFY(!m_dialog->isPlaying());
        // A still page is not repainted over and over: once the last peaks are drawn, a second
        // passes with at most one frame.
        bool still = false;
        for (int second = 0; second < 10 && !still; ++second) {
            const int presented = m_dialog->webView()->framePresenter()->framesPresented();
            QTest::qWait(1000);
            still = m_dialog->webView()->framePresenter()->framesPresented() <= presented + 1;
        }
        QVERIFY2(still, "the still page kept repainting");
        if (!testsupport::screenshotsWanted())
            return;
        const QPoint corner = m_dialog->mapToGlobal(QPoint(0, 0));
        m_dialog->screen()
            ->grabWindow(0, corner.x(), corner.y(), m_dialog->width(), m_dialog->height())
            .save(QDir(testsupport::screenshotFolder()).filePath("enhancer_dialog_screen.png"));
    }

    void playReportsItsPosition_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }
    void playReportsItsPosition()
    {
        QFETCH(bool, escape);
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && !loadedFiles().isEmpty(), RunTimeoutMs);
        QTRY_VERIFY(!child<QPushButton>("play_btn")->isHidden());
        child<QPushButton>("play_btn")->click();
        QVERIFY(m_dialog->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->position() >= 1, 20000);
        QVERIFY(child<QLabel>("lab_time")->text().startsWith("00:00:0"));
        // Cancel and Esc pause the page as the dialog closes.
        if (escape)
            QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        else
            child<QPushButton>("cancel_btn")->click();
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(!m_dialog->isPlaying());
        QTRY_COMPARE(received().last(), QJsonObject({ { "type", "play" }, { "value", false } }));
    }

    void exportHandsOverTheChosenResult_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("previewed") << "previewed"
                                   << ".out.wav";
        QTest::newRow("Auto Volume ticked afterwards") << "tick"
                                                       << "_loudnor.wav";
        QTest::newRow("other mode never run") << "switch"
                                              << ".out.wav";
        QTest::newRow("list setting ticked Auto Volume") << "reload"
                                                         << "_loudnor.wav";
    }
    void exportHandsOverTheChosenResult()
    {
        QFETCH(QString, how);
        QFETCH(QString, suffix);
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && !loadedFiles().isEmpty(), RunTimeoutMs);
        int mode = 1;
        if (how == "tick") {
            child<QCheckBox>("loudnorChecked")->click();
            QTRY_VERIFY_WITH_TIMEOUT(loadedFiles().last().endsWith("_loudnor.wav"), RunTimeoutMs);
        } else if (how == "switch") {
            // Shown the original, the other mode is chosen; nothing of it runs until Export.
            child<QPushButton>("closeEnhanced")->click();
            child<QRadioButton>("music_btn")->click();
            QVERIFY(m_dialog->workPath(0).isEmpty());
            mode = 0;
        } else if (how == "reload") {
            Config::instance()->setEnhancerSetting(false, true);
            m_dialog->loadSettings(false);
        }
        QSignalSpy commits(m_dialog.get(), &AudioEnhancerSetting::sCommitConverter);
        QSignalSpy closed(m_dialog.get(), &QDialog::finished);
        child<QPushButton>("ok_btn")->click();
        QVERIFY(!m_dialog->isVisible());
        // Closed accepted: its row keeps what was chosen.
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.at(0).at(0).toInt(), int(QDialog::Accepted));
        QTRY_COMPARE_WITH_TIMEOUT(commits.size(), 1, RunTimeoutMs);
        const QString path = commits.at(0).at(0).toString();
        QCOMPARE(path, m_dialog->workPath(mode) + suffix);
        QVERIFY(AudioEnhancementRun::hasAudio(path));
        // No run is left to commit once more, and what the last one sent has arrived.
        waitForThreads();
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(commits.size(), 1);
    }

    void exportWhileTheRowExportsStartsNothing_data()
    {
        QTest::addColumn<bool>("resultReady");
        QTest::newRow("result ready") << true;
        QTest::newRow("other mode never run") << false;
    }
    void exportWhileTheRowExportsStartsNothing()
    {
        QFETCH(bool, resultReady);
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->setExportBusyCheck([] { return true; });
        m_dialog->loadSettings(true);
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && !loadedFiles().isEmpty(), RunTimeoutMs);
        if (!resultReady) {
            child<QPushButton>("closeEnhanced")->click();
            child<QRadioButton>("music_btn")->click();
        }
        QSignalSpy commits(m_dialog.get(), &AudioEnhancerSetting::sCommitConverter);
        QSignalSpy started(m_dialog.get(), &AudioEnhancerSetting::sExportStarted);
        child<QPushButton>("ok_btn")->click();
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(m_dialog->findChildren<AudioEnhancementRun *>().isEmpty());
        // Whatever the click queued has arrived, and it started no run either.
        QVERIFY(testsupport::postedEventsDelivered());
        QVERIFY(m_dialog->findChildren<AudioEnhancementRun *>().isEmpty());
        QCOMPARE(commits.size(), 0);
        QCOMPARE(started.size(), 0);
    }

    void applyToEntireList()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && !loadedFiles().isEmpty(), RunTimeoutMs);
        QStringList order;
        connect(m_dialog.get(), &AudioEnhancerSetting::sCommitConverter, this,
            [&order] { order << "commit"; });
        connect(m_dialog.get(), &AudioEnhancerSetting::sUpdateAllSetting, this,
            [&order] { order << "update"; });
        child<QRadioButton>("music_btn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && !m_dialog->workPath(0).isEmpty(), RunTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(loadedFiles().last().contains(".music_"), RunTimeoutMs);
        child<QCheckBox>("applyAll")->setChecked(true);
        child<QPushButton>("ok_btn")->click();
        QCOMPARE(order, QStringList({ "commit", "update" }));
        bool music = false, autoVolume = true;
        Config::instance()->getEnhancerSetting(music, autoVolume);
        QVERIFY(music);
        QVERIFY(!autoVolume);
        // The next opening starts afresh.
        m_dialog->loadSettings(false);
        QVERIFY(!child<QCheckBox>("applyAll")->isChecked());
    }

    void failedRunUnlocks_data()
    {
        QTest::addColumn<bool>("cancelExtraction");
        QTest::newRow("source is not audio") << false;
        QTest::newRow("extraction cancelled") << true;
    }
    void failedRunUnlocks()
    {
        QFETCH(bool, cancelExtraction);
        Config::instance()->setEnhancerSetting(false, false);
        QString source = m_source;
        if (!cancelExtraction) {
            source = m_dir.filePath("not audio.wav");
            QVERIFY(MediaFactory::makeGarbage(source));
        }
        open(source, m_sourceInfo);
        if (cancelExtraction) {
            // Every run slot is held, so no scheduling pass (one left over from an earlier
            // case included) can start the extraction: it waits until it is cancelled.
            testsupport::RunSlotHolder::holdAllSlots();
        }
        QSignalSpy finished(m_dialog.get(), &AudioEnhancerSetting::sEnhancerFinish);
        m_dialog->loadSettings(true);
        m_dialog->show();
        if (cancelExtraction) {
            auto *run = m_dialog->findChild<AudioEnhancementRun *>();
            QVERIFY(run && run->thread());
            const QPointer<EnhancerMode> driver = run->thread()->driver();
            QTRY_VERIFY(driver && driver->jobState() == AbstractJob::Waiting);
            JobManager::instance()->cancelJob(driver->jobId());
        }
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, RunTimeoutMs);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(unlocked());
        QVERIFY(m_dialog->isVisible());
    }

    void closingMidRunLeavesNoThread()
    {
        Config::instance()->setEnhancerSetting(false, true);
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        QPointer<QObject> thread = m_dialog->findChild<AudioEnhancementRun *>()->thread();
        QVERIFY(thread);
        // Closing keeps the run; deleting the dialog (as a cancelled row does) ends it.
        m_dialog->close();
        QVERIFY(thread);
        m_dialog.reset();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 60000);
    }

    // A long recording's preview is a listening copy made as one stream: the only work file
    // it ever writes is its MP3, which the page plays and the waveform is drawn from; Export
    // does not hand that copy over but makes the audio anew, in full.
    void longRecordingIsPreviewedThroughAListeningCopy_data()
    {
        QTest::addColumn<bool>("music");
        QTest::newRow("voice") << false;
        QTest::newRow("music") << true;
    }
    void longRecordingIsPreviewedThroughAListeningCopy()
    {
        QFETCH(bool, music);
        Config::instance()->setEnhancerSetting(music, false);
        AudioEnhancementRun::setListeningCopyFrom(1);
        const auto restore = qScopeGuard([] {
            AudioEnhancementRun::setListeningCopyFrom(
                AudioEnhancementRun::ListeningCopyFromSeconds);
        });
        QDir().mkpath(StoragePath::tempDir());
        testsupport::FilesMade made(StoragePath::tempDir());
        QVERIFY(made.isWatching());
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && !loadedFiles().isEmpty(), RunTimeoutMs);
        const QStringList seen = made.names();
        const QString work = m_dialog->workPath(music ? 0 : 1);
        const QString copy = work + ".out.mp3";
        QVERIFY2(AudioEnhancementRun::isListeningCopy(work), qPrintable(work));
        QCOMPARE(loadedFiles().last(), copy);
        QCOMPARE(wavFormat(copy), qMakePair(music ? 44100 : 48000, 1));
        QCOMPARE(seen, QStringList { QFileInfo(copy).fileName() });
        QTRY_COMPARE_WITH_TIMEOUT(
            m_dialog->duration(), qint64(m_sourceInfo.format.duration), 30000);

        QSignalSpy commits(m_dialog.get(), &AudioEnhancerSetting::sCommitConverter);
        child<QPushButton>("ok_btn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(commits.size(), 1, RunTimeoutMs);
        const QString exported = commits.at(0).at(0).toString();
        QVERIFY2(exported.endsWith(".out.wav") && !exported.startsWith(work), qPrintable(exported));
        QCOMPARE(wavFormat(exported), qMakePair(44100, 1));
        QVERIFY(!QFileInfo::exists(copy));
    }

    // A long recording's dialog opened again with the same choices shows the copy it showed
    // when it was closed, without making it again; with other choices it makes another. The
    // kept copy goes with its row.
    void reopenedDialogShowsItsCopy()
    {
        Config::instance()->setEnhancerSetting(false, false);
        const auto restore = copyInSecondLongSegments();
        const auto openShown = [this] {
            open(m_source, m_sourceInfo);
            m_dialog->loadSettings(true);
            m_dialog->show();
        };
        openShown();
        const QString work = m_dialog->workPath(1);
        const QString copy = work + ".out.mp3";
        QTRY_VERIFY_WITH_TIMEOUT(
            unlocked() && readyWith([&](const QString &f) { return f == copy; }), RunTimeoutMs);
        const QDateTime made = QFileInfo(copy).lastModified();
        // A copy made again would be told by its time.
        QVERIFY(testsupport::waitUntilFileClockPasses(copy));
        m_dialog.reset();
        QVERIFY(QFileInfo::exists(copy));

        // As the row opens it: the settings reloaded, and the dialog shown a moment later, by
        // when the kept copy is the run's result already.
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        QCOMPARE(m_dialog->workPath(1), work);
        const QPointer<AudioEnhancementRun> run = m_dialog->findChild<AudioEnhancementRun *>();
        QTRY_VERIFY(!run || run->isFinished());
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(
            unlocked() && readyWith([&](const QString &f) { return f == copy; }), 30000);
        QCOMPARE(QFileInfo(copy).lastModified(), made);

        // Levelled, it is another copy.
        child<QCheckBox>("loudnorChecked")->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(
            unlocked() && readyWith([&](const QString &f) { return f == work + "_loudnor.mp3"; }),
            RunTimeoutMs);
        m_dialog.reset();
        // Each serves its own Auto Volume.
        QVERIFY(QFileInfo::exists(work + "_loudnor.mp3"));
        QVERIFY(QFileInfo::exists(copy));

        auto item = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        item->setFilePath(m_source);
        item->setMediaInfo(m_sourceInfo);
        AVEnhancerListItemWidget row(nullptr);
        row.setListWidgetItem(item.get());
        item.reset();
        QVERIFY(!QFileInfo::exists(work + "_loudnor.mp3"));
        QVERIFY(!QFileInfo::exists(copy));
    }

    // A kept copy serves only the very file it was made from: a file of the same size put under
    // the name with the old modification time, whether written over it or moved over it, and a
    // file written again while its copy was made, are each made a copy of their own.
    void aCopyServesOnlyTheFileItWasMadeFrom_data()
    {
        QTest::addColumn<bool>("moveOver");
        QTest::addColumn<bool>("whileMade");
        QTest::newRow("written over, its time put back") << false << false;
        QTest::newRow("moved over, its time put back") << true << false;
        QTest::newRow("written over while its copy is made") << false << true;
    }
    void aCopyServesOnlyTheFileItWasMadeFrom()
    {
        QFETCH(bool, moveOver);
        QFETCH(bool, whileMade);
        Config::instance()->setEnhancerSetting(false, false);
        const auto restore = copyInSecondLongSegments();
        const QString source = sourceCopy("Replaced Talk.wav");
        QVERIFY(!source.isEmpty());
        const auto forget = qScopeGuard([source] { KeptListeningCopies::forget(source); });
        // The same speech backwards: another recording of the same byte size.
        const QString other = m_dir.filePath("talk backwards.wav");
        if (!QFileInfo::exists(other))
            QVERIFY(MediaFactory::runFfmpeg(
                { "-i", m_shortTalk, "-af", "areverse", "-c:a", "pcm_s16le", other }));
        QCOMPARE(QFileInfo(other).size(), QFileInfo(source).size());

        open(source, m_shortTalkInfo);
        m_dialog->loadSettings(true);
        const QString work = m_dialog->workPath(1);
        if (whileMade)
            QVERIFY(replaceKeepingTime(source, other, moveOver));
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(), RunTimeoutMs);
        m_dialog.reset();
        if (!whileMade)
            QVERIFY(replaceKeepingTime(source, other, moveOver));

        openShown(source, m_shortTalkInfo);
        QVERIFY(m_dialog->workPath(1) != work);
        QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(), RunTimeoutMs);
        QVERIFY(!QFileInfo::exists(AudioEnhancementRun::enhancedPathOf(work)));
    }

    // Replaced by another recording, after its dialog was shown (its listening copy kept) or
    // before it ever was, the file's row and its dialog show the new length, and the preview is
    // made as the new length asks: a listening copy from copyFrom seconds on.
    void aReplacedRecordingShowsItsLength_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("copyFrom");
        QTest::newRow("shorter, its copy kept") << true << 2 << 1;
        QTest::newRow("longer, never shown") << false << 5 << 4;
    }
    void aReplacedRecordingShowsItsLength()
    {
        QFETCH(bool, shownBefore);
        QFETCH(int, seconds);
        QFETCH(int, copyFrom);
        Config::instance()->setEnhancerSetting(false, false);
        const auto restore = copyInSecondLongSegments();
        AudioEnhancementRun::setListeningCopyFrom(copyFrom);
        const QString source = sourceCopy("Replaced Length Talk.wav");
        QVERIFY(!source.isEmpty());
        const auto forget = qScopeGuard([source] { KeptListeningCopies::forget(source); });
        const QString other = m_dir.filePath(QString("talk of %1 s.wav").arg(seconds));
        if (!QFileInfo::exists(other))
            QVERIFY(MediaFactory::runFfmpeg(
                { "-i", m_source, "-t", QString::number(seconds), "-c:a", "pcm_s16le", other }));
        auto item = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        item->setFilePath(source);
        item->setMediaInfo(m_shortTalkInfo);
        AVEnhancerListItemWidget row(nullptr);
        row.setListWidgetItem(item.get());
        // The length the dialog shows once its page has the enhanced audio, and whether that is
        // a listening copy.
        const auto showLength = [&row](QString *length, bool *listeningCopy) {
            row.onBtnPlayVideoClicked();
            QPointer<AudioEnhancerSettingBase> dialog;
            QTRY_VERIFY_WITH_TIMEOUT(
                (dialog = row.openEnhancerSetting()) && dialog->isVisible(), 30000);
            auto *setting = qobject_cast<AudioEnhancerSetting *>(dialog.data());
            QTRY_VERIFY_WITH_TIMEOUT(
                setting->duration() > 0 && setting->findChild<QPushButton *>("ok_btn")->isEnabled(),
                RunTimeoutMs);
            *length = setting->findChild<QLabel *>("lab_time")->text().section('/', 1);
            *listeningCopy = AudioEnhancementRun::isListeningCopy(setting->workPath(1));
            setting->findChild<QPushButton *>("cancel_btn")->click();
            QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), RunTimeoutMs);
        };
        QString length;
        bool listeningCopy = false;
        if (shownBefore) {
            showLength(&length, &listeningCopy);
            QCOMPARE(length, formatHms(qint64(m_shortTalkInfo.format.duration)));
        }
        QVERIFY(replaceKeepingTime(source, other, shownBefore));
        showLength(&length, &listeningCopy);
        QCOMPARE(length, formatHms(seconds));
        QCOMPARE(item->duration(), qint64(seconds));
        QCOMPARE(listeningCopy, seconds >= copyFrom);
    }

    // Opened again with Auto Volume, a long recording's dialog shows its kept levelled copy at
    // once, and then, whatever order its switches take, the waveform of what they choose: kept
    // beside it, or made anew.
    void switchesAfterALevelledReopenShowTheirWaveform_data()
    {
        QTest::addColumn<QString>("switches");
        QTest::newRow("auto volume") << "A";
        QTest::newRow("mode") << "M";
        QTest::newRow("auto volume, mode") << "AM";
        QTest::newRow("mode, auto volume") << "MA";
        QTest::newRow("auto volume, mode, auto volume") << "AMA";
    }
    void switchesAfterALevelledReopenShowTheirWaveform()
    {
        QFETCH(QString, switches);
        Config::instance()->setEnhancerSetting(false, true);
        const auto restore = copyInSecondLongSegments();
        openShown(m_shortTalk, m_shortTalkInfo);
        QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(), RunTimeoutMs);
        const QString work = m_dialog->workPath(1);
        m_dialog.reset();

        openShown(m_shortTalk, m_shortTalkInfo);
        QCOMPARE(m_dialog->workPath(1), work);
        QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(), 30000);
        for (const QChar &change : switches) {
            if (change == 'A')
                child<QCheckBox>("loudnorChecked")->click();
            else
                child<QAbstractButton>(
                    child<QAbstractButton>("music_btn")->isChecked() ? "voice_btn" : "music_btn")
                    ->click();
            QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(), RunTimeoutMs);
            QVERIFY(pageState().value("showing").toString() != "failed");
        }
        QCOMPARE(m_dialog->workPath(1), work);
    }

    // A long recording's dialog closed after showing both modes keeps a copy of each: opened
    // again, either mode shows its copy at once, without making it again.
    void reopenedInEitherModeShowsItsCopy()
    {
        Config::instance()->setEnhancerSetting(false, false);
        const auto restore = copyInSecondLongSegments();
        openShown(m_shortTalk, m_shortTalkInfo);
        QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(), RunTimeoutMs);
        child<QAbstractButton>("music_btn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_dialog->workPath(0).isEmpty() && showsItsChoice(), RunTimeoutMs);
        const QString voice = m_dialog->workPath(1);
        const QString music = m_dialog->workPath(0);
        m_dialog.reset();

        // In voice, the saved choice.
        openShown(m_shortTalk, m_shortTalkInfo);
        QCOMPARE(m_dialog->workPath(1), voice);
        QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(), 30000);
        child<QAbstractButton>("music_btn")->click();
        QTRY_COMPARE(m_dialog->workPath(0), music);
        QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(), 30000);
    }

    // Closed while its copy is made in segments, the dialog leaves nothing of it behind.
    void closingMidCopyLeavesNothing()
    {
        Config::instance()->setEnhancerSetting(false, false);
        const auto restore = copyInSecondLongSegments();
        const QDir temp(StoragePath::tempDir());
        const auto copies = [&temp] {
            return temp.entryList(
                { ".voice_*.listen*" }, QDir::Files | QDir::Hidden | QDir::System);
        };
        // A minute: long enough to be caught while its segments are made.
        const QString minute = m_dir.filePath("minute.wav");
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
            "anoisesrc=color=pink:amplitude=0.2:sample_rate=16000:duration=60", "-c:a", "pcm_s16le",
            minute }));
        FFProbe probe;
        QVERIFY(probe.probe(minute, 10000));
        QCOMPARE(copies(), QStringList());
        open(minute, probe.getMediaInfo());
        m_dialog->loadSettings(true);
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(copies().join(' ').contains(".part"), 30000);
        m_dialog.reset();
        QTRY_VERIFY_WITH_TIMEOUT(copies().isEmpty(), 30000);
    }

    // Closed while its preview is still being made, the row's dialog goes at once, and the
    // preview with it: nothing of it is left in the temporary folder.
    void closingTheRowsDialogEndsItsPreview()
    {
        Config::instance()->setEnhancerSetting(false, false);
        auto item = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        item->setFilePath(m_source);
        item->setMediaInfo(m_sourceInfo);
        AVEnhancerListItemWidget row(nullptr);
        row.setListWidgetItem(item.get());
        // Every run slot is held: the preview's extraction waits, as a long one would still run.
        const QList<int> holders = testsupport::RunSlotHolder::holdAllSlots();
        const auto release = qScopeGuard([holders] {
            for (int id : holders)
                JobManager::instance()->cancelJob(id);
        });
        row.onBtnPlayVideoClicked();
        QTRY_VERIFY(row.openEnhancerSetting() && row.openEnhancerSetting()->isVisible());
        const QPointer<AudioEnhancerSettingBase> dialog = row.openEnhancerSetting();
        auto *run = dialog->findChild<AudioEnhancementRun *>();
        QVERIFY(run && run->thread());
        const QPointer<QObject> thread = run->thread();
        const QPointer<EnhancerMode> driver = run->thread()->driver();
        const QString work = run->workPath();
        QTRY_VERIFY_WITH_TIMEOUT(driver && driver->jobState() == AbstractJob::Waiting, 30000);

        dialog->findChild<QPushButton *>("cancel_btn")->click();
        QTRY_VERIFY(dialog.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 60000);
        const QStringList left = QDir(StoragePath::tempDir())
                                     .entryList({ ".voice_*", ".music_*", ".pending_*" },
                                         QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
        QVERIFY(!QFileInfo::exists(AudioEnhancementRun::enhancedPathOf(work)));
    }

    // A row's dialog whose Export handed over its result stays, closed, for the job reading
    // that file; opened again meanwhile and closed while it makes a preview of another mode,
    // it stays still, and the preview stops.
    void aDialogKeptForItsExportStopsItsPreview()
    {
        Config::instance()->setEnhancerSetting(false, false);
        auto item = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        item->setFilePath(m_briefTalk);
        item->setMediaInfo(m_briefTalkInfo);
        AVEnhancerListItemWidget row(nullptr);
        row.setListWidgetItem(item.get());
        AVOutputFormat mp3;
        mp3.mediaType = MediaKind::Audio;
        mp3.suffix = "MP3";
        mp3.audioPreset = AudioPreset(0, "Same as source");
        row.onOutputFormatChanged(mp3);
        row.onBtnOutputFormatClicked();
        QTRY_VERIFY(row.openEnhancerSetting() && row.openEnhancerSetting()->isVisible());
        const QPointer<AudioEnhancerSetting> dialog
            = qobject_cast<AudioEnhancerSetting *>(row.openEnhancerSetting());
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(dialog), RunTimeoutMs);
        // Every run slot is held: the final job waits, and so does the preview's extraction.
        const QList<int> holders = testsupport::RunSlotHolder::holdAllSlots();
        const auto release
            = qScopeGuard([holders] { testsupport::RunSlotHolder::release(holders); });
        dialog->findChild<QPushButton *>("ok_btn")->click();
        QVERIFY(row.isBusy());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog);

        row.onBtnOutputFormatClicked();
        QTRY_VERIFY(dialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(dialog), RunTimeoutMs);
        dialog->findChild<QRadioButton *>("music_btn")->click();
        QPointer<AudioEnhancementRun> preview;
        QTRY_VERIFY((preview = dialog->findChild<AudioEnhancementRun *>()));
        QCOMPARE(preview->mode(), int(AudioEnhancementRun::Music));
        const QPointer<QObject> thread = preview->thread();
        dialog->findChild<QPushButton *>("cancel_btn")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog);
        QVERIFY(preview.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 60000);
        QVERIFY(row.isBusy());
        row.onBtnCancelConvertClicked();
        QTRY_VERIFY(dialog.isNull());
    }

    // Export pressed at any moment of the preview, Auto Volume on: while its audio is made,
    // while it is levelled, and while the result is shown on the page. Closing the dialog stops
    // its previews, but the export reads what it needs to its end and completes; once the
    // row's export has ended, nothing the dialog made is left in the temporary folder.
    void exportAtAnyMomentOfThePreviewCompletes_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("making") << "making";
        QTest::newRow("levelling") << "levelling";
        QTest::newRow("showing") << "showing";
    }
    void exportAtAnyMomentOfThePreviewCompletes()
    {
        QFETCH(QString, moment);
        Config::instance()->setEnhancerSetting(false, true);
        // The levelling's ffmpeg (its output the loudness WAV), or the one reading the levelled
        // file's peaks for the page, does its work, then says so and waits for the test's word
        // before it ends: the step is under way until then.
        QTemporaryDir tools;
        const QString word = tools.filePath("go on");
        const QString held = tools.filePath("held");
        QVERIFY(FakeTools::writeFfmpeg(tools.path(),
            QStringLiteral("in=; prev=; for a in \"$@\"; do [ \"$prev\" = -i ] && in=$a; prev=$a; "
                           "done\n"
                           "step=\n"
                           "case \"$prev\" in *_loudnor.wav) step=levelling;; -) case \"$in\" in "
                           "*_loudnor.wav) step=showing;; esac;; esac\n"
                           "'%1' \"$@\"; status=$?\n"
                           "if [ \"$step\" = '%2' ]; then\n"
                           "  touch '%3'\n")
                    .arg(platform::ToolLocator::ffmpeg(), moment, held)
                + FakeTools::waitForFile(word) + QStringLiteral("fi\nexit $status\n")));
        platform::ToolLocator::setSearchDirectory(tools.path());
        QList<int> holders;
        const auto letGo = qScopeGuard([&] {
            testsupport::RunSlotHolder::release(holders);
            QFile(word).open(QIODevice::WriteOnly);
            platform::ToolLocator::setSearchDirectory(QString());
        });
        testsupport::FilesMade made(StoragePath::tempDir());
        QVERIFY(made.isWatching());

        auto item = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        item->setFilePath(m_briefTalk);
        item->setMediaInfo(m_briefTalkInfo);
        AVEnhancerListItemWidget row(nullptr);
        row.setListWidgetItem(item.get());
        AVOutputFormat mp3;
        mp3.mediaType = MediaKind::Audio;
        mp3.suffix = "MP3";
        mp3.audioPreset = AudioPreset(0, "Same as source");
        row.onOutputFormatChanged(mp3);
        QSignalSpy finished(&row, &AVEnhancerListItemWidget::sItemFinished);
        // With every run slot held, the preview's extraction waits.
        if (moment == "making")
            holders = testsupport::RunSlotHolder::holdAllSlots();
        row.onBtnOutputFormatClicked();
        QTRY_VERIFY(row.openEnhancerSetting() && row.openEnhancerSetting()->isVisible());
        const QPointer<AudioEnhancerSetting> dialog
            = qobject_cast<AudioEnhancerSetting *>(row.openEnhancerSetting());
        QVERIFY(dialog);
        const QPointer<AudioEnhancementRun> preview = dialog->findChild<AudioEnhancementRun *>();
        QVERIFY(preview && preview->previewOnly() && preview->thread());
        const QPointer<QObject> thread = preview->thread();
        if (moment == "making") {
            const QPointer<EnhancerMode> driver = preview->thread()->driver();
            QTRY_VERIFY_WITH_TIMEOUT(
                driver && driver->jobState() == AbstractJob::Waiting, RunTimeoutMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(held), RunTimeoutMs);
        }
        QCOMPARE(bool(preview && !preview->isFinished()), moment != "showing");

        // Export, as its button does: the lock the wait puts on the controls keeps no file.
        dialog->onSave();
        QVERIFY(!dialog->isVisible());
        testsupport::RunSlotHolder::release(holders);
        holders.clear();
        QVERIFY(QFile(word).open(QIODevice::WriteOnly));
        QTRY_VERIFY_WITH_TIMEOUT(
            finished.size() == 1 || row.rowState() == int(AbstractJob::Failed), RunTimeoutMs);
        QCOMPARE(row.rowState(), int(AbstractJob::Completed));
        const QString output = item->outputFilePath();
        const auto removeOutput = qScopeGuard([output] { QFile::remove(output); });
        const MediaInfo exported = [&output] {
            FFProbe probe;
            return probe.probe(output, 10000) ? probe.getMediaInfo() : MediaInfo();
        }();
        QCOMPARE(exported.audio.codecName, QString("mp3"));
        QVERIFY2(qAbs(exported.format.duration - m_briefTalkInfo.format.duration) < 0.1,
            qPrintable(QString::number(exported.format.duration)));

        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull() && thread.isNull(), RunTimeoutMs);
        QStringList left;
        for (const QString &name : made.names())
            if (QFileInfo::exists(StoragePath::tempDir() + name))
                left << name;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }

    // However it is closed without Export, a row's dialog takes back the mode or Auto Volume
    // tried in it, once the preview of that choice has shown: the row's next export runs as if
    // the dialog had not been opened.
    void closingWithoutExportKeepsTheRowsChoice_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("autoVolume");
        for (const char *way : { "Cancel", "Esc", "close button" }) {
            QTest::addRow("%s, Music", way) << QString(way) << false;
            QTest::addRow("%s, Auto Volume", way) << QString(way) << true;
        }
    }
    void closingWithoutExportKeepsTheRowsChoice()
    {
        QFETCH(QString, way);
        QFETCH(bool, autoVolume);
        Config::instance()->setEnhancerSetting(false, false);
        auto item = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        item->setFilePath(m_briefTalk);
        item->setMediaInfo(m_briefTalkInfo);
        AVEnhancerListItemWidget row(nullptr);
        row.setListWidgetItem(item.get());
        row.onBtnOutputFormatClicked();
        QTRY_VERIFY(row.openEnhancerSetting() && row.openEnhancerSetting()->isVisible());
        const QPointer<AudioEnhancerSetting> dialog
            = qobject_cast<AudioEnhancerSetting *>(row.openEnhancerSetting());
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(showsItsChoice(dialog), RunTimeoutMs);
        if (autoVolume)
            dialog->findChild<QCheckBox *>("loudnorChecked")->click();
        else
            dialog->findChild<QRadioButton *>("music_btn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->chosenAutoVolume() == autoVolume
                && dialog->chosenMode() == (autoVolume ? 1 : 0) && showsItsChoice(dialog),
            RunTimeoutMs);

        if (way == "Esc")
            QTest::keyClick(dialog.data(), Qt::Key_Escape);
        else
            dialog->findChild<QPushButton *>(way == "Cancel" ? "cancel_btn" : "close_btn")->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->chosenMode(), int(AudioEnhancementRun::Voice));
        QVERIFY(!dialog->chosenAutoVolume());
        QCOMPARE(row.enhancementMode(), int(AudioEnhancementRun::Voice));
        QVERIFY(!row.autoVolume());
        QTRY_VERIFY(dialog.isNull());

        row.onBtnConvertClicked();
        const auto runs = row.findChildren<AudioEnhancementRun *>();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first()->mode(), int(AudioEnhancementRun::Voice));
        QVERIFY(!runs.first()->autoVolume());
        row.onBtnCancelConvertClicked();
    }

    void previewsThroughACopy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("playable");
        QTest::newRow("wma") << "a/Song.wma" << true;
        QTest::newRow("ac3") << "a/Song.ac3" << true;
        QTest::newRow("same name elsewhere") << "b/Song.ac3" << true;
        QTest::newRow("copy fails") << "c/Song.ac3" << false;
    }
    void previewsThroughACopy()
    {
        QFETCH(QString, name);
        QFETCH(bool, playable);
        const QString source = m_dir.filePath(name);
        QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
        if (!QFileInfo::exists(source)) {
            QVERIFY(playable ? MediaFactory::makeAudio(source, name.startsWith("b") ? 3.0 : 2.0)
                             : MediaFactory::makeGarbage(source));
        }
        open(source, m_sourceInfo);
        // The original, shown at once, needs no run.
        m_dialog->setEnhancedView(false);
        m_dialog->onChangedFile(false);
        if (playable) {
            QTRY_COMPARE_WITH_TIMEOUT(
                loadedFiles(), QStringList { PreviewCopy::copyPath(source) }, 60000);
            QTRY_VERIFY_WITH_TIMEOUT(unlocked(), 30000);
            QVERIFY(!child<QPushButton>("play_btn")->isHidden());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(unlocked(), 60000);
            QVERIFY(loadedFiles().isEmpty());
        }
    }

    // A long recording is streamed by the page, never decoded into it; its waveform is drawn
    // from the peaks computed while ffmpeg decodes it, which come in stretches as they fill.
    void longRecordingIsStreamedAndDrawnFromPeaks()
    {
        const QString source = m_dir.filePath("Long Talk.wav");
        QVERIFY(MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=240", "-ac", "2",
                "-c:a", "pcm_s16le", source }));
        open(source, m_sourceInfo);
        m_dialog->setEnhancedView(false);
        m_dialog->onChangedFile(false);
        QTRY_COMPARE_WITH_TIMEOUT(loadedFiles(), QStringList { source }, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->duration(), qint64(240), 30000);
        QVERIFY(unlocked());
        const QJsonObject page = pageState();
        QVERIFY2(qAbs(page.value("duration").toDouble() - 240) < 0.01,
            qPrintable(QString::number(page.value("duration").toDouble(), 'f', 4)));
        QCOMPARE(page.value("decoded").toBool(), false);
        QVERIFY(page.value("buckets").toInt() > 1000);
        int peaks = 0;
        for (const QJsonObject &m : received())
            peaks += m.value("type").toString() == "peaks" ? 1 : 0;
        QVERIFY2(peaks >= 2, qPrintable(QString::number(peaks)));
    }

    void theCaptionNamesTheFileWholeOrCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("name with markup") << "<b>bold.wav" << false;
        QTest::newRow("long name")
            << "Episode 12 - what we learnt this year about soil, seeds, watering, tomatoes, "
               "peppers and beans.wav"
            << true;
    }

    // The caption shows "File" and the name as it is; one too long for it ends in "…" and holds
    // the whole in its tool tip.
    void theCaptionNamesTheFileWholeOrCut()
    {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        m_dialog = std::make_unique<AudioEnhancerSetting>(m_dir.filePath(name), nullptr);
        const auto *caption = child<QLabel>("title_label");
        const QString whole = "File " + name;
        testsupport::saveScreenshot(child<QWidget>("title"),
            QStringLiteral("AudioEnhancerSetting-caption-") + QTest::currentDataTag());
        if (!cut) {
            QCOMPARE(caption->textFormat(), Qt::PlainText);
            QCOMPARE(caption->text(), whole);
            QCOMPARE(caption->toolTip(), QString());
            return;
        }
        const QString shown = caption->text();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(whole.startsWith(shown.chopped(1)));
        QVERIFY2(caption->fontMetrics().horizontalAdvance(shown) <= caption->contentsRect().width(),
            qPrintable(shown));
        QCOMPARE(caption->toolTip(), whole);
    }

    // The dialog previews; it keeps no range, so its page offers no handles to drag.
    void thePageOffersNoRangeHandles()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        testsupport::WebCallRecorder calls(m_dialog->webView());
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        m_dialog->setEnhancedView(false);
        m_dialog->onChangedFile(false);
        QTRY_VERIFY_WITH_TIMEOUT(pageState().value("ready").toBool(), 60000);
        QCOMPARE(pageState().value("handles").toBool(), false);
        QVERIFY(calls.messagesOfType("handleMove").isEmpty());
        const double duration = pageState().value("duration").toDouble();

        // Where the end handle would be, dragged to the middle.
        CefViewWidget *view = m_dialog->webView();
        QWidget *target = view->inputTarget();
        const int y = view->height() / 2;
        const QPoint from(view->width() - 2, y);
        const QPoint to(view->width() / 2, y);
        QTest::mouseMove(target, from);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step) {
            QMouseEvent move(QEvent::MouseMove, from + (to - from) * step / 10,
                target->mapToGlobal(from + (to - from) * step / 10), Qt::NoButton, Qt::LeftButton,
                Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            QTest::qWait(10);
        }
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
        QTest::qWait(300);
        QVERIFY(calls.messagesOfType("handleMove").isEmpty());
        QCOMPARE(pageState().value("left").toDouble(), 0.0);
        QCOMPARE(pageState().value("right").toDouble(), duration);
    }

    // Tab stops on the waveform, which then shows the program's focus ring round it; the ring
    // goes when Tab moves on.
    void theWaveformShowsItHasTheKeyboard()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        CefViewWidget *view = m_dialog->webView();
        const auto inView = [view] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == view || view->isAncestorOf(focus));
        };
        const auto tab = [this] {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : m_dialog.get(), Qt::Key_Tab);
        };
        for (int i = 0; i < 30 && !inView(); ++i)
            tab();
        QVERIFY2(inView(), "Tab never reached the waveform");
        const QColor ring(0x4A, 0x0E, 0x9C);
        const auto ringAlongTheTop = [view, ring] {
            const QImage picture = view->grab().toImage();
            const QPoint top(picture.width() / 2, 0);
            return picture.pixelColor(top) == ring;
        };
        QTRY_VERIFY2(ringAlongTheTop(), "the waveform does not show that it has the focus");
        testsupport::saveScreenshot(
            m_dialog.get(), QStringLiteral("AudioEnhancerSetting-waveform-focus"));
        // The page hands an unused Tab back when it has been through it.
        tab();
        QTRY_VERIFY(!inView());
        QTRY_VERIFY(!ringAlongTheTop());
    }

    // Esc closes the dialog as Cancel does also once a click on the waveform has given the page
    // the keyboard: the page has no use for the key.
    void escapeClosesAfterAClickOnTheWaveform()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_shortTalk, m_shortTalkInfo);
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        QTRY_VERIFY_WITH_TIMEOUT(
            unlocked() && readyWith([](const QString &) { return true; }), RunTimeoutMs);
        QWidget *page = m_dialog->webView()->inputTarget();
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() / 3, page->height() / 2));
        QTRY_VERIFY(page->hasFocus());
        QTest::keyClick(m_dialog->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!m_dialog->isVisible());
    }

    // A control filled with the accent (Export, the selected side of the switch) shows that it has
    // the focus as plainly as an outlined one (Cancel) does, with a ring along its own edge.
    void theFocusRingStandsOutAlongEachButton_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enhanced");
        QTest::newRow("Export") << "ok_btn" << true;
        QTest::newRow("Enhanced, selected") << "openEnhanced" << true;
        QTest::newRow("Original, selected") << "closeEnhanced" << false;
        QTest::newRow("Enhanced, not selected") << "openEnhanced" << false;
        QTest::newRow("Original, not selected") << "closeEnhanced" << true;
        QTest::newRow("Cancel") << "cancel_btn" << true;
    }

    void theFocusRingStandsOutAlongEachButton()
    {
        QFETCH(QString, control);
        QFETCH(bool, enhanced);
        // The page has no part in it: the dialog is pictured without waiting for it.
        m_dialog = std::make_unique<AudioEnhancerSetting>(m_shortTalk, nullptr);
        m_dialog->setControlsEnabled(true);
        m_dialog->setEnhancedView(enhanced);
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        auto *shown = child<QPushButton>(qPrintable(control));
        QVERIFY(shown->isEnabled());
        const QRect area = QRect(shown->mapTo(m_dialog.get(), QPoint(0, 0)), shown->size())
                               .adjusted(-3, -3, 3, 3);
        const QImage plain = m_dialog->grab(area).toImage();
        shown->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(shown->hasFocus());
        QImage focused;
        QTRY_VERIFY((focused = m_dialog->grab(area).toImage()) != plain);
        testsupport::saveScreenshot(m_dialog.get(),
            QStringLiteral("AudioEnhancerSetting-focus-%1-%2")
                .arg(control, enhanced ? QStringLiteral("enhanced") : QStringLiteral("original")));
        QVERIFY(testsupport::ringStandsOut(plain, focused, shown->size()));
        // Along the control's own outline, as the window shows it, and nowhere inside it: the
        // side of the switch that is not selected lies partly under the selected one.
        QRect edge = shown->geometry();
        auto *selected = child<QPushButton>(enhanced ? "openEnhanced" : "closeEnhanced");
        if (selected != shown && selected->parentWidget() == shown->parentWidget())
            edge = QRegion(edge).subtracted(selected->geometry()).boundingRect();
        edge.translate(QPoint(3, 3) - shown->pos());
        const QString off = testsupport::ringOffTheEdge(plain.copy(edge), focused.copy(edge));
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }

    // The mode radios have no text: their ring circles the round mark.
    void theRadioRingCirclesItsMark_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::newRow("Music, checked") << "music_btn";
        QTest::newRow("Voice, not checked") << "voice_btn";
    }

    void theRadioRingCirclesItsMark()
    {
        QFETCH(QString, radio);
        Config::instance()->setEnhancerSetting(true, false);
        m_dialog = std::make_unique<AudioEnhancerSetting>(m_shortTalk, nullptr);
        m_dialog->setControlsEnabled(true);
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        auto *shown = child<QRadioButton>(qPrintable(radio));
        QCOMPARE(shown->isChecked(), radio == QLatin1String("music_btn"));
        // The dialog may hand its first focus to the mode.
        child<QPushButton>("cancel_btn")->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!shown->hasFocus());
        QStyleOptionButton option;
        option.initFrom(shown);
        const QRect mark
            = shown->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, shown);
        QVERIFY(shown->rect().contains(mark));
        const QRect area(shown->mapTo(m_dialog.get(), mark.topLeft()), mark.size());
        const QImage plain = m_dialog->grab(area).toImage();
        shown->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(shown->hasFocus());
        QImage focused;
        QTRY_VERIFY((focused = m_dialog->grab(area).toImage()) != plain);
        testsupport::saveScreenshot(
            m_dialog.get(), QStringLiteral("AudioEnhancerSetting-focus-%1").arg(radio));
        QVERIFY(testsupport::ringStandsOut(plain, focused, mark.size()));
        const QString off = testsupport::ringOffTheRound(plain, focused);
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }

    // A check box's ring goes whole round its label, clear of its last letter and of the
    // descenders below.
    void theCheckBoxRingLeavesRoomRoundItsLabel_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("Auto Volume") << "loudnorChecked";
        QTest::newRow("Apply to entire list") << "applyAll";
    }

    void theCheckBoxRingLeavesRoomRoundItsLabel()
    {
        QFETCH(QString, box);
        m_dialog = std::make_unique<AudioEnhancerSetting>(m_shortTalk, nullptr);
        m_dialog->setControlsEnabled(true);
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        auto *shown = child<QCheckBox>(qPrintable(box));
        child<QPushButton>("cancel_btn")->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!shown->hasFocus());
        const QRect area = QRect(shown->mapTo(m_dialog.get(), QPoint(0, 0)), shown->size())
                               .adjusted(-3, -3, 3, 3);
        const QImage plain = m_dialog->grab(area).toImage();
        shown->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(shown->hasFocus());
        QImage focused;
        QTRY_VERIFY((focused = m_dialog->grab(area).toImage()) != plain);
        testsupport::saveScreenshot(
            m_dialog.get(), QStringLiteral("AudioEnhancerSetting-focus-%1").arg(box));
        const testsupport::RingRound round = testsupport::ringRound(plain, focused);
        QVERIFY2(testsupport::ringLeavesRoom(round), qPrintable(testsupport::describeRound(round)));
    }

    // While the dialog is locked the radios ignore clicks, and show it as Auto Volume does:
    // faded, each pixel of the mark lighter or as light as when they can be used.
    void theLockedRadiosLookUnavailable()
    {
        Config::instance()->setEnhancerSetting(true, false);
        m_dialog = std::make_unique<AudioEnhancerSetting>(m_shortTalk, nullptr);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        for (const char *name : { "music_btn", "voice_btn" }) {
            auto *radio = child<QRadioButton>(name);
            // Each look is set and pictured at once, so that the page cannot unlock in between.
            m_dialog->setControlsEnabled(false);
            QVERIFY(!radio->isEnabled());
            const QImage locked = radio->grab().toImage();
            m_dialog->setControlsEnabled(true);
            const QImage usable = radio->grab().toImage();
            QCOMPARE(locked.size(), usable.size());
            int lighter = 0;
            for (int y = 0; y < locked.height(); ++y) {
                for (int x = 0; x < locked.width(); ++x) {
                    const int was = qGray(usable.pixel(x, y));
                    const int now = qGray(locked.pixel(x, y));
                    QVERIFY2(now >= was,
                        qPrintable(QStringLiteral("%1 is darker at %2,%3")
                                       .arg(QLatin1String(name))
                                       .arg(x)
                                       .arg(y)));
                    lighter += now > was + 16;
                }
            }
            QVERIFY2(lighter > 0, name);
        }
    }

    // Auto Volume ticked while "Original" is selected leaves the original playing; the
    // levelled result shows when "Enhanced" is selected.
    void theSwitchNamesWhatPlays()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && !loadedFiles().isEmpty(), RunTimeoutMs);
        child<QPushButton>("closeEnhanced")->click();
        QTRY_COMPARE(loadedFiles().last(), m_source);
        QTRY_VERIFY_WITH_TIMEOUT(unlocked(), 30000);
        child<QCheckBox>("loudnorChecked")->click();
        QVERIFY(child<QCheckBox>("loudnorChecked")->isChecked());
        // The levelling has ended and its end has been handled; anything the dialog then told
        // the page reaches it before the page is read.
        waitForThreads();
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(loadedFiles().last(), m_source);
        QCOMPARE(QUrl(pageState().value("url").toString()).toLocalFile(), m_source);
        QVERIFY(child<QPushButton>("closeEnhanced")->isChecked());

        child<QPushButton>("openEnhanced")->click();
        QTRY_VERIFY_WITH_TIMEOUT(loadedFiles().last().endsWith("_loudnor.wav"), RunTimeoutMs);
        QCOMPARE(loadedFiles().last(), m_dialog->workPath(1) + "_loudnor.wav");
    }

    // A click returns at once with the control showing its new state; the run it starts
    // follows from the event loop, never inside the click.
    void aClickShowsBeforeItsWorkStarts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("loads");
        QTest::newRow("Auto Volume") << "loudnorChecked"
                                     << "_loudnor.wav";
        QTest::newRow("another mode") << "music_btn"
                                      << ".out.wav";
    }
    void aClickShowsBeforeItsWorkStarts()
    {
        QFETCH(QString, control);
        QFETCH(QString, loads);
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && !loadedFiles().isEmpty(), RunTimeoutMs);
        waitForThreads();
        auto *button = m_dialog->findChild<QAbstractButton *>(control);
        button->click();
        QVERIFY(button->isChecked());
        QVERIFY(m_dialog->findChildren<AudioEnhancementRun *>().isEmpty());
        QVERIFY(!m_dialog->loadingOverlay()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->findChildren<AudioEnhancementRun *>().isEmpty()
                || loadedFiles().last().endsWith(loads),
            5000);
        QTRY_VERIFY_WITH_TIMEOUT(loadedFiles().last().endsWith(loads), RunTimeoutMs);
    }

    // What a click starts runs behind the dialog: no tool it needs (a prober, the levelling
    // ffmpeg) is started or waited for on the GUI thread, even when the tool is slow to answer.
    void aClickStartsItsToolsBehindTheDialog()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && !loadedFiles().isEmpty(), RunTimeoutMs);
        waitForThreads();
        // An ffmpeg that marks the first run the click starts and holds it for two seconds before
        // doing the work: the GUI thread must serve a timer in that window. Had the click waited
        // for the tool on this thread, no tick could fall inside it, however quiet or busy the
        // machine.
        QTemporaryDir tools;
        const QString started = tools.filePath("started");
        const QString done = tools.filePath("done");
        QVERIFY(FakeTools::write(tools.path(), "ffmpeg",
            QStringLiteral("[ -e '%1' ] || { : > '%1'; sleep 2; : > '%2'; }\nexec '%3' \"$@\"\n")
                .arg(started, done, platform::ToolLocator::ffmpeg())));
        platform::ToolLocator::setSearchDirectory(tools.path());
        bool tickedWhileProbing = false;
        QTimer ticker;
        ticker.setInterval(20);
        connect(&ticker, &QTimer::timeout, &ticker, [&] {
            if (QFileInfo::exists(started) && !QFileInfo::exists(done))
                tickedWhileProbing = true;
        });
        ticker.start();
        child<QAbstractButton>("loudnorChecked")->click();
        QTRY_VERIFY_WITH_TIMEOUT(loadedFiles().last().endsWith("_loudnor.wav"), RunTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(done), 30000);
        ticker.stop();
        platform::ToolLocator::setSearchDirectory(QString());
        QVERIFY(tickedWhileProbing);
    }

    // While the waveform shows how far its peaks have got, no spinner covers the controls.
    void theWaveformsProgressReplacesTheSpinner()
    {
        // An ffmpeg that reads its input no faster than it plays, so the load takes seconds.
        QTemporaryDir tools;
        QVERIFY(FakeTools::write(tools.path(), "ffmpeg",
            QStringLiteral("exec '%1' -re \"$@\"").arg(platform::ToolLocator::ffmpeg())));
        platform::ToolLocator::setSearchDirectory(tools.path());
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->show();
        const auto loading = [this] {
            const double progress = pageState().value("progress").toDouble();
            return progress > 0 && progress < 1;
        };
        const bool caughtLoading = QTest::qWaitFor(loading, RunTimeoutMs);
        const bool spinnerShown = m_dialog->loadingOverlay()->isVisible();
        platform::ToolLocator::setSearchDirectory(QString());
        QVERIFY(caughtLoading);
        QVERIFY(!spinnerShown);
        QVERIFY(!child<QPushButton>("ok_btn")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(unlocked(), RunTimeoutMs);
    }

    // While the page is still being made (the web engine's start takes seconds on a busy
    // machine), the spinner standing in for it says how far the wait has got, in the page's
    // words, from the first moment to the last of the peaks; the page takes over once it is there.
    void theSpinnerSaysHowFarTheWaitHasGotUntilThePageIsThere()
    {
        Config::instance()->setEnhancerSetting(false, false);
        const auto restore = copyInSecondLongSegments();
        testsupport::FakeTranslator german;
        german.add("WaveformFeed", "Loading waveform %1%", "Wellenform lädt %1%");
        QCoreApplication::installTranslator(&german);
        const auto unload = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        // The gate outlives the stand-in's folder: a segment held when the test ends goes on.
        QTemporaryDir tools;
        const QString gate = m_dir.filePath("the copy may go on");
        QFile::remove(gate);
        QVERIFY(FakeTools::writeFfmpeg(tools.path(),
            QStringLiteral("case \"$*\" in *.1.part*)\n"
                           "    while [ ! -e '%1' ]; do sleep 0.02; done ;;\n"
                           "esac\n"
                           "exec '%2' \"$@\"\n")
                .arg(gate, platform::ToolLocator::ffmpeg())));
        platform::ToolLocator::setSearchDirectory(tools.path());
        const auto letGo = qScopeGuard([gate] {
            QFile(gate).open(QIODevice::WriteOnly);
            platform::ToolLocator::setSearchDirectory(QString());
        });
        testsupport::HeldPageLoads held(QCefContext::instance()->profile());
        QVERIFY(held.isHolding());
        m_item = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        m_item->setFilePath(m_source);
        m_item->setMediaInfo(m_sourceInfo);
        m_dialog = std::make_unique<AudioEnhancerSetting>(m_source, nullptr);
        m_dialog->setListItem(m_item.get());
        LoadingWd *overlay = m_dialog->loadingOverlay();
        m_dialog->loadSettings(true);
        m_dialog->show();
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->text(), QString("Wellenform lädt 0%"));

        // Every text the spinner is given, and its going, are recorded as they happen; the copy's
        // second segment is held until a step of the run has shown, since a quick machine makes
        // the whole copy between two of the run's reports.
        QList<int> figures { 0 };
        QStringList strange;
        HideWatch hidden(overlay);
        const auto stepShown = [&figures] {
            return std::any_of(figures.begin(), figures.end(),
                [](int figure) { return figure > 0 && figure < 90; });
        };
        const auto shown = [&figures] {
            QStringList texts;
            for (int figure : figures)
                texts << QString::number(figure);
            return texts.join(' ');
        };
        const QMetaObject::Connection texts = connect(
            overlay, &LoadingWd::sTextChanged, this, [&](const QString &text) {
                const QRegularExpressionMatch figure
                    = QRegularExpression("^Wellenform lädt (\\d+)%$").match(text);
                if (!figure.hasMatch())
                    strange << text;
                else if (figure.captured(1).toInt() != figures.last())
                    figures << figure.captured(1).toInt();
                if (figures.size() == 2 && overlay->isVisible())
                    testsupport::saveScreenshot(m_dialog.get(), "enhancer_dialog_before_its_page");
            });
        // The run's own steps come before the peaks of its copy.
        QTRY_VERIFY_WITH_TIMEOUT(stepShown() || hidden.hidden || !strange.isEmpty(), RunTimeoutMs);
        QVERIFY2(!hidden.hidden, "the spinner went before the page was there");
        QVERIFY2(strange.isEmpty(), qPrintable(strange.join('|')));
        QVERIFY2(stepShown(), qPrintable(shown()));
        QVERIFY(QFile(gate).open(QIODevice::WriteOnly));
        QTRY_VERIFY_WITH_TIMEOUT(
            figures.last() == 100 || hidden.hidden || !strange.isEmpty(), RunTimeoutMs);
        disconnect(texts);
        overlay->removeEventFilter(&hidden);
        QVERIFY(!m_dialog->webView()->isLoaded());
        QVERIFY2(!hidden.hidden, "the spinner went before the page was there");
        QVERIFY2(strange.isEmpty(), qPrintable(strange.join('|')));
        QVERIFY2(std::is_sorted(figures.begin(), figures.end()), qPrintable(shown()));

        held.release();
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->webView()->isLoaded(), 30000);
        QVERIFY(!overlay->isVisible());
        const QString copy = m_dialog->workPath(1) + ".out.mp3";
        QTRY_VERIFY_WITH_TIMEOUT(
            unlocked() && readyWith([&](const QString &f) { return f == copy; }), 30000);
    }

    // The spinner's box, standing in for the page while it is made, shows whole on the screen in
    // the middle of the dialog from its first moment to its last: dark and translucent over the
    // light form, no part of it left as the white beneath, with or without a compositing manager.
    void theSpinnersBoxShowsWholeOnTheScreen_data()
    {
        QTest::addColumn<bool>("composited");
        QTest::newRow("without a compositor") << false;
        QTest::newRow("with a compositor") << true;
    }

    void theSpinnersBoxShowsWholeOnTheScreen()
    {
        QFETCH(bool, composited);
        testsupport::CompositorRun compositor;
        if (composited && !compositor.start())
            QSKIP("xcompmgr is not installed");
        QVERIFY(testsupport::CompositorRun::active() == composited);
        Config::instance()->setEnhancerSetting(false, false);
        testsupport::HeldPageLoads held(QCefContext::instance()->profile());
        QVERIFY(held.isHolding());
        m_item = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        m_item->setFilePath(m_shortTalk);
        m_item->setMediaInfo(m_shortTalkInfo);
        m_dialog = std::make_unique<AudioEnhancerSetting>(m_shortTalk, nullptr);
        m_dialog->setListItem(m_item.get());
        // As a row opens it: the spinner is put up before the dialog shows.
        LoadingWd *overlay = m_dialog->loadingOverlay();
        QTRY_VERIFY(!overlay->isHidden());
        m_dialog->show();
        QTRY_VERIFY(overlay->isVisible());
        const QPoint middle = overlay->mapTo(m_dialog.get(), overlay->rect().center());
        QVERIFY2((middle - m_dialog->rect().center()).manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2").arg(middle.x()).arg(middle.y())));
        const auto *box = overlay->findChild<QWidget *>("backgroundWd");
        const auto *label = overlay->findChild<QWidget *>("loadingText");
        QVERIFY(box && label);

        // Everywhere in the box but its round corners, the spinner and its line of text, the
        // form's light colours darkened by the box; white only where the box is missing. The
        // screen may still show a frame from before the line last changed (a compositor draws
        // it a little later), so wherever the spinner and the line have stood is theirs.
        QRect spinnerSeen;
        QRect textSeen;
        const auto whole = [&](QString *why) {
            const QRect global(box->mapToGlobal(QPoint(0, 0)), box->size());
            const QImage shown
                = m_dialog->screen()
                      ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
                      .toImage();
            const auto inBox = [box](const QWidget *child) {
                return QRect(child->mapTo(box, QPoint(0, 0)), child->size()).adjusted(-2, -2, 2, 2);
            };
            spinnerSeen |= inBox(overlay->spinner());
            if (label->isVisible())
                textSeen |= inBox(label);
            const QRect spinner = spinnerSeen;
            const QRect text = textSeen;
            const QRect inner = shown.rect().adjusted(16, 16, -16, -16);
            for (int y = inner.top(); y <= inner.bottom(); ++y) {
                for (int x = inner.left(); x <= inner.right(); ++x) {
                    if (spinner.contains(x, y) || text.contains(x, y))
                        continue;
                    const QColor c = shown.pixelColor(x, y);
                    if (qMax(c.red(), qMax(c.green(), c.blue())) > 200) {
                        *why = QStringLiteral("%1 at %2,%3 of the %4x%5 box")
                                   .arg(c.name())
                                   .arg(x)
                                   .arg(y)
                                   .arg(shown.width())
                                   .arg(shown.height());
                        return false;
                    }
                }
            }
            return true;
        };
        // Looked at as it first shows and for a while after, as the spinner turns and the view
        // beneath is repainted for a frame of its page, as it is while the page draws.
        QStringList missing;
        QElapsedTimer since;
        since.start();
        int looks = 0;
        // A grab of the screen can take long on a busy machine: the looks count, not the time.
        while ((since.elapsed() < 1500 || looks <= 10) && since.elapsed() < 20000
            && overlay->isVisible()) {
            QString why;
            if (!whole(&why))
                missing << QStringLiteral("%1 ms: %2").arg(since.elapsed()).arg(why);
            ++looks;
            m_dialog->webView()->update();
            QTest::qWait(20);
        }
        if (testsupport::screenshotsWanted()) {
            const QRect global = m_dialog->frameGeometry();
            m_dialog->screen()
                ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
                .save(testsupport::screenshotFolder()
                    + QStringLiteral("/AudioEnhancerSetting-spinner-%1.png")
                          .arg(composited ? "composited" : "bare"));
        }
        QVERIFY2(overlay->isVisible(), "the spinner went before the page was there");
        QVERIFY(looks > 10);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
        held.release();
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->webView()->isLoaded(), 30000);
    }

    // The page says how far a wait has got in the user's words from the first: on opening, no
    // file has brought them to the page yet.
    void thePageSaysHowFarTheWaitHasGotInTheUsersWords()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        testsupport::FakeTranslator german;
        german.add("WaveformFeed", "Loading waveform %1%", "Wellenform lädt %1%");
        QCoreApplication::installTranslator(&german);
        const auto unload = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        m_dialog->loadSettings(true);
        const auto firstOf = [](const QList<QJsonObject> &messages, const QString &type) {
            for (int i = 0; i < messages.size(); ++i)
                if (messages.at(i).value("type").toString() == type)
                    return i;
            return int(messages.size());
        };
        QList<QJsonObject> messages;
        QTRY_VERIFY_WITH_TIMEOUT(
            firstOf(messages = received(), "progress") < messages.size(), 30000);
        const int texts = firstOf(messages, "texts");
        QVERIFY(texts < firstOf(messages, "progress"));
        QCOMPARE(messages.at(texts).value("loading").toString(), QString("Wellenform lädt %1%"));
        // What the run goes on to make is of no use here.
        m_dialog.reset();
    }

    // On a machine busy with other work every load of the waveform ends on the screen, with
    // nothing played: on opening, after choosing another mode and after ticking Auto Volume.
    // Within a second of each click the area stops showing the old waveform and shows how far
    // the new one has got, until the new one is drawn.
    void everyLoadArrivesOnABusyMachine()
    {
        if (!testsupport::BusyCores::alone())
            QSKIP("runs alone, in its CTest entry for a busy machine");
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        testsupport::BusyCores busy;
        m_dialog->loadSettings(true);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QTRY_VERIFY_WITH_TIMEOUT(waveformOnScreen() && unlocked(), RunTimeoutMs);
        QCOMPARE(pageState().value("showing").toString(), QString("waveform"));
        for (const char *name : { "music_btn", "loudnorChecked" }) {
            auto *control = m_dialog->findChild<QAbstractButton *>(name);
            QElapsedTimer sinceClick;
            qint64 progressAfter = -1;
            QTimer watch;
            watch.setInterval(25);
            connect(&watch, &QTimer::timeout, this, [&] {
                if (progressAfter < 0 && !waveformOnScreen())
                    progressAfter = sinceClick.elapsed();
            });
            QTest::mouseClick(control, Qt::LeftButton);
            sinceClick.start();
            watch.start();
            QTRY_VERIFY_WITH_TIMEOUT(progressAfter >= 0, RunTimeoutMs);
            QVERIFY2(progressAfter <= 1000,
                qPrintable(
                    QString("%1: the old waveform showed for %2 ms").arg(name).arg(progressAfter)));
            watch.stop();
            QTRY_VERIFY_WITH_TIMEOUT(waveformOnScreen() && unlocked(), RunTimeoutMs);
            QCOMPARE(pageState().value("showing").toString(), QString("waveform"));
            QVERIFY(!m_dialog->isPlaying());
        }
        QVERIFY(loadedFiles().last().endsWith("_loudnor.wav"));
        QVERIFY(loadedFiles().last().contains(".music_"));
    }

    // A frame the page draws just as the view is repainted for its previous one still reaches
    // the screen: the waveform drawn right after its loading state shows without anything else
    // repainting the window.
    void aFrameRightAfterARepaintReachesTheScreen()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        m_dialog->setEnhancedView(false);
        m_dialog->onChangedFile(false);
        QTRY_VERIFY_WITH_TIMEOUT(waveformOnScreen() && unlocked(), RunTimeoutMs);
        CefViewWidget *view = m_dialog->webView();
        FramePresenter *presenter = view->framePresenter();
        for (int round = 0; round < 10; ++round) {
            // The loading state, and the moment its frame is put on the screen.
            const int before = presenter->framesPresented();
            view->executeJavascript(
                "window.WaveformEditor.wait.preparing = 0.5; window.WaveformEditor.draw();");
            QTRY_VERIFY_WITH_TIMEOUT(presenter->framesPresented() > before, 10000);
            // At once the waveform again, as the last peaks of a load draw it.
            view->executeJavascript(
                "window.WaveformEditor.wait.preparing = null; window.WaveformEditor.draw();");
            QTRY_VERIFY2_WITH_TIMEOUT(waveformOnScreen(),
                qPrintable(QString("round %1: the screen kept the loading state").arg(round)),
                5000);
        }
    }

    // A page that draws without pause, as a long load's progress does several times a second,
    // reaches the screen as it goes, not only once it stops.
    void aPageThatKeepsDrawingReachesTheScreen()
    {
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        m_dialog->setEnhancedView(false);
        m_dialog->onChangedFile(false);
        QTRY_VERIFY_WITH_TIMEOUT(waveformOnScreen() && unlocked(), RunTimeoutMs);
        // The share rises a little every 30 ms, for half a minute.
        m_dialog->webView()->executeJavascript(
            "var W = window.WaveformEditor; W.wait.preparing = 0;"
            " window.drawing = setInterval(function () {"
            " W.wait.preparing = Math.min(1, W.wait.preparing + 0.001); W.draw(); }, 30);");
        QTRY_VERIFY_WITH_TIMEOUT(!waveformOnScreen(), 2000);
        // The bar at the foot grows on the screen while the page goes on drawing.
        const auto bar = [this] {
            const QImage image = waveOnScreen();
            return accentPixels(image.copy(0, image.height() - 3, image.width(), 3));
        };
        const int first = bar();
        QTRY_VERIFY_WITH_TIMEOUT(bar() > first + 10, 3000);
        QVERIFY(pageState().value("showing").toString() == "progress");
        m_dialog->webView()->executeJavascript("clearInterval(window.drawing);");
    }

    // A run that fails says so where the waveform would be: the load ends, with the reason.
    void aFailedLoadSaysWhy()
    {
        Config::instance()->setEnhancerSetting(false, false);
        const QString source = m_dir.filePath("not audio either.wav");
        QVERIFY(MediaFactory::makeGarbage(source));
        open(source, m_sourceInfo);
        QSignalSpy finished(m_dialog.get(), &AudioEnhancerSetting::sEnhancerFinish);
        m_dialog->loadSettings(true);
        m_dialog->show();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, RunTimeoutMs);
        QTRY_COMPARE(pageState().value("showing").toString(), QString("failed"));
        QVERIFY2(pageState().value("failedText").toString().startsWith("The audio could not be"),
            qPrintable(pageState().value("failedText").toString()));
        QVERIFY(unlocked());
    }

    // Export clicked while the waveform still loads is never lost without a sign: the click is
    // either answered at once (an export starts or hands its file over) or the button looks
    // disabled until it can act.
    void exportWhileLoadingIsAnsweredOrLooksDisabled()
    {
        // An ffmpeg that decodes the waveform's peaks no faster than the audio plays: the load
        // takes seconds, as on a busy machine.
        QTemporaryDir tools;
        QVERIFY(FakeTools::write(tools.path(), "ffmpeg",
            QStringLiteral("case \"$*\" in *flush_packets*) exec '%1' -re \"$@\";; esac\n"
                           "exec '%1' \"$@\"\n")
                .arg(platform::ToolLocator::ffmpeg())));
        platform::ToolLocator::setSearchDirectory(tools.path());
        const auto restore
            = qScopeGuard([] { platform::ToolLocator::setSearchDirectory(QString()); });
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        auto *ok = child<QPushButton>("ok_btn");
        QVERIFY(!unlocked());
        const bool enabledWhileLoading = ok->isEnabled();
        // As the screen shows it, over what lies beneath.
        const auto look = [ok] {
            const QPoint at = ok->mapToGlobal(QPoint(0, 0));
            return ok->screen()->grabWindow(0, at.x(), at.y(), ok->width(), ok->height()).toImage();
        };
        // Painted: neither the black of a window not yet drawn nor anything dark.
        QTRY_VERIFY(look().pixelColor(ok->width() / 2, ok->height() / 4).lightness() > 100);
        const QImage whileLoading = look();
        QSignalSpy started(m_dialog.get(), &AudioEnhancerSetting::sExportStarted);
        QSignalSpy commits(m_dialog.get(), &AudioEnhancerSetting::sCommitConverter);
        QTest::mouseClick(ok, Qt::LeftButton);
        const bool answered
            = QTest::qWaitFor([&] { return !started.isEmpty() || !commits.isEmpty(); }, 1000);
        if (!answered) {
            QVERIFY2(!enabledWhileLoading, "an enabled Export did nothing");
            QTRY_VERIFY_WITH_TIMEOUT(unlocked(), RunTimeoutMs);
            const QPoint middle(whileLoading.width() / 2, whileLoading.height() / 4);
            const QColor a = whileLoading.pixelColor(middle);
            const auto difference = [&] {
                const QColor b = look().pixelColor(middle);
                return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green())
                    + qAbs(a.blue() - b.blue());
            };
            // Once enabled it looks enabled, as soon as the window has been repainted.
            QTRY_VERIFY2_WITH_TIMEOUT(difference() > 60,
                qPrintable(
                    QString("Export looks the same disabled and enabled (%1)").arg(a.name())),
                5000);
        }
    }

    // While the waveform loads, the Enhanced/Original switch takes no click, and both its sides
    // look it, as Auto Volume and Export beside it do: the chosen side's fill and the other
    // side's words are faded until the switch can be used.
    void theSwitchLooksUnavailableWhileTheWaveformLoads()
    {
        // An ffmpeg that decodes the waveform's peaks only once the test lets it.
        QTemporaryDir tools;
        const QString gate = tools.filePath("peaks may be decoded");
        QVERIFY(FakeTools::write(tools.path(), "ffmpeg",
            QStringLiteral("case \"$*\" in *flush_packets*)\n"
                           "    while [ ! -e '%2' ]; do sleep 0.02; done ;;\n"
                           "esac\n"
                           "exec '%1' \"$@\"\n")
                .arg(platform::ToolLocator::ffmpeg(), gate)));
        platform::ToolLocator::setSearchDirectory(tools.path());
        const auto restore
            = qScopeGuard([] { platform::ToolLocator::setSearchDirectory(QString()); });
        Config::instance()->setEnhancerSetting(false, false);
        openShown(m_shortTalk, m_shortTalkInfo);
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        auto *chosen = child<QPushButton>("openEnhanced");
        auto *other = child<QPushButton>("closeEnhanced");
        QVERIFY(chosen->isChecked());
        QVERIFY(!unlocked());
        QVERIFY(!chosen->isEnabled() && !other->isEnabled());
        // As the screen shows them; the chosen side lies over the other's inner end.
        const auto look = [](QWidget *side) {
            const QPoint at = side->mapToGlobal(QPoint(0, 0));
            return side->screen()
                ->grabWindow(0, at.x(), at.y(), side->width(), side->height())
                .toImage();
        };
        const auto fill
            = [&] { return look(chosen).pixelColor(chosen->width() * 3 / 4, 6).lightness(); };
        const auto ink = [&] {
            const QImage image = look(other);
            int darkest = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width() * 3 / 4; ++x)
                    darkest = qMin(darkest, image.pixelColor(x, y).lightness());
            return darkest;
        };
        // Painted: not the black of a window not yet drawn.
        QTRY_VERIFY(fill() > 100);
        testsupport::saveScreenshot(m_dialog.get(), "enhancer_dialog_switch_while_loading");
        const int fillWhileLoading = fill();
        const int inkWhileLoading = ink();

        QVERIFY(QFile(gate).open(QIODevice::WriteOnly));
        QTRY_VERIFY_WITH_TIMEOUT(unlocked(), RunTimeoutMs);
        QVERIFY(chosen->isEnabled() && other->isEnabled());
        // Once usable it looks so, as soon as the window has been repainted.
        QTRY_VERIFY2(fillWhileLoading - fill() > 60,
            qPrintable(QString("the chosen side's fill: %1 loading, %2 usable")
                           .arg(fillWhileLoading)
                           .arg(fill())));
        QTRY_VERIFY2(inkWhileLoading - ink() > 40,
            qPrintable(QString("the other side's words: %1 loading, %2 usable")
                           .arg(inkWhileLoading)
                           .arg(ink())));
        testsupport::saveScreenshot(m_dialog.get(), "enhancer_dialog_switch_usable");
    }

    // Switching between the two sides keeps the place in the recording, and keeps playing
    // when it played, so the same passage can be compared.
    void switchingKeepsThePlace_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("playing") << true;
        QTest::newRow("paused") << false;
    }
    void switchingKeepsThePlace()
    {
        QFETCH(bool, playing);
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        m_dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && !loadedFiles().isEmpty(), RunTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(pageState().value("ready").toBool(), 30000);
        child<QPushButton>("play_btn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(pageState().value("position").toDouble() > 1.5, 20000);
        if (!playing)
            child<QPushButton>("play_btn")->click();
        QTRY_COMPARE(pageState().value("playing").toBool(), playing);
        const double before = pageState().value("position").toDouble();

        for (const char *side : { "closeEnhanced", "openEnhanced" }) {
            const QString expected = side == QByteArray("closeEnhanced")
                ? m_source
                : m_dialog->workPath(1) + ".out.wav";
            child<QPushButton>(side)->click();
            QTRY_VERIFY_WITH_TIMEOUT(
                readyWith([&](const QString &file) { return file == expected; }), 30000);
            QCOMPARE(m_dialog->isPlaying(), playing);
            QTRY_COMPARE(pageState().value("playing").toBool(), playing);
            const double at = pageState().value("position").toDouble();
            QVERIFY2(at >= before - 0.05, qPrintable(QString("%1 then %2").arg(before).arg(at)));
            if (!playing)
                QVERIFY2(
                    at <= before + 0.05, qPrintable(QString("%1 then %2").arg(before).arg(at)));
        }
        if (playing)
            child<QPushButton>("play_btn")->click();
    }

    // A switch that needs a result first (a mode never run, the levelled file not made yet)
    // plays on from the same place once the result shows, whatever order the clicks came in.
    void switchingKeepsPlayingThroughARun_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("loads");
        QTest::newRow("Auto Volume on Original, then Enhanced")
            << QStringList { "closeEnhanced", "loudnorChecked", "openEnhanced" } << "_loudnor.wav";
        QTest::newRow("Music on Original, then Enhanced")
            << QStringList { "closeEnhanced", "music_btn", "openEnhanced" } << ".out.wav";
        QTest::newRow("Music on Enhanced") << QStringList { "music_btn" } << ".out.wav";
        QTest::newRow("Auto Volume on Enhanced")
            << QStringList { "loudnorChecked" } << "_loudnor.wav";
    }
    void switchingKeepsPlayingThroughARun()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, loads);
        Config::instance()->setEnhancerSetting(false, false);
        open(m_source, m_sourceInfo);
        m_dialog->loadSettings(true);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QTRY_VERIFY_WITH_TIMEOUT(unlocked() && pageState().value("ready").toBool(), RunTimeoutMs);
        waitForThreads();
        QTest::mouseClick(child<QPushButton>("play_btn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(pageState().value("position").toDouble() > 1, 20000);
        for (const QString &name : clicks) {
            auto *button = m_dialog->findChild<QAbstractButton *>(name);
            // The user clicks as soon as the control takes clicks; the switch to the original
            // needs nothing made first, the others follow it at once.
            QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), RunTimeoutMs);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        const double before = pageState().value("position").toDouble();
        QTRY_VERIFY_WITH_TIMEOUT(
            readyWith([&](const QString &file) { return file.endsWith(loads); }), RunTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(unlocked(), 30000);
        QVERIFY(m_dialog->isPlaying());
        QTRY_VERIFY2_WITH_TIMEOUT(pageState().value("playing").toBool()
                && pageState().value("position").toDouble() > before,
            qPrintable(QJsonDocument(pageState()).toJson(QJsonDocument::Compact)), 20000);
        QTest::mouseClick(child<QPushButton>("play_btn"), Qt::LeftButton);
    }
};

LUMTREL_WEB_TEST_MAIN(tst_AudioEnhancerSetting)
#include "tst_AudioEnhancerSetting.moc"
