#include "tools/trimmer/dialogs/VideoCutDialog.h"
#include "ui_VideoCutDialog.h"

#include "core/GAnalytics.h"
#include "core/TextUtils.h"
#include "core/ui/IMainWindow.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/CutPreviewPlayer.h"
#include "tools/trimmer/dialogs/VideoCutRules.h"
#include "tools/trimmer/dialogs/VideoFacts.h"
#include "widgets/ResizableWidgetContainer.h"

#include <QDebug>
#include <QIntValidator>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

const QString kZeroTime = QStringLiteral("00:00:00.000");

int editValue(const QLineEdit *edit)
{
    return edit->text().toInt(nullptr, 10);
}

} // namespace

VideoCutDialog *VideoCutDialog::instance()
{
    static QPointer<VideoCutDialog> dialog;
    if (!dialog)
        dialog = new VideoCutDialog(mainWindowWidget());
    return dialog;
}

VideoCutDialog::VideoCutDialog(QWidget *parent)
    : FramelessDialog(parent, {}, Background::Opaque)
    , m_ui(new Ui::VideoCutDialog)
{
    initUI();
    initPlayer();
    initConnections();
    resetCropValues();
}

VideoCutDialog::~VideoCutDialog()
{
    delete m_ui;
}

void VideoCutDialog::initUI()
{
    m_ui->setupUi(this);
    setDragArea(Qt::AllButtons, m_ui->widgetTitle);
}

void VideoCutDialog::initPlayer()
{
    m_player = CutPreviewPlayer::create(m_ui->wdPlay);
    m_player->widget()->setGeometry(m_ui->wdPlay->rect());
    connect(m_player, &CutPreviewPlayer::stateChanged, this, &VideoCutDialog::onVideoStateChanged);
    connect(m_player, &CutPreviewPlayer::positionChanged, this,
        &VideoCutDialog::onVideoPositionChanged);
    m_ui->wdPlay->setMouseTracking(true);
    connect(this, &VideoCutDialog::sSetSliderPosition, this, &VideoCutDialog::onSetSliderPosition);
    connect(this, &VideoCutDialog::sSetVideoPosition, this, &VideoCutDialog::onSetVideoPosition);
    m_ui->widget_gifOutputSize->hide();
    m_facts = new VideoFacts(this);
    connect(m_facts, &VideoFacts::sFactsKnown, this, &VideoCutDialog::showFacts);
}

void VideoCutDialog::initConnections()
{
    Ui::VideoCutDialog &ui = *m_ui;
    ui.btnClose->setToolTip(toolTipRichText(tr("Close")));
    ui.btnClose->setStyleSheet(borderlessButtonStyleSheet());
    connect(ui.btnClose, &QPushButton::clicked, this, &VideoCutDialog::onQuit);
    connect(ui.btnCancel, &QPushButton::clicked, this, &VideoCutDialog::onQuit);
    connect(ui.btnSave, &QPushButton::clicked, this, &VideoCutDialog::onSave);

    ui.btnPlay->setCheckable(true);
    setPlayLook(false);
    connect(ui.btnPlay, &QPushButton::clicked, this, [this](bool checked) {
        if (!checked) {
            pause();
            return;
        }
        if (m_position == 0)
            play();
        resume();
    });

    auto *across = new QIntValidator(this);
    auto *down = new QIntValidator(this);
    ui.editX->setValidator(across);
    ui.editWidth->setValidator(across);
    ui.editY->setValidator(down);
    ui.editHeight->setValidator(down);

    connect(ui.btnSelectStartTime, &QPushButton::clicked, this, &VideoCutDialog::onSelectStartTime);
    connect(ui.btnSelectEndTime, &QPushButton::clicked, this, &VideoCutDialog::onSelectEndTime);
    // A time is checked when its edit is finished (Enter, focus leaving it, Save), so a half
    // typed one is left alone.
    for (QLineEdit *edit : { ui.editStartTime, ui.editEndTime })
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { commitTypedTime(edit); });
    for (QLineEdit *edit : { ui.editX, ui.editY, ui.editWidth, ui.editHeight })
        connect(edit, &QLineEdit::textEdited, this, &VideoCutDialog::onCropValueEdit);

    m_cropContainer = new ResizableWidgetContainer(ui.wdPlay);
    m_cropContainer->setGeometry(ui.wdPlay->rect());
    m_cropContainer->show();
    m_cropContainer->setMaximumSize(ui.wdPlay->size());
    connect(m_cropContainer, &ResizableWidgetContainer::newGeometry, this,
        &VideoCutDialog::onCropSizeChanged);

    VideoSlider *timeline = ui.videoProgressSlider;
    connect(timeline, &QSlider::sliderPressed, this, &VideoCutDialog::onVideoSliderPressed);
    connect(timeline, &QSlider::sliderReleased, this, &VideoCutDialog::onVideoSliderReleased);
    connect(timeline, &VideoSlider::sig_valueChanged, this, &VideoCutDialog::onVideoSliderMoved);
    RangeSlider *range = ui.videoRangeSlider;
    connect(range, &RangeSlider::lowerValueMoved, this,
        &VideoCutDialog::onRangeSliderLowerValueChanged);
    connect(range, &RangeSlider::upperValueMoved, this,
        &VideoCutDialog::onRangeSliderUpperValueChanged);
    connect(range, &RangeSlider::mousePressed, this, &VideoCutDialog::pause);
    connect(range, &RangeSlider::mouseReleased, this, &VideoCutDialog::resume);
}

