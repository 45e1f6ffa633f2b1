#pragma once

#include "player/MPVPlayer.h"
#include "widgets/FramelessDialog.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace Ui {
class VideoPreviewDialog;
}

// A frameless 900 x 600 window that plays one media file in an embedded player, with play and
// pause, a seek slider, the elapsed and the total time, volume and mute, the file's name as its
// title and a close button. A file without video shows a placeholder picture.
class VideoPreviewDialog : public FramelessDialog
{
    Q_OBJECT

public:
    explicit VideoPreviewDialog(QWidget *parent = nullptr);
    ~VideoPreviewDialog() override;

    // Probes the file, lays the window out for it and loads it (once the window shows).
    void setVideoFile(const QString &path);
    void setTitle(const QString &text);

    MPVPlayer *player() const { return m_player; }

signals:
    void sSetSliderPosition(int64_t pos);
    void sSetVideoPosition(int64_t pos);

public slots:
    void onVideoSliderPressed();
    void onVideoSliderReleased();
    void onVideoSliderMoved(int val);
    void pause();
    void resume();
    void play();
    void onQuit();
    void onVideoDurationChanged(int64_t msec);
    void onVideoStateChanged(MPVPlayer::PlayState state);
    void onVideoPositionChanged(int64_t pos);
    void onSetSliderPosition(int64_t pos);
    void onSetVideoPosition(int64_t pos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initUI();
    void initPlayer();
    void initConnections();
    void showPlayIcon();
    void showPauseIcon();
    void updateMuteButton();
    void setCurrentTimeText(int64_t ms);
    void onPlayButtonClicked(bool checked);
    void onVolumeChanged(int value);

    std::unique_ptr<Ui::VideoPreviewDialog> m_ui;
    QString m_videoFile;
    QSize m_videoSize;
    MPVPlayer *m_player = nullptr;
    int64_t m_position = 0;
    int64_t m_pressPosition = 0;
    bool m_sliderPressed = false;
    bool m_sliderMoved = false;
    bool m_seekOnMove = false;
    int64_t m_seekTarget = -1;
};
