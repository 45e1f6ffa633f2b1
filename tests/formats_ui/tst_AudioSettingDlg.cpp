/*
 * Drives the audio settings dialog with short media files and checks what it preselects, how its
 * lists react, and what it hands back. The files are made once in initTestCase(), then each test
 * builds its own dialog, calls setOutputFormat() with a container and a source, and reads widgets
 * by object name or settings through getSettings(). Tests that need OK, Cancel or Escape queue the
 * action before exec(). One test puts a script in place of ffprobe, and cleanup() takes it away
 * again.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "formats/ui/AudioSettingDlg.h"
#include "platform/ToolLocator.h"
#include "tests/support/MediaFactory.h"

using testsupport::MediaFactory;

namespace {

AVOutputFormat formatFor(const QString &suffix)
{
    AVOutputFormat format;
    format.suffix = suffix;
    return format;
}

// A name without a widget gives null, and the callers use the result unchecked, so a renamed combo
// box in the dialog must be renamed here as well.
QComboBox *combo(QWidget *dialog, const char *name)
{
    return dialog->findChild<QComboBox *>(QLatin1String(name));
}

QStringList entries(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

struct Settings
{
    QString codec;
    QString sampleRate;
    QString channel;
    bool resetCodec = false;
    bool applyAll = false;
};

// This is more than a read: after an accepted dialog the call also clears the "apply to all" box,
// so a second call can give a different applyAll.
Settings settingsOf(AudioSettingDlg &dialog)
{
    Settings s;
    dialog.getSettings(s.codec, s.sampleRate, s.channel, s.resetCodec, s.applyAll);
    return s;
}

} // namespace

class tst_AudioSettingDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void preselectsFromTheSource_data();
    void preselectsFromTheSource();
    void codecChangeSelectsTheHighestRate();
    void currentSettingsAreRestored();
    void unknownCodecChangesNothing();
    void applyToAllIsClearedOnlyByAnAcceptedRead();
    void cancelResetsToTheSource();
    void opensOnWhatTheRowWrites();
    void channelEntriesFollowTheLanguage();
    void probeReportWithCarriageReturns();
    void failedProbeKeepsThePreviousSource();
    void switchingContainerRebuildsTheLists();
    void dropDownArrowsSitMidHeight();
    void screenshot();

private:
    QString media(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    // Kept apart from the media files, as the directory becomes the place where tools are looked
    // up.
    QTemporaryDir m_fakeTools;
};

void tst_AudioSettingDlg::initTestCase()
{
    // A failure in this slot makes QtTest skip the tests, so a missing ffmpeg shows up once here
    // and not as many odd mismatches.
    QVERIFY(m_dir.isValid());
    QVERIFY(MediaFactory::makeAudio(media("stereo44.mp3"), 1.0, 44100, 2));
    QVERIFY(MediaFactory::makeAudio(media("mono22.mp3"), 1.0, 22050, 1));
    // Mono Vorbis is chosen because it differs from what WEBM would get without a source match:
    // OPUS comes first in its list, and stereo is the default.
    QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", "sine=sample_rate=44100:duration=1",
        "-ac", "1", "-c:a", "libvorbis", media("mono44.webm") }));
    QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", "sine=sample_rate=48000:duration=1",
        "-ac", "2", "-c:a", "libopus", media("opus48.mkv") }));
    QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", "sine=sample_rate=48000:duration=1",
        "-ac", "2", "-c:a", "ac3", media("stereo48.ac3") }));
    // The last argument leaves out the audio track, which makes this the source with nothing to
    // preselect from.
    QVERIFY(MediaFactory::makeVideo(media("silent.mp4"), 1.0, 160, 120, false));
}

void tst_AudioSettingDlg::cleanup()
{
    // Runs after a failed test too, so the fake ffprobe cannot answer for later tests.
    platform::ToolLocator::setSearchDirectory(QString());
}

void tst_AudioSettingDlg::preselectsFromTheSource_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("codecs");
    QTest::addColumn<QString>("rate");
    // Entries are compared as text, so these rows expect the untranslated English names.
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QString>("channel");
    // What an immediate OK hands back.
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("channelValue");
    // True when the codec handed back differs from the one in the source. A source without audio
    // also gives true.
    QTest::addColumn<bool>("resetCodec");

    const QStringList both { "Mono", "Stereo" };
    // AAC is taken when the container offers it, even if the source's own MP3 is on offer too.
    // Otherwise the source's codec is used if it is listed, and failing that the first in the
    // list.
    QTest::newRow("MP4 from stereo MP3, AAC wins")
        << "MP4"
        << "stereo44.mp3" << QStringList({ "AAC", "MP3" }) << "44100" << both << "Stereo"
        << "aac"
        << "2" << true;
    QTest::newRow("MKV from Opus, AAC still wins")
        << "mkv"
        << "opus48.mkv" << QStringList({ "AAC", "MP3", "OPUS", "ALAC", "VORBIS" }) << "48000"
        << both << "Stereo"
        << "aac"
        << "2" << true;
    QTest::newRow("WEBM from mono Vorbis keeps the source")
        << "WEBM"
        << "mono44.webm" << QStringList({ "OPUS", "VORBIS" }) << "44100" << both << "Mono"
        << "vorbis"
        << "1" << false;
    QTest::newRow("VOB from AC-3")
        << "VOB"
        << "stereo48.ac3" << QStringList({ "PCM", "AC3", "MP2" }) << "48000" << both << "Stereo"
        << "ac3"
        << "2" << false;
    // VOB has neither AAC nor MP3, so PCM is taken because it is first. The rate still follows the
    // source, as PCM lists 44100.
    QTest::newRow("VOB from MP3 takes the first codec")
        << "VOB"
        << "stereo44.mp3" << QStringList({ "PCM", "AC3", "MP2" }) << "44100" << both << "Stereo"
        << "pcm"
        << "2" << true;
    // The source is mono, but OGG lists Stereo alone. The value must then be "2", so it cannot be
    // derived from the entry's position.
    QTest::newRow("OGG offers stereo only") << "OGG"
                                            << "mono22.mp3" << QStringList({ "VORBIS", "OPUS" })
                                            << "22050" << QStringList({ "Stereo" }) << "Stereo"
                                            << "vorbis"
                                            << "2" << true;
    QTest::newRow("OGV offers both")
        << "OGV"
        << "mono22.mp3" << QStringList({ "VORBIS", "OPUS" }) << "22050" << both << "Mono"
        << "vorbis"
        << "1" << true;
    // With no audio to go by, the dialog falls back to 48000 and Stereo.
    QTest::newRow("MP4 without audio")
        << "MP4"
        << "silent.mp4" << QStringList({ "AAC", "MP3" }) << "48000" << both << "Stereo"
        << "aac"
        << "2" << true;
    // The source has 44100, but the codec Original lists 48000 alone, so that is what is shown.
    QTest::newRow("container outside the table")
        << "GIF"
        << "stereo44.mp3" << QStringList({ "Original" }) << "48000" << both << "Stereo"
        << "original"
        << "2" << true;
}

void tst_AudioSettingDlg::preselectsFromTheSource()
{
    QFETCH(QString, container);
    QFETCH(QString, source);
    AudioSettingDlg dialog;
    // The source is probed within this call, since the lists are read right after it with no event
    // loop in between.
    dialog.setOutputFormat(formatFor(container), media(source));

    QTEST(entries(combo(&dialog, "com_codex")), "codecs");
    QTEST(combo(&dialog, "com_sample_rate")->currentText(), "rate");
    QTEST(entries(combo(&dialog, "com_channels")), "channels");
    QTEST(combo(&dialog, "com_channels")->currentText(), "channel");

    // Reads the settings without running the dialog, so the values are those of the preselection.
    const Settings s = settingsOf(dialog);
    QTEST(s.codec, "codec");
    QTEST(s.sampleRate, "rate");
    QTEST(s.channel, "channelValue");
    QTEST(s.resetCodec, "resetCodec");
    QCOMPARE(s.applyAll, false);
}

void tst_AudioSettingDlg::codecChangeSelectsTheHighestRate()
{
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("MKV"), media("stereo44.mp3"));
    QComboBox *codecs = combo(&dialog, "com_codex");
    QComboBox *rates = combo(&dialog, "com_sample_rate");
    QCOMPARE(rates->currentText(), QString("44100"));
    // OPUS has no 44100, the rate chosen so far, so the selection moves to 48000, the highest in
    // the new list.
    codecs->setCurrentText("OPUS");
    QCOMPARE(entries(rates), QStringList({ "8000", "12000", "16000", "24000", "48000" }));
    QCOMPARE(rates->currentText(), QString("48000"));
    // Going back to MP3 does not bring back the source's 44100. A change of codec selects the
    // highest rate, and for MP3 that is 48000 as well.
    codecs->setCurrentText("MP3");
    QCOMPARE(rates->currentText(), QString("48000"));
    QCOMPARE(settingsOf(dialog).codec, QString("mp3"));
}

void tst_AudioSettingDlg::currentSettingsAreRestored()
{
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("MKV"), media("stereo44.mp3"));
    // Changing the codec alone would select the highest rate, so 22050 has to be applied after the
    // switch to VORBIS to survive it.
    dialog.setCurrentSettings("vorbis", "22050", "1");
    const Settings s = settingsOf(dialog);
    QCOMPARE(s.codec, QString("vorbis"));
    QCOMPARE(s.sampleRate, QString("22050"));
    QCOMPARE(s.channel, QString("1"));
    QCOMPARE(s.resetCodec, true);
}

void tst_AudioSettingDlg::unknownCodecChangesNothing()
{
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("WEBM"), media("mono44.webm"));
    // Neither an empty codec nor AAC is in WEBM's list. The whole call is then ignored: "2" would
    // be a valid choice, but the channels stay at Mono.
    for (const QString &codec : { QString(), QString("aac") }) {
        dialog.setCurrentSettings(codec, "48000", "2");
        QCOMPARE(combo(&dialog, "com_codex")->currentText(), QString("VORBIS"));
        QCOMPARE(combo(&dialog, "com_sample_rate")->currentText(), QString("44100"));
        QCOMPARE(combo(&dialog, "com_channels")->currentText(), QString("Mono"));
    }
}

void tst_AudioSettingDlg::applyToAllIsClearedOnlyByAnAcceptedRead()
{
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("MP4"), media("stereo44.mp3"));
    auto *box = dialog.findChild<QCheckBox *>("check_apply_all");

    box->setChecked(true);
    // exec() blocks in its own event loop, so the key press has to be queued first. A zero timer
    // fires as soon as that loop runs.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Escape closes the dialog as rejected but leaves the tick, unlike the Cancel button, which
    // removes it in the next test.
    QVERIFY(box->isChecked());

    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::mouseClick(dialog.findChild<QPushButton *>("ok_btn"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The first read after OK reports the tick and clears the box, so the choice is applied once
    // and the second read gives false.
    QCOMPARE(settingsOf(dialog).applyAll, true);
    QVERIFY(!box->isChecked());
    QCOMPARE(settingsOf(dialog).applyAll, false);
}

void tst_AudioSettingDlg::cancelResetsToTheSource()
{
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("MP4"), media("mono22.mp3"));
    // AAC is already selected at the start, so the detour through MP3 makes both lines real
    // changes of codec before the rate is set.
    combo(&dialog, "com_codex")->setCurrentText("MP3");
    combo(&dialog, "com_codex")->setCurrentText("AAC");
    // Rate and channels are set to values the source does not have, so that a reset can be seen.
    combo(&dialog, "com_sample_rate")->setCurrentText("32000");
    combo(&dialog, "com_channels")->setCurrentText("Stereo");
    dialog.findChild<QCheckBox *>("check_apply_all")->setChecked(true);

    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::mouseClick(dialog.findChild<QPushButton *>("cancel_btn"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Cancel goes back to the source's own codec, MP3, and not to the AAC that was preselected on
    // opening. That is why resetCodec is false at the end.
    QCOMPARE(combo(&dialog, "com_codex")->currentText(), QString("MP3"));
    QCOMPARE(combo(&dialog, "com_sample_rate")->currentText(), QString("22050"));
    QCOMPARE(combo(&dialog, "com_channels")->currentText(), QString("Mono"));
    QVERIFY(!dialog.findChild<QCheckBox *>("check_apply_all")->isChecked());
    QCOMPARE(settingsOf(dialog).resetCodec, false);
}

// A row that writes its output at a rate of its own (a 16 kHz recording kept at 16 kHz in MP3)
// has the dialog open on that rate, listed though the codec's table lacks it, and Cancel go
// back to it; another container forgets it until the row tells it again.
void tst_AudioSettingDlg::opensOnWhatTheRowWrites()
{
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("MP3"), media("stereo44.mp3"));
    // Comes after setOutputFormat(), because a change of container drops what the row has told.
    // The source is 44100 stereo, so the 16000 and Mono seen below can come from this call alone.
    dialog.setWrittenAudio(16000, 1);
    QComboBox *rates = combo(&dialog, "com_sample_rate");
    // The extra rate is put in its sorted place, here in front of 22050, so the list stays
    // ascending.
    QCOMPARE(entries(rates), QStringList({ "16000", "22050", "32000", "44100", "48000" }));
    QCOMPARE(rates->currentText(), QString("16000"));
    QCOMPARE(combo(&dialog, "com_channels")->currentText(), QString("Mono"));

    rates->setCurrentText("48000");
    combo(&dialog, "com_channels")->setCurrentText("Stereo");
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::mouseClick(dialog.findChild<QPushButton *>("cancel_btn"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(rates->currentText(), QString("16000"));
    QCOMPARE(combo(&dialog, "com_channels")->currentText(), QString("Mono"));
    // What is handed back must match the widgets after Cancel, as the caller reads the settings
    // and not the combo boxes.
    const Settings kept = settingsOf(dialog);
    QCOMPARE(kept.sampleRate, QString("16000"));
    QCOMPARE(kept.channel, QString("1"));

    // The same source is used again, so the missing 16000 is due to the new container. 96000 shows
    // that the list was rebuilt for FLAC.
    dialog.setOutputFormat(formatFor("FLAC"), media("stereo44.mp3"));
    QCOMPARE(entries(rates), QStringList({ "22050", "32000", "44100", "48000", "96000" }));
}

void tst_AudioSettingDlg::channelEntriesFollowTheLanguage()
{
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("OGG"), media("mono22.mp3"));
    QComboBox *channels = combo(&dialog, "com_channels");
    // Stands in for text in the former language, which the event has to replace.
    channels->setItemText(0, "stale");
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the result can be checked on the next line. The refill must
    // keep to OGG's single entry and not list both channel choices.
    QApplication::sendEvent(&dialog, &change);
    QCOMPARE(entries(channels), QStringList({ "Stereo" }));
    QCOMPARE(settingsOf(dialog).channel, QString("2"));
}

void tst_AudioSettingDlg::probeReportWithCarriageReturns()
{
    QVERIFY(m_fakeTools.isValid());
    // The script must bear the tool's own name to be found in the search directory.
    const QString script = m_fakeTools.filePath("ffprobe");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The doubled backslashes reach the script as \r\n, which printf turns into carriage return
    // and line feed. The report describes one mono AAC stream at 44100.
    file.write("#!/bin/sh\nprintf '{\\r\\n\"streams\": [{\"codec_type\": \"audio\", "
               "\"codec_name\": \"aac\",\\r\\n\"sample_rate\": \"44100\", \"channels\": 1}],"
               "\\r\\n\"format\": {\"duration\": \"1.0\"}\\r\\n}\\r\\n'\n");
    // Closing writes out the buffered script, which must be complete before the dialog starts it.
    file.close();
    // Without the owner's execute bit the script could not be started as a program.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::ToolLocator::setSearchDirectory(m_fakeTools.path());

    AudioSettingDlg dialog;
    // The file itself is stereo MP3, so mono and resetCodec = false can come only from the
    // script's report. A carriage return left in a value would break these matches.
    dialog.setOutputFormat(formatFor("M4A"), media("stereo44.mp3"));
    const Settings s = settingsOf(dialog);
    QCOMPARE(s.codec, QString("aac"));
    QCOMPARE(s.sampleRate, QString("44100"));
    QCOMPARE(s.channel, QString("1"));
    QCOMPARE(s.resetCodec, false);
}

void tst_AudioSettingDlg::failedProbeKeepsThePreviousSource()
{
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("WEBM"), media("mono44.webm"));
    // A file without audio: the Vorbis mono source found before still counts.
    dialog.setOutputFormat(formatFor("WEBM"), media("silent.mp4"));
    // Had the second call cleared the source, WEBM would be back at OPUS, its first codec, and at
    // Stereo.
    QCOMPARE(combo(&dialog, "com_codex")->currentText(), QString("VORBIS"));
    QCOMPARE(combo(&dialog, "com_channels")->currentText(), QString("Mono"));
    QCOMPARE(settingsOf(dialog).resetCodec, false);
}

void tst_AudioSettingDlg::switchingContainerRebuildsTheLists()
{
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("MP4"), media("stereo44.mp3"));
    dialog.setOutputFormat(formatFor("WEBM"), media("stereo44.mp3"));
    QCOMPARE(entries(combo(&dialog, "com_codex")), QStringList({ "OPUS", "VORBIS" }));
    QCOMPARE(combo(&dialog, "com_codex")->currentText(), QString("OPUS"));
    // AAC was valid for the MP4 list used before. Ignoring it here shows that the lookup goes
    // through the new list.
    dialog.setCurrentSettings("aac", "44100", "2");
    QCOMPARE(combo(&dialog, "com_codex")->currentText(), QString("OPUS"));
}

// The arrow of each drop-down is drawn halfway down its rounded box, not towards its bottom edge.
void tst_AudioSettingDlg::dropDownArrowsSitMidHeight()
{
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("MP4"), media("stereo44.mp3"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name : { "com_codex", "com_sample_rate", "com_channels" }) {
        QComboBox *box = combo(&dialog, name);
        const QImage shot = box->grab().toImage();
        // The pixel at mid-width in the second row serves as the background shade of the box.
        const int fill = qGray(shot.pixel(shot.width() / 2, 1));
        // The image is in device pixels, so the 24 logical pixels searched at the right edge
        // become 48 columns at a ratio of 2.
        const int arrowRoom = qRound(24 * shot.devicePixelRatio());
        // Starts as an empty range, so if no dark pixel is found bottom stays below top and the
        // check after the loops fails.
        int top = shot.height();
        int bottom = -1;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = shot.width() - arrowRoom; x < shot.width(); ++x) {
                // A pixel counts as part of the arrow when it is over 40 grey levels darker than
                // the background: with a fill of 255, anything below 215.
                if (qGray(shot.pixel(x, y)) < fill - 40) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        QVERIFY2(bottom >= top, name);
        // Rows run from 0 to height - 1. In a box 30 high, an arrow on rows 12 to 17 has its
        // centre at 14.5, as has the box, so the offset is 0.
        const qreal offset = (top + bottom) / 2.0 - (shot.height() - 1) / 2.0;
        QVERIFY2(qAbs(offset) <= 1.5 * shot.devicePixelRatio(),
            qPrintable(QStringLiteral("%1: arrow rows %2 to %3 of %4")
                           .arg(QLatin1String(name))
                           .arg(top)
                           .arg(bottom)
                           .arg(shot.height())));
    }
}

void tst_AudioSettingDlg::screenshot()
{
    // Runs on request alone: without the variable the test is reported as skipped, not as passed.
    const QString dir = qEnvironmentVariable("LUMTREL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("LUMTREL_SCREENSHOT_DIR not set");
    AudioSettingDlg dialog;
    dialog.setOutputFormat(formatFor("MKV"), media("stereo44.mp3"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(100);
    // save() returns false if the directory does not exist, which fails the test.
    QVERIFY(dialog.grab().save(dir + "/audio-settings.png"));
}

int main(int argc, char **argv)
{
    // Has to happen before QApplication is built, since that is when the platform plugin is
    // chosen. A value set by the caller is respected, so the tests can also run on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need a QApplication, which must exist before the test object and outlive the
    // dialogs.
    QApplication app(argc, argv);
    tst_AudioSettingDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_AudioSettingDlg.moc"
