#pragma once

#include "jobs/AVCutInfo.h"
#include "player/MPVPlayer.h"
#include "widgets/FramelessDialog.h"

#include <QPoint>

#include <cstdint>

class AVConverterListWidgetItem;
class CropBox;
class CutPreviewPlayer;
class CutRangeEditor;
class GifOutputRule;
class ResizableWidgetContainer;
class VideoFacts;
struct MediaInfo;
namespace Ui {
class VideoCutDialog;
}

// The one window in which a user previews a video of a tool list, picks the stretch to keep,
// draws a crop frame over the preview and, for GIF rows, picks the GIF size. Save stores the
// record in the list item that opened it and announces it; every row hears the announcement and
// acts only on its own item.
class VideoCutDialog : public FramelessDialog
{
    Q_OBJECT

public:
    // The shared dialog, a child of the main window, made on the first call.
    static VideoCutDialog *instance();

    explicit VideoCutDialog(QWidget *parent = nullptr);
    ~VideoCutDialog() override;

    void resetCropValues();
    void setVideoFile(const QString &path);
    void setListItem(AVConverterListWidgetItem *item);
    AVConverterListWidgetItem *listItem() const { return m_listItem; }
    void setCutInfo(const AVCutInfo &cutInfo);
    void setGifOutputSizeVisible(bool visible);
    AVCutInfo cutInfo() const;

    CutPreviewPlayer *player() const { return m_player; }
    qint64 position() const { return m_position; }
    qint64 duration() const;

signals:
    void videoCutInfoChanged(AVCutInfo trimInfo);
    void sSetSliderPosition(int64_t pos);
    void sSetVideoPosition(int64_t pos);

public slots:
    void onSelectStartTime();
    void onSelectEndTime();
    void onQuit();
    void onSave();
    void emitVideoCutInfoChanged();
    void onEditStartTimeChanged(QString text);
    void onEditEndTimeChanged(QString text);
    void onCropValueEdit(QString text);
    void onCropSizeChanged(QRect rect);
    void onVideoSliderPressed();
    void onVideoSliderReleased();
    void onVideoSliderMoved(int val);
    void onRangeSliderLowerValueChanged(int64_t val);
    void onRangeSliderUpperValueChanged(int64_t val);
    void pause();
    void resume();
    void play();
    void onVideoDurationChanged(int64_t msec);
    void onVideoStateChanged(MPVPlayer::PlayState state);
    void onVideoPositionChanged(int64_t pos);
    void onSetSliderPosition(int64_t pos);
    void onSetVideoPosition(int64_t pos);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUI();
    void initPlayer();
    void initConnections();
    void loadVideo(const QString &path);
    void showFacts(const MediaInfo &info);
    void setPlayLook(bool playing);
    void updateCurrentTimeLabel(qint64 ms);

    Ui::VideoCutDialog *m_ui;
    CutRangeEditor *m_range = nullptr;
    CropBox *m_crop = nullptr;
    GifOutputRule *m_gif = nullptr;
    ResizableWidgetContainer *m_cropContainer = nullptr;
    AVConverterListWidgetItem *m_listItem = nullptr;
    QString m_filePath;
    CutPreviewPlayer *m_player = nullptr;
    VideoFacts *m_facts = nullptr;
    qint64 m_position = 0;
    qint64 m_pressPosition = 0;
    bool m_sliderHeld = false;
    bool m_seekPending = false;
    bool m_seekOnNextMove = false;
    qint64 m_seekTarget = -1;
};
