/*
 * Runs whole conversions: rowFor() probes a source and adds a row for it, convert() starts the row
 * and waits for the final state of its job, and the tests then probe the output or read the job's
 * log. The log tells which way a conversion went, by stream copy ("-c:v copy") or by re-encoding.
 * Three source clips are made once and shared, so a test that damages or renames a source makes
 * its own. The ultrafast setting is global: init() turns it off, and a test that wants it must set
 * it before converting.
 */
#include "ConverterTestSupport.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/StoragePath.h"
#include "jobs/ConvertArguments.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "tests/support/MediaFactory.h"
#include "widgets/MessageDialog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

using testsupport::MediaFactory;
using namespace convertertest;

namespace {

// testsrc2 with a tone, one keyframe a second, in the codecs given.
bool makeClip(const QString &path, double seconds, const QStringList &codecs)
{
    // The same length goes to picture and tone, and -shortest ends the file with the shorter of
    // the two. The size check at the end also rejects a run that reported success but left an
    // empty file.
    const QString length = QString::number(seconds);
    return MediaFactory::runFfmpeg(
               QStringList { "-f", "lavfi", "-i",
                   "testsrc2=size=160x120:rate=25:duration=" + length, "-f", "lavfi", "-i",
                   "sine=frequency=440:sample_rate=48000:duration=" + length, "-pix_fmt", "yuv420p",
                   "-g", "25" }
                   + codecs + QStringList { "-ac", "2", "-shortest", path },
               120000)
        && QFileInfo(path).size() > 0;
}

// Gives a default MediaInfo when probing fails, so the codec and stream checks on an unreadable
// output fail in the test that asked.
MediaInfo probe(const QString &path)
{
    FFProbe prober;
    if (!prober.probe(path, 10000))
        return MediaInfo();
    return prober.getMediaInfo();
}

} // namespace

