/*
 * Carries an audio or video row from its entry to the written file. Format, audio and trim choices
 * are stored on the entry or in members first and then shown, so a row whose form is not yet made
 * loses nothing: the show functions return early and showEverything catches up later. Job news
 * comes in through onJobStateChanged, which stores the state, refreshes the view and reports the
 * end. The audio menu and the settings dialog both change the entry's format and then refresh the
 * audio button. The entry can go away while a menu or dialog is open, so code that runs afterwards
 * asks for it again.
 */
#include "tools/converter/AVToolRowWidget.h"

#include "core/GAnalytics.h"
#include "core/TextUtils.h"
#include "core/ui/IMainWindow.h"
#include "formats/EncoderCapabilities.h"
#include "formats/ui/AudioSettingDlg.h"
#include "jobs/JobFailureText.h"
#include "jobs/JobManager.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/converter/item/AVListEntry.h"
#include "tools/converter/item/OutputFacts.h"
#include "widgets/DesktopOpen.h"
#include "widgets/ElidedButton.h"
#include "widgets/MessageDialog.h"
#include "widgets/PictureLabel.h"
#include "widgets/StdLabel.h"

#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace {

const char *const kVideoPicture = ":/image/center.list.video.png";
const char *const kMusicPicture = ":/image/audio_tool/music.png";
const char *const kPurple = "color: #7419E3;";
// The arrow on the audio button sits this far from its right end; the text keeps clear of it.
const int kAudioArrowFromRight = 19;
const int kAudioArrowRoom = kAudioArrowFromRight + 2;

void sendEvent(const char *name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

} // namespace

AVToolRowWidget::AVToolRowWidget(QWidget *parent, bool customAudioWhenDiffers)
    : ToolRowWidget(parent)
    , m_customAudioWhenDiffers(customAudioWhenDiffers)
{
}

IConvertRecord *AVToolRowWidget::convertRecord() const
{
    return entry();
}

void AVToolRowWidget::keepOutputName(const QString &name)
{
    entry()->setOutputFileName(name);
}

QString AVToolRowWidget::rowText(const char *source) const
{
    // metaObject() is virtual, so the text is looked up in the context of the row's actual class;
    // a plain tr() here would use this base class's context.
    return metaObject()->tr(source, nullptr);
}

void AVToolRowWidget::setCutButtonToolTip(const QString &toolTip)
{
    m_parts.cut->setToolTip(toolTip);
}

void AVToolRowWidget::onOpenOutputFile()
{
    // A released entry, an empty path, a missing file and a folder under that path all end in the
    // same message.
    const QString output = entry() ? entry()->outputFilePath() : QString();
    if (!output.isEmpty() && QFileInfo(output).isFile())
        DesktopOpen::showFile(output, window());
    else
        MessageDialog::showMessage(rowText("File does not exist"), window());
}

void AVToolRowWidget::wireOutputParts(const Controls &controls, const OutputParts &parts)
{
    m_parts = parts;
    parts.audio->setEndRoom(kAudioArrowRoom);
    // The filter lets eventFilter see the button's resizes, which is what moves the arrow along.
    parts.audio->installEventFilter(this);
    wireControls(controls);
    controls.remove.first()->setStyleSheet(borderlessButtonStyleSheet());
    for (QWidget *part : { parts.workingPanel, parts.endedPanel, parts.finishedIcon })
        part->hide();
    connect(parts.audio, &QPushButton::clicked, this, &AVToolRowWidget::onBtnAudioClicked);
    connect(parts.open, &QAbstractButton::clicked, this, &AVToolRowWidget::onOpenOutputFile);
    // What the encoders take is learnt in the background; the audio text follows what is known.
    connect(EncoderCapabilities::instance(), &EncoderCapabilities::sLearned, this,
        &AVToolRowWidget::showOutputAudioText);
}

