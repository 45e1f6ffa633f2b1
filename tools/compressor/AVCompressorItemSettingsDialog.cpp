/*
 * Edits one compression setting through a slider for the target size, three quality buttons and a
 * format list, and turns those controls into a CompressSetting and back. setListWidgetItem or
 * setMediaKind fills the format list and so resets its choice; setCompressSetting has to come
 * after them. With an entry set, the dialog can also compress the first 20 seconds into a
 * temporary file: the arguments are worked out first, then m_previewJob runs, and its state
 * reports switch the buttons and open the player. The entry is borrowed, and the preview works on
 * copies of its format and cut.
 */
#include "tools/compressor/AVCompressorItemSettingsDialog.h"

#include "ui_AVCompressorItemSettingsDialog.h"

#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "formats/FormatTable.h"
#include "jobs/ConvertArguments.h"
#include "jobs/FittedStart.h"
#include "player/VideoPreviewDialog.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/converter/item/KeptOutputFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

namespace {

// Outer margin around the card: a press this far below the title strip still drags.
const int kDragZoneExtra = 10;
// Goes with the end time "00:00:20" in onBtnPreviewClicked: change both together, or the preview's
// percentage no longer fits its length.
const double kPreviewSeconds = 20.0;

std::function<void(VideoPreviewDialog &)> &playerRunner()
{
    static std::function<void(VideoPreviewDialog &)> runner;
    return runner;
}

// Answers are used in the order they were added, one for each exec().
QList<std::function<int(AVCompressorItemSettingsDialog &)>> &nextUsers()
{
    static QList<std::function<int(AVCompressorItemSettingsDialog &)>> users;
    return users;
}

QStringList videoFormats()
{
    return QStringList(QObject::tr("Original"))
        + FormatTable::suffixes(MediaKind::Video, InCompressor);
}

// Has no "Original" entry, so setMediaKind can append it to the video list without showing that
// entry twice.
QStringList audioAdditions()
{
    return FormatTable::suffixes(MediaKind::Audio, InCompressor);
}

QStringList audioFormats()
{
    return QStringList(QObject::tr("Original")) + audioAdditions();
}

void sendEvent(const char *name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

} // namespace

AVCompressorItemSettingsDialog::AVCompressorItemSettingsDialog(QWidget *parent)
    : FramelessDialog(parent)
    , m_ui(new Ui::AVCompressorItemSettingsDialog)
{
    registerMetaTypes();
    m_ui->setupUi(this);
    StdButton *tip = m_ui->btnApplyTip;
    tip->setNormalPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    tip->setHoverPixmap(QPixmap(QStringLiteral(":/image/question_tip.hover@2x.png")));
    tip->setPressedPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    tip->setHoverTip(
        tr("All files in the list will apply the same as the settings you set just now."));

    // A start value only: setListWidgetItem and setMediaKind fill the list again for the kind of
    // file.
    fillFormats(videoFormats());
    m_ui->radioButton_high->setChecked(true);
    setDragArea(Qt::LeftButton, m_ui->widgetTitle, kDragZoneExtra);
    setEnterKeysIgnored(true);

    connect(m_ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(
        m_ui->btnOK, &QPushButton::clicked, this, &AVCompressorItemSettingsDialog::onBtnOKClicked);
    connect(m_ui->btnReset, &QPushButton::clicked, this,
        &AVCompressorItemSettingsDialog::onBtnResetClicked);
    m_ui->btnReset->setAutoDefault(true);
    m_ui->btnReset->setDefault(true);
    m_ui->btnReset->setFocus();

    m_ui->comboBox_outputformat->setBorderRadius(12);
    m_ui->btnPreviewProgress->setLabelText(QString());
    m_ui->btnPreviewProgress->hide();
    connect(m_ui->btnPreview, &QPushButton::clicked, this,
        &AVCompressorItemSettingsDialog::onBtnPreviewClicked);

    m_ui->horizontalSlider->setValueTipEnabled(true);
    // Set before the connection below, so this first value doesn't call showEstimate while no
    // source size is known.
    m_ui->horizontalSlider->setValue(70);
    connect(m_ui->horizontalSlider, &QSlider::valueChanged, this,
        &AVCompressorItemSettingsDialog::showEstimate);
    m_ui->btnClose->setStyleSheet(borderlessButtonStyleSheet());

    connect(&m_previewJob, &AbstractJob::progressUpdated, this,
        &AVCompressorItemSettingsDialog::onPreviewProgressUpdated);
    connect(&m_previewJob, &AbstractJob::jobStateChanged, this,
        &AVCompressorItemSettingsDialog::onCompressJobStateChanged);
    connect(m_ui->checkBox_applyAllToList, &QCheckBox::stateChanged, this, [](int state) {
        if (state == Qt::Checked)
            sendEvent("Compressor_setting_apply_all");
    });
}

AVCompressorItemSettingsDialog::~AVCompressorItemSettingsDialog()
{
    // Frees only the struct of pointers; the widgets it points to are children of the dialog and
    // go with it.
    delete m_ui;
}

void AVCompressorItemSettingsDialog::registerMetaTypes()
{
    qRegisterMetaType<CompressSetting>("CompressSetting");
    qRegisterMetaType<CompressSetting>("AVCompressorItemSettingsDialog::CompressSetting");
}

void AVCompressorItemSettingsDialog::setPlayerRunner(
    std::function<void(VideoPreviewDialog &)> runner)
{
    playerRunner() = std::move(runner);
}

void AVCompressorItemSettingsDialog::setNextAnswer(
    std::function<int(AVCompressorItemSettingsDialog &)> user)
{
    nextUsers().append(std::move(user));
}

void AVCompressorItemSettingsDialog::clearAnswers()
{
    nextUsers().clear();
}

int AVCompressorItemSettingsDialog::exec()
{
    if (nextUsers().isEmpty())
        return QDialog::exec();
    // The answer leaves the queue before it runs, so a dialog opened from within it takes the next
    // one. setResult then makes result() agree with the returned value, as after a real exec().
    const int result = nextUsers().takeFirst()(*this);
    setResult(result);
    return result;
}

// Index 0 is "Original" in the lists the dialog passes, so filling also drops an earlier choice.
void AVCompressorItemSettingsDialog::fillFormats(const QStringList &formats)
{
    StdIconDropdown *combo = m_ui->comboBox_outputformat;
    combo->clear();
    combo->addItems(formats);
    combo->setCurrentIndex(0);
}

// Call it before setCompressSetting: the slider's labels need m_sourceSize, and the format list is
// filled anew at the end. The item is kept as a plain pointer and has to outlive its use here. A
// file that can't be found counts as size 0.
void AVCompressorItemSettingsDialog::setListWidgetItem(AVConverterListWidgetItem *item)
{
    m_item = item;
    m_sourceSize = QFileInfo(item->filePath()).size();
    const QSlider *slider = m_ui->horizontalSlider;
    showEstimate();
    // The cast keeps the division from being done in integers, where a minimum below the maximum
    // would give 0.
    m_ui->lblSizeMin->setText(formatFileSize(
        estimatedCompressedSize(m_sourceSize, double(slider->minimum()) / slider->maximum())));
    m_ui->lblSizeMax->setText(formatFileSize(m_sourceSize));
    fillFormats(item->isVideo() ? videoFormats() : audioFormats());
}

void AVCompressorItemSettingsDialog::showEstimate()
{
    const QSlider *slider = m_ui->horizontalSlider;
    m_ui->lblOutputFileSize->setText(
        estimatedCompressedSizeText(m_sourceSize, double(slider->value()) / slider->maximum()));
}

// List mode has no single source, so the estimate and the preview are hidden. Kind 0 offers video
// formats, 1 audio formats, and any other value both, for a mixed list.
void AVCompressorItemSettingsDialog::setMediaKind(int kind)
{
    m_ui->btnPreview->hide();
    m_ui->widget_apply_all->hide();
    m_ui->widget_file_size_2->hide();
    m_ui->lblOutputFileSize->hide();
    if (kind == 0)
        fillFormats(videoFormats());
    else if (kind == 1)
        fillFormats(audioFormats());
    else
        fillFormats(videoFormats() + audioAdditions());
}

void AVCompressorItemSettingsDialog::setCompressSetting(const CompressSetting &setting)
{
    // Rounded, not cut off: 0.29 * 100 is slightly below 29 in floating point and would otherwise
    // land on 28.
    m_ui->horizontalSlider->setValue(qRound(setting.sizeRatio * 100));
    StdIconDropdown *combo = m_ui->comboBox_outputformat;
    // An empty or unlisted format falls back to index 0, "Original".
    if (videoFormats().contains(setting.format) || audioFormats().contains(setting.format))
        combo->setCurrentText(setting.format);
    else
        combo->setCurrentIndex(0);

    // The values are those compressSetting writes: 20 for high, 26 for medium, 28 for low. Any
    // value other than 20 and 26 selects low, so a new level needs a branch in both methods.
    if (setting.quality == 20) {
        m_ui->radioButton_high->setChecked(true);
        sendEvent("Compressor_setting_quality_high");
    } else if (setting.quality == 26) {
        m_ui->radioButton_medium->setChecked(true);
        sendEvent("Compressor_setting_quality_medium");
    } else {
        m_ui->radioButton_low->setChecked(true);
        sendEvent("Compressor_setting_quality_low");
    }
}

AVCompressorItemSettingsDialog::CompressSetting
AVCompressorItemSettingsDialog::compressSetting() const
{
    CompressSetting setting;
    setting.format = outputFormatText();
    // Slider steps are read as percent, 70 giving 0.7. showEstimate divides by the slider's
    // maximum instead, so the two agree only while that maximum is 100.
    setting.sizeRatio = m_ui->horizontalSlider->value() / 100.0;
    if (m_ui->radioButton_low->isChecked())
        setting.quality = 28;
    else if (m_ui->radioButton_medium->isChecked())
        setting.quality = 26;
    else
        setting.quality = 20;
    // A playlist's own bit rates say nothing about its media, so the record keeps its defaults for
    // them; the frame rate is taken for any entry.
    if (m_item && !isPlaylistSource(m_item->filePath())) {
        setting.sourceVideoBitRate = m_item->videoBitrate();
        setting.sourceAudioBitRate = m_item->audioBitrate();
    }
    if (m_item)
        setting.sourceFrameRate = m_item->mediaInfo().video.frameRate;
    return setting;
}

bool AVCompressorItemSettingsDialog::isApplyAllToList() const
{
    return m_ui->checkBox_applyAllToList->isChecked();
}

// "Original" is resolved to a real suffix when there is an entry. Without one it becomes an empty
// string, which each row replaces with the suffix its own file keeps.
QString AVCompressorItemSettingsDialog::outputFormatText() const
{
    const QString current = m_ui->comboBox_outputformat->currentText();
    if (current != tr("Original"))
        return current;
    if (!m_item)
        return QString();
    return keptContainerSuffix(m_item->filePath(), m_item->mediaInfo().video.hasVideo);
}

// Restores the constructor's start values in the controls alone. The apply-to-all box keeps its
// state, and nothing reaches the entry until OK.
void AVCompressorItemSettingsDialog::onBtnResetClicked()
{
    m_ui->horizontalSlider->setValue(70);
    m_ui->comboBox_outputformat->setCurrentIndex(0);
    m_ui->radioButton_high->setChecked(true);
}

void AVCompressorItemSettingsDialog::onBtnOKClicked()
{
    // The path is empty until a preview has been asked for. If that preview never wrote its file,
    // the failed removal is ignored.
    if (!m_previewPath.isEmpty())
        QFile::remove(m_previewPath);
    accept();
}

void AVCompressorItemSettingsDialog::showPreviewRunning(bool running)
{
    m_ui->btnPreview->setVisible(!running);
    m_ui->btnPreviewProgress->setVisible(running);
    if (running)
        m_ui->btnPreviewProgress->startLoading();
    else
        m_ui->btnPreviewProgress->stopLoading();
}

void AVCompressorItemSettingsDialog::onBtnPreviewClicked()
{
    if (!m_item)
        return;
    // Shown before the job exists, because the arguments are worked out first and the button
    // should give way at once.
    showPreviewRunning(true);
    AVOutputFormat format = m_item->outputFormat();
    AVCutInfo cut = m_item->cutInfo();
    // Replaces the entry's own cut in this copy: the preview covers the start of the source even
    // when the entry is trimmed.
    cut.startTime = QStringLiteral("00:00:00");
    cut.endTime = QStringLiteral("00:00:20");
    const CompressSetting setting = compressSetting();
    if (setting.format.toLower() == QLatin1String("3gp")) {
        const QSize frame = get3gpFrameSize();
        format.videoPreset.width = frame.width();
        format.videoPreset.height = frame.height();
    }
    format.suffix = setting.format;

    // The old file is removed under its old path first, since the new suffix may differ: after
    // compress_preview.mp4, a preview as mkv would leave the mp4 behind.
    if (!m_previewPath.isEmpty())
        QFile::remove(m_previewPath);
    m_previewPath = StoragePath::tempDir() + QStringLiteral("compress_preview.") + setting.format;
    // Each request remembers its number. If request 1 is still being fitted when request 2 raises
    // the counter to 2, the check below fails for 1 and its arguments are discarded.
    const int asked = ++m_previewsAsked;
    const QString source = m_item->filePath();
    const QString output = m_previewPath;
    // The first function uses only captured copies, so changes made in the dialog meanwhile don't
    // affect it; &setting points to the copy held by the function itself. The last one also
    // refuses to start once the entry is gone.
    startWhenFitted<QStringList>(
        this,
        [source, output, format, cut, setting] {
            return convertVideoArguments(source, output, format, cut, &setting);
        },
        [this, asked](const QStringList &arguments) {
            m_previewJob.setArguments(arguments);
            m_previewJob.start();
        },
        discardArguments, [this, asked] { return asked == m_previewsAsked && m_item; });
}

void AVCompressorItemSettingsDialog::onPreviewProgressUpdated(double percent)
{
    const double seconds = m_item ? m_item->mediaInfo().format.duration : 0;
    // The job's percentage is scaled from the whole source to the 20 seconds: for a 200-second
    // file, 5 percent becomes 5 * 200 / 20 = 50. Shorter sources stay unscaled. The cap holds back
    // overshoot: 110 becomes 99.99, which prints without decimals as "100%".
    if (seconds > kPreviewSeconds)
        percent = percent * seconds / kPreviewSeconds;
    percent = qMin(percent, 99.99);
    m_ui->btnPreviewProgress->setLabelText(QStringLiteral("%1%").arg(percent, 0, 'f', 0));
}

// The id isn't needed, as only m_previewJob is connected here. States other than these three leave
// the buttons as they are.
void AVCompressorItemSettingsDialog::onCompressJobStateChanged(
    int jobId, FfmpegJob::JobState jobState)
{
    Q_UNUSED(jobId)
    switch (jobState) {
    case AbstractJob::Running:
        showPreviewRunning(true);
        break;
    case AbstractJob::Failed:
        showPreviewRunning(false);
        break;
    case AbstractJob::Completed:
        // The buttons come back before the player opens, because its exec() returns only when the
        // user closes it.
        showPreviewRunning(false);
        playPreview();
        break;
    default:
        break;
    }
}

void AVCompressorItemSettingsDialog::playPreview()
{
    VideoPreviewDialog player(window());
    player.setVideoFile(m_previewPath);
    const QFileInfo source(m_item ? m_item->filePath() : QString());
    // baseName ends at the first dot and completeSuffix starts after it, so "trip.day1.mp4" is put
    // together again whole.
    player.setTitle(source.baseName() + QLatin1Char('.') + source.completeSuffix());
    player.setProperty("DontEffectMaskLayer", true);
    if (playerRunner())
        playerRunner()(player);
    else
        player.exec();
}

void AVCompressorItemSettingsDialog::dragged(const QPoint &delta)
{
    // The value tip is a window of its own: it goes along with the dialog.
    m_ui->horizontalSlider->moveValueTip(delta);
}

void AVCompressorItemSettingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