void VideoCutDialog::resetCropValues()
{
    m_ui->editX->setText(QStringLiteral("0"));
    m_ui->editY->setText(QStringLiteral("0"));
    m_ui->editWidth->setText(QString::number(m_ui->wdPlay->width()));
    m_ui->editHeight->setText(QString::number(m_ui->wdPlay->height()));
}

void VideoCutDialog::setVideoFile(const QString &path)
{
    m_facts->setFile(path);
    // The rows name the list entry next, whose facts spare the probe.
    QTimer::singleShot(0, m_facts, &VideoFacts::probeUnlessKnown);
    loadVideo(path);
}

void VideoCutDialog::showFacts(const MediaInfo &info)
{
    onVideoDurationChanged(qint64(info.format.duration * 1000));
    if (info.video.height != 0) {
        m_player->setVideoAspect(double(info.video.width) / info.video.height);
        m_sourceSize = QSize(info.video.width, info.video.height);
    }
}

void VideoCutDialog::loadVideo(const QString &path)
{
    m_filePath = path;
    if (isVisible()) {
        m_player->setMedia(path);
        m_player->setLoopFile(true);
    } else {
        QTimer::singleShot(0, this, [this, path] { m_player->setMedia(path); });
    }
    m_player->pause();
    setPlayLook(false);
    m_position = 0;
}

void VideoCutDialog::setListItem(AVConverterListWidgetItem *item)
{
    m_listItem = item;
    if (item)
        m_facts->offer(item->filePath(), item->mediaInfo());
}

void VideoCutDialog::setCutInfo(const AVCutInfo &cut)
{
    if (cut.x >= 0 && cut.y >= 0) {
        const QRect rect(cut.x, cut.y, cut.width, cut.height);
        m_cropContainer->setResizableGeometry(rect);
        showCropInEdits(rect);
    }
    VideoSlider *timeline = m_ui->videoProgressSlider;
    RangeSlider *range = m_ui->videoRangeSlider;
    const qint64 start = cut.startTime.isEmpty() ? 0 : parseTimeToMs(cut.startTime);
    m_ui->editStartTime->setText(cut.startTime.isEmpty() ? kZeroTime : cut.startTime);
    timeline->setLowerValue(start);
    range->setLowerValue(start);
    if (!cut.endTime.isEmpty()) {
        const qint64 end = parseTimeToMs(cut.endTime);
        m_ui->editEndTime->setText(cut.endTime);
        timeline->setUpperValue(end);
        range->setUpperValue(end);
    }
    qDebug().noquote() << "trim dialog:" << cut.toString() << "| timeline" << timeline->toString();
    if (cut.sourceVideoWidth > 0)
        m_sourceSize = QSize(cut.sourceVideoWidth, cut.sourceVideoHeight);
    fillGifSizes(cut);
}

