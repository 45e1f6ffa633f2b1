// The audio trim dialog against a stand-in view that records the scripts it is sent and plays
// the page's calls.
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/AudioTrimmerPage.h"
#include "tools/trimmer/dialogs/WaveformView.h"
#include "widgets/MessageDialog.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Keeps scripts instead of running them. Nothing answers by itself, so a test plays the page's
// side through call() and then looks at what the dialog sent.
class RecordingView : public WaveformView
{
public:
    // The plain widget takes the place of the browser widget. It is a child of the given parent
    // and is deleted with it.
    explicit RecordingView(QWidget *parent)
        : WaveformView(parent)
        , m_widget(new QWidget(parent))
    {
    }

    QWidget *widget() const override { return m_widget; }
    void executeJavascript(const QString &script) override { scripts << script; }

    // The JSON text each script hands to window.cToJs.
    QStringList messages() const
    {
        QStringList texts;
        // The space before the bracket is part of the match, so this text has to follow the exact
        // form in which the dialog writes its calls.
        const QString head = QStringLiteral("window.cToJs (");
        for (const QString &script : scripts) {
            // A script of another form replaces the whole result, so the comparison in the test
            // fails and prints that script instead of passing over it.
            if (!script.startsWith(head) || !script.endsWith(QLatin1String(");")))
                return { "not a cToJs call: " + script };
            // Cuts out the string literal between the head and the closing ");". For window.cToJs
            // ("abc"); the size is 21 and the head 14, so the 5 characters "abc" with their quotes
            // remain.
            const QString literal = script.mid(head.size(), script.size() - head.size() - 2);
            // QJsonDocument parses an array or object but no bare string, so the literal is
            // wrapped in brackets and taken out again as the first element. This also undoes its
            // escapes.
            texts << QJsonDocument::fromJson(("[" + literal + "]").toUtf8())
                         .array()
                         .first()
                         .toString();
        }
        return texts;
    }

    // Plays a message from the page. Tests look at the dialog right after this returns, so the
    // dialog has to handle the signal directly and not through a queue.
    void call(const QString &data) { emit sWebCall(data, -1, -1); }

    QStringList scripts;

private:
    QWidget *m_widget;
};

} // namespace

class tst_AudioTrimmerPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AVConverterListWidgetItem> m_item;
    std::unique_ptr<AudioTrimmerPage> m_dialog;
    // Set by the factory whenever a dialog is built, so it points at the view made last. It is not
    // owned here.
    RecordingView *m_view = nullptr;

    // Looks a control up by its object name in the form. A wrong name or type gives null, so
    // renaming a control there means renaming it here.
    template <typename T> T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QString::fromLatin1(name));
    }

    // Save with a range of ten seconds, set without telling the page: for the tests of the other
    // choices, since Save keeps no empty range.
    void saveWithARange()
    {
        auto *end = child<QTimeEdit>("end_time_edit");
        // The edit still takes the new time while its signals are blocked, and Save reads the time
        // from the edit. Without the blocker a handleMove would be sent and mix with the messages
        // under test.
        const QSignalBlocker blocker(end);
        end->setTime(QTime(0, 0, 10));
        child<QPushButton>("ok_btn")->click();
    }

    // What the dialog sent while it was built and given its item. It is put aside so that each
    // test starts with an empty record.
    QStringList m_sentAtStart;

    // Reading also empties the record, so a call returns what was sent since the one before. A
    // bare call throws away the messages of a test's preparation.
    QStringList sent()
    {
        const QStringList texts = m_view->messages();
        m_view->scripts.clear();
        return texts;
    }

