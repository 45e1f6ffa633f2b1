/*
 * Takes a converter row from the user's clicks to a queued job and shows how that job stands.
 * Converting builds a plan from the list item and queues it, and updateStateView draws the row
 * from m_state. The format chooser and the video cut dialog are single instances shared by the
 * rows, so a row registers itself or its item before showing them. Handlers test m_item first, as
 * a row can be without one.
 */
#include "tools/converter/AVConverterListItemWidget.h"

#include "ui_AVConverterListItemWidget.h"

#include "core/Config.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/Utils.h"
#include "core/ui/IMainWindow.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "jobs/PostJobActions.h"
#include "tools/converter/ConverterJobPlan.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/IAudioTrimmerPage.h"
#include "tools/trimmer/dialogs/IVideoCutDialog.h"

namespace {

void sendEvent(const char *name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

} // namespace

AVConverterListItemWidget::AVConverterListItemWidget(QWidget *parent)
    : AVEntryRowWidget(parent)
    , m_ui(new Ui::AVConverterListItemWidget)
{
    m_ui->setupUi(this);
    m_progressOverlay = addProgressBand();
    // Behind the row's transparent widgets, so the texts stay readable on the band.
    m_progressOverlay->lower();
    showProgressIn(m_ui->progressText, m_progressOverlay, m_ui->thumbnail);

    wireOutputForm(*m_ui);
    connect(m_ui->btnVideoCut, &QPushButton::clicked, this,
        &AVConverterListItemWidget::onBtnCutClicked);
    connect(m_ui->btnOutputFormat, &QPushButton::clicked, this,
        &AVConverterListItemWidget::onBtnOutputFormatClicked);
    followJobReports();
    // Each row hears the shared dialog's changes, and onVideoCutInfoChanged picks out those for
    // its own item.
    if (IVideoCutDialog *cut = IVideoCutDialog::instance())
        connect(cut, &IVideoCutDialog::videoCutInfoChanged, this,
            &AVConverterListItemWidget::onVideoCutInfoChanged);
}

AVConverterListItemWidget::~AVConverterListItemWidget()
{
    // Ties the job to the row, so that a conversion is not left running for a row that is gone.
    JobManager::instance()->cancelJob(m_jobId);
}

void AVConverterListItemWidget::setListWidgetItem(AVConverterListWidgetItem *item)
{
    m_item = item;
    showEntry();
}

void AVConverterListItemWidget::updateStateView()
{
    showStatePanels();
    if (m_state == AbstractJob::Waiting) {
        m_progressOverlay->hide();
        m_ui->progressText->setText(tr("Waiting"));
    } else if (m_state == AbstractJob::Running) {
        // Starts the band at zero size, so the width reached by an earlier run does not show
        // before the first report.
        m_progressOverlay->setGeometry(0, 0, 0, 0);
        m_progressOverlay->show();
    } else {
        m_progressOverlay->hide();
        onProgressUpdated(m_jobId, 0);
    }
}

void AVConverterListItemWidget::onBtnCancelConvertClicked()
{
    if (m_state == AbstractJob::Failed || m_state == AbstractJob::Completed)
        return;
    stopOwnJob();
}

void AVConverterListItemWidget::onBtnConvertClicked()
{
    if (m_state == AbstractJob::Failed || m_state == AbstractJob::Completed || !m_item)
        return;
    sendEvent("Converterting");
    // Read at the click and captured by value, so a later change of the option does not alter this
    // conversion.
    const bool ultrafast = Config::instance()->ultrafastConversion();
    // The plan is made in the callback because it needs the pending name, which queueFfmpegJob
    // supplies. The item is tested again there instead of relying on the check made at the click.
    queueFfmpegJob(
        [this, ultrafast](const QString &pendingName) {
            if (!m_item)
                return FfmpegJobPlan();
            const ConverterJobPlan plan
                = converterJobPlan(*m_item, StoragePath::tempDir(), pendingName, ultrafast);
            // Kept for onContactSupportTeamClicked, which shows it above the contact text. A plan
            // without a refusal clears the reason of an earlier attempt.
            m_failureReason = plan.refusal;
            return FfmpegJobPlan { plan.temporaryPath, plan.arguments, plan.fallbackArguments,
                plan.refusal,
                new AVConverterPostJobAction(plan.temporaryPath, m_item, plan.forcedSuffix),
                qint64(m_item->duration() * 1000) };
        },
        JobStart::NextPass);
}

void AVConverterListItemWidget::onOutputFormatChanged(const AVOutputFormat &format)
{
    if (!m_item)
        return;
    // The row's audio choice stays where the new format can carry it.
    AVOutputFormat carried = format;
    // Works on the copy, since format is const, and must run before takeOutputFormat replaces the
    // old format it reads the choice from.
    carryAudioChoice(m_item->outputFormat(), carried, m_item->mediaInfo().video.hasVideo, m_codec);
    takeOutputFormat(carried);
}

void AVConverterListItemWidget::onBtnOutputFormatClicked()
{
    OutputFormatDialog *chooser = OutputFormatDialog::instance();
    QPushButton *button = m_ui->btnOutputFormat;
    const QPoint at = button->mapToGlobal(button->pos());
    int y = at.y() - 70;
    // Keeps the chooser's lower edge at least 40 pixels above the window's: with the window ending
    // at 900 and a chooser 500 high, a y of 530 is reduced to 360.
    if (QWidget *window = mainWindowWidget())
        y = qMin(y, window->geometry().bottomLeft().y() - chooser->height() - 40);
    chooser->move(at.x() - chooser->width() - 55, y);
    // Names this row as the receiver before the chooser appears, so the pick does not go to the
    // row that used it last.
    chooser->setOutputFormatChangable(this);
    chooser->show();
}

void AVConverterListItemWidget::onBtnCutClicked()
{
    if (!m_item)
        return;
    if (!m_item->isVideo() && m_item->isAudio()) {
        // Created and connected once per row, then reused; connecting at each click would deliver
        // every result several times.
        if (!m_audioTrimmerPage) {
            m_audioTrimmerPage = IAudioTrimmerPage::create(m_item->filePath(), this);
            if (!m_audioTrimmerPage)
                return;
            connect(m_audioTrimmerPage, &IAudioTrimmerPage::videoCutInfoChanged, this,
                &AVConverterListItemWidget::onAudioTrimInfoChanged);
        }
        m_audioTrimmerPage->setListItem(m_item);
        m_audioTrimmerPage->runModal();
        return;
    }
    IVideoCutDialog *dialog = IVideoCutDialog::instance();
    if (!dialog)
        return;
    // The shared dialog may still hold another row's crop, so it is reset before this file's data
    // goes in. The item set below is what onVideoCutInfoChanged compares with.
    dialog->resetCropValues();
    dialog->setModal(true);
    dialog->setVideoFile(m_item->filePath());
    dialog->setListItem(m_item);
    dialog->setCutInfo(m_item->cutInfo());
    dialog->show();
}

void AVConverterListItemWidget::onVideoCutInfoChanged(AVCutInfo trimInfo)
{
    IVideoCutDialog *dialog = IVideoCutDialog::instance();
    if (!m_item || !dialog || dialog->listItem() != m_item)
        return;
    showTrimResult(trimInfo, formatHms(trimInfo.durationSeconds()));
}

void AVConverterListItemWidget::onAudioTrimInfoChanged(const AVCutInfo &trimInfo)
{
    const AudioEditInfo &audio = trimInfo.audioEdit;
    // The cast drops the fraction: 12.5 to 40.2 is 27.7 and is shown as 27 seconds.
    showTrimResult(trimInfo, formatHms(qint64(audio.end - audio.start)));
}

void AVConverterListItemWidget::onContactSupportTeamClicked()
{
    QString lead = tr("Failed to convert. Please contact us via email") + QLatin1Char(' ');
    // The reason joins a text containing HTML breaks, so it is escaped; a "<" in it would
    // otherwise be read as markup.
    if (!m_failureReason.isEmpty())
        lead.prepend(m_failureReason.toHtmlEscaped() + QStringLiteral("<br><br>"));
    showSupportAddress(lead);
}

void AVConverterListItemWidget::retranslate()
{
    m_ui->retranslateUi(this);
}

// lupdate files these under this class's name, so the array does its work without being read at
// run time.
const char *const AVConverterListItemWidget::kSharedTexts[]
    = { QT_TR_NOOP("No Audio"), QT_TR_NOOP("Audio Setting"), QT_TR_NOOP("File does not exist") };