void AVToolRowWidget::showEverything()
{
    if (!hasOutputForm())
        return;
    // The order matters: showEntryFacts is handed the same labels that the format and trim steps
    // write to, so those two come later and have the last word.
    if (entry())
        showEntry();
    if (m_formatTaken)
        showTakenFormat();
    if (m_trimmed)
        showTrimmedLook();
}

void AVToolRowWidget::showEntry()
{
    // Without a form the facts are still settled on the entry and the output name is kept; only
    // the labels are left out.
    if (!hasOutputForm()) {
        setOutputNameText(settleEntryFacts(*entry()));
        return;
    }
    setOutputNameText(showEntryFacts(*entry(), m_parts.facts));
    showOutputAudioText();
    // Made once, as showEntry can run again for the same form. The button is its parent and
    // deletes it.
    if (!m_audioArrow) {
        m_audioArrow = new QLabel(m_parts.audio);
        m_audioArrow->setStyleSheet(
            QStringLiteral("border-image:url(:/image/audio_tool/arrow.png)"));
        placeAudioArrow();
    }
    showMediaPictures();
}

void AVToolRowWidget::showMediaPictures()
{
    const MediaInfo media = entry()->mediaInfo();
    // The music picture needs audio without video, so a source with neither stream gets the video
    // picture. The output picture goes by the format alone: a video turned into an audio file
    // shows video on the left side of the conversion and music on its result.
    const bool audioOnly = media.audio.hasAudio && !media.video.hasVideo;
    m_parts.sourcePicture->setPicture(QLatin1String(audioOnly ? kMusicPicture : kVideoPicture));
    const bool videoOutput = entry()->outputFormat().mediaType == MediaKind::Video;
    m_parts.outputPicture->setPicture(QLatin1String(videoOutput ? kVideoPicture : kMusicPicture));
    showPictureSizes(*entry(), m_parts.pictureSizes);
}

void AVToolRowWidget::takeOutputFormat(const AVOutputFormat &format)
{
    AVListEntry *item = entry();
    if (!item)
        return;
    // These four states mean the output is settled. A row without a job, or with a stopped one,
    // still takes the format.
    if (AbstractJob *job = JobManager::instance()->job(m_jobId)) {
        const AbstractJob::JobState state = job->jobState();
        if (state == AbstractJob::Waiting || state == AbstractJob::Running
            || state == AbstractJob::Completed || state == AbstractJob::Failed)
            return;
    }
    // The dialog outlives its first use, so its choices must follow the new format. If it has not
    // been made yet, openAudioSetting fills it when it is.
    if (m_audioSettingDlg)
        fillAudioSetting(format);
    item->setOutputFormat(format);
    // The limit acts on the entry's own format, so it has to come after the new format is stored;
    // the other way round, the new format would replace the limited one.
    item->limitOutputResolution();
    // Remembered even when no form exists, so that showEverything knows to show the format later.
    m_formatTaken = true;
    showTakenFormat();
}

void AVToolRowWidget::showTakenFormat()
{
    AVListEntry *item = entry();
    if (!item || !hasOutputForm())
        return;
    QLabel *resolution = m_parts.facts.outputResolution;
    m_parts.outputFormat->setStyleSheet(QLatin1String(kPurple));
    resolution->setStyleSheet(QLatin1String(kPurple));
    m_parts.outputFormat->setText(item->outputFormat().suffix.toUpper());
    const QString quality = item->outputQualityText();
    // With no quality text of its own, the output repeats the source label: a source shown as
    // "1920*1080" gives the same text in purple.
    resolution->setText(quality.isEmpty() ? m_parts.facts.resolution->text() : quality);
    showMediaPictures();
    showOutputAudioText();
}