private slots:
    void initTestCase()
    {
        // The factory has to be in place before init() builds the first dialog, which gets its
        // view from here.
        WaveformView::setFactory([this](QWidget *parent) {
            m_view = new RecordingView(parent);
            return m_view;
        });
    }

    void init()
    {
        // Answers and shown texts are kept outside the dialog, so those of an earlier test would
        // otherwise turn up in answeredTexts().
        MessageDialog::clearAnswers();
        m_item = std::make_unique<AVConverterListWidgetItem>(Database::Trim);
        m_item->setFilePath("/music/talk.mp3");
        m_dialog = std::make_unique<AudioTrimmerPage>("/music/talk.mp3", nullptr);
        // This is the item Save writes the cut to; the tests read the result from it.
        m_dialog->setListItem(m_item.get());
        m_sentAtStart = sent();
    }

    void cleanup()
    {
        // The dialog goes first because it was handed a plain pointer to the item.
        m_dialog.reset();
        m_item.reset();
    }

    void startsAsTheFormSays()
    {
        // The dialog edits a range: it asks the page for the handles, and sends nothing else
        // before the page has loaded.
        QCOMPARE(m_sentAtStart, QStringList(R"({"type":"range","value":true})"));
        // The dialog is not shown in this test, so isVisible() would be false for every child.
        // isHidden() tells whether the control itself was hidden.
        QVERIFY(child<QWidget>("play_btn")->isHidden());
        QVERIFY(child<QWidget>("lab_time")->isHidden());
        QVERIFY(child<QWidget>("audio_level_check")->isHidden());
        QVERIFY(child<QWidget>("help")->isHidden());
        QVERIFY(m_view->widget()->isHidden());
        QVERIFY(!child<QSlider>("fadein_slider")->isEnabled());
        QVERIFY(!child<QSlider>("fadeout_slider")->isEnabled());
        QCOMPARE(child<QLabel>("lab_time")->font().family(), QString("Courier New"));
        // The view has to be created inside the form's container, so the factory must be called
        // with that container as parent.
        QCOMPARE(m_view->widget()->parentWidget(), child<QWidget>("cefContaint"));
    }

    void pageLoadSendsTheAudio()
    {
        // The audio is handed over in answer to this signal. The message carries the path twice,
        // as a file URL and as the plain path.
        emit m_view->sLoadFinished(true);
        // The page is also told its texts; only the audio hand-over is looked at here.
        // moc reads "//" inside a raw string as a comment, hence the escaped quotes.
        QCOMPARE(sent().filter(QStringLiteral("\"type\":\"loadAudio\"")),
            QStringList("{\"type\":\"loadAudio\",\"url\":\"file:///music/talk.mp3\","
                        "\"value\":\"/music/talk.mp3\"}"));
        QVERIFY(!m_view->widget()->isHidden());
    }

    void volume_data()
    {
        // The slider holds the distance from normal volume. At -25 the label reads 100 - 25 = 75%
        // and the saved factor is 0.75, while the page is sent the raw -25.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("factor");
        QTest::newRow("silent") << -100 << "0%" << 0.0;
        QTest::newRow("double") << 100 << "200%" << 2.0;
        QTest::newRow("a quarter down") << -25 << "75%" << 0.75;
    }
    void volume()
    {
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(double, factor);
        child<QSlider>("volume_slider")->setValue(value);
        QCOMPARE(child<QLabel>("volume_lab")->text(), label);
        QCOMPARE(sent(), QStringList(QString(R"({"type":"volume","value":%1})").arg(value)));
        QSignalSpy saved(m_dialog.get(), &AudioTrimmerPage::videoCutInfoChanged);
        saveWithARange();
        QCOMPARE(m_item->cutInfo().audioEdit.volume, factor);
    }

    void untouchedVolume()
    {
        QCOMPARE(child<QLabel>("volume_lab")->text(), QString("100%"));
        // The slider already stands at 0, and setting the same value emits no change, so nothing
        // is sent. The record still gets the neutral factor 1.0.
        child<QSlider>("volume_slider")->setValue(0);
        QVERIFY(sent().isEmpty());
        saveWithARange();
        QCOMPARE(m_item->cutInfo().audioEdit.volume, 1.0);
    }

    // Speeds are held in hundredths and snap to the nearest multiple of 25. 62 is 12 away from 50
    // and 13 away from 75, so it goes down; 63 goes up. Labels and messages drop trailing zeros,
    // so 300 becomes 3.
    void speedSnaps_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("snapped");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("62 down") << 62 << 50 << "0.5x"
                                 << "0.5";
        QTest::newRow("63 up") << 63 << 75 << "0.75x"
                               << "0.75";
        QTest::newRow("287 down") << 287 << 275 << "2.75x"
                                  << "2.75";
        QTest::newRow("300") << 300 << 300 << "3x"
                             << "3";
    }
    void speedSnaps()
    {
        QFETCH(int, dragged);
        QFETCH(int, snapped);
        QFETCH(QString, label);
        QFETCH(QString, value);
        auto *slider = child<QSlider>("speed_slider");
        slider->setValue(dragged);
        QCOMPARE(slider->value(), snapped);
        QCOMPARE(child<QLabel>("speed_lab")->text(), label);
        const QStringList messages = sent();
        // The loop below would pass on an empty list, so this makes sure that something was sent.
        QVERIFY(!messages.isEmpty());
        // Snapping moves the slider a second time, so the number of messages is left open. Each of
        // them must carry the snapped speed; a 0.62 on the way to 0.5 would fail here.
        for (const QString &m : messages)
            QCOMPARE(m, QString(R"({"type":"speed","value":%1})").arg(value));
        saveWithARange();
        QCOMPARE(m_item->cutInfo().audioEdit.speed, snapped / 100.0);
    }

    void fades()
    {
        child<QCheckBox>("fadein_check")->setChecked(true);
        QVERIFY(child<QSlider>("fadein_slider")->isEnabled());
        // Texts are compared as a whole, so key order counts: QJsonObject writes its keys sorted,
        // here isOpen, type, value. The 3 is the length in seconds the form starts with.
        QCOMPARE(sent(), QStringList(R"({"isOpen":true,"type":"fadeIn","value":3})"));
        child<QSlider>("fadein_slider")->setValue(7);
        QCOMPARE(child<QLabel>("fadein_lab")->text(), QString("7s"));
        QCOMPARE(sent(), QStringList(R"({"isOpen":true,"type":"fadeIn","value":7})"));
        child<QCheckBox>("fadein_check")->setChecked(false);
        QVERIFY(!child<QSlider>("fadein_slider")->isEnabled());
        // Unticking does not reset the length: the message still carries 7, and so does the saved
        // record below, with the fade switched off.
        QCOMPARE(sent(), QStringList(R"({"isOpen":false,"type":"fadeIn","value":7})"));

        child<QCheckBox>("fadeout_check")->setChecked(true);
        // Ticking the fade-out leaves the fade-in alone, so a single message goes out.
        QCOMPARE(sent(), QStringList(R"({"isOpen":true,"type":"fadeOut","value":3})"));
        child<QCheckBox>("reverse_audio_check")->setChecked(true);
        QCOMPARE(sent(), QStringList(R"({"type":"reverse","value":true})"));

        saveWithARange();
        const AudioEditInfo audio = m_item->cutInfo().audioEdit;
        QVERIFY(!audio.fadeIn);
        QCOMPARE(audio.fadeInSeconds, 7.0);
        QVERIFY(audio.fadeOut);
        QCOMPARE(audio.fadeOutSeconds, 3.0);
        QVERIFY(audio.reverse);
    }

    void pageCalls()
    {
        // Fractions of a second are dropped, not rounded: 59.6 gives 59. The play button appears
        // once the audio is ready.
        m_view->call(R"({"type":"audioReady","duration":59.6})");
        QCOMPARE(m_dialog->durationSeconds(), qint64(59));
        QVERIFY(!child<QWidget>("play_btn")->isHidden());
        QVERIFY(!m_view->widget()->isHidden());
        auto *start = child<QTimeEdit>("start_time_edit");
        auto *end = child<QTimeEdit>("end_time_edit");
        QCOMPARE(start->minimumTime(), QTime(0, 0, 0));
        // The limits leave room for one second between the two times: with 59 seconds the start
        // may reach 58 and the end may not go below 1.
        QCOMPARE(start->maximumTime(), QTime(0, 0, 58));
        QCOMPARE(end->minimumTime(), QTime(0, 0, 1));
        QCOMPARE(end->maximumTime(), QTime(0, 0, 59));
        // Narrowing the limits of the edits must not be reported to the page as a move of the
        // handles.
        QVERIFY(sent().isEmpty());
        m_view->call(R"({"type":"handleMove","leftTime":"00:00:00","rightTime":"00:00:59"})");
        QCOMPARE(end->time(), QTime(0, 0, 59));

        m_view->call(R"({"type":"curTime","pos":12.9})");
        // The play position is cut to whole seconds in the same way, so 12.9 reads 12 in the
        // label, in front of the full length.
        QCOMPARE(m_dialog->currentSeconds(), qint64(12));
        QCOMPARE(child<QLabel>("lab_time")->text(), QString("00:00:12/00:00:59"));

        m_view->call(R"({"type":"handleMove","leftTime":"00:00:05","rightTime":"00:00:40"})");
        QCOMPARE(start->time(), QTime(0, 0, 5));
        QCOMPARE(end->time(), QTime(0, 0, 40));
        // The page's own move is not sent back.
        QVERIFY(sent().isEmpty());

        // Dropped: not JSON, not an object, another type.
        for (const char *junk : { "curTime 30", "[1,2]", R"({"type":"other","pos":30})", "" })
            m_view->call(QString::fromLatin1(junk));
        // Two of the junk texts carry a 30, so a position still at 12 shows that neither was taken
        // for one.
        QCOMPARE(m_dialog->currentSeconds(), qint64(12));
        QCOMPARE(start->time(), QTime(0, 0, 5));
        QVERIFY(sent().isEmpty());
    }

    void editsSendHandles()
    {
        m_view->call(R"({"type":"audioReady","duration":60})");
        // The page gives its handle times as text, while the dialog answers in whole seconds: this
        // 00:01:00 comes back as 60.
        m_view->call(R"({"type":"handleMove","leftTime":"00:00:00","rightTime":"00:01:00"})");
        sent();
        child<QTimeEdit>("start_time_edit")->setTime(QTime(0, 0, 20));
        // Both handles are sent even when one edit changed, so the page gets the complete range
        // each time.
        QCOMPARE(sent(), QStringList(R"({"leftTime":20,"rightTime":60,"type":"handleMove"})"));
        child<QTimeEdit>("end_time_edit")->setTime(QTime(0, 0, 45));
        QCOMPARE(sent(), QStringList(R"({"leftTime":20,"rightTime":45,"type":"handleMove"})"));
    }

    void setToCurrentTime_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("position");
        // A click sends the same range twice. Changing an edit already sends one handleMove, as
        // editsSendHandles() shows, and the button adds another with the final times.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::newRow("start inside")
            << "start_curtime_btn" << 12
            << QStringList { R"({"leftTime":12,"rightTime":30,"type":"handleMove"})",
                   R"({"leftTime":12,"rightTime":30,"type":"handleMove"})" }
            << QTime(0, 0, 12) << QTime(0, 0, 30);
        // At position 30 the start would meet the end, so it is held one second before it, at 29.
        QTest::newRow("start at the end")
            << "start_curtime_btn" << 30
            << QStringList { R"({"leftTime":29,"rightTime":30,"type":"handleMove"})",
                   R"({"leftTime":29,"rightTime":30,"type":"handleMove"})" }
            << QTime(0, 0, 29) << QTime(0, 0, 30);
        // Position 5 lies before the start at 10, so the end is held one second after the start,
        // at 11.
        QTest::newRow("end before the start")
            << "end_curtime_btn" << 5
            << QStringList { R"({"leftTime":10,"rightTime":11,"type":"handleMove"})",
                   R"({"leftTime":10,"rightTime":11,"type":"handleMove"})" }
            << QTime(0, 0, 10) << QTime(0, 0, 11);
        QTest::newRow("end inside")
            << "end_curtime_btn" << 25
            << QStringList { R"({"leftTime":10,"rightTime":25,"type":"handleMove"})",
                   R"({"leftTime":10,"rightTime":25,"type":"handleMove"})" }
            << QTime(0, 0, 10) << QTime(0, 0, 25);
    }
    void setToCurrentTime()
    {
        QFETCH(QString, button);
        QFETCH(int, position);
        QFETCH(QStringList, messages);
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        // Gives the dialog its length, the range 10 to 30 and a play position before the click,
        // since the button works from all three. What this sends is dropped by sent().
        m_view->call(R"({"type":"audioReady","duration":60})");
        m_view->call(R"({"type":"handleMove","leftTime":"00:00:10","rightTime":"00:00:30"})");
        m_view->call(QString(R"({"type":"curTime","pos":%1})").arg(position));
        sent();
        m_dialog->findChild<QPushButton *>(button)->click();
        QCOMPARE(sent(), messages);
        QCOMPARE(child<QTimeEdit>("start_time_edit")->time(), start);
        QCOMPARE(child<QTimeEdit>("end_time_edit")->time(), end);
    }

    void startNeverBeforeTheBeginning()
    {
        // No audio yet: the end edit reads 00:00:00.
        child<QPushButton>("start_curtime_btn")->click();
        // One second before the end would be -1 here, so the lower limit of 0 has to win over the
        // one-second gap.
        QCOMPARE(child<QTimeEdit>("start_time_edit")->time(), QTime(0, 0, 0));
        // The start edit already reads 0 and need not change, so the number of messages may differ
        // from the two expected above. The last one is what counts.
        QCOMPARE(sent().last(), QString(R"({"leftTime":0,"rightTime":0,"type":"handleMove"})"));
    }

    void saveWritesTheRecord()
    {
        m_view->call(R"({"type":"audioReady","duration":60})");
        m_view->call(R"({"type":"handleMove","leftTime":"00:00:10","rightTime":"00:00:20"})");
        child<QSlider>("speed_slider")->setValue(150);
        // The item starts with an older cut. Save replaces the whole record and does not merge, so
        // this start time must be gone afterwards.
        AVCutInfo previous;
        previous.startTime = "00:00:01.000";
        m_item->setCutInfo(previous);
        QSignalSpy saved(m_dialog.get(), &AudioTrimmerPage::videoCutInfoChanged);
        // The dialog is shown first so that being invisible later proves that Save closed it.
        m_dialog->show();
        sent();
        child<QPushButton>("ok_btn")->click();
        // Save tells the page to stop even though nothing was playing.
        QCOMPARE(sent(), QStringList(R"({"type":"play","value":false})"));
        QCOMPARE(saved.size(), 1);
        QVERIFY(!m_dialog->isVisible());
        const AVCutInfo cut = m_item->cutInfo();
        QVERIFY(!cut.videoCut);
        QVERIFY(cut.startTime.isEmpty());
        QCOMPARE(cut.x, -1);
        const AudioEditInfo &a = cut.audioEdit;
        // Trim, speed and volume are marked as set although the volume was left alone, which is
        // then stored as the neutral 1.0.
        QVERIFY(a.audioCut && a.trim && a.speedEnabled && a.volumeEnabled);
        QCOMPARE(a.start, 10.0);
        QCOMPARE(a.end, 20.0);
        QVERIFY(!a.fadeIn && !a.fadeOut);
        // The fade lengths are stored with both fades off.
        QCOMPARE(a.fadeInSeconds, 3.0);
        QCOMPARE(a.fadeOutSeconds, 3.0);
        QCOMPARE(a.speed, 1.5);
        QCOMPARE(a.volume, 1.0);
        QVERIFY(!a.reverse && !a.normalize);
        // The signal carries the same record, so a listener need not read it from the item.
        // Unpacking it here relies on AVCutInfo being known to Qt's meta-type system.
        const AVCutInfo emitted = saved.first().first().value<AVCutInfo>();
        QCOMPARE(emitted.audioEdit.start, 10.0);
        QCOMPARE(emitted.audioEdit.speed, 1.5);
    }

    // Save keeps no range without length: it says why and the dialog stays open on it.
    void saveRefusesARangeWithoutLength_data()
    {
        // Without a loaded waveform the two time columns stay empty and go unused: both edits
        // still read 00:00:00, which counts as an empty range.
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("end before the start")
            << true << "00:00:20"
            << "00:00:10"
            << "The end time 00:00:10 is before the start time 00:00:20. Set an end time after "
               "the start time.";
        QTest::newRow("end at the start")
            << true << "00:00:15"
            << "00:00:15"
            << "The range from 00:00:15 to 00:00:15 is empty. Set an end time after the start "
               "time.";
        QTest::newRow("waveform never loaded")
            << false << ""
            << ""
            << "The range from 00:00:00 to 00:00:00 is empty. Set an end time after the start "
               "time.";
    }
    void saveRefusesARangeWithoutLength()
    {
        QFETCH(bool, loaded);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        if (loaded) {
            m_view->call(R"({"type":"audioReady","duration":60})");
            m_view->call(QString(R"({"type":"handleMove","leftTime":"%1","rightTime":"%2"})")
                             .arg(start, end));
            // Starts playback, so that the check after the refused Save can show that it goes on.
            child<QPushButton>("play_btn")->click();
        }
        QSignalSpy saved(m_dialog.get(), &AudioTrimmerPage::videoCutInfoChanged);
        m_dialog->show();
        sent();
        // The answer has to be ready before the click, because the message box opens inside it.
        MessageDialog::setNextAnswer();
        child<QPushButton>("ok_btn")->click();
        QCOMPARE(MessageDialog::answeredTexts(), QStringList { message });
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(saved.size(), 0);
        // The item keeps its fresh state: a refused Save stores nothing at all.
        QVERIFY(!m_item->cutInfo().audioEdit.audioCut);
        // Playback goes on while the user corrects the range.
        QVERIFY(sent().isEmpty());
        QCOMPARE(m_dialog->isPlaying(), loaded);

        // The same dialog then accepts a valid range, also when no waveform was ever loaded.
        child<QTimeEdit>("start_time_edit")->setTime(QTime(0, 0, 5));
        child<QTimeEdit>("end_time_edit")->setTime(QTime(0, 0, 25));
        child<QPushButton>("ok_btn")->click();
        QCOMPARE(saved.size(), 1);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_item->cutInfo().audioEdit.start, 5.0);
        QCOMPARE(m_item->cutInfo().audioEdit.end, 25.0);
        // Still one text: the second Save asked nothing.
        QCOMPARE(MessageDialog::answeredTexts().size(), 1);
    }

    void cancelAndCloseStoreNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Cancel") << "cancel_btn";
        QTest::newRow("title bar close") << "close_btn";
        // An empty name stands for the Esc key, since there is no button to click.
        QTest::newRow("Esc") << QString();
    }
    void cancelAndCloseStoreNothing()
    {
        QFETCH(QString, button);
        m_view->call(R"({"type":"audioReady","duration":60})");
        child<QPushButton>("play_btn")->click();
        QVERIFY(m_dialog->isPlaying());
        // Changes the range so that there is something that could be stored by mistake.
        child<QTimeEdit>("start_time_edit")->setTime(QTime(0, 0, 20));
        QSignalSpy saved(m_dialog.get(), &AudioTrimmerPage::videoCutInfoChanged);
        m_dialog->show();
        sent();
        if (button.isEmpty())
            QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        else
            m_dialog->findChild<QPushButton *>(button)->click();
        // Each way out has to stop the playback, and with a single message.
        QCOMPARE(sent(), QStringList(R"({"type":"play","value":false})"));
        QVERIFY(!m_dialog->isPlaying());
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(saved.size(), 0);
        QVERIFY(!m_item->cutInfo().audioEdit.audioCut);
    }

    void playToggles()
    {
        m_view->call(R"({"type":"audioReady","duration":60})");
        sent();
        child<QPushButton>("play_btn")->click();
        child<QPushButton>("play_btn")->click();
        // Each click sends the state it switches to, and the first one starts playback.
        QCOMPARE(sent(),
            QStringList({ R"({"type":"play","value":true})", R"({"type":"play","value":false})" }));
    }

    void timeTexts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00:00";
        // 3723 is 1 x 3600 + 2 x 60 + 3. A QTime ends at 86399 seconds, so a full day, like a
        // negative number, has no text.
        QTest::newRow("hour") << 3723 << "01:02:03";
        QTest::newRow("last second of a day") << 86399 << "23:59:59";
        QTest::newRow("a day") << 86400 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void timeTexts()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(AudioTrimmerPage::secondsToText(seconds), text);
        // The way back is tried just for numbers that have a text. An invalid time gives -1, as
        // checked below.
        if (!text.isEmpty())
            QCOMPARE(AudioTrimmerPage::timeToSeconds(QTime::fromString(text, "HH:mm:ss")), seconds);
        QCOMPARE(AudioTrimmerPage::timeToSeconds(QTime()), -1);
    }

    void saveWithoutAnItemStoresNothing()
    {
        AudioTrimmerPage dialog("/music/talk.mp3", nullptr);
        // Save refuses an empty range, so an end time is needed to get as far as the signal.
        dialog.findChild<QTimeEdit *>("end_time_edit")->setTime(QTime(0, 0, 5));
        QSignalSpy saved(&dialog, &AudioTrimmerPage::videoCutInfoChanged);
        dialog.findChild<QPushButton *>("ok_btn")->click();
        // Without an item there is nowhere to store the cut, yet listeners still receive it.
        QCOMPARE(saved.size(), 1);
    }

    void languageChangePutsBackTheFormTexts()
    {
        child<QSlider>("volume_slider")->setValue(50);
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_dialog.get(), &change);
        // The slider at 50 had made this 150%. Retranslating puts the form's own text back and
        // does not work the label out from the slider again.
        QCOMPARE(child<QLabel>("volume_lab")->text(), QString("100%"));
        QCOMPARE(m_dialog->windowTitle(), QString("audio_trimmer_page"));
    }
};

QTEST_MAIN(tst_AudioTrimmerPage)
#include "tst_AudioTrimmerPage.moc"
