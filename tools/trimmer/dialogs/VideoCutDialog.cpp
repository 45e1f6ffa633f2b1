/*
 * Connects the form's widgets to a preview player and to helpers for the range, the crop, the GIF
 * size and the file's facts. A caller names the file, then the list item and its record; cutInfo
 * later gathers a fresh record from the widgets. Position reports from the player move the
 * timeline, and timeline drags become seeks, with m_seekTarget holding back reports until the
 * player arrives. Both ways out end in onQuit, which stops the player and clears the time edits,
 * so a record must be stored before that point.
 */
#include "tools/trimmer/dialogs/VideoCutDialog.h"
#include "ui_VideoCutDialog.h"

#include "core/GAnalytics.h"
#include "core/TextUtils.h"
#include "core/ui/IMainWindow.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/CropBox.h"
#include "tools/trimmer/dialogs/CutPreviewPlayer.h"
#include "tools/trimmer/dialogs/CutRangeEditor.h"
#include "tools/trimmer/dialogs/GifOutputRule.h"
#include "tools/trimmer/dialogs/VideoFacts.h"
#include "widgets/ResizableWidgetContainer.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

// The main window owns the dialog and may delete it; the QPointer then turns null and the next
// call builds a new one.
VideoCutDialog *VideoCutDialog::instance()
{
    static QPointer<VideoCutDialog> dialog;
    if (!dialog)
        dialog = new VideoCutDialog(mainWindowWidget());
    return dialog;
}

// The order matters: initPlayer uses m_range, m_gif and the form made by initUI, and
// resetCropValues needs the m_crop made in initConnections.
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
    m_range = new CutRangeEditor(m_ui->editStartTime, m_ui->editEndTime, m_ui->videoProgressSlider,
        m_ui->videoRangeSlider, this);
    m_gif = new GifOutputRule(
        m_ui->widget_gifOutputSize, m_ui->comboBoxGifResolution, m_ui->wdPlay, this);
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
    m_gif->hide();
    connect(
        m_range, &CutRangeEditor::seekRequested, this, [this](qint64 ms) { m_player->seek(ms); });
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
        // At position zero the file is loaded afresh. Loading leaves the player paused, so resume
        // has to follow in both cases.
        if (m_position == 0)
            play();
        resume();
    });

    connect(ui.btnSelectStartTime, &QPushButton::clicked, this, &VideoCutDialog::onSelectStartTime);
    connect(ui.btnSelectEndTime, &QPushButton::clicked, this, &VideoCutDialog::onSelectEndTime);
    // A time is checked when its edit is finished (Enter, focus leaving it, Save), so a half
    // typed one is left alone.
    for (QLineEdit *edit : { ui.editStartTime, ui.editEndTime })
        connect(edit, &QLineEdit::editingFinished, this,
            [this, edit] { m_range->commitTypedTime(edit); });
    for (QLineEdit *edit : { ui.editX, ui.editY, ui.editWidth, ui.editHeight })
        connect(edit, &QLineEdit::textEdited, this, &VideoCutDialog::onCropValueEdit);

    m_crop = new CropBox(ui.wdPlay, ui.editX, ui.editY, ui.editWidth, ui.editHeight, this);
    m_cropContainer = m_crop->container();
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
    m_crop->resetValues();
}

// Call this before setListItem and within the same event. The zero timer runs only when control is
// back in the event loop, so facts offered by setListItem are there before the probe is
// considered.
void VideoCutDialog::setVideoFile(const QString &path)
{
    m_facts->setFile(path);
    // The rows name the list entry next, whose facts spare the probe.
    QTimer::singleShot(0, m_facts, &VideoFacts::probeUnlessKnown);
    loadVideo(path);
}

// Turns the duration from seconds into milliseconds, so 12.5 becomes 12500. The height check keeps
// the aspect from being divided by zero when there is no picture size.
void VideoCutDialog::showFacts(const MediaInfo &info)
{
    onVideoDurationChanged(qint64(info.format.duration * 1000));
    if (info.video.height != 0) {
        m_player->setVideoAspect(double(info.video.width) / info.video.height);
        m_gif->rememberSource(QSize(info.video.width, info.video.height));
    }
}

