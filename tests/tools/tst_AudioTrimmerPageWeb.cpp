// The audio trim dialog with the real waveform page, and what its record does to a real
// conversion.
#include "ConverterTestSupport.h"

#include "core/Config.h"
#include "core/StoragePath.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "player/PreviewCopy.h"
#include "player/web/CefViewWidget.h"
#include "player/web/QCefContext.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WebCallRecorder.h"
#include "tests/support/WebPagesLink.h"
#include "tests/support/WebTestMain.h"
#include "tools/trimmer/dialogs/AudioTrimmerPage.h"
#include "tools/trimmer/dialogs/WaveformView.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using testsupport::evaluateScript;
using testsupport::MediaFactory;
using namespace convertertest;

namespace {

// Mean volume in dB of a stretch of a file, by ffmpeg's volumedetect.
double meanVolume(const QString &path, double from, double length)
{
    // Returns 1000 when ffmpeg does not finish or prints no level. Real mean levels are at or
    // below 0 dB, so the number cannot be taken for one.
    QProcess ffmpeg;
    // The start and length stand before the input, so they limit what is read. The null output
    // throws the sound away, since the log is all that is wanted.
    ffmpeg.start("ffmpeg",
        { "-hide_banner", "-ss", QString::number(from), "-t", QString::number(length), "-i", path,
            "-af", "volumedetect", "-f", "null", "-" });
    if (!ffmpeg.waitForFinished(60000))
        return 1000;
    // ffmpeg writes its log, with the result of the filter, to the error channel.
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    const QRegularExpressionMatch m
        = QRegularExpression("mean_volume: (-?[0-9.]+|-inf) dB").match(log);
    if (!m.hasMatch())
        return 1000;
    // Pure silence is reported as -inf. It becomes -200, so that it still compares as quieter than
    // any audible part.
    return m.captured(1) == "-inf" ? -200 : m.captured(1).toDouble();
}

// Gives -1 when the file cannot be probed, which no expected length comes near.
double durationOf(const QString &path)
{
    FFProbe prober;
    return prober.probe(path, 10000) ? prober.getMediaInfo().format.duration : -1;
}

} // namespace

