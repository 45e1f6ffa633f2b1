/*
 * Lets the user choose codec, sample rate and channels for an output's audio from what FormatTable
 * lists for its container. setOutputFormat() has to come first: it probes the source, fills the
 * combos and forgets what was told of an earlier output. setWrittenAudio() may then supply the
 * rate and channels the output is written with, and setCurrentSettings() may restore an earlier
 * choice. The choice lives in the combos until getSettings() reads it after exec(). Cancel and
 * close pass through resetToSource(), which puts the opening values back before rejecting.
 */
#include "formats/ui/AudioSettingDlg.h"

#include <QCheckBox>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "core/GAnalytics.h"
#include "core/ui/FormStyle.h"
#include "formats/FormatTable.h"
#include "media/FFProbe.h"
#include "widgets/CustomCombos.h"
#include "widgets/StdButton.h"

#include "ui_AudioSettingDlg.h"

namespace {

const int ProbeTimeoutMs = 3000;

void sendEvent(const char *name)
{
    GAnalytics::instance()->sendEvent(QLatin1String(name));
}

} // namespace

AudioSettingDlg::AudioSettingDlg(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::audio_setting_dlgClass>())
{
    // Has to precede the connections: setupUi() creates the widgets that the m_ui pointers refer
    // to.
    initUi();

    connect(m_ui->close_btn, &QAbstractButton::clicked, this, &AudioSettingDlg::resetToSource);
    connect(m_ui->cancel_btn, &QAbstractButton::clicked, this, &AudioSettingDlg::resetToSource);
    connect(m_ui->ok_btn, &QAbstractButton::clicked, this, &QDialog::accept);

    connect(m_ui->com_codex, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this](int index) { onCodecChanged(m_ui->com_codex->itemText(index)); });
    connect(m_ui->com_sample_rate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this](int index) { onSampleRateChanged(m_ui->com_sample_rate->itemText(index)); });
    connect(m_ui->com_channels, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this](int index) { onChannelChanged(m_ui->com_channels->itemText(index)); });
    connect(
        m_ui->check_apply_all, &QCheckBox::stateChanged, this, &AudioSettingDlg::onApplyAllToggled);
}

// Defined in this source because unique_ptr needs the complete Ui class to delete it.
AudioSettingDlg::~AudioSettingDlg() = default;

void AudioSettingDlg::initUi()
{
    setKeyCloseEnabled(true);
    setTitleVisible(false);
    setMovable(false);
    m_ui->setupUi(contentFrame());
    applyFormStyleSheet(contentFrame(), QStringLiteral("AudioSettingDlg"));
    // Plain widgets paint the backgrounds of the form's sheet only when told to.
    for (QWidget *panel : { m_ui->title, m_ui->widget_2, m_ui->widget_3 })
        panel->setAttribute(Qt::WA_StyledBackground);
    adjustToContent();
    setBorderRadius(16);

    m_ui->help->setNormalPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    m_ui->help->setHoverPixmap(QPixmap(QStringLiteral(":/image/question_tip.hover@2x.png")));
    m_ui->help->setPressedPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    m_ui->help->setHoverTip(tr(" These settings will be applied to all files in the list."));
}

QStringList AudioSettingDlg::codecsForContainer(const QString &suffix)
{
    return audioCodecsForContainer(suffix);
}

QList<int> AudioSettingDlg::sampleRatesForCodec(const QString &codec)
{
    return audioSampleRatesForCodec(codec);
}

bool AudioSettingDlg::probeSourceAudio(const QString &sourcePath)
{
    FFProbe probe;
    if (!probe.probe(sourcePath, ProbeTimeoutMs) || !probe.hasAudio()) {
        qWarning() << "no audio found in" << sourcePath;
        return false;
    }
    // The three source fields are set together or not at all. They are kept as text so that they
    // compare directly with combo entries and with the strings of getSettings(): a rate of 44100
    // becomes "44100".
    m_sourceCodec = probe.getAudioCodecName();
    m_sourceSampleRate = QString::number(probe.getSampleRate());
    m_sourceChannels = QString::number(probe.getChannels());
    return true;
}