// Loads the file paused and at position zero; a caller that wants playback must call resume
// afterwards.
void VideoCutDialog::loadVideo(const QString &path)
{
    m_filePath = path;
    if (isVisible()) {
        m_player->setMedia(path);
        m_player->setLoopFile(true);
    } else {
        // While the dialog is hidden, loading waits for the event loop. The path is captured by
        // value because the timer fires after this call has returned.
        QTimer::singleShot(0, this, [this, path] { m_player->setMedia(path); });
    }
    m_player->pause();
    setPlayLook(false);
    m_position = 0;
}

qint64 VideoCutDialog::duration() const
{
    return m_range->duration();
}

void VideoCutDialog::setListItem(AVConverterListWidgetItem *item)
{
    m_listItem = item;
    if (item)
        m_facts->offer(item->filePath(), item->mediaInfo());
}

void VideoCutDialog::setCutInfo(const AVCutInfo &cut)
{
    m_crop->showCrop(cut);
    m_range->showRange(cut);
    // A record without a source size leaves the remembered one as it is, and showFacts replaces it
    // once the facts are known.
    if (cut.sourceVideoWidth > 0)
        m_gif->rememberSource(QSize(cut.sourceVideoWidth, cut.sourceVideoHeight));
    m_gif->fill(cut);
}

void VideoCutDialog::setGifOutputSizeVisible(bool visible)
{
    m_gif->setVisible(visible);
}

// Builds the record from what the widgets show now, so typed times must be committed first and the
// edits must not have been cleared yet.
AVCutInfo VideoCutDialog::cutInfo() const
{
    AVCutInfo cut;
    m_crop->fillRecord(cut);
    cut.startTime = m_ui->editStartTime->text();
    cut.endTime = m_ui->editEndTime->text();
    m_gif->fillRecord(cut);
    if (m_listItem) {
        cut.sourceVideoWidth = m_listItem->videoWidth();
        cut.sourceVideoHeight = m_listItem->videoHeight();
    }
    qDebug().noquote() << "trim dialog record:" << cut.toString();
    return cut;
}

// The item gets its record before the signal goes out, so a listener that reads the item already
// finds the new values.
void VideoCutDialog::emitVideoCutInfoChanged()
{
    if (m_listItem)
        m_listItem->setCutInfo(cutInfo());
    emit videoCutInfoChanged(cutInfo());
}

void VideoCutDialog::onSave()
{
    // Save may be reached with a typed time still unchecked, so both edits go through the range
    // rules before the record is read.
    m_range->commitTypedTimes();
    emitVideoCutInfoChanged();
    onQuit();
}

// Closes the dialog for Save, Cancel, the close button and Escape alike. A GIF row stores its
// record here whichever of them was used; other rows store only through onSave.
void VideoCutDialog::onQuit()
{
    if (GifOutputRule::appliesTo(m_listItem)) {
        m_range->commitTypedTimes();
        // The shortened times are written into the edits, because emitVideoCutInfoChanged builds
        // its record from them.
        if (GifOutputRule::wholeVideoSelected(cutInfo(), *m_listItem))
            m_range->setTexts(QStringLiteral("00:00:00.000"), QStringLiteral("00:00:10.000"));
        emitVideoCutInfoChanged();
    }
    m_player->setLoopFile(false);
    m_player->stopPlay();
    hide();
    m_crop->coverPreview();
    // Comes last, since cutInfo reads these edits. Emptied to zero, they let the next file's
    // duration fill in the end.
    m_range->clearTexts();
}

void VideoCutDialog::onRangeSliderLowerValueChanged(int64_t val)
{
    m_range->applyLower(val);
}

void VideoCutDialog::onRangeSliderUpperValueChanged(int64_t val)
{
    m_range->applyUpper(val);
}

void VideoCutDialog::onEditStartTimeChanged(QString text)
{
    m_range->typeStart(text);
}

void VideoCutDialog::onEditEndTimeChanged(QString text)
{
    m_range->typeEnd(text);
}

void VideoCutDialog::onSelectStartTime()
{
    pause();
    m_range->selectStart(m_position);
}

void VideoCutDialog::onSelectEndTime()
{
    pause();
    m_range->selectEnd(m_position);
}

