/*
 * Plays one file in an embedded MPVPlayer and keeps the slider, time labels and buttons in step
 * with it. setVideoFile probes the file for size and length and hands it to the player, whose
 * signals come back through onVideoStateChanged and onVideoPositionChanged; both ignore them while
 * the window is hidden. Positions are in milliseconds. A drag records a target and the release
 * seeks to it; until the player gets there, its reports do not move the slider. The play button is
 * checked while the pause icon shows, so the two icon methods set both together.
 */
#include "player/VideoPreviewDialog.h"

#include "core/TextUtils.h"
#include "media/FFProbe.h"
#include "ui_VideoPreviewDialog.h"
#include "widgets/LabelText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

namespace {

void setPictures(StdButton *button, const char *normal, const char *hover, const char *pressed)
{
    button->setNormalPixmap(QPixmap(QString::fromLatin1(normal)));
    button->setHoverPixmap(QPixmap(QString::fromLatin1(hover)));
    button->setPressedPixmap(QPixmap(QString::fromLatin1(pressed)));
}

} // namespace

VideoPreviewDialog::VideoPreviewDialog(QWidget *parent)
    : FramelessDialog(parent, {}, Background::Opaque)
    , m_ui(new Ui::VideoPreviewDialog)
{
    initUI();
    initPlayer();
    initConnections();
}

// Defined here because the header only forward-declares Ui::VideoPreviewDialog, and unique_ptr
// needs the whole type to delete it.
VideoPreviewDialog::~VideoPreviewDialog() = default;

void VideoPreviewDialog::initUI()
{
    m_ui->setupUi(this);
    setDragArea(Qt::AllButtons, m_ui->widget_title);
    setPictures(m_ui->btnClose, ":/image/nav_close@2x.png", ":/image/nav_close_hover_main@2x.png",
        ":/image/nav_close_hover_main@2x.png");
    m_ui->btnClose->setStyleSheet(borderlessButtonStyleSheet());
    // The bundle holds the logo as a PNG; the loader finds it by trying the image suffixes.
    m_ui->label_2->setPixmap(QPixmap(QStringLiteral(":/image/logo_%1_72x72").arg("melvaro")));
    m_ui->label_audio->hide();
}

void VideoPreviewDialog::initPlayer()
{
    m_seekOnMove = false;
    m_player = new MPVPlayer(m_ui->wdPlay);
    m_player->setGeometry(m_ui->wdPlay->geometry());
    connect(m_player, &MPVPlayer::stateChanged, this, &VideoPreviewDialog::onVideoStateChanged);
    connect(
        m_player, &MPVPlayer::positionChanged, this, &VideoPreviewDialog::onVideoPositionChanged);
    connect(this, &VideoPreviewDialog::sSetSliderPosition, this,
        &VideoPreviewDialog::onSetSliderPosition);
    connect(this, &VideoPreviewDialog::sSetVideoPosition, this,
        &VideoPreviewDialog::onSetVideoPosition);
}

void VideoPreviewDialog::initConnections()
{
    m_ui->btnClose->setToolTip(toolTipRichText(tr("Close")));
    connect(m_ui->btnClose, &QPushButton::clicked, this, &VideoPreviewDialog::onQuit);

    m_ui->btnPlay->setAutoDefault(true);
    m_ui->btnPlay->setDefault(true);
    m_ui->btnPlay->setFocus();
    m_ui->btnPlay->setCheckable(true);
    showPauseIcon();
    connect(m_ui->btnPlay, &QPushButton::clicked, this, &VideoPreviewDialog::onPlayButtonClicked);

    connect(m_ui->videoProgressSlider, &QSlider::sliderPressed, this,
        &VideoPreviewDialog::onVideoSliderPressed);
    connect(m_ui->videoProgressSlider, &QSlider::sliderReleased, this,
        &VideoPreviewDialog::onVideoSliderReleased);
    connect(m_ui->videoProgressSlider, &VideoSlider::sig_valueChanged, this,
        &VideoPreviewDialog::onVideoSliderMoved);

    // Set before the connection: the player starts at its own volume of 100.
    m_ui->sliderVolumn->setValue(100);
    connect(m_ui->sliderVolumn, &QSlider::valueChanged, this, &VideoPreviewDialog::onVolumeChanged);

    m_ui->btnVolumn->setCheckable(true);
    m_ui->btnVolumn->setChecked(false);
    updateMuteButton();
    connect(m_ui->btnVolumn, &QPushButton::clicked, this, &VideoPreviewDialog::updateMuteButton);
}