void AVToolRowWidget::showStatePanels()
{
    if (!hasOutputForm())
        return;
    const Controls &parts = controls();
    // Renaming and audio changes are open only in these two states, in which no job is waiting or
    // at work. A failed row shows the support button and hides the open button.
    const bool editable = m_state == AbstractJob::Idle || m_state == AbstractJob::Stopped;
    const bool busy = m_state == AbstractJob::Waiting || m_state == AbstractJob::Running;
    const bool failed = m_state == AbstractJob::Failed;
    parts.rename->setVisible(editable);
    m_parts.audio->setEnabled(editable);
    m_parts.open->setEnabled(true);
    m_parts.open->setVisible(!failed);
    m_parts.finishedIcon->setVisible(m_state == AbstractJob::Completed);
    parts.contactSupport->setVisible(failed);
    parts.contactSupport->setToolTip(failed ? plainToolTip(m_failureReason) : QString());
    showFailureCause();
    m_parts.idlePanel->setVisible(editable);
    m_parts.workingPanel->setVisible(busy);
    m_parts.endedPanel->setVisible(jobEnded());
    // Comes last because the remove button's visibility depends on the working panel set just
    // above. That test uses isHidden(), which tells the panel's own setting even while the whole
    // row is not on screen.
    setHoverButtonsVisible(underMouse());
}

void AVToolRowWidget::setHoverButtonsVisible(bool hovered)
{
    if (!hasOutputForm())
        return;
    controls().play->setVisible(hovered);
    // A working row's cancel button is its one "x".
    controls().remove.first()->setVisible(hovered && m_parts.workingPanel->isHidden());
}

void AVToolRowWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    // News of other jobs and repeats of the current state stop here, so one change of state sends
    // its end events once.
    if (jobId != m_jobId || jobState == m_state)
        return;
    m_state = jobState;
    // The reason is fetched before the view is refreshed, since showStatePanels puts it in the
    // support button's tooltip.
    if (jobState == AbstractJob::Failed)
        takeJobFailure();
    updateStateView();
    if (!jobEnded())
        return;
    // A row that has let go of its entry has no size to tell.
    const QString size
        = entry() ? converterSizeEvent(QFileInfo(entry()->filePath()).size() / 1048576) : QString();
    // The integer division above cuts the source size to whole units of 1048576 bytes: 1572864
    // bytes count as 1, and a file below one unit counts as 0.
    sendJobEndEvents({ "Converter_success", "Converter_failed", converterCountEvent }, size);
    if (jobState == AbstractJob::Completed)
        emit sItemFinished(this);
}

void AVToolRowWidget::takeJobFailure()
{
    ToolRowWidget::takeJobFailure();
    if (m_failureReason.isEmpty())
        m_failureReason = jobFailureText(JobManager::instance()->job(m_jobId));
}

void AVToolRowWidget::onBtnRemoveItemClicked()
{
    // The job is dropped while the row still exists, and the signal is the last step, because its
    // receiver may delete the row. Add nothing after the emit.
    dropOwnJob();
    sendEvent("Convert_cancel");
    emit sRemoveItem(this);
}

void AVToolRowWidget::showTrimResult(const AVCutInfo &trimInfo, const QString &durationText)
{
    entry()->setCutInfo(trimInfo);
    // The flag and the text are kept so that a form made after the trim can still show it.
    m_trimmed = true;
    m_trimmedDuration = durationText;
    showTrimmedLook();
}

void AVToolRowWidget::showTrimmedLook()
{
    if (!hasOutputForm())
        return;
    QLabel *duration = m_parts.facts.outputDuration;
    // A trim whose length reads the same as the label, such as one over the whole file, leaves the
    // text and its colour alone.
    if (duration->text() != m_trimmedDuration) {
        duration->setStyleSheet(QLatin1String(kPurple));
        duration->setText(m_trimmedDuration);
    }
    for (QWidget *part : qAsConst(m_parts.trimmed))
        part->show();
}

QString AVToolRowWidget::outputAudioText() const
{
    return entry()->outputAudioText();
}

QString AVToolRowWidget::outputAudioToolTip() const
{
    return entry()->outputAudioToolTip();
}