void AudioSettingDlg::setOutputFormat(const AVOutputFormat &format, const QString &sourcePath)
{
    probeSourceAudio(sourcePath);

    // An unknown container yields "Original" alone, so first() below still has an entry to take.
    const QStringList codecs = codecsForContainer(format.suffix);
    const QString sourceCodec = m_sourceCodec.toUpper();
    // AAC wherever the container has it, else the source's own codec, else the first listed.
    QString choice = codecs.first();
    // With MP3, AC3 and AAC listed and an AC3 source, the choice goes from MP3 to AC3, then to
    // AAC, where the loop stops. Without AAC in the list it stays at AC3.
    for (const QString &codec : codecs) {
        if (codec == QLatin1String("AAC")) {
            choice = codec;
            break;
        }
        if (codec == sourceCodec)
            choice = codec;
    }
    {
        // Unblocked, these calls would run onCodecChanged(), which selects the highest rate and
        // sends an analytics event as if the user had chosen.
        const QSignalBlocker blocker(m_ui->com_codex);
        m_ui->com_codex->clear();
        m_ui->com_codex->addItems(codecs);
        m_ui->com_codex->setCurrentIndex(codecs.indexOf(choice));
    }
    // What the row told of the former container's output does not hold for this one.
    m_writtenCodec = choice;
    // Has to happen before fillSampleRates(): m_writtenCodec already equals the choice, so a rate
    // left from the former container would be added to the new list.
    m_writtenSampleRate.clear();
    m_writtenChannels.clear();
    {
        const QSignalBlocker blocker(m_ui->com_sample_rate);
        fillSampleRates(choice, openingSampleRate());
    }
    {
        const QSignalBlocker blocker(m_ui->com_channels);
        m_ui->com_channels->clear();
        const OutputContainer *container = FormatTable::container(format.suffix);
        // Index 0 is Stereo here but Mono in the two-entry list, so an index means nothing without
        // the entry count.
        if (container && container->stereoOnly) {
            m_ui->com_channels->addItem(tr("Stereo"));
            m_ui->com_channels->setCurrentIndex(0);
        } else {
            m_ui->com_channels->addItems({ tr("Mono"), tr("Stereo") });
            // Any count other than "1" opens as Stereo, a six-channel source included.
            m_ui->com_channels->setCurrentIndex(openingChannels() == QLatin1String("1") ? 0 : 1);
        }
    }
}

void AudioSettingDlg::setWrittenAudio(int sampleRate, int channels)
{
    // Zero or less means the value is not known; the empty string then makes the opening value
    // fall back to the source's.
    m_writtenSampleRate = sampleRate > 0 ? QString::number(sampleRate) : QString();
    m_writtenChannels = channels > 0 ? QString::number(channels) : QString();
    // m_writtenCodec comes from setOutputFormat(). Without it the numbers are stored, but the
    // combos stay as they are.
    const int codecIndex = m_ui->com_codex->findText(m_writtenCodec);
    if (m_writtenCodec.isEmpty() || codecIndex < 0)
        return;
    // Quietly: the row's own account of its output is no choice of the user's.
    const QSignalBlocker codecBlocker(m_ui->com_codex);
    const QSignalBlocker rateBlocker(m_ui->com_sample_rate);
    const QSignalBlocker channelBlocker(m_ui->com_channels);
    m_ui->com_codex->setCurrentIndex(codecIndex);
    fillSampleRates(m_writtenCodec, openingSampleRate());
    selectOpeningChannels();
}

// Rate and channels fall back separately, so the opening rate may come from the written output and
// the opening channels from the probe.
QString AudioSettingDlg::openingSampleRate() const
{
    return m_writtenSampleRate.isEmpty() ? m_sourceSampleRate : m_writtenSampleRate;
}

