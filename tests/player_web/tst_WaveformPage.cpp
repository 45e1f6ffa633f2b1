/*
 * Drives the real waveform page in a real view and checks both what it reports and what it draws.
 * initTestCase makes sound files with awkward names; openEditor then builds a view, a recorder of
 * the page's calls and a feed that sends the peaks, and loadedEditor also loads a file. Tests send
 * messages or mouse events and read the result from recorded calls, from window.waveformState() or
 * from pixels of a grab. Page and program work asynchronously, so a result is waited for before it
 * is read.
 */
#include "core/FennetTranslatorManage.h"
#include "player/WaveformFeed.h"
#include "player/web/CefViewWidget.h"
#include "player/web/PageMessage.h"
#include "player/web/QCefContext.h"
#include "player/web/QCefSetting.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/ProcessTable.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WebCallRecorder.h"
#include "tests/support/WebTestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

using testsupport::evaluateScript;
using testsupport::MediaFactory;
using testsupport::ProcessTable;
using testsupport::WebCallRecorder;

namespace {

// Upper bound of every wait: generous, since a loaded machine can be slow to load and draw.
const int patience = 60000;

// Deliberately not a whole number of seconds: the page reports the end as 00:00:03 while the audio
// goes on to 3.5, and several tests depend on that difference.
const double clipSeconds = 3.5;
const QColor accent(116, 25, 227);

// Stereo tone whose loudness rises from nothing to full in the middle and falls again, so the
// drawing has a shape to look for.
bool makeSwell(const QString &path, double seconds = clipSeconds)
{
    // The volume factor is 0.05 + 0.95*sin(PI*t/d): with d = 3.5 it is 0.05 at both ends and 1.0
    // at 1.75 s. arg() fills both %1 markers with the length. The single expression gives one
    // channel, which "-ac 2" turns into two.
    return MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
        QStringLiteral("aevalsrc=exprs='sin(2*PI*440*t)*(0.05+0.95*sin(PI*t/%1))':s=44100:d=%1")
            .arg(seconds),
        "-ac", "2", path });
}

bool isAccent(QRgb pixel)
{
    // Allows a difference of up to 23 per channel, so red may run from 93 to 139, green from 2 to
    // 48 and blue from 204 to 250. Blended edge pixels further off than that do not count.
    const QColor c(pixel);
    return qAbs(c.red() - accent.red()) < 24 && qAbs(c.green() - accent.green()) < 24
        && qAbs(c.blue() - accent.blue()) < 24;
}

// Accent pixels in the column at fraction of the width (the handles sit at the edges).
int inkAt(const QImage &image, double fraction)
{
    // A fraction of 1.0 would give the column just past the image, so it is held to the last one.
    // In an image 568 wide, 0.5 is column 284.
    const int x = qBound(0, int(fraction * image.width()), image.width() - 1);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        ink += isAccent(image.pixel(x, y)) ? 1 : 0;
    return ink;
}

// One waveform page in a view the size of the trim dialog's waveform area.
struct Editor
{
    // The order matters: members are destroyed last to first, so the feed, whose callback holds a
    // plain pointer to the view, and the recorder go before the view does.
    std::unique_ptr<CefViewWidget> view;
    std::unique_ptr<WebCallRecorder> calls;
    std::unique_ptr<WaveformFeed> feed;

    void send(const QJsonObject &message) { view->executeJavascript(PageMessage::script(message)); }
    void load(const QString &path) { feed->load(path); }
    QVariant state(const QString &field) const
    {
        // Asks the page afresh on each call, so two reads in a row can see different moments while
        // it plays.
        return evaluateScript(view.get(), "window.waveformState()." + field);
    }
};

} // namespace