class tst_AudioTrimmerPageWeb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_mp3;
    std::unique_ptr<AVConverterListWidgetItem> m_item;
    std::unique_ptr<AudioTrimmerPage> m_dialog;
    // Listens to the view inside the dialog, so it has to be released before the dialog is.
    std::unique_ptr<testsupport::WebCallRecorder> m_calls;

    template <typename T> T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QString::fromLatin1(name));
    }

    // The cast is not checked. It holds as long as the dialog builds its real browser view, so no
    // other view factory may be set in this program.
    CefViewWidget *view() const
    {
        return static_cast<CefViewWidget *>(m_dialog->webView()->widget());
    }

    // A dialog over the file with the real page, its calls recorded from the start.
    void open(const QString &path)
    {
        m_item = std::make_unique<AVConverterListWidgetItem>(Database::Trim);
        m_item->setFilePath(path);
        m_dialog = std::make_unique<AudioTrimmerPage>(path, nullptr);
        m_dialog->setListItem(m_item.get());
        // The recorder is attached before the dialog is shown and before events are processed
        // again, so early calls of the page are not missed.
        m_calls = std::make_unique<testsupport::WebCallRecorder>(view());
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // Records what the page is sent from now on.
    bool recordReceived()
    {
        // Wraps the page's own function and still calls it, so the page goes on working while each
        // text is kept. It needs a loaded page, and the closing true is the result that tells the
        // test the script ran.
        return evaluateScript(view(),
            "window.received = []; var original = window.cToJs;"
            " window.cToJs = function (text) { window.received.push(text); original(text); };"
            " true")
            .toBool();
    }

    QStringList received() const
    {
        // The list crosses from the page as one JSON text and is taken apart again here, which
        // keeps unusual characters intact.
        const QString text = evaluateScript(view(), "JSON.stringify(window.received)").toString();
        QStringList texts;
        for (const QJsonValue &v : QJsonDocument::fromJson(text.toUtf8()).array())
            texts << v.toString();
        return texts;
    }

    // Picks out the audio hand-overs and returns their plain paths in the order received, leaving
    // out the other messages the page gets.
    QStringList loaded() const
    {
        QStringList files;
        for (const QString &text : received()) {
            const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
            if (m.value("type").toString() == "loadAudio")
                files << m.value("value").toString();
        }
        return files;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The browser context has to exist before the first view. It belongs to the test object,
        // so it outlives the dialogs that cleanup() removes.
        new QCefContext(false, this);
        testsupport::applyGlobalStyleSheet();
        QVERIFY(testsupport::linkWebPages());
        m_mp3 = m_dir.filePath("tone.mp3");
        // This tone of six seconds is the source for the copies and WMA files made by later tests.
        QVERIFY(MediaFactory::makeAudio(m_mp3, 6.0));
        // Conversions write into the temporary folder and disappear with it.
        StoragePath::setOutputDir(m_dir.path());
        GAnalytics::instance()->setEnabled(false);
        Config::instance()->setUltrafastConversion(false);
    }

    void cleanup()
    {
        // Released in the reverse order of open(): the recorder uses the dialog's view, and the
        // dialog holds a plain pointer to the item.
        m_calls.reset();
        m_dialog.reset();
        m_item.reset();
    }

    void playableAudioShowsItsWaveform_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("mp3") << "tone.mp3";
        // The suffix is in capitals, so recognising a WMA file must not depend on its case.
        QTest::newRow("wma through a copy") << "speech.WMA";
    }
    void playableAudioShowsItsWaveform()
    {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        // The MP3 already exists from initTestCase(), so ffmpeg runs for the WMA row.
        if (!QFileInfo::exists(path))
            QVERIFY(MediaFactory::runFfmpeg({ "-i", m_mp3, "-c:a", "wmav2", "-f", "asf", path }));
        open(path);
        QVERIFY(m_calls->waitForType("audioReady"));
        const double length
            = m_calls->messagesOfType("audioReady").first().value("duration").toDouble();
        // A copy may come out a few milliseconds short of the source.
        QVERIFY2(qAbs(length - 6.0) < 0.1, qPrintable(QString::number(length)));
        // The expected end comes from the length the page reported, not from a fixed 6: a copy of
        // 5.98 seconds shows 5 in the edit, since fractions are dropped.
        const QTime end = QTime(0, 0).addSecs(int(length));
        QTRY_VERIFY(!child<QWidget>("play_btn")->isHidden());
        QTRY_COMPARE(child<QTimeEdit>("end_time_edit")->time(), end);
        // Nine characters are the slash and the eight of a time such as 00:00:06.
        QCOMPARE(child<QLabel>("lab_time")->text().right(9), "/" + end.toString("HH:mm:ss"));
        QVERIFY(!view()->isHidden());
        if (testsupport::screenshotsWanted()) {
            // Gives the page half a second to draw the waveform before the picture is taken.
            QTest::qWait(500);
            testsupport::saveScreenshot(
                m_dialog.get(), "AudioTrimmerPage-" + QFileInfo(name).suffix());
        }
    }

    void copiesKeptApartByFolder()
    {
        // Both files have the same name, and their lengths of 2 and 4 seconds tell them apart. If
        // copies were named after the file alone, the second dialog could be given the first one's
        // audio.
        const QString first = m_dir.filePath("a/talk.wma");
        const QString second = m_dir.filePath("b/talk.wma");
        QDir().mkpath(m_dir.filePath("a"));
        QDir().mkpath(m_dir.filePath("b"));
        QVERIFY(MediaFactory::runFfmpeg({ "-i", m_mp3, "-t", "2", "-c:a", "wmav2", first }));
        QVERIFY(MediaFactory::runFfmpeg({ "-i", m_mp3, "-t", "4", "-c:a", "wmav2", second }));
        open(first);
        QVERIFY(m_calls->waitForType("audioReady"));
        QVERIFY(qAbs(m_calls->messagesOfType("audioReady").first().value("duration").toDouble() - 2)
            < 0.1);
        // Closes the first dialog before the next is opened. The test framework calls this again
        // at the end, which does no harm because resetting an empty pointer does nothing.
        cleanup();
        open(second);
        QVERIFY(m_calls->waitForType("audioReady"));
        QVERIFY(qAbs(m_calls->messagesOfType("audioReady").first().value("duration").toDouble() - 4)
            < 0.1);
        QVERIFY(PreviewCopy::copyPath(first) != PreviewCopy::copyPath(second));
    }

    void brokenWmaIsNotPreviewed()
    {
        const QString cut = m_dir.filePath("cut/broken.wma");
        QDir().mkpath(m_dir.filePath("cut"));
        QVERIFY(MediaFactory::makeGarbage(cut));
        open(cut);
        // The message appears after the attempt to make a copy has failed, which can take a while,
        // hence the long wait.
        QTRY_COMPARE_WITH_TIMEOUT(
            child<QLabel>("label_5")->text(), QString("This audio cannot be previewed."), 60000);
        QVERIFY(view()->isHidden());
        QVERIFY(m_calls->messagesOfType("audioReady").isEmpty());
        // A failed attempt must leave no file under the copy's name, where a later preview could
        // pick it up.
        QVERIFY(!QFileInfo::exists(PreviewCopy::copyPath(cut)));
        testsupport::saveScreenshot(m_dialog.get(), "AudioTrimmerPage-not-previewed");
        // Save still works.
        child<QTimeEdit>("end_time_edit")->setTime(QTime(0, 0, 2));
        child<QPushButton>("ok_btn")->click();
        QCOMPARE(m_item->cutInfo().audioEdit.end, 2.0);
    }

    void namesReachThePageExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onDisk");
        // If the apostrophe were not escaped, it would end the string in the script early and the
        // rest of the name would run, setting window.hacked.
        QTest::newRow("apostrophe") << "it's');window.hacked=1;x('.mp3" << true;
        QTest::newRow("backslash") << "back\\slash\\'.mp3" << true;
        // U+2028 is valid in JSON, but it ended a line inside a JavaScript string before ES2019,
        // so it has to reach the page escaped.
        QTest::newRow("line separator") << QString("line%1sep.mp3").arg(QChar(0x2028)) << true;
        QTest::newRow("newline") << "new\nline.mp3" << true;
        QTest::newRow("non-Latin") << "Песня 歌.mp3" << true;
        // The name contains slashes, which separate folders, so it cannot be a single file on
        // disk. The path is handed over without a file behind it.
        QTest::newRow("script end") << "x</script><script>window.hacked=1</script>.mp3" << false;
    }
    void namesReachThePageExactly()
    {
        QFETCH(QString, name);
        QFETCH(bool, onDisk);
        const QString path = onDisk ? m_dir.filePath(name) : "/nowhere/" + name;
        if (onDisk)
            QVERIFY(QFile::copy(m_mp3, path));
        open(path);
        // Waits for the page itself, because the row without a file has no audio that could become
        // ready.
        QTRY_VERIFY_WITH_TIMEOUT(view()->isLoaded(), 30000);
        if (onDisk)
            QVERIFY(m_calls->waitForType("audioReady"));
        QVERIFY(recordReceived());
        // The page loaded once; its load is played again to record what it is sent.
        emit view()->sLoadFinished(true);
        // Exactly one hand-over, with the path unchanged character for character.
        QTRY_COMPARE(loaded(), QStringList(path));
        QVERIFY(evaluateScript(view(), "typeof window.hacked").toString() == "undefined");
    }

    void saveThenConvert_data()
    {
        QTest::addColumn<bool>("fades");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("speed");
        QTest::newRow("fades at double speed") << true << false << 200;
        QTest::newRow("reversed at half speed") << false << true << 50;
    }
    void saveThenConvert()
    {
        QFETCH(bool, fades);
        QFETCH(bool, reverse);
        QFETCH(int, speed);
        // A tone that grows louder over 10 s: its direction shows in the volume of its ends.
        const QString ramp = m_dir.filePath("ramp.wav");
        // The amplitude rises from 0.9 x 0.5 / 10.5, about 0.04, at the start to 0.9 at 10
        // seconds, so the tone is neither silent at first nor clipped at the end.
        if (!QFileInfo::exists(ramp))
            QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
                "aevalsrc=0.9*sin(440*2*PI*t)*(t+0.5)/10.5:s=44100:d=10", "-ac", "2", ramp }));
        const QString tone = m_dir.filePath("steady.wav");
        if (!QFileInfo::exists(tone))
            QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=44100:duration=10", "-ac", "2", tone }));
        // Fades are measured on a steady tone, the direction on the growing one.
        const QString source = fades ? tone : ramp;
        open(source);
        QVERIFY(m_calls->waitForType("audioReady"));
        // Waits until the page has filled in the end time. Edits made earlier could be overwritten
        // by the handle positions it sends.
        QTRY_COMPARE(child<QTimeEdit>("end_time_edit")->time(), QTime(0, 0, 10));
        // The range from 1 to 9 leaves 8 seconds of sound, the length used for the expected result
        // below.
        child<QTimeEdit>("start_time_edit")->setTime(QTime(0, 0, 1));
        child<QTimeEdit>("end_time_edit")->setTime(QTime(0, 0, 9));
        child<QCheckBox>("fadein_check")->setChecked(fades);
        child<QCheckBox>("fadeout_check")->setChecked(fades);
        child<QSlider>("fadein_slider")->setValue(1);
        child<QSlider>("fadeout_slider")->setValue(1);
        child<QCheckBox>("reverse_audio_check")->setChecked(reverse);
        child<QSlider>("speed_slider")->setValue(speed);

        QListWidget list;
        FFProbe prober;
        QVERIFY(prober.probe(source, 10000));
        AVOutputFormat wav;
        wav.suffix = "WAV";
        wav.mediaType = MediaKind::Audio;
        AVConverterListItemWidget *row
            = addRow(list, source, prober.getMediaInfo(), wav, Database::Trim);
        // The dialog is given the item of the list row, so that Save writes the cut where the
        // conversion reads it. This has to happen before Save is clicked.
        m_dialog->setListItem(row->listWidgetItem());
        child<QPushButton>("ok_btn")->click();
        row->onBtnConvertClicked();
        const int id = row->jobId();
        // A finished job may already be gone from the manager, so an unknown id counts as done as
        // well. The checks on the output then decide.
        QTRY_VERIFY_WITH_TIMEOUT(!JobManager::instance()->job(id)
                || JobManager::instance()->job(id)->jobState() == AbstractJob::Completed,
            120000);
        const QString output = row->listWidgetItem()->outputFilePath();
        // 8 seconds at speed 200 last 8 x 100 / 200 = 4 seconds, and at speed 50 they last 16.
        const double expected = 8.0 * 100 / speed;
        const double seconds = durationOf(output);
        QVERIFY2(qAbs(seconds - expected) < 0.1, qPrintable(QString::number(seconds)));
        // The windows scale with the output: for 4 seconds the ends are 0.2 seconds each, and the
        // middle runs from 1.8 to 2.2.
        const double head = meanVolume(output, 0, 0.05 * expected);
        const double middle = meanVolume(output, 0.45 * expected, 0.1 * expected);
        const double tail = meanVolume(output, 0.95 * expected, 0.05 * expected);
        const QString levels = QString("%1 %2 %3").arg(head).arg(middle).arg(tail);
        if (fades) {
            // A difference of 6 dB is about half the amplitude. On a steady tone, ends that much
            // quieter than the middle can come from the fades.
            QVERIFY2(head < middle - 6 && tail < middle - 6, qPrintable(levels));
        } else {
            // Between the ends of the chosen range the growing tone gains roughly 15 dB, so a
            // margin of 6 dB tells the direction clearly. Reversed, the loud end comes first.
            QVERIFY2(reverse ? head > tail + 6 : head < tail - 6, qPrintable(levels));
        }
        QFile::remove(output);
    }
};

LUMTREL_WEB_TEST_MAIN(tst_AudioTrimmerPageWeb)
#include "tst_AudioTrimmerPageWeb.moc"