QString AudioSettingDlg::openingChannels() const
{
    return m_writtenChannels.isEmpty() ? m_sourceChannels : m_writtenChannels;
}

// Lists the codec's rates and selects the preferred one, or the highest when it is not listed.
// The rate the output is written with is listed for its codec, so the list can show it.
void AudioSettingDlg::fillSampleRates(const QString &codec, const QString &preferred)
{
    QList<int> values = sampleRatesForCodec(codec);
    const int written = m_writtenSampleRate.toInt();
    // With 44100 and 48000 listed and 32000 written, the list becomes 32000, 44100, 48000. Sorting
    // keeps the highest rate last, which the default choice here and in onCodecChanged() depends
    // on.
    if (codec == m_writtenCodec && written > 0 && !values.contains(written)) {
        values << written;
        std::sort(values.begin(), values.end());
    }
    QStringList rates;
    for (int rate : qAsConst(values))
        rates << QString::number(rate);
    m_ui->com_sample_rate->clear();
    m_ui->com_sample_rate->addItems(rates);
    const int index = preferred.isEmpty() ? -1 : rates.indexOf(preferred);
    m_ui->com_sample_rate->setCurrentIndex(index >= 0 ? index : rates.size() - 1);
}

void AudioSettingDlg::setCurrentSettings(
    const QString &codec, const QString &sampleRate, const QString &channel)
{
    // MatchFixedString ignores case, so the "aac" that getSettings() returned finds the entry
    // "AAC". A codec that is not offered leaves all three combos untouched.
    const int codecIndex = m_ui->com_codex->findText(codec, Qt::MatchFixedString);
    if (codec.isEmpty() || codecIndex < 0)
        return;
    // The codec goes first and with signals on: a change runs onCodecChanged(), which refills the
    // rates and would undo a rate selected earlier.
    m_ui->com_codex->setCurrentIndex(codecIndex);

    const int rateIndex = m_ui->com_sample_rate->findText(sampleRate, Qt::MatchFixedString);
    if (!sampleRate.isEmpty() && rateIndex >= 0)
        m_ui->com_sample_rate->setCurrentIndex(rateIndex);

    // Rows keep the channel count that getSettings() returned, not the entry's wording.
    QString channelText = channel;
    if (channel == QLatin1String("1"))
        channelText = tr("Mono");
    else if (channel == QLatin1String("2"))
        channelText = tr("Stereo");
    const int channelIndex = m_ui->com_channels->findText(channelText, Qt::MatchFixedString);
    if (!channelText.isEmpty() && channelIndex >= 0)
        m_ui->com_channels->setCurrentIndex(channelIndex);
}

// One seam serves all instances, so an answer pushed on it goes to whichever dialog calls exec().
static DialogSeam &audioSettingSeam()
{
    static DialogSeam seam;
    return seam;
}

void AudioSettingDlg::setNextAnswer(int result)
{
    audioSettingSeam().push(result);
}

void AudioSettingDlg::clearAnswers()
{
    audioSettingSeam().clear();
}

int AudioSettingDlg::exec()
{
    // With an answer waiting, the dialog is not shown. Neither accept() nor reject() runs, so the
    // combos keep their values and finished() is not emitted; setResult() makes result() agree
    // with the returned code.
    if (audioSettingSeam().hasAnswer()) {
        const int result = audioSettingSeam().take(QString()).result;
        setResult(result);
        return result;
    }
    return BaseDialog::exec();
}