class tst_WaveformPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_context = new QCefContext(false, this);
        m_page = qEnvironmentVariable("LUMTREL_TEST_BINARY_DIR") + "/web/waveform.html";
        QVERIFY2(QFileInfo::exists(m_page), qPrintable(m_page));

        const QString folder = m_dir.filePath("my music");
        QVERIFY(QDir().mkpath(folder));
        // The apostrophe could end a quoted script string, # starts a fragment in an address and %
        // an escape; the space and the non-Latin letters need encoding there. A path pasted raw
        // into a script or address would break on one of them.
        const QString name = QString::fromUtf8("it's #1 100% Ünïcødé 音乐");
        for (const char *suffix : { "wav", "mp3", "flac" }) {
            const QString path = folder + "/" + name + "." + suffix;
            QVERIFY2(makeSwell(path), suffix);
            m_files.insert(suffix, path);
        }
        // A backslash is an ordinary character of a name: "a\b.wav" is one file beside a
        // folder "a" that holds a shorter "b.wav", and "..\..\x.wav" one file two folders
        // below a shorter "x.wav".
        QVERIFY(QDir().mkpath(m_dir.filePath("slash/a")));
        // A one-second decoy: if the backslash were turned into a slash on the way, this file
        // would load instead, and the duration check would see about 1.0 where it expects 3.5.
        QVERIFY(makeSwell(m_dir.filePath("slash/a/b.wav"), 1.0));
        m_files.insert("backslash", m_dir.filePath("slash/a\\b.wav"));
        QVERIFY(makeSwell(m_files.value("backslash")));
        QVERIFY(QDir().mkpath(m_dir.filePath("up/deep/er")));
        QVERIFY(makeSwell(m_dir.filePath("up/x.wav"), 1.0));
        // With its backslashes read as slashes this path would climb from up/deep/er to up/x.wav,
        // the one-second decoy made above.
        m_files.insert("backslash dots", m_dir.filePath("up/deep/er/..\\..\\x.wav"));
        QVERIFY(makeSwell(m_files.value("backslash dots")));
        QVERIFY(QDir().mkpath(m_dir.filePath("x');alert(1)")));
        // The double slash would comment out the rest of a script line if the name ever ran as
        // code. On disk it means the same as one slash, so cleanPath names the same file, ".wav"
        // inside the folder; the page is given the uncleaned form.
        m_injection = m_dir.path() + "/x');alert(1)//.wav";
        QVERIFY(makeSwell(QDir::cleanPath(m_injection)));
    }

    void loadsAndReportsTheAudio_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("rightTime");
        QTest::newRow("wav") << "wav" << clipSeconds << "00:00:03";
        QTest::newRow("mp3") << "mp3" << clipSeconds << "00:00:03";
        QTest::newRow("flac") << "flac" << clipSeconds << "00:00:03";
        QTest::newRow("script-injection name") << "injection" << clipSeconds << "00:00:03";
        QTest::newRow("backslash in the name") << "backslash" << clipSeconds << "00:00:03";
        QTest::newRow("backslashes and dots") << "backslash dots" << clipSeconds << "00:00:03";
        QTest::newRow("missing file") << "missing" << 0.0 << "00:00:00";
    }
    void loadsAndReportsTheAudio()
    {
        QFETCH(QString, key);
        QFETCH(double, duration);
        QFETCH(QString, rightTime);
        // The "gone.wav" path is never created. The page still has to report twice for it, with a
        // length of 0 and an end of 00:00:00.
        const QString path = key == "injection" ? m_injection
            : key == "missing"                  ? m_dir.filePath("gone.wav")
                                                : m_files.value(key);
        Editor editor = openEditor();
        // Replaced before the load, so that an alert(1) run from the file name leaves a mark that
        // the last check can find.
        evaluateScript(editor.view.get(), "window.alert = function () { window.injected = true; }");
        editor.load(path);
        QVERIFY(editor.calls->waitForType("audioReady"));
        QVERIFY(editor.calls->waitForType("handleMove"));

        const auto &calls = editor.calls->calls();
        // Exactly two calls in this order: the audio first, then the handles at its ends.
        // loadedEditor relies on this when it waits for the second.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).message.value("type").toString(), QString("audioReady"));
        // Accepts 3.42 to 3.58 s for the clip, as a compressed format can pad the sound to whole
        // frames.
        QVERIFY2(qAbs(calls.at(0).message.value("duration").toDouble() - duration) < 0.08,
            qPrintable(calls.at(0).data));
        QCOMPARE(calls.at(1).message,
            QJsonObject({ { "type", "handleMove" }, { "leftTime", "00:00:00" },
                { "rightTime", rightTime } }));
        // The id given to the view in openEditor comes back with the call.
        QCOMPARE(calls.at(0).viewId, -1);
        QCOMPARE(evaluateScript(editor.view.get(), "window.injected === undefined").toBool(), true);
    }

    void drawsTheEnvelope()
    {
        Editor editor = openEditor();
        editor.load(m_files.value("flac"));
        QVERIFY(editor.calls->waitForType("audioReady"));
        // The drawing reaches the screen a little after the page says it has the audio.
        QImage image;
        // The comma expression takes a new grab on each try and then tests it, so the image that
        // passed is the one measured below. The outer parentheses keep the macro from seeing two
        // arguments.
        QTRY_VERIFY(
            (image = editor.view->grab().toImage(), inkAt(image, 0.5) > image.height() * 0.7));
        testsupport::saveScreenshot(editor.view.get(), "waveform-page");
        const int middle = inkAt(image, 0.5);
        QVERIFY2(middle > image.height() * 0.7, qPrintable(QString::number(middle)));
        // The loudness at 0.05 and 0.95 is 0.05 + 0.95*sin(0.05*PI), about 0.20 of full, well
        // under half of the middle. At 0.25 it is about 0.72, so the last check sees the rise.
        QVERIFY2(inkAt(image, 0.05) < middle / 2, qPrintable(QString::number(inkAt(image, 0.05))));
        QVERIFY2(inkAt(image, 0.95) < middle / 2, qPrintable(QString::number(inkAt(image, 0.95))));
        QVERIFY(inkAt(image, 0.25) > inkAt(image, 0.05));
    }

    // The element that streams the file may learn of it late, or only once asked to play: the
    // waveform and "audioReady" come from the peaks alone, without waiting for it.
    void drawsWithoutWaitingForTheElement()
    {
        Editor editor = openEditor();
        // An element that never loads what it is given.
        QVERIFY(evaluateScript(editor.view.get(),
            "Object.defineProperty(HTMLMediaElement.prototype, 'src', {"
            " configurable: true, get: function () { return this.held || ''; },"
            " set: function (v) { this.held = v; } });"
            " HTMLMediaElement.prototype.load = function () {}; true")
                    .toBool());
        // The replaced setter and load() must be in place before this, or the element could
        // already have taken the file.
        editor.load(m_files.value("wav"));
        QVERIFY(editor.calls->waitForType("audioReady"));
        QVERIFY2(
            qAbs(editor.calls->calls().at(0).message.value("duration").toDouble() - clipSeconds)
                < 0.08,
            qPrintable(editor.calls->calls().at(0).data));
        QCOMPARE(editor.state("showing").toString(), QString("waveform"));
        // A few accent pixels in the middle prove that something was drawn; the shape is checked
        // in drawsTheEnvelope.
        QTRY_VERIFY(inkAt(editor.view->grab().toImage(), 0.5) > 10);
    }

    // What the page shows while the file it is to show is being made, and instead of a
    // waveform when none can come.
    void saysHowFarAndWhy()
    {
        Editor editor = openEditor();
        editor.send(WaveformFeed::progressMessage(0.4));
        QCOMPARE(editor.state("showing").toString(), QString("progress"));
        QCOMPARE(editor.state("loadingText").toString(), QString("Loading waveform 40%"));
        // The program says the same where it stands in for the page.
        for (double share : { 0.0, 0.29, 0.999, 1.0 }) {
            editor.send(WaveformFeed::progressMessage(share));
            QCOMPARE(editor.state("loadingText").toString(), WaveformFeed::loadingText(share));
        }
        // Back to progress, so the change to the waveform below is seen to come from the load.
        editor.send(WaveformFeed::progressMessage(0.4));
        // The peaks of the file that was made take the rest of the way.
        editor.load(m_files.value("wav"));
        QVERIFY(editor.calls->waitForType("audioReady"));
        QCOMPARE(editor.state("showing").toString(), QString("waveform"));
        editor.send(WaveformFeed::failedMessage("The audio could not be read."));
        QCOMPARE(editor.state("showing").toString(), QString("failed"));
        QCOMPARE(editor.state("failedText").toString(), QString("The audio could not be read."));
        // A file that cannot be read says so too.
        editor.load(m_dir.filePath("gone.wav"));
        QTRY_COMPARE(editor.state("showing").toString(), QString("failed"));
        // This failure comes without a sentence of its own, and the one sent before must not
        // remain on show.
        QCOMPARE(editor.state("failedText").toString(), QString());
    }

    void reportsThePositionWhilePlaying_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::newRow("forward") << false;
        QTest::newRow("reversed") << true;
    }
    void reportsThePositionWhilePlaying()
    {
        QFETCH(bool, reverse);
        Editor editor = loadedEditor("wav");
        editor.send({ { "type", "reverse" }, { "value", reverse } });
        // Forwards the page streams the file; backwards it plays the samples, which it decodes
        // once backwards is chosen.
        QTRY_COMPARE_WITH_TIMEOUT(editor.state("decoded").toBool(), reverse, patience);
        editor.send({ { "type", "play" }, { "value", true } });
        // Four reports are asked for because the first and the fourth are compared below.
        QVERIFY(editor.calls->waitForType("curTime", 4));
        editor.send({ { "type", "play" }, { "value", false } });
        QTRY_COMPARE_WITH_TIMEOUT(editor.state("playing").toBool(), false, patience);

        const QList<QJsonObject> times = editor.calls->messagesOfType("curTime");
        const double first = times.at(0).value("pos").toDouble();
        const double last = times.at(3).value("pos").toDouble();
        QVERIFY(first >= 0 && first <= clipSeconds);
        // Only the direction is compared, as the distance covered between reports depends on the
        // machine.
        if (reverse)
            QVERIFY2(last < first, qPrintable(QString("%1 then %2").arg(first).arg(last)));
        else
            QVERIFY2(last > first, qPrintable(QString("%1 then %2").arg(first).arg(last)));
    }

    // While playing, a click moves the play position there, ahead of it or behind it, and
    // playing goes on from it in the direction heard.
    void aClickWhilePlayingPlaysFromThere_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::newRow("forward") << false;
        QTest::newRow("reversed") << true;
    }
    void aClickWhilePlayingPlaysFromThere()
    {
        QFETCH(bool, reverse);
        Editor editor = loadedEditor("wav");
        editor.send({ { "type", "reverse" }, { "value", reverse } });
        QTRY_COMPARE_WITH_TIMEOUT(editor.state("decoded").toBool(), reverse, patience);
        // Slowed, so the position moves little between the click and the reading of it.
        editor.send({ { "type", "speed" }, { "value", 0.25 } });
        editor.send({ { "type", "play" }, { "value", true } });
        QVERIFY(editor.calls->waitForType("curTime"));
        // Registered after the page's own, so it counts clicks the page has handled.
        QVERIFY(evaluateScript(editor.view.get(),
            "window.clicks = 0; document.getElementById('wave').addEventListener("
            "'mousedown', function () { ++window.clicks; }); true")
                    .toBool());
        const double duration = editor.state("duration").toDouble();
        int clicks = 0;
        // The middle, then a point behind it, then one ahead, so both directions of a jump are
        // covered whichever way the sound runs.
        for (double fraction : { 0.5, 0.25, 0.75 }) {
            click(editor, fraction);
            ++clicks;
            // The mouse event reaches the page asynchronously. Without this wait the position
            // could be read before the click had moved it.
            QTRY_COMPARE_WITH_TIMEOUT(
                evaluateScript(editor.view.get(), "window.clicks").toInt(), clicks, patience);
            const double at = editor.state("position").toDouble();
            // For 0.25 the target is 0.875 s. At quarter speed the 0.15 s allowed is about 0.6 s
            // of real time between the click and the reading.
            QVERIFY2(qAbs(at - fraction * duration) < 0.15,
                qPrintable(QString("%1 after a click at %2").arg(at).arg(fraction * duration)));
            QCOMPARE(editor.state("playing").toBool(), true);
            // A changed position alone would not do: it has to move on from the clicked point in
            // the chosen direction, which shows that the jump did not stop or turn the playing.
            if (reverse)
                QTRY_VERIFY_WITH_TIMEOUT(editor.state("position").toDouble() < at, patience);
            else
                QTRY_VERIFY_WITH_TIMEOUT(editor.state("position").toDouble() > at, patience);
        }
        editor.send({ { "type", "play" }, { "value", false } });
    }

    void followsHandleMovesWithoutEchoing()
    {
        Editor editor = loadedEditor("wav");
        // Drops the two reports of the load, so that the count below holds nothing but what
        // follows.
        editor.calls->clear();
        // The program sends seconds as numbers, while the page reports its handles as text such as
        // "00:00:01".
        editor.send({ { "type", "handleMove" }, { "leftTime", 1 }, { "rightTime", 2 } });
        QTRY_COMPARE_WITH_TIMEOUT(editor.state("left").toDouble(), 1.0, patience);
        QCOMPARE(editor.state("right").toDouble(), 2.0);

        // A click past the selection puts the play position at its end and reports it; any echo
        // of the handles would have come before it.
        click(editor, 0.9);
        QVERIFY(editor.calls->waitForType("curTime"));
        // The click at 0.9 falls at 3.15 s, past the right handle at 2, so the one report has to
        // give 2.0.
        QCOMPARE(editor.calls->calls().size(), 1);
        QCOMPARE(editor.calls->calls().first().message.value("pos").toDouble(), 2.0);
    }

    void aHandleMoveToTheLastSecondKeepsTheEnd()
    {
        Editor editor = loadedEditor("wav");
        // The end at 3.5 s is reported as 3, and the program may send that 3 back. Taken literally
        // it would cut the last half second, so the page has to keep the full duration.
        editor.send({ { "type", "handleMove" }, { "leftTime", 0 }, { "rightTime", 3 } });
        QTRY_COMPARE_WITH_TIMEOUT(
            editor.state("right").toDouble(), editor.state("duration").toDouble(), patience);
    }

    void draggedHandlesAreReported_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QString>("leftTime");
        QTest::addColumn<QString>("rightTime");
        // A quarter of 3.5 s is 0.875, reported as 1, and the middle, 1.75, is reported as 2: a
        // dragged handle goes to the nearest second. The untouched end at 3.5 still reads 3.
        QTest::newRow("left handle to a quarter") << 0.0 << 0.25 << "00:00:01"
                                                  << "00:00:03";
        QTest::newRow("right handle to the middle") << 1.0 << 0.5 << "00:00:00"
                                                    << "00:00:02";
    }
    void draggedHandlesAreReported()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QString, leftTime);
        QFETCH(QString, rightTime);
        Editor editor = loadedEditor("wav");
        // Loading itself reports a handleMove; without this the wait below would be met by that
        // one.
        editor.calls->clear();
        drag(editor, from, to);
        QVERIFY(editor.calls->waitForType("handleMove"));
        const QJsonObject last = editor.calls->messagesOfType("handleMove").last();
        QCOMPARE(last.value("leftTime").toString(), leftTime);
        QCOMPARE(last.value("rightTime").toString(), rightTime);
        testsupport::saveScreenshot(editor.view.get(), "waveform-page-dragged");
    }

    void keepsWhatItIsSent_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        // The expected value is JSON text, so one column can hold numbers, booleans and the fade
        // objects alike.
        QTest::addColumn<QString>("expected");
        QTest::newRow("volume") << R"({"type":"volume","value":-40})"
                                << "volume"
                                << "-40";
        QTest::newRow("speed") << R"({"type":"speed","value":1.75})"
                               << "speed"
                               << "1.75";
        QTest::newRow("fade in on") << R"({"isOpen":true,"type":"fadeIn","value":4})"
                                    << "fadeIn"
                                    << R"({"on":true,"seconds":4})";
        QTest::newRow("fade out off") << R"({"isOpen":false,"type":"fadeOut","value":2})"
                                      << "fadeOut"
                                      << R"({"on":false,"seconds":2})";
        QTest::newRow("levelling") << R"({"type":"autoLeveling","value":true})"
                                   << "leveling"
                                   << "true";
        QTest::newRow("reverse") << R"({"type":"reverse","value":true})"
                                 << "reverse"
                                 << "true";
        // This row and the next send something the page cannot use; the speed has to stay at 1 and
        // the playing has to go on.
        QTest::newRow("unknown type") << R"({"type":"rewind","value":3})"
                                      << "speed"
                                      << "1";
        QTest::newRow("not JSON") << "speed=3"
                                  << "speed"
                                  << "1";
    }
    void keepsWhatItIsSent()
    {
        QFETCH(QString, message);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        Editor editor = loadedEditor("wav");
        // Playing starts first, so the last check shows that the message did not interrupt it.
        editor.send({ { "type", "play" }, { "value", true } });
        // PageMessage::script takes objects, so it could not send the row that is not JSON. Here
        // the text is put in a one-element array, which escapes it, and the brackets are cut off:
        // ["speed=3"] becomes "speed=3" with its quotes.
        QJsonDocument literal(QJsonArray { message });
        QString quoted = QString::fromUtf8(literal.toJson(QJsonDocument::Compact));
        editor.view->executeJavascript("window.cToJs (" + quoted.mid(1, quoted.size() - 2) + ");");
        const QString json = evaluateScript(
            editor.view.get(), "JSON.stringify(window.waveformState()." + field + ")")
                                 .toString();
        QCOMPARE(json, expected);
        QCOMPARE(editor.state("playing").toBool(), true);
        editor.send({ { "type", "play" }, { "value", false } });
    }

    void aNewLoadReplacesTheAudio()
    {
        Editor editor = loadedEditor("wav");
        // A narrowed selection and running playback give the new load something to reset.
        editor.send({ { "type", "handleMove" }, { "leftTime", 1 }, { "rightTime", 2 } });
        editor.send({ { "type", "play" }, { "value", true } });
        editor.calls->clear();
        editor.load(m_files.value("mp3"));
        // The handles are reported after audioReady, so once this arrives both reports of the load
        // are in.
        QVERIFY(editor.calls->waitForType("handleMove"));
        QCOMPARE(editor.state("playing").toBool(), false);
        QCOMPARE(editor.state("left").toDouble(), 0.0);
        QCOMPARE(editor.calls->messagesOfType("audioReady").size(), 1);
    }

    // The page's words come from the program in the language the user chose.
    void saysWhatItDoesInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("loading");
        QTest::newRow("English") << QString() << "Loading waveform 100%";
        // German puts a no-break space between the number and the percent sign.
        QTest::newRow("German") << "de" << QString::fromUtf8("Wellenform wird geladen 100\u00a0%");
        QTest::newRow("Japanese") << "ja" << QString::fromUtf8("波形を読み込み中 100%");
    }
    void saysWhatItDoesInTheUsersLanguage()
    {
        QFETCH(QString, language);
        // Set before the view is opened, and kept until the audio is ready, so the page gets its
        // words in this language.
        FennetTranslatorManage::instance()->setLanguage(language);
        Editor editor = openEditor();
        editor.load(m_files.value("wav"));
        QVERIFY(editor.calls->waitForType("audioReady"));
        // Put back before the comparison, because a failing comparison leaves the function at once
        // and the next row or test would inherit the language.
        FennetTranslatorManage::instance()->setLanguage(QString());
        QTEST(editor.state("loadingText").toString(), "loading");
    }

    void deletingTheViewWhilePlayingIsSafe()
    {
        Editor editor = loadedEditor("flac");
        editor.send({ { "type", "play" }, { "value", true } });
        QVERIFY(editor.calls->waitForType("curTime"));
        // Read while the page still exists; afterwards there would be nothing left to ask for the
        // process id.
        const qint64 renderer
            = editor.view->findChild<QWebEngineView *>()->page()->renderProcessPid();
        QVERIFY(ProcessTable::isRunning(renderer));
        QPointer<CefViewWidget> view = editor.view.get();
        // The feed goes first because its callback uses the view through a plain pointer, then the
        // recorder, then the view, while the page is still playing.
        editor.feed.reset();
        editor.calls.reset();
        editor.view.reset();
        QVERIFY(view.isNull());
        // Its page ends with it, and with the page the process that ran it: once that is gone
        // nothing more can come from it, and what it sent before comes now.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessTable::isRunning(renderer), patience);
        QVERIFY(testsupport::postedEventsDelivered());
    }

