/*
 * Shows one media file as a row and turns clicks and the Delete key into signals that carry the
 * row itself. setListWidgetItem() copies the details into labels and keeps only the file path, for
 * playing. updateStateView() switches between the idle controls and the progress text, while
 * setProgress() sizes a coloured band behind the form. The row doesn't remove or move itself: that
 * is left to the receiver of its signals.
 */
#include "tools/merger/AVMergerListItemWidget.h"

#include "ui_AVMergerListItemWidget.h"

#include "core/TextUtils.h"
#include "jobs/AbstractJob.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "widgets/DesktopOpen.h"
#include "widgets/LabelText.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>

AVMergerListItemWidget::AVMergerListItemWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::AVMergerListItemWidget)
{
    // Made before the form so that every widget of the form lies above the band.
    m_progressOverlay = new QWidget(this);
    m_ui->setupUi(this);
    m_progressOverlay->setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    m_progressOverlay->hide();
    // Play and remove stay hidden until the pointer enters the row, the progress text until a
    // state or progress calls for it.
    m_ui->btnPlayVideo->hide();
    m_ui->btnRemoveItem->hide();
    m_ui->progressText->hide();
    m_ui->btnRemoveItem->setStyleSheet(borderlessButtonStyleSheet());

    connect(m_ui->btnPlayVideo, &QPushButton::clicked, this,
        &AVMergerListItemWidget::onBtnPlayVideoClicked);
    connect(m_ui->btnRemoveItem, &QPushButton::clicked, this,
        &AVMergerListItemWidget::onBtnRemoveItemClicked);
    connect(
        m_ui->btnMoveUp, &QPushButton::clicked, this, &AVMergerListItemWidget::onBtnMoveUpClicked);
    connect(m_ui->btnMoveDown, &QPushButton::clicked, this,
        &AVMergerListItemWidget::onBtnMoveDownClicked);
}

AVMergerListItemWidget::~AVMergerListItemWidget() = default;

void AVMergerListItemWidget::setListWidgetItem(AVConverterListWidgetItem *item)
{
    m_filePath = item->filePath();
    const QFileInfo file(m_filePath);
    m_ui->duration->setText(formatHms(item->duration()));
    // A file gone since it was added counts as empty.
    m_ui->lblFileSize->setText(formatFileSize(file.exists() ? file.size() : 0));
    // Without an output name the file's own is shown less its last suffix: "a.b.mp4" gives "a.b".
    LabelText::keepElided(m_ui->fileName,
        item->outputFileName().isEmpty() ? file.completeBaseName() : item->outputFileName());
    m_ui->lblFormat->setText(file.suffix().toUpper());
    m_ui->lblResolution->setText(item->sourceResolutionText());
    m_ui->thumbnail->setPixmap(item->thumbnail());
}

void AVMergerListItemWidget::setMoveUpVisible(bool visible)
{
    m_ui->btnMoveUp->setVisible(visible);
}

void AVMergerListItemWidget::setMoveDownVisible(bool visible)
{
    m_ui->btnMoveDown->setVisible(visible);
}

void AVMergerListItemWidget::setProgress(double percent)
{
    m_ui->progressText->setText(progressPercentText(percent));
    // At 0 or below the band goes, but the text keeps its visibility, so callers that want it gone
    // hide it themselves.
    if (percent <= 0) {
        m_progressOverlay->hide();
        return;
    }
    // The band is placed from the thumbnail's last pixel column: at x 10 and 100 wide, that is 10
    // + 100 - 1 = 109.
    const QRect thumbnail = m_ui->thumbnail->geometry();
    m_progressOverlay->setGeometry(progressBandGeometry(
        thumbnail.x() + thumbnail.width() - 1, thumbnail.width(), width(), height(), percent));
    m_ui->progressText->show();
    m_progressOverlay->show();
}

void AVMergerListItemWidget::updateStateView(int state)
{
    switch (state) {
    case AbstractJob::Idle:
    case AbstractJob::Completed:
    case AbstractJob::Failed:
    case AbstractJob::Stopped:
        // Clears the band and the percentage left by the last run before the text is hidden.
        setProgress(0);
        m_ui->areaConvert->show();
        m_ui->progressText->hide();
        break;
    case AbstractJob::Waiting:
        m_ui->progressText->setText(tr("Waiting"));
        m_ui->areaConvert->hide();
        m_ui->progressText->show();
        break;
    // The text is left as it was, so "Waiting" can stay until the first setProgress().
    case AbstractJob::Running:
        m_ui->areaConvert->hide();
        m_ui->progressText->show();
        break;
    default:
        break;
    }
}

// Unlike the idle states, this leaves areaConvert as it is.
void AVMergerListItemWidget::hideProgress()
{
    m_progressOverlay->hide();
    m_ui->progressText->hide();
}

void AVMergerListItemWidget::onBtnRemoveItemClicked()
{
    emit sRemoveItem(this);
}

void AVMergerListItemWidget::onBtnPlayVideoClicked()
{
    // Looked up at each click, since the file may have gone after the row was filled.
    const QFileInfo file(m_filePath);
    if (file.exists())
        DesktopOpen::openFile(file.absoluteFilePath(), window());
}

void AVMergerListItemWidget::onBtnMoveUpClicked()
{
    emit sMoveUpItem(this);
}

void AVMergerListItemWidget::onBtnMoveDownClicked()
{
    emit sMoveDownItem(this);
}

void AVMergerListItemWidget::keyPressEvent(QKeyEvent *event)
{
    // The base class goes first, so nothing here touches the row after receivers of the signal
    // have acted.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        emit sRemoveItem(this);
}

void AVMergerListItemWidget::enterEvent(QEvent *event)
{
    m_ui->btnPlayVideo->show();
    m_ui->btnRemoveItem->show();
    QWidget::enterEvent(event);
}

void AVMergerListItemWidget::leaveEvent(QEvent *event)
{
    m_ui->btnPlayVideo->hide();
    m_ui->btnRemoveItem->hide();
    QWidget::leaveEvent(event);
}

void AVMergerListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