void AudioSettingDlg::getSettings(
    QString &codec, QString &sampleRate, QString &channel, bool &resetCodec, bool &applyAll)
{
    codec = m_ui->com_codex->currentText().toLower();
    sampleRate = m_ui->com_sample_rate->currentText();
    channel = m_ui->com_channels->currentText() == tr("Mono") ? QStringLiteral("1")
                                                              : QStringLiteral("2");
    // One difference is enough: aac, 48000, 2 against a source of aac, 44100, 2 gives true. A
    // six-channel source gives true whatever is chosen, since channel is only "1" or "2".
    resetCodec
        = codec != m_sourceCodec || sampleRate != m_sourceSampleRate || channel != m_sourceChannels;
    applyAll = m_ui->check_apply_all->isChecked();
    // The tick counts for one reading; a second call reports false unless the box is ticked again.
    m_ui->check_apply_all->setChecked(false);
}

void AudioSettingDlg::selectOpeningChannels()
{
    const QString wanted = openingChannels() == QLatin1String("1") ? tr("Mono") : tr("Stereo");
    // A stereo-only container has no Mono entry; the search gives -1 and Stereo stays selected.
    const int index = m_ui->com_channels->findText(wanted);
    if (index >= 0)
        m_ui->com_channels->setCurrentIndex(index);
}

void AudioSettingDlg::resetToSource()
{
    m_ui->check_apply_all->setChecked(false);
    selectOpeningChannels();
    // Back to what the output is written with, where the row told it, else to the source.
    const QString codec = m_writtenSampleRate.isEmpty() ? m_sourceCodec.toUpper() : m_writtenCodec;
    // Codec before rate: if AAC at 44100 was written and the user moved to MP3, going back to AAC
    // first selects its highest rate, and the search below then finds 44100 in the refilled list.
    const int codecIndex = m_ui->com_codex->findText(codec);
    if (!codec.isEmpty() && codecIndex >= 0)
        m_ui->com_codex->setCurrentIndex(codecIndex);
    const QString rate = openingSampleRate();
    const int rateIndex = m_ui->com_sample_rate->findText(rate);
    if (!rate.isEmpty() && rateIndex >= 0)
        m_ui->com_sample_rate->setCurrentIndex(rateIndex);
    // Comes last, so whoever reacts to the rejection finds the combos already restored.
    reject();
}

void AudioSettingDlg::onCodecChanged(const QString &codec)
{
    {
        // Refilled quietly so that the rate's own handler runs once, for the final choice.
        const QSignalBlocker blocker(m_ui->com_sample_rate);
        fillSampleRates(codec, QString());
        // fillSampleRates() has already selected the last entry, so without this step the call
        // after the block would change nothing and onSampleRateChanged() would not run.
        m_ui->com_sample_rate->setCurrentIndex(-1);
    }
    m_ui->com_sample_rate->setCurrentIndex(m_ui->com_sample_rate->count() - 1);
    sendEvent("Converter_audio_setting_codec");
}

// Like the channel and apply-all handlers, this only reports the change; nothing is stored, as
// getSettings() reads the widgets.
void AudioSettingDlg::onSampleRateChanged(const QString & /*sampleRate*/)
{
    sendEvent("Converter_audio_setting_samplerate");
}

void AudioSettingDlg::onChannelChanged(const QString & /*channel*/)
{
    sendEvent("Converter_audio_setting_channel");
}

void AudioSettingDlg::onApplyAllToggled(int /*state*/)
{
    sendEvent("Converter_audio_setting_apply_all");
}

void AudioSettingDlg::changeEvent(QEvent *event)
{
    // The help tip and channel entries are set in code, so they are renewed here along with the
    // form. getSettings() compares the channel entry with tr("Mono"), so an entry left in the
    // former language would be read as stereo.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(contentFrame());
        m_ui->help->setHoverTip(tr(" These settings will be applied to all files in the list."));
        // Relabel the entries without changing which one stands for what.
        if (m_ui->com_channels->count() == 2) {
            m_ui->com_channels->setItemText(0, tr("Mono"));
            m_ui->com_channels->setItemText(1, tr("Stereo"));
        } else if (m_ui->com_channels->count() == 1) {
            m_ui->com_channels->setItemText(0, tr("Stereo"));
        }
        return;
    }
    BaseDialog::changeEvent(event);
}