private:
    Editor openEditor(bool range = true)
    {
        Editor editor;
        // This object ends with the function while the view lives on in the returned Editor, so
        // the pointer given to the view is good only during this call.
        QCefSetting setting;
        setting.setWindowlessFrameRate(60);
        editor.view.reset(new CefViewWidget(m_page, &setting, -1, nullptr));
        editor.calls.reset(new WebCallRecorder(editor.view.get()));
        CefViewWidget *view = editor.view.get();
        // The callback captures the view and not the Editor: the Editor is moved out to the
        // caller, but the view stays at its address on the heap.
        editor.feed.reset(new WaveformFeed(
            [view](const QJsonObject &m) { view->executeJavascript(PageMessage::script(m)); },
            nullptr));
        if (range)
            editor.send({ { "type", "range" }, { "value", true } });
        // Mouse positions are worked out from this width, so 0.25 is x = 142 and 0.5 is x = 284.
        editor.view->resize(568, 100);
        editor.view->show();
        // The spy exists before isLoaded() is asked, and no events run in between, so the signal
        // cannot slip past. If the page has already loaded the wait is skipped, as no further
        // signal would end it early.
        QSignalSpy loaded(editor.view.get(), &CefViewWidget::sLoadFinished);
        if (!editor.view->isLoaded())
            loaded.wait(patience);
        return editor;
    }

    Editor loadedEditor(const QString &key)
    {
        Editor editor = openEditor();
        editor.load(m_files.value(key));
        // Waits for the second of the two load reports, so a test that clears the recorder
        // afterwards does not get a late one from the load.
        editor.calls->waitForType("handleMove");
        return editor;
    }

    static void mouse(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButtons held)
    {
        // Qt expects a move to name no button of its own; what is down during the move goes in
        // held. For a press held includes the new button, and for a release it no longer does.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
        // Delivered straight to the widget before returning, without the window system, so the
        // real pointer plays no part. The page still handles it later.
        QApplication::sendEvent(target, &event);
    }

    static QPoint at(const Editor &editor, double fraction)
    {
        const int width = editor.view->width();
        // Half-way down the view. A fraction of 1.0 is held to the last column, 567 of 568, since
        // a point at the full width would lie outside.
        return QPoint(qBound(0, int(fraction * width), width - 1), editor.view->height() / 2);
    }

    void click(const Editor &editor, double fraction)
    {
        QWidget *target = editor.view->inputTarget();
        mouse(target, QEvent::MouseButtonPress, at(editor, fraction), Qt::LeftButton);
        mouse(target, QEvent::MouseButtonRelease, at(editor, fraction), Qt::NoButton);
    }

    void drag(const Editor &editor, double from, double to)
    {
        QWidget *target = editor.view->inputTarget();
        // Brings the pointer over the handle with no button down before the press, as a real mouse
        // would.
        mouse(target, QEvent::MouseMove, at(editor, from), Qt::NoButton);
        mouse(target, QEvent::MouseButtonPress, at(editor, from), Qt::LeftButton);
        for (int step = 1; step <= 10; ++step) {
            // Ten equal steps: from 0.0 to 0.25 the pointer goes to 0.025, 0.05 and so on, and the
            // last step lands on the target where the button is released.
            mouse(target, QEvent::MouseMove, at(editor, from + (to - from) * step / 10),
                Qt::LeftButton);
            // Runs the event loop between steps, so the page can take the moves one after another
            // and not as a single jump.
            QTest::qWait(10);
        }
        mouse(target, QEvent::MouseButtonRelease, at(editor, to), Qt::NoButton);
    }

    QTemporaryDir m_dir;
    QCefContext *m_context = nullptr;
    QString m_page;
    // Paths by a short key, such as "wav" or "backslash dots", that the test rows use. An unknown
    // key gives an empty path.
    QHash<QString, QString> m_files;
    QString m_injection;
};

LUMTREL_WEB_TEST_MAIN(tst_WaveformPage)
#include "tst_WaveformPage.moc"