// Also serves as a reload: play() calls it with m_videoFile. If the probe fails, the size stays 0
// x 0 and the slider keeps its earlier range, but the file is still handed to the player.
void VideoPreviewDialog::setVideoFile(const QString &path)
{
    m_videoSize = QSize(0, 0);
    FFProbe probe;
    if (probe.probe(path, 3000)) {
        m_videoSize = QSize(probe.getVideoWidth(), probe.getVideoHeight());
        // The probe gives seconds and the slider counts milliseconds: 12.5 becomes a range of 0 to
        // 12500, with a total time made from 12 whole seconds.
        onVideoDurationChanged(int64_t(probe.getMediaInfo().format.duration * 1000.0));
        // Height 0 is treated as a file without video, and testing it also keeps the division
        // below from a zero divisor. 1920 x 1080 gives an aspect of about 1.78.
        if (probe.getVideoHeight() != 0) {
            m_player->setVisible(true);
            m_player->setVideoAspect(double(probe.getVideoWidth()) / probe.getVideoHeight());
        } else {
            m_player->setVisible(false);
            m_player->setGeometry(0, 0, 0, 0);
            m_ui->label_audio->show();
        }
    }
    m_videoFile = path;
    if (isVisible())
        m_player->setMedia(path);
    else
        // The opener calls this before exec(): the file loads once the window runs.
        QTimer::singleShot(0, this, [this, path] { m_player->setMedia(path); });
    showPauseIcon();
    m_position = 0;
}

void VideoPreviewDialog::setTitle(const QString &text)
{
    LabelText::showElided(m_ui->lblTitle, text, Qt::ElideMiddle);
}

void VideoPreviewDialog::onVideoDurationChanged(int64_t msec)
{
    if (msec < 1)
        return;
    m_ui->videoProgressSlider->setValue(0);
    m_ui->videoProgressSlider->setRange(0, int(msec));
    m_ui->duration->setText(formatDuration(int(msec / 1000)));
}

void VideoPreviewDialog::setCurrentTimeText(int64_t ms)
{
    m_ui->lblCurrentTime->setText(
        ms <= 0 ? QStringLiteral("00:00") : formatDuration(int(ms / 1000)));
}

// Remembers where playback stood, so that onVideoPositionChanged can tell a jump forward from a
// jump back.
void VideoPreviewDialog::onVideoSliderPressed()
{
    m_sliderPressed = true;
    m_pressPosition = m_position;
}

// Only the slider's mouse handlers emit the signal behind this, so moving the slider from code
// with setValue does not come back here as a seek.
void VideoPreviewDialog::onVideoSliderMoved(int val)
{
    if (!isVisible())
        return;
    setCurrentTimeText(val);
    emit sSetVideoPosition(val);
    m_sliderMoved = true;
    m_seekTarget = val;
}

// A release arms m_seekOnMove, so the first value of the next press seeks at once and the later
// values of that drag do not; the final one is sought on release. Before the first release no move
// seeks.
void VideoPreviewDialog::onSetVideoPosition(int64_t pos)
{
    if (!m_seekOnMove)
        return;
    m_player->seek(int(pos));
    m_seekOnMove = false;
}

void VideoPreviewDialog::onVideoSliderReleased()
{
    m_sliderPressed = false;
    m_seekOnMove = true;
    if (m_sliderMoved && m_seekTarget != -1) {
        m_player->seek(int(m_seekTarget));
        m_sliderMoved = false;
    }
}

void VideoPreviewDialog::onVideoPositionChanged(int64_t pos)
{
    if (!isVisible())
        return;
    if (!m_sliderPressed) {
        // After a jump the slider waits where the user left it until the player gets there.
        const int gap = int(pos - m_seekTarget);
        // -1 means that no jump is pending. Going forward from 4000 to 10000, a report of 4100 is
        // old and ignored, while 10020 ends the wait. Going back from 10000 to 4000, an old report
        // such as 10050 also lies past the target, so only one 50 to 200 ms beyond it, such as
        // 4100, ends the wait.
        if (m_seekTarget == -1) {
            emit sSetSliderPosition(pos);
        } else if (pos >= m_seekTarget && m_seekTarget >= m_pressPosition) {
            emit sSetSliderPosition(pos);
            m_seekTarget = -1;
        } else if (gap >= 50 && gap <= 200 && m_pressPosition >= m_seekTarget) {
            emit sSetSliderPosition(pos);
            m_seekTarget = -1;
        }
    }
    m_position = pos;
}

