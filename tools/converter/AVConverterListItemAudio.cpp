// The audio button of a converter row: the source's track, "No Audio", or the audio settings,
// for this row or for the whole list. The button names the audio the next conversion writes.

#include "tools/converter/AVConverterListItemWidget.h"

#include "ui_AVConverterListItemWidget.h"

#include "core/GAnalytics.h"
#include "core/Utils.h"
#include "core/ui/IMainWindow.h"
#include "formats/ui/AudioSettingDlg.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <QMenu>

namespace {

void sendAudioEvent(const char *name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

} // namespace

void AVConverterListItemWidget::setAudioButtonText(const QString &text, const QString &toolTip)
{
    QPushButton *button = m_ui->btnAudio;
    // The text gets the button's present width less 25 pixels: a button 100 wide shows at most 75
    // pixels of it.
    button->setText(elideTextRight(text, button->font(), button->width() - 25));
    button->setToolTip(toolTip);
}

void AVConverterListItemWidget::showOutputAudioText()
{
    if (m_item && m_item->outputFormat().noAudio) {
        m_ui->btnAudio->setText(tr("No Audio"));
        // Clears the tip of the track shown before, which would otherwise stay on the button.
        m_ui->btnAudio->setToolTip(QString());
    } else if (m_item) {
        setAudioButtonText(m_item->outputAudioText(), m_item->outputAudioToolTip());
    }
}

void AVConverterListItemWidget::onBtnAudioClicked()
{
    if (!m_item)
        return;
    sendAudioEvent("Converter_audio_track_click");
    auto *menu = new QMenu;
    // The menu has no parent and popup() returns at once, so closing it is what frees it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(m_item->audioParamsText()), &QAction::triggered, this,
        &AVConverterListItemWidget::keepSourceAudioTrack);
    // A source without a video stream would have nothing left to write once its sound is dropped.
    if (m_item->outputFormat().mediaType == 1 && m_item->mediaInfo().video.hasVideo)
        connect(menu->addAction(tr("No Audio")), &QAction::triggered, this,
            &AVConverterListItemWidget::dropAudioTrack);
    connect(menu->addAction(tr("Audio Setting")), &QAction::triggered, this, [this] {
        sendAudioEvent("Converter_audio_setting");
        openAudioSetting();
    });
    menu->setMaximumWidth(175);
    QPushButton *button = m_ui->btnAudio;
    menu->popup(button->mapToGlobal(button->rect().bottomLeft()) + QPoint(0, 9));
}

void AVConverterListItemWidget::keepSourceAudioTrack()
{
    // Checked again because the menu stays open after onBtnAudioClicked has returned.
    if (!m_item)
        return;
    m_item->setNoAudio(false);
    showOutputAudioText();
}

void AVConverterListItemWidget::dropAudioTrack()
{
    sendAudioEvent("Converter_audio_no_track");
    if (!m_item)
        return;
    m_item->setNoAudio(true);
    showOutputAudioText();
}

void AVConverterListItemWidget::openAudioSetting()
{
    if (!m_item)
        return;
    // Opening the settings ends a "No Audio" choice, even when the dialog is then cancelled.
    m_item->setNoAudio(false);
    showOutputAudioText();
    // Copied after the "No Audio" choice is cleared, so the format handed to setAudioParams below
    // does not bring it back.
    const AVOutputFormat format = m_item->outputFormat();
    if (!m_audioSettingDlg) {
        m_audioSettingDlg = new AudioSettingDlg(this);
        m_audioSettingDlg->setOutputFormat(format, m_item->filePath());
    }
    if (QWidget *window = mainWindowWidget()) {
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        // Centres the dialog on the main window: with the window at x 100 and 1000 wide, a dialog
        // 400 wide goes to 100 + 500 - 200 = 400.
        m_audioSettingDlg->move(origin.x() + window->width() / 2 - m_audioSettingDlg->width() / 2,
            origin.y() + window->height() / 2 - m_audioSettingDlg->height() / 2);
    }
    // The dialog lists the channels in the interface language; it takes the count itself.
    const QString channels = m_channel.isEmpty()
        ? QString()
        : (m_channel == QLatin1String("Mono") ? QStringLiteral("1") : QStringLiteral("2"));
    m_audioSettingDlg->setCurrentSettings(m_codec, m_sampleRate, channels);
    // exec() runs its own event loop, in which the row's item can go away, so m_item is tested
    // once more.
    if (m_audioSettingDlg->exec() != QDialog::Accepted || !m_item)
        return;
    QString codec;
    QString sampleRate;
    QString channel;
    bool differs = false;
    bool applyToAll = false;
    m_audioSettingDlg->getSettings(codec, sampleRate, channel, differs, applyToAll);
    // For the whole list this row only emits the choice and leaves its own format untouched here.
    if (applyToAll)
        emit sApplyAllAudioCodec(codec, sampleRate, channel, differs);
    else
        setAudioParams(format, codec, sampleRate, channel, differs);
}

// Takes an audio choice made outside this row. A row that is waiting, running, completed or failed
// keeps its own, and so does one whose container cannot hold the codec: it is skipped rather than
// given a substitute.
void AVConverterListItemWidget::applyAudioCodec(
    const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec)
{
    if (!m_item || m_state == AbstractJob::Waiting || m_state == AbstractJob::Running
        || m_state == AbstractJob::Completed || m_state == AbstractJob::Failed)
        return;
    if (containerTakesAudioCodec(m_item->outputFormat().suffix, codec))
        setAudioParams(m_item->outputFormat(), codec, sampleRate, channel, bResetCodec);
}

void AVConverterListItemWidget::setAudioParams(AVOutputFormat fmt, const QString &codec,
    const QString &sampleRate, const QString &channel, bool bResetCodec)
{
    if (!m_item)
        return;
    // The members keep the choice for the next opening of the dialog, and m_codec also serves
    // carryAudioChoice. The preset below gets the encoder's name instead of the codec's.
    m_codec = codec;
    m_sampleRate = sampleRate;
    // The member holds a word where the preset holds the number: "1" becomes "Mono", any other
    // value "Stereo". openAudioSetting compares with exactly "Mono" to turn it back, so the word
    // must not be translated.
    m_channel = channel == QLatin1String("1") ? QStringLiteral("Mono") : QStringLiteral("Stereo");
    // A reference into fmt, which is this method's own copy: the item sees the edits only through
    // setOutputFormat.
    AudioPreset &audio = fmt.audioPreset;
    audio.channel = channel;
    audio.codec = audioEncoderName(codec);
    audio.sampleRate = sampleRate;
    audio.resetCodec = bResetCodec;
    audio.customAudio = true;
    m_item->setOutputFormat(fmt);
    showOutputAudioText();
}