AVToolRowWidget::WrittenAudio AVToolRowWidget::writtenAudio(const AVOutputFormat &format) const
{
    // Until the fit is learnt these are the values asked for, the best known.
    const FittedAudio audio = OutputFacts::audio(format, entry()->mediaInfo());
    return { audio.writtenSampleRate, audio.writtenChannels };
}

void AVToolRowWidget::showAudioButtonText(const QString &text, const QString &toolTip)
{
    m_parts.audio->setFullText(text);
    m_parts.audio->setToolTip(toolTip);
}

void AVToolRowWidget::placeAudioArrow()
{
    // The arrow may not exist yet, as resizes are watched from the wiring on while showEntry makes
    // it. On a button 120 wide it spans 101 to 113; the text stops at 99, two pixels before it.
    if (m_audioArrow)
        m_audioArrow->setGeometry(m_parts.audio->width() - kAudioArrowFromRight, 3, 12, 12);
}

bool AVToolRowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parts.audio && event->type() == QEvent::Resize)
        placeAudioArrow();
    // The event is passed on rather than consumed, so the button still handles its own resize. Qt
    // sends it after the new size is set, so width() is already the new one.
    return ToolRowWidget::eventFilter(watched, event);
}

void AVToolRowWidget::showOutputAudioText()
{
    if (!entry() || !hasOutputForm())
        return;
    if (entry()->outputFormat().noAudio) {
        showAudioButtonText(rowText("No Audio"), QString());
        return;
    }
    showAudioButtonText(outputAudioText(), outputAudioToolTip());
}

void AVToolRowWidget::onBtnAudioClicked()
{
    if (!entry())
        return;
    sendEvent("Converter_audio_track_click");
    // The menu has no parent and frees itself on closing. popup() returns at once, so the actions
    // run later and check the entry again; with the row as their context, they are disconnected if
    // it is deleted first.
    auto *menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(entry()->audioParamsText()), &QAction::triggered, this, [this] {
        if (!entry())
            return;
        entry()->setNoAudio(false);
        showOutputAudioText();
    });
    // Offered only when a picture remains: leaving the sound out of an audio output, or of a
    // source without video, would leave nothing to write.
    if (entry()->outputFormat().mediaType == MediaKind::Video
        && entry()->mediaInfo().video.hasVideo) {
        connect(menu->addAction(rowText("No Audio")), &QAction::triggered, this, [this] {
            sendEvent("Converter_audio_no_track");
            if (!entry())
                return;
            entry()->setNoAudio(true);
            showOutputAudioText();
        });
    }
    connect(menu->addAction(rowText("Audio Setting")), &QAction::triggered, this, [this] {
        sendEvent("Converter_audio_setting");
        openAudioSetting();
    });
    QPushButton *button = m_parts.audio;
    menu->popup(button->mapToGlobal(button->rect().bottomLeft()) + QPoint(0, 9));
}

void AVToolRowWidget::fillAudioSetting(const AVOutputFormat &format)
{
    m_audioSettingDlg->setOutputFormat(format, entry()->filePath());
    // The lists open on what the output is written with, until the user chooses otherwise.
    const WrittenAudio written = writtenAudio(format);
    m_audioSettingDlg->setWrittenAudio(written.sampleRate, written.channels);
}