void VideoCutDialog::fillGifSizes(const AVCutInfo &cut)
{
    // Sizes follow the picture the GIF is made of: the cropped part when there is a crop.
    const QSize picture = VideoCutRules::gifPictureSize(
        cut, QSize(cut.sourceVideoWidth, cut.sourceVideoHeight), m_ui->wdPlay->size());
    StdIconDropdown *combo = m_ui->comboBoxGifResolution;
    combo->clear();
    int selected = 0;
    const QList<QSize> sizes = VideoCutRules::gifSizes(picture.width(), picture.height());
    for (int i = 0; i < sizes.size(); ++i) {
        combo->addItem(QStringLiteral("%1*%2").arg(sizes.at(i).width()).arg(sizes.at(i).height()));
        if (sizes.at(i).width() == cut.outputSize.width())
            selected = i;
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(selected);
}

void VideoCutDialog::setGifOutputSizeVisible(bool visible)
{
    m_ui->widget_gifOutputSize->setVisible(visible);
}

AVCutInfo VideoCutDialog::cutInfo() const
{
    AVCutInfo cut;
    cut.x = editValue(m_ui->editX);
    cut.y = editValue(m_ui->editY);
    cut.width = editValue(m_ui->editWidth);
    cut.height = editValue(m_ui->editHeight);
    cut.frameWidth = m_cropContainer->width();
    cut.frameHeight = m_cropContainer->height();
    cut.startTime = m_ui->editStartTime->text();
    cut.endTime = m_ui->editEndTime->text();
    const QStringList size = m_ui->comboBoxGifResolution->currentText().split(QLatin1Char('*'));
    if (size.size() == 2)
        cut.outputSize = QSize(size.at(0).toInt(), size.at(1).toInt());
    if (m_listItem) {
        cut.sourceVideoWidth = m_listItem->videoWidth();
        cut.sourceVideoHeight = m_listItem->videoHeight();
    }
    qDebug().noquote() << "trim dialog record:" << cut.toString();
    return cut;
}

void VideoCutDialog::emitVideoCutInfoChanged()
{
    if (m_listItem)
        m_listItem->setCutInfo(cutInfo());
    emit videoCutInfoChanged(cutInfo());
}

void VideoCutDialog::onSave()
{
    commitTypedTime(m_ui->editStartTime);
    commitTypedTime(m_ui->editEndTime);
    emitVideoCutInfoChanged();
    onQuit();
}

void VideoCutDialog::onQuit()
{
    if (m_listItem && m_listItem->convertType() == Database::ToGif) {
        commitTypedTime(m_ui->editStartTime);
        commitTypedTime(m_ui->editEndTime);
        if (cutInfo().durationSeconds() == m_listItem->duration()) {
            m_ui->editStartTime->setText(kZeroTime);
            m_ui->editEndTime->setText(QStringLiteral("00:00:10.000"));
        }
        emitVideoCutInfoChanged();
    }
    m_player->setLoopFile(false);
    m_player->stopPlay();
    hide();
    m_cropContainer->setResizableGeometry(m_cropContainer->rect());
    m_ui->editStartTime->setText(kZeroTime);
    m_ui->editEndTime->setText(kZeroTime);
}

void VideoCutDialog::applyLowerValue(qint64 received)
{
    const qint64 v = VideoCutRules::lowerValue(received, m_ui->videoProgressSlider->upperValue());
    const QString text = formatHmsMs(v);
    if (m_ui->editStartTime->text() != text)
        m_ui->editStartTime->setText(text);
    if (m_ui->videoProgressSlider->lowerValue() != v)
        m_ui->videoProgressSlider->setLowerValue(v);
    if (m_ui->videoRangeSlider->lowerValue() != v)
        m_ui->videoRangeSlider->setLowerValue(v);
    QTimer::singleShot(0, this, [this, received] { m_player->seek(received); });
}

void VideoCutDialog::applyUpperValue(qint64 received)
{
    const qint64 v
        = VideoCutRules::upperValue(received, m_ui->videoProgressSlider->lowerValue(), m_duration);
    const QString text = formatHmsMs(v);
    if (m_ui->editEndTime->text() != text)
        m_ui->editEndTime->setText(text);
    if (m_ui->videoProgressSlider->upperValue() != v)
        m_ui->videoProgressSlider->setUpperValue(v);
    if (m_ui->videoRangeSlider->upperValue() != v)
        m_ui->videoRangeSlider->setUpperValue(v);
    QTimer::singleShot(0, this, [this, received] { m_player->seek(received); });
}

void VideoCutDialog::onRangeSliderLowerValueChanged(int64_t val)
{
    applyLowerValue(val);
}

void VideoCutDialog::onRangeSliderUpperValueChanged(int64_t val)
{
    applyUpperValue(val);
}

void VideoCutDialog::commitTypedTime(QLineEdit *edit)
{
    // Texts the dialog wrote itself are checked already.
    if (!edit->isModified())
        return;
    edit->setModified(false);
    if (edit == m_ui->editStartTime)
        onEditStartTimeChanged(edit->text());
    else
        onEditEndTimeChanged(edit->text());
}

void VideoCutDialog::onEditStartTimeChanged(QString text)
{
    applyLowerValue(parseTimeToMs(text));
    GAnalytics::instance()->sendEvent(QStringLiteral("Trimmer_video_trimm"));
}

void VideoCutDialog::onEditEndTimeChanged(QString text)
{
    applyUpperValue(parseTimeToMs(text));
    GAnalytics::instance()->sendEvent(QStringLiteral("Trimmer_video_trimm"));
}

void VideoCutDialog::onSelectStartTime()
{
    pause();
    const qint64 v
        = qMax<qint64>(0, qMin<qint64>(m_position, m_ui->videoRangeSlider->upperValue() - 1000));
    m_ui->editStartTime->setText(formatHmsMs(v));
    m_ui->videoRangeSlider->setLowerValue(v);
    m_ui->videoProgressSlider->setLowerValue(v);
}

void VideoCutDialog::onSelectEndTime()
{
    pause();
    const qint64 v = qMin<qint64>(
        m_duration, qMax<qint64>(m_position, m_ui->videoRangeSlider->lowerValue() + 1000));
    m_ui->editEndTime->setText(formatHmsMs(v));
    m_ui->videoRangeSlider->setUpperValue(v);
    m_ui->videoProgressSlider->setUpperValue(v);
}

void VideoCutDialog::onVideoDurationChanged(int64_t msec)
{
    if (msec < 1)
        return;
    VideoSlider *timeline = m_ui->videoProgressSlider;
    timeline->setValue(0);
    timeline->setRange(0, int(msec));
    m_duration = msec;
    m_ui->videoRangeSlider->setRange(0, msec);
    m_ui->duration->setText(formatHms(msec / 1000));
    if (m_ui->editEndTime->text() == kZeroTime) {
        m_ui->editEndTime->setText(formatHmsMs(msec));
        timeline->setUpperValue(msec);
        m_ui->videoRangeSlider->setUpperValue(msec);
    }
}

void VideoCutDialog::onVideoSliderPressed()
{
    m_sliderHeld = true;
    m_pressPosition = m_position;
}

void VideoCutDialog::onVideoSliderMoved(int val)
{
    if (!isVisible())
        return;
    updateCurrentTimeLabel(val);
    emit sSetVideoPosition(val);
    m_seekPending = true;
    m_seekTarget = val;
}

void VideoCutDialog::onSetVideoPosition(int64_t pos)
{
    if (!m_seekOnNextMove)
        return;
    m_player->seek(pos);
    m_seekOnNextMove = false;
}

void VideoCutDialog::onVideoSliderReleased()
{
    m_sliderHeld = false;
    m_seekOnNextMove = true;
    if (m_seekPending && m_seekTarget != -1) {
        m_player->seek(m_seekTarget);
        m_seekPending = false;
    }
}

void VideoCutDialog::onVideoPositionChanged(int64_t pos)
{
    if (!isVisible())
        return;
    if (!m_sliderHeld) {
        // After a seek the timeline waits for the player to arrive, so it does not jump back
        // to the old position meanwhile.
        bool follow = m_seekTarget == -1;
        if (!follow) {
            const bool forwardArrived = pos >= m_seekTarget && m_seekTarget >= m_pressPosition;
            const qint64 past = pos - m_seekTarget;
            const bool backwardLanded
                = past >= 50 && past <= 200 && m_pressPosition >= m_seekTarget;
            follow = forwardArrived || backwardLanded;
            if (follow)
                m_seekTarget = -1;
        }
        if (follow)
            emit sSetSliderPosition(pos);
    }
    m_position = pos;
}

void VideoCutDialog::onSetSliderPosition(int64_t pos)
{
    m_ui->videoProgressSlider->setValue(int(pos));
    updateCurrentTimeLabel(pos);
}

void VideoCutDialog::updateCurrentTimeLabel(qint64 ms)
{
    m_ui->lblCurrentTime->setText(ms <= 0 ? QStringLiteral("00:00:00") : formatHms(ms / 1000));
}

void VideoCutDialog::setPlayLook(bool playing)
{
    m_ui->btnPlay->setIcon(QIcon(playing ? QStringLiteral(":/image/dialog.pause.png")
                                         : QStringLiteral(":/image/dialog.play.png")));
    m_ui->btnPlay->setToolTip(toolTipRichText(playing ? tr("pause") : tr("play")));
}

void VideoCutDialog::pause()
{
    m_player->pause();
    setPlayLook(false);
}

void VideoCutDialog::resume()
{
    m_player->resume();
    setPlayLook(true);
}

void VideoCutDialog::play()
{
    m_player->widget()->update();
    loadVideo(m_filePath);
    setPlayLook(true);
}

void VideoCutDialog::onVideoStateChanged(MPVPlayer::PlayState state)
{
    if (!isVisible())
        return;
    if (state == MPVPlayer::EndOfFile) {
        m_ui->lblCurrentTime->setText(QStringLiteral("00:00:00"));
        m_ui->videoProgressSlider->setValue(0);
        play();
        resume();
    }
    setPlayLook(state == MPVPlayer::Playing || state == MPVPlayer::Stopped);
}

void VideoCutDialog::showCropInEdits(const QRect &rect)
{
    const int values[] = { rect.x(), rect.y(), rect.width(), rect.height() };
    QLineEdit *edits[] = { m_ui->editX, m_ui->editY, m_ui->editWidth, m_ui->editHeight };
    for (int i = 0; i < 4; ++i) {
        const QString text = QString::number(values[i]);
        if (edits[i]->text() != text)
            edits[i]->setText(text);
    }
}

void VideoCutDialog::onCropSizeChanged(QRect rect)
{
    showCropInEdits(rect);
    if (m_ui->widget_gifOutputSize->isVisibleTo(this))
        refreshGifSizes();
}

void VideoCutDialog::refreshGifSizes()
{
    AVCutInfo cut = cutInfo();
    cut.sourceVideoWidth = m_sourceSize.width();
    cut.sourceVideoHeight = m_sourceSize.height();
    fillGifSizes(cut);
}

void VideoCutDialog::onCropValueEdit(QString text)
{
    using VideoCutRules::CropField;
    const QObject *edit = sender();
    const CropField field = edit == m_ui->editX ? VideoCutRules::X
        : edit == m_ui->editY                   ? VideoCutRules::Y
        : edit == m_ui->editWidth               ? VideoCutRules::Width
                                                : VideoCutRules::Height;
    const QRect rect = VideoCutRules::editedCrop(field, text.toInt(nullptr, 10),
        m_cropContainer->resizableGeometry(), m_ui->wdPlay->size(),
        m_cropContainer->borderMargin());
    m_cropContainer->setResizableGeometry(rect);
    onCropSizeChanged(m_cropContainer->resizableGeometry());
    GAnalytics::instance()->sendEvent(QStringLiteral("Trimmer_video_crop"));
}

void VideoCutDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // As Cancel: leaves without taking the changes.
        onQuit();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void VideoCutDialog::showEvent(QShowEvent *event)
{
    QWidget *video = m_player->widget();
    video->setParent(m_ui->wdPlay);
    video->setGeometry(m_ui->wdPlay->rect());
    video->show();
    m_cropContainer->setGeometry(m_ui->wdPlay->rect());
    m_cropContainer->show();
    m_cropContainer->raise();
    QDialog::showEvent(event);
}

void VideoCutDialog::hideEvent(QHideEvent *event)
{
    m_ui->widget_gifOutputSize->hide();
    m_player->stopPlay();
    QDialog::hideEvent(event);
}

void VideoCutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_ui->btnClose->setToolTip(tr("Close"));
        return;
    }
    QDialog::changeEvent(event);
}