void VideoPreviewDialog::onSetSliderPosition(int64_t pos)
{
    m_ui->videoProgressSlider->setValue(int(pos));
    setCurrentTimeText(pos);
}

void VideoPreviewDialog::pause()
{
    m_player->pause();
    showPlayIcon();
}

void VideoPreviewDialog::resume()
{
    m_player->resume();
    showPauseIcon();
}

void VideoPreviewDialog::play()
{
    m_player->update();
    setVideoFile(m_videoFile);
    showPauseIcon();
}

// clicked arrives after the button has toggled, so checked is the new state: true asks for
// playback.
void VideoPreviewDialog::onPlayButtonClicked(bool checked)
{
    if (checked) {
        // Nothing has played since the last load: load the file again from its start.
        if (m_position == 0)
            play();
        resume();
    } else {
        pause();
    }
}

void VideoPreviewDialog::showPlayIcon()
{
    setPictures(m_ui->btnPlay, ":/image/preview_play@2x.png", ":/image/preview_play.hover@2x.png",
        ":/image/preview_play@2x.png");
    m_ui->btnPlay->setToolTip(toolTipRichText(tr("play")));
    m_ui->btnPlay->setStyleSheet(borderlessButtonStyleSheet());
    // setChecked does not emit clicked, so this does not set off onPlayButtonClicked.
    m_ui->btnPlay->setChecked(false);
}

void VideoPreviewDialog::showPauseIcon()
{
    setPictures(m_ui->btnPlay, ":/image/preview_pause@2x.png", ":/image/preview_pause.hover@2x.png",
        ":/image/preview_pause@2x.png");
    m_ui->btnPlay->setToolTip(toolTipRichText(tr("pause")));
    m_ui->btnPlay->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnPlay->setChecked(true);
}

void VideoPreviewDialog::onQuit()
{
    m_player->stopPlay();
    close();
}

void VideoPreviewDialog::onVideoStateChanged(MPVPlayer::PlayState state)
{
    if (!isVisible())
        return;
    if (state == MPVPlayer::EndOfFile) {
        // Ready for another round: the file is loaded again and held at its start.
        setCurrentTimeText(0);
        m_ui->videoProgressSlider->setValue(0);
        // play() puts up the pause icon and sets m_position back to 0. pause() has to come after
        // it, or the reloaded file would not be held and the button would not offer play.
        play();
        pause();
    }
    if (state == MPVPlayer::Playing || state == MPVPlayer::Stopped)
        showPauseIcon();
    else
        showPlayIcon();
}

void VideoPreviewDialog::onVolumeChanged(int value)
{
    m_player->setVolume(value);
    // Volume 0 checks the mute button and any higher value unchecks it, so raising the slider ends
    // a mute. setChecked emits no clicked signal, hence the direct call to updateMuteButton.
    m_ui->btnVolumn->setChecked(value == 0);
    updateMuteButton();
}

void VideoPreviewDialog::updateMuteButton()
{
    const bool muted = m_ui->btnVolumn->isChecked();
    m_player->setMute(muted);
    if (muted)
        setPictures(m_ui->btnVolumn, ":/image/preview_volumn_mute@2x.png",
            ":/image/preview_volumn_mute.hover@2x.png", ":/image/preview_volumn_mute@2x.png");
    else
        setPictures(m_ui->btnVolumn, ":/image/preview_volumn_on@2x.png",
            ":/image/preview_volumn_on.hover@2x.png", ":/image/preview_volumn_on@2x.png");
}

bool VideoPreviewDialog::eventFilter(QObject *watched, QEvent *event)
{
    return QDialog::eventFilter(watched, event);
}

// QDialog clicks the default button on Return or Enter; stopping these keys here keeps one that
// the focused widget left alone from toggling playback.
void VideoPreviewDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return;
    default:
        FramelessDialog::keyPressEvent(event);
    }
}

// Qt hides a widget when it gets a new parent, so show() has to follow setParent. Width 0 stands
// for a file without video or a failed probe, and the player is then shrunk and hidden again.
void VideoPreviewDialog::showEvent(QShowEvent *event)
{
    const QRect area = m_ui->wdPlay->geometry();
    m_player->setParent(m_ui->wdPlay);
    m_player->setGeometry(area);
    m_player->show();
    if (m_videoSize.width() == 0) {
        m_player->setGeometry(0, 0, 0, 0);
        m_player->hide();
    }
    QDialog::showEvent(event);
}

// Stops the player also when the window is hidden without passing through onQuit.
void VideoPreviewDialog::hideEvent(QHideEvent *event)
{
    m_player->stopPlay();
    QDialog::hideEvent(event);
}