// Durations below one millisecond are ignored, so an unknown length does not collapse the range.
// The label shows whole seconds.
void VideoCutDialog::onVideoDurationChanged(int64_t msec)
{
    if (msec < 1)
        return;
    m_range->setDuration(msec);
    m_ui->duration->setText(formatHms(msec / 1000));
}

// The position at the press is kept so that onVideoPositionChanged can tell a forward seek from a
// backward one.
void VideoCutDialog::onVideoSliderPressed()
{
    m_sliderHeld = true;
    m_pressPosition = m_position;
}

// Each move updates the label and records the target, but the player seeks at once only if
// m_seekOnNextMove is set. Other moves wait for the release, which seeks to the last target.
void VideoCutDialog::onVideoSliderMoved(int val)
{
    if (!isVisible())
        return;
    updateCurrentTimeLabel(val);
    emit sSetVideoPosition(val);
    m_seekPending = true;
    m_seekTarget = val;
}

// Lets through one seek after a release and then disarms itself, so a long drag does not flood the
// player with seeks.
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

// Handles the player's reports: the timeline follows them unless the user holds it or a seek is
// still under way. m_seekTarget is -1 when no seek is awaited.
void VideoCutDialog::onVideoPositionChanged(int64_t pos)
{
    if (!isVisible())
        return;
    if (!m_sliderHeld) {
        // After a seek the timeline waits for the player to arrive, so it does not jump back
        // to the old position meanwhile.
        bool follow = m_seekTarget == -1;
        if (!follow) {
            // Pressed at 5000 with target 20000, a report of 12000 is ignored and one of 20010
            // counts as arrived.
            const bool forwardArrived = pos >= m_seekTarget && m_seekTarget >= m_pressPosition;
            const qint64 past = pos - m_seekTarget;
            // Going back, old positions also lie past the target, so only a narrow window counts.
            // Pressed at 20000 with target 5000, a report of 20100 is 15100 past and ignored,
            // while 5080 is 80 past and accepted.
            const bool backwardLanded
                = past >= 50 && past <= 200 && m_pressPosition >= m_seekTarget;
            follow = forwardArrived || backwardLanded;
            if (follow)
                m_seekTarget = -1;
        }
        if (follow)
            emit sSetSliderPosition(pos);
    }
    // Updated even while the timeline is held or waiting, because the select buttons and the next
    // press read it.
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

// Starts again from the beginning by reloading the current file. This changes the button's look,
// but the player stays paused until resume is called.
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
    // The end of the file rewinds the display and reloads the file; resume is needed because the
    // reload pauses.
    if (state == MPVPlayer::EndOfFile) {
        m_ui->lblCurrentTime->setText(QStringLiteral("00:00:00"));
        m_ui->videoProgressSlider->setValue(0);
        play();
        resume();
    }
    setPlayLook(state == MPVPlayer::Playing || state == MPVPlayer::Stopped);
}

// Runs for a dragged frame and, called directly, for a typed one. A new crop changes the picture's
// aspect, so the GIF sizes are worked out again while their row is shown.
void VideoCutDialog::onCropSizeChanged(QRect rect)
{
    m_crop->showInEdits(rect);
    if (m_gif->isShown())
        m_gif->refresh(cutInfo());
}

// Uses sender() to learn which of the four edits changed, so it works only as a slot connected to
// them.
void VideoCutDialog::onCropValueEdit(QString text)
{
    m_crop->applyEdit(sender(), text);
    onCropSizeChanged(m_cropContainer->resizableGeometry());
    GAnalytics::instance()->sendEvent(QStringLiteral("Trimmer_video_crop"));
}

// Escape goes through onQuit, so a GIF row still stores its record on that key. Enter is
// swallowed, because QDialog would otherwise press the default button while a time is being typed.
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
    // Giving a widget a new parent hides it, hence the explicit show. The crop frame is placed
    // afterwards so that it lies over the video.
    QWidget *video = m_player->widget();
    video->setParent(m_ui->wdPlay);
    video->setGeometry(m_ui->wdPlay->rect());
    video->show();
    m_crop->placeOverPreview();
    QDialog::showEvent(event);
}

void VideoCutDialog::hideEvent(QHideEvent *event)
{
    // The size row is hidden on every hide, so it does not carry over to the next entry, which has
    // to ask for it again.
    m_gif->hide();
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