// Real conversions through rows and the job manager, checked with ffprobe.
class tst_ConverterConversions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_out;
    QString m_mkv; // mpeg4 + aac, 4 s
    QString m_ogv; // theora + vorbis, 3 s
    QString m_long; // h264 + aac, 30 s
    QListWidget *m_list = nullptr;

    // Returns null when the source cannot be probed; otherwise the row belongs to the list of the
    // current test.
    AVConverterListItemWidget *rowFor(const QString &path, const AVOutputFormat &format)
    {
        FFProbe prober;
        if (!prober.probe(path, 10000))
            return nullptr;
        return addRow(*m_list, path, prober.getMediaInfo(), format);
    }

    // Converts and waits for the end; the final state.
    AbstractJob::JobState convert(AVConverterListItemWidget *row)
    {
        row->onBtnConvertClicked();
        // Read after the click, since the id has to be that of the job just started.
        const int id = row->jobId();
        AbstractJob::JobState state = AbstractJob::Waiting;
        const bool ended = QTest::qWaitFor(
            [&] {
                // The job is looked up again on every poll and no pointer is kept, because the
                // manager may drop it in between. A job that is gone counts as Stopped, which ends
                // the wait.
                AbstractJob *job = JobManager::instance()->job(id);
                state = job ? job->jobState() : AbstractJob::Stopped;
                return state == AbstractJob::Completed || state == AbstractJob::Failed
                    || state == AbstractJob::Stopped;
            },
            120000);
        // Running stands for a timeout, so a comparison with Completed or Failed fails and names
        // the state.
        return ended ? state : AbstractJob::Running;
    }

    // The log belongs to the job, not to the row: it is empty once the manager no longer holds the
    // job.
    QString logOf(AVConverterListItemWidget *row)
    {
        AbstractJob *job = JobManager::instance()->job(row->jobId());
        return job ? job->getLog() : QString();
    }

    // The default kind of 1 is for outputs with a picture; outputs with sound alone pass 0.
    static AVOutputFormat format(const QString &suffix, int mediaType = 1)
    {
        AVOutputFormat f;
        f.suffix = suffix;
        f.mediaType = MediaKind(mediaType);
        return f;
    }

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        Config::instance()->setHardwareAcceleration(false);
        m_out = m_dir.filePath("out");
        QVERIFY(QDir().mkpath(m_out));
        StoragePath::setOutputDir(m_out);
        m_mkv = m_dir.filePath("source.mkv");
        m_ogv = m_dir.filePath("source.ogv");
        m_long = m_dir.filePath("long.mkv");
        // The codecs decide what the tests can show. The mpeg4 and aac streams can be copied into
        // MP4, while the theora clip forces the fallback. The long clip leaves room for a range
        // well away from both ends.
        QVERIFY(makeClip(m_mkv, 4, { "-c:v", "mpeg4", "-c:a", "aac" }));
        QVERIFY(makeClip(m_ogv, 3, { "-c:v", "libtheora", "-c:a", "libvorbis" }));
        QVERIFY(makeClip(m_long, 30, { "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac" }));
    }

    void init()
    {
        // Tests switch this on and do not switch it back, so each one has to start from the same
        // value.
        Config::instance()->setUltrafastConversion(false);
        m_list = new QListWidget;
    }

    void cleanup()
    {
        delete m_list;
        QDir out(m_out);
        // Hidden files are removed too, because the tests of failing rows require the directory to
        // be empty with hidden files counted.
        for (const QString &name : out.entryList(QDir::Files | QDir::Hidden))
            out.remove(name);
    }

    void ultrafastCopiesTheStreams()
    {
        Config::instance()->setUltrafastConversion(true);
        AVConverterListItemWidget *row = rowFor(m_mkv, format("MP4"));
        QVERIFY(row);
        // The queue of event names grows over the whole run. Remembering its length lets mid()
        // below pick out the events of this conversion alone.
        const int before = queuedEventNames().size();
        QCOMPARE(convert(row), AbstractJob::Completed);
        const QString output = row->listWidgetItem()->outputFilePath();
        QCOMPARE(QFileInfo(output).dir().absolutePath(), QDir(m_out).absolutePath());
        QCOMPARE(QFileInfo(output).fileName(), QString("source.mp4"));
        // A full conversion would have re-encoded the video to H.264.
        QCOMPARE(probe(output).video.codecName, QString("mpeg4"));
        QCOMPARE(probe(output).audio.codecName, QString("aac"));
        // Exactly one copy command: the first attempt succeeded and nothing was repeated.
        QCOMPARE(logOf(row).count("-c:v copy"), 1);
        const QStringList events = queuedEventNames().mid(before);
        QVERIFY(events.contains("Converter_success"));
        // The bucket follows how long the run took on this machine; the buckets have a table of
        // their own.
        QVERIFY(std::any_of(events.cbegin(), events.cend(),
            [](const QString &name) { return name.startsWith("Converter_count_"); }));
        QVERIFY(events.contains("converter_file_duration_1_60"));
        // Work in progress is kept under hidden .pending_ names, and a finished conversion must
        // leave none behind.
        QVERIFY(QDir(StoragePath::tempDir()).entryList({ ".pending_*" }, QDir::Hidden).isEmpty());
    }

    // MPEG-2 video refuses a side of 4096. A size that asks for one (kept from an earlier run, or
    // odd and raised to it) is written two pixels smaller, and the row says so before it runs.
    void mpgSideOf4096_data()
    {
        QTest::addColumn<QSize>("preset");
        QTest::addColumn<QString>("promised");
        QTest::newRow("4096 wide") << QSize(4096, 144) << "4094*144";
        // 4095 is odd and is raised to 4096, which is then the refused side, so it is lowered by
        // two to 4094. The other side of 176 is left alone.
        QTest::newRow("4095 high, raised to 4096") << QSize(176, 4095) << "176*4094";
    }
    void mpgSideOf4096()
    {
        QFETCH(QSize, preset);
        QFETCH(QString, promised);
        AVOutputFormat mpg = format("MPG");
        mpg.videoPreset = VideoFormat(preset.width(), preset.height(),
            QString("%1*%2").arg(preset.width()).arg(preset.height()), true);
        AVConverterListItemWidget *row = rowFor(m_mkv, mpg);
        QVERIFY(row);
        // Checked before the conversion: the label must already show the size that will be
        // written. The same text is compared with the probed output below, so promise and result
        // cannot drift apart.
        QCOMPARE(row->findChild<QLabel *>("lblOutputResolution")->text(), promised);
        QCOMPARE(convert(row), AbstractJob::Completed);
        const MediaInfo output = probe(row->listWidgetItem()->outputFilePath());
        QCOMPARE(output.video.codecName, QString("mpeg2video"));
        QCOMPARE(QString("%1*%2").arg(output.video.width).arg(output.video.height), promised);
    }

    void theoraInMp4FallsBackToAFullConversion()
    {
        Config::instance()->setUltrafastConversion(true);
        AVConverterListItemWidget *row = rowFor(m_ogv, format("MP4"));
        // The row itself considers a stream copy possible, so the refusal only comes when ffmpeg
        // tries to write the file.
        QVERIFY(row->listWidgetItem()->canUseUltrafastConversion());
        QCOMPARE(convert(row), AbstractJob::Completed);
        const MediaInfo output = probe(row->listWidgetItem()->outputFilePath());
        QCOMPARE(output.video.codecName, QString("h264"));
        // Both attempts are in one log: the copy that failed and the re-encoding with libx264 that
        // followed. The job ends as Completed, so the failed first attempt is not visible as a
        // failure.
        QVERIFY(logOf(row).contains("-c:v copy"));
        QVERIFY(logOf(row).contains("libx264"));
    }

    void rangeOfALongFile_data()
    {
        QTest::addColumn<bool>("ultrafast");
        QTest::addColumn<double>("tolerance");
        // A copied video stream can only start at a keyframe, and the clip has one a second, so
        // the length may be off by up to a second. Re-encoding can cut at any frame and is held to
        // 0.1 s.
        QTest::newRow("stream copy, within a keyframe interval") << true << 1.0;
        QTest::newRow("full conversion") << false << 0.1;
    }
    void rangeOfALongFile()
    {
        QFETCH(bool, ultrafast);
        QFETCH(double, tolerance);
        Config::instance()->setUltrafastConversion(ultrafast);
        AVConverterListItemWidget *row = rowFor(m_long, format("MKV"));
        // This is a copy, so the changed range takes effect only when it is set on the item again.
        // From 10 s to 20 s makes the 10 seconds expected of the output.
        AVCutInfo cut = row->listWidgetItem()->cutInfo();
        cut.startTime = "00:00:10.000";
        cut.endTime = "00:00:20.000";
        row->listWidgetItem()->setCutInfo(cut);
        QCOMPARE(convert(row), AbstractJob::Completed);
        QCOMPARE(logOf(row).contains("-c:v copy"), ultrafast);
        // The progress was measured against the whole file.
        QVERIFY(logOf(row).contains("duration set to: 30000 ms"));
        // The length is taken from the written file, not from the item, so it shows what was
        // really cut.
        const double seconds = probe(row->listWidgetItem()->outputFilePath()).format.duration;
        QVERIFY2(qAbs(seconds - 10.0) <= tolerance, qPrintable(QString::number(seconds)));
    }

    // The row's audio choice, then another format with the row's own format button: what the
    // button names is what the output carries.
    void audioChoiceAcrossTheFormatButton_data()
    {
        QTest::addColumn<QString>("choice"); // "No Audio" or a list-wide opus setting
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("audioOutput");
        QTest::addColumn<QString>("audioCodec"); // empty: no audio stream
        QTest::newRow("no audio into MKV") << "No Audio"
                                           << "MKV" << false << QString();
        QTest::newRow("no audio into MP3, which has only sound") << "No Audio"
                                                                 << "MP3" << true << "mp3";
        QTest::newRow("opus into WEBM") << "opus"
                                        << "WEBM" << false << "opus";
        QTest::newRow("opus into MP4, which cannot carry it") << "opus"
                                                              << "MP4" << false << "aac";
    }
    void audioChoiceAcrossTheFormatButton()
    {
        QFETCH(QString, choice);
        QFETCH(QString, suffix);
        QFETCH(bool, audioOutput);
        QFETCH(QString, audioCodec);
        AVConverterListItemWidget *row = rowFor(m_mkv, format("MKV"));
        QVERIFY(row);
        m_list->show();
        QPushButton *audioButton = row->findChild<QPushButton *>("btnAudio");
        if (choice == "No Audio") {
            QVERIFY(chooseAudioEntry(row, "No Audio"));
        } else {
            // One channel is asked for although the source has two, so the mono check at the end
            // proves that the setting was carried through the change of format.
            row->applyAudioCodec(choice, "48000", "1", true);
            QVERIFY(row->listWidgetItem()->outputFormat().audioPreset.customAudio);
        }

        // From here on only the button's choice changes the format. The audio choice made above
        // has to be kept, dropped or replaced according to what the new format can carry.
        pickWithFormatButton(row, suffix, audioOutput);
        QCOMPARE(row->listWidgetItem()->outputFormat().suffix, suffix);
        // "No Audio" has no tool tip; the other texts are elided, with the whole as tool tip,
        // and begin with the codec the output will carry.
        const QString shown
            = audioButton->toolTip().isEmpty() ? audioButton->text() : audioButton->toolTip();
        // The first word of the text is the codec. For opus into MP4 it must already read aac, so
        // the replacement is visible before the conversion starts.
        if (audioCodec.isEmpty())
            QCOMPARE(shown, QString("No Audio"));
        else
            QCOMPARE(shown.section(' ', 0, 0), audioCodec);

        QCOMPARE(convert(row), AbstractJob::Completed);
        const MediaInfo output = probe(row->listWidgetItem()->outputFilePath());
        QCOMPARE(output.audio.hasAudio, !audioCodec.isEmpty());
        if (!audioCodec.isEmpty())
            QCOMPARE(output.audio.codecName, audioCodec);
        // The opus setting was for a single channel. The aac that replaces it in MP4 is not
        // checked for channels.
        if (audioCodec == "opus")
            QCOMPARE(output.audio.channels, 1);
    }

    void ringtoneLandsAsM4r()
    {
        // The source has a picture, which must be dropped: kind 0 asks for sound only. The suffix
        // is given in capitals and expected in lower case on disk.
        AVConverterListItemWidget *row = rowFor(m_mkv, format("M4R", 0));
        QCOMPARE(convert(row), AbstractJob::Completed);
        const QString output = row->listWidgetItem()->outputFilePath();
        QCOMPARE(QFileInfo(output).suffix(), QString("m4r"));
        const MediaInfo media = probe(output);
        QVERIFY(media.audio.hasAudio);
        QVERIFY(!media.video.hasVideo);
    }

    void noAudioLeavesNoAudioStream_data()
    {
        QTest::addColumn<bool>("ultrafast");
        QTest::newRow("stream copy") << true;
        QTest::newRow("full conversion") << false;
    }
    void noAudioLeavesNoAudioStream()
    {
        // Both ways have to honour the choice: one by leaving the sound out of the copy, the other
        // by not encoding it.
        QFETCH(bool, ultrafast);
        Config::instance()->setUltrafastConversion(ultrafast);
        AVConverterListItemWidget *row = rowFor(m_mkv, format("MKV"));
        AVOutputFormat silent = row->listWidgetItem()->outputFormat();
        // Set on the item directly, without going through the row's audio button, so this covers
        // the conversion alone.
        silent.noAudio = true;
        row->listWidgetItem()->setOutputFormat(silent);
        QCOMPARE(convert(row), AbstractJob::Completed);
        const MediaInfo media = probe(row->listWidgetItem()->outputFilePath());
        QVERIFY(media.video.hasVideo);
        QVERIFY(!media.audio.hasAudio);
    }

    void audioSettingsReachTheOutput_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<bool>("ultrafast");
        QTest::newRow("MP3 output") << "MP3" << 0 << false;
        QTest::newRow("MKV, full conversion") << "MKV" << 1 << false;
        QTest::newRow("MKV, stream copy re-encodes the sound") << "MKV" << 1 << true;
    }
    void audioSettingsReachTheOutput()
    {
        QFETCH(QString, suffix);
        QFETCH(int, mediaType);
        QFETCH(bool, ultrafast);
        Config::instance()->setUltrafastConversion(ultrafast);
        AVConverterListItemWidget *row = rowFor(m_mkv, format(suffix, mediaType));
        // Each value differs from the source, which has aac at 48000 Hz in two channels. None of
        // the three checks below can pass because the sound was merely copied.
        row->setAudioParams(row->listWidgetItem()->outputFormat(), "mp3", "44100", "1", true);
        QCOMPARE(convert(row), AbstractJob::Completed);
        const MediaInfo media = probe(row->listWidgetItem()->outputFilePath());
        QCOMPARE(media.audio.codecName, QString("mp3"));
        QCOMPARE(media.audio.sampleRate, 44100);
        QCOMPARE(media.audio.channels, 1);
    }

    void everySuccessIsRecordedUnderItsOwnName()
    {
        QSignalSpy recorded(Database::instance(), &Database::sConvertHistoryItemAdded);
        // Both rows have the same source and format and so would want the same file name. The
        // second has to be given another one, or it would overwrite the first.
        AVConverterListItemWidget *first = rowFor(m_mkv, format("AVI"));
        AVConverterListItemWidget *second = rowFor(m_mkv, format("AVI"));
        // Watches only the first row, so a count of 1 after both conversions means that the second
        // one's end was not reported through it.
        QSignalSpy finished(first, &AVConverterListItemWidget::sItemFinished);
        QCOMPARE(convert(first), AbstractJob::Completed);
        QCOMPARE(convert(second), AbstractJob::Completed);
        QCOMPARE(finished.count(), 1);
        const QString a = first->listWidgetItem()->outputFilePath();
        const QString b = second->listWidgetItem()->outputFilePath();
        QVERIFY(a != b);
        QVERIFY(QFileInfo(a).isFile() && QFileInfo(b).isFile());
        QCOMPARE(recorded.count(), 2);
        // Each recorded signal is a list of arguments, and the history record is its first. Both
        // records must name the source and the plain conversion type.
        for (const QList<QVariant> &signal : recorded) {
            const auto record = signal.first().value<Database::ConvertHistoryItem>();
            QCOMPARE(record.convert_type, Database::Convert);
            QCOMPARE(record.src_path, m_mkv);
        }
    }

    void oddNamesConvertAndRename_data()
    {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QString>("outputName");
        // An empty output name leaves the name that the row derives from the source.
        QTest::newRow("blanks") << "my clip.mkv"
                                << "";
        QTest::newRow("quotes") << "it's \"here\".mkv"
                                << "";
        QTest::newRow("hash and percent") << "a#1 100%.mkv"
                                          << "b#2 50%";
        QTest::newRow("newline") << "two\nlines.mkv"
                                 << "out\nname";
        QTest::newRow("non-Latin")
            << QString::fromUtf8("видео 視頻.mkv") << QString::fromUtf8("出力 вывод");
        // Both names look like ffmpeg options and must still be treated as file names.
        QTest::newRow("leading dash") << "-y.mkv"
                                      << "-i";
    }
    void oddNamesConvertAndRename()
    {
        QFETCH(QString, sourceName);
        QFETCH(QString, outputName);
        const QString source = m_dir.filePath(sourceName);
        // A copy under the odd name, so the shared clip keeps its own. The copy is removed at the
        // end.
        QVERIFY(QFile::copy(m_mkv, source));
        AVConverterListItemWidget *row = rowFor(source, format("MP4"));
        QVERIFY(row);
        if (!outputName.isEmpty())
            row->listWidgetItem()->setOutputFileName(outputName);
        QCOMPARE(convert(row), AbstractJob::Completed);
        const QString output = row->listWidgetItem()->outputFilePath();
        QVERIFY(QFileInfo(output).isFile());
        // An odd name must not move the output: it still lands directly in the output directory.
        QCOMPARE(QFileInfo(output).absolutePath(), QDir(m_out).absolutePath());
        QVERIFY(probe(output).video.hasVideo);
        QFile::remove(source);
    }

    // A choice the argument builder refuses fails the row with the builder's reason, and no
    // ffmpeg is started for it.
    void refusedChoiceFailsWithItsReason_data()
    {
        QTest::addColumn<bool>("ultrafast");
        QTest::newRow("stream copy") << true;
        QTest::newRow("full conversion") << false;
    }
    void refusedChoiceFailsWithItsReason()
    {
        QFETCH(bool, ultrafast);
        Config::instance()->setUltrafastConversion(ultrafast);
        AVConverterListItemWidget *row = rowFor(m_mkv, format("MP4"));
        AVCutInfo cut = row->listWidgetItem()->cutInfo();
        // A doubled audio speed is the choice that the argument builder refuses for this output.
        cut.audioEdit.speedEnabled = true;
        cut.audioEdit.speed = 2;
        row->listWidgetItem()->setCutInfo(cut);
        QString reason;
        // An empty argument list is how the builder refuses, with the text put into the last
        // parameter. Calling it directly gives the exact reason to look for, so no wording is
        // fixed here. The null argument is the compressor's setting, which a plain conversion does
        // not have.
        QVERIFY(convertVideoArguments(m_mkv, m_dir.filePath("x.mp4"),
            row->listWidgetItem()->outputFormat(), cut, nullptr, &reason)
                    .isEmpty());
        QVERIFY(!reason.isEmpty());

        QCOMPARE(convert(row), AbstractJob::Failed);
        // The program's path in the log would mean that a command had been put together for it.
        QVERIFY2(!logOf(row).contains(platform::ToolLocator::ffmpeg()), qPrintable(logOf(row)));
        QVERIFY(logOf(row).contains(reason));
        auto *failure = row->findChild<QWidget *>("contactSupportTeam");
        QVERIFY(!failure->isHidden());
        QCOMPARE(failure->toolTip(), reason);
        // A refused conversion must not leave a placeholder or a hidden file behind.
        QVERIFY(QDir(m_out).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // The message behind the failure text names the reason too.
        MessageDialog::clearAnswers();
        // The answer is set beforehand, so the dialog that the click opens is answered without a
        // user; its text is then the only one recorded.
        MessageDialog::setNextAnswer();
        row->onContactSupportTeamClicked();
        QCOMPARE(MessageDialog::answeredTexts().size(), 1);
        // The dialog shows its text as HTML, so the reason appears there in escaped form.
        QVERIFY(MessageDialog::answeredTexts().first().startsWith(reason.toHtmlEscaped()));
    }

    // A row whose source cannot be converted fails and names the cause in the user's language;
    // ffmpeg's own words are in its tooltip and the support message.
    void failedRowNamesTheCause_data()
    {
        // The kind names the damage done to the source below and also serves as its file name; the
        // cause is the German text expected in the row.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("source gone") << "gone"
                                     << "Die Quelldatei existiert nicht mehr";
        QTest::newRow("no media")
            << "garbage"
            << "Die Quelle ist beschädigt oder enthält weder Audio noch Video";
        QTest::newRow("header only") << "header only"
                                     << "Aus der Quelle konnte nichts gelesen werden";
    }
    void failedRowNamesTheCause()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        const QString source = m_dir.filePath(kind + ".wav");
        // One second of 16-bit mono at 8000 Hz is 16000 bytes of samples. The -bitexact flag keeps
        // ffmpeg from adding a tag with its own name, so the header before them is the plain 44
        // bytes.
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
            "sine=frequency=440:duration=1:sample_rate=8000", "-bitexact", source }));
        // The row is made while the file is still intact. Damaged earlier, it could not be probed
        // and there would be no row to fail.
        AVConverterListItemWidget *row = rowFor(source, format("MP3", 0));
        QVERIFY(row);
        // Opening for writing empties the file first, so the garbage has no header left at all.
        // Cutting to 44 bytes keeps a valid header that is followed by no samples.
        QFile file(source);
        if (kind == "gone")
            QVERIFY(file.remove());
        else if (kind == "garbage")
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'x')) == 4096);
        else
            QVERIFY(file.resize(44));
        file.close();
        QTranslator german;
        QVERIFY(german.load(":/ts/de.qm"));
        QCoreApplication::installTranslator(&german);
        // The checks return from the function when they fail, so the removal is tied to the scope.
        // The guard is declared after the translator and therefore runs before it is destroyed;
        // left installed, German would reach the later tests.
        const auto removeGerman
            = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        // Taken before the conversion, so an earlier failure's event cannot satisfy the check
        // below.
        const int before = queuedEventNames().size();

        QCOMPARE(convert(row), AbstractJob::Failed);
        QVERIFY(QDir(m_out).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(QDir(StoragePath::tempDir()).entryList({ ".pending_*" }, QDir::Hidden).isEmpty());
        QVERIFY(queuedEventNames().mid(before).contains("Converter_failed"));
        auto *failure = row->findChild<QLabel *>("contactSupportTeam");
        QVERIFY(!failure->isHidden());
        QCOMPARE(failure->text(), cause);
        // The tooltip is not translated: it repeats a line from the log, and must not be empty,
        // since an empty text would be found in any log.
        const QString said = failure->toolTip();
        QVERIFY2(!said.isEmpty() && logOf(row).contains(said), qPrintable(logOf(row)));
        MessageDialog::clearAnswers();
        MessageDialog::setNextAnswer();
        row->onContactSupportTeamClicked();
        // value(0) gives an empty string when no dialog was opened, so the check fails cleanly
        // where first() would not be allowed.
        QVERIFY(MessageDialog::answeredTexts().value(0).startsWith(said.toHtmlEscaped()));
    }
};

QTEST_MAIN(tst_ConverterConversions)
#include "tst_ConverterConversions.moc"
