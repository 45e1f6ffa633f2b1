// The row's output audio: its menu (the source's audio, no audio, the settings dialog) and the
// settings chosen there or for the whole list.
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "ui_AVEnhancerListItemWidget.h"

#include "core/GAnalytics.h"
#include "core/ui/IMainWindow.h"
#include "formats/ui/AudioSettingDlg.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"

#include <QMenu>
#include <QPointer>

// Builds the menu anew on each click, so its first entry and the offer of "No Audio" follow the
// item's present state.
void AVEnhancerListItemWidget::onBtnAudioClicked()
{
    if (!m_item)
        return;
    GAnalytics::instance()->sendEvent(QStringLiteral("Converter_audio_track_click"));
    auto *menu = new QMenu;
    // The menu has no parent and popup() returns at once, so it has to delete itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString params = m_item->audioParamsText();
    // The action runs after this method has returned, when the item may be gone; hence the second
    // test of m_item. Passing this as context drops the connection if the row is destroyed first.
    connect(menu->addAction(params), &QAction::triggered, this, [this, params] {
        if (!m_item)
            return;
        m_item->setNoAudio(false);
        showOutputAudioText();
    });
    // Without a picture in the source, dropping the audio would leave nothing to write.
    // carryAudioChoice asks for a source picture as well.
    if (m_item->outputFormat().mediaType == 1 && m_item->mediaInfo().video.hasVideo) {
        connect(menu->addAction(tr("No Audio")), &QAction::triggered, this, [this] {
            if (!m_item)
                return;
            GAnalytics::instance()->sendEvent(QStringLiteral("Converter_audio_no_track"));
            m_item->setNoAudio(true);
            showAudioText(tr("No Audio"), QString());
        });
    }
    connect(menu->addAction(tr("Audio Setting")), &QAction::triggered, this, [this] {
        GAnalytics::instance()->sendEvent(QStringLiteral("Converter_audio_setting"));
        openAudioSetting();
    });
    const QPoint at = m_ui->btnAudio->mapToGlobal(m_ui->btnAudio->rect().bottomLeft());
    menu->popup(at + QPoint(0, 9));
}

void AVEnhancerListItemWidget::openAudioSetting()
{
    if (!m_item)
        return;
    // Done before the format is copied, so that the copy setAudioParams writes back has its audio
    // on.
    m_item->setNoAudio(false);
    const AVOutputFormat format = m_item->outputFormat();
    if (!m_audioSettingDlg) {
        m_audioSettingDlg = new AudioSettingDlg(this);
        m_audioSettingDlg->setOutputFormat(format, m_item->filePath());
    }
    if (IMainWindow *window = IMainWindow::instance()) {
        const QWidget *main = window->widget();
        const QPoint origin = main->mapToGlobal(QPoint(0, 0));
        // Centred on the main window in screen coordinates: with the window at x 100 and 1000
        // wide, a dialog 400 wide goes to 100 + 500 - 200 = 400.
        m_audioSettingDlg->move(origin.x() + main->width() / 2 - m_audioSettingDlg->width() / 2,
            origin.y() + main->height() / 2 - m_audioSettingDlg->height() / 2);
    }
    m_audioSettingDlg->setCurrentSettings(m_codec, m_sampleRate, m_channelLabel);
    // exec() runs its own event loop, in which this row can be deleted. The guard is tested before
    // m_item, because reading a member of a deleted row would be invalid.
    const QPointer<AVEnhancerListItemWidget> alive(this);
    if (m_audioSettingDlg->exec() != QDialog::Accepted || !alive || !m_item)
        return;
    QString codec, sampleRate, channel;
    bool differs = false, applyAll = false;
    m_audioSettingDlg->getSettings(codec, sampleRate, channel, differs, applyAll);
    // A choice for the whole list leaves through the signal, and this row is not set directly
    // here.
    if (applyAll)
        emit sApplyAllAudioCodec(codec, sampleRate, channel, differs);
    else
        setAudioParams(format, codec, sampleRate, channel, differs);
}

// Callers must have checked m_item. The format comes by value, is altered as a copy and then
// replaces the item's whole format.
void AVEnhancerListItemWidget::setAudioParams(AVOutputFormat format, const QString &codec,
    const QString &sampleRate, const QString &channel, bool differs)
{
    m_codec = codec;
    m_sampleRate = sampleRate;
    // The label knows two cases, so "6" also reads "Stereo"; the preset below keeps the channel
    // value as given.
    m_channelLabel
        = channel == QLatin1String("1") ? QStringLiteral("Mono") : QStringLiteral("Stereo");
    AudioPreset &audio = format.audioPreset;
    audio.channel = channel;
    // The preset holds the encoder's name, while m_codec keeps the dialog's spelling for the next
    // opening.
    audio.codec = audioEncoderName(codec);
    audio.sampleRate = sampleRate;
    audio.customAudio = differs;
    // This is the flag that makes converterJobPlan write the settings into audioJson.
    audio.resetCodec = true;
    m_item->setOutputFormat(format);
    showOutputAudioText();
}

void AVEnhancerListItemWidget::applyAudioCodec(
    const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec)
{
    // A row whose job is queued, running or finished keeps its settings, so they still match what
    // that job was given.
    if (!m_item || m_state == AbstractJob::Waiting || m_state == AbstractJob::Running
        || m_state == AbstractJob::Completed || m_state == AbstractJob::Failed)
        return;
    // Tested before anything is stored: a row whose container cannot take the codec keeps its old
    // choice entirely.
    if (!containerTakesAudioCodec(m_item->outputFormat().suffix, codec))
        return;
    setAudioParams(m_item->outputFormat(), codec, sampleRate, channel, bResetCodec);
}