void AVToolRowWidget::openAudioSetting()
{
    if (!entry())
        return;
    // Opening the settings ends a "No Audio" choice, even when the dialog is then cancelled.
    entry()->setNoAudio(false);
    showOutputAudioText();
    const AVOutputFormat format = entry()->outputFormat();
    if (!m_audioSettingDlg) {
        m_audioSettingDlg = new AudioSettingDlg(this);
        fillAudioSetting(format);
    }
    // Centres the dialog on the main window: a window 1000 wide at x 200 puts a dialog 400 wide at
    // 200 + 500 - 200 = 500. Without a main window the dialog is not moved.
    if (QWidget *window = mainWindowWidget()) {
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        m_audioSettingDlg->move(origin.x() + window->width() / 2 - m_audioSettingDlg->width() / 2,
            origin.y() + window->height() / 2 - m_audioSettingDlg->height() / 2);
    }
    // Set at each opening, because the dialog is reused and could still hold choices from a
    // cancelled visit.
    m_audioSettingDlg->setCurrentSettings(m_codec, m_sampleRate, m_channel);
    // Clearing the list while the dialog is open deletes the row.
    const QPointer<AVToolRowWidget> alive(this);
    // The order of the tests matters: exec() runs its own event loop, and entry() is a virtual
    // call on this row, so it may be made only once the row is known to be alive.
    if (m_audioSettingDlg->exec() != QDialog::Accepted || !alive || !entry())
        return;
    QString codec;
    QString sampleRate;
    QString channel;
    bool differs = false;
    bool applyToAll = false;
    m_audioSettingDlg->getSettings(codec, sampleRate, channel, differs, applyToAll);
    // The row does not set its own entry here. It gets the settings back through the list like the
    // other rows, and so under the checks of applyAudioCodec.
    if (applyToAll)
        emit sApplyAllAudioCodec(codec, sampleRate, channel, differs);
    else
        setAudioParams(format, codec, sampleRate, channel, differs);
}

void AVToolRowWidget::applyAudioCodec(
    const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec)
{
    if (!entry() || m_state == AbstractJob::Waiting || m_state == AbstractJob::Running
        || jobEnded())
        return;
    // A codec the container does not carry leaves the row untouched, including its sample rate and
    // channels; the settings are taken together or not at all.
    if (containerTakesAudioCodec(entry()->outputFormat().suffix, codec))
        setAudioParams(entry()->outputFormat(), codec, sampleRate, channel, bResetCodec);
}

void AVToolRowWidget::setAudioParams(AVOutputFormat format, const QString &codec,
    const QString &sampleRate, const QString &channel, bool differs)
{
    if (!entry())
        return;
    m_codec = codec;
    m_sampleRate = sampleRate;
    m_channel = channel;
    if (m_customAudioWhenDiffers && !differs) {
        // A choice that is the source's may still not be what the output is written with
        // without it (a source the job converts on the way): it is then the row's own.
        AVOutputFormat plain = format;
        // The copy asks what would be written with no custom audio. If a 48000 Hz source is
        // written at 44100, choosing 48000 equals the source yet differs from the output, so it
        // counts as the row's own. A written value of 0 is unknown and is not compared; a choice
        // that is not a number reads as 0 and differs from a known value.
        plain.audioPreset.customAudio = false;
        const WrittenAudio written = writtenAudio(plain);
        differs = (written.sampleRate > 0 && sampleRate.toInt() != written.sampleRate)
            || (written.channels > 0 && channel.toInt() != written.channels);
    }
    AudioPreset &audio = format.audioPreset;
    audio.channel = channel;
    audio.codec = audioEncoderName(codec);
    audio.sampleRate = sampleRate;
    // With m_customAudioWhenDiffers set, custom audio follows differs and the codec is reset in
    // either case. Without it the roles swap: audio is custom in either case and the reset follows
    // differs.
    audio.customAudio = !m_customAudioWhenDiffers || differs;
    audio.resetCodec = m_customAudioWhenDiffers || differs;
    // The changes so far were made on a by-value copy; the entry gets them in one go here.
    entry()->setOutputFormat(format);
    showOutputAudioText();
}

void AVToolRowWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    retranslate();
    showFailureCause();
    // Without an entry there is nothing to refill the labels from, and without a form there are no
    // labels; a form made later is filled by showEverything.
    if (!entry() || !hasOutputForm())
        return;
    m_parts.facts.resolution->setText(entry()->sourceResolutionText());
    m_parts.facts.outputResolution->setText(entry()->outputQualityText());
    // Relabelling puts the form's placeholders back; the row's own texts return over them.
    showOutputAudioText();
}
