#pragma once

#include "jobs/AVCutInfo.h"
#include "widgets/BaseDialog.h"

#include <QJsonObject>
#include <QString>

class AVConverterListWidgetItem;
class QSlider;
class QTime;
class WaveformFeed;
class WaveformView;
namespace Ui {
class audio_trimmer_pageClass;
}

// The modal dialog that trims one audio file of a list: range, fades, speed, volume and
// direction, previewed on the waveform page and saved as the audio part of the entry's cut
// record. It processes no audio; sources the page cannot play are previewed through an mp3 copy.
class AudioTrimmerPage : public BaseDialog
{
    Q_OBJECT

public:
    AudioTrimmerPage(const QString &filePath, QWidget *parent);
    ~AudioTrimmerPage() override;

    void setListItem(AVConverterListWidgetItem *item);

    // "HH:mm:ss" of a number of seconds; empty from 24 hours on and for negative values.
    static QString secondsToText(int seconds);
    // Seconds from 00:00:00, milliseconds dropped; -1 for an invalid time.
    static int timeToSeconds(const QTime &time);
    // What Save tells the user about a range it cannot keep (an end at or before the start), or
    // empty for a range it keeps.
    static QString rangeProblem(int startSeconds, int endSeconds);

    WaveformView *webView() const { return m_webView; }
    bool isPlaying() const { return m_playing; }
    qint64 currentSeconds() const { return m_currentSeconds; }
    qint64 durationSeconds() const { return m_durationSeconds; }
    float speed() const { return m_speed; }

signals:
    void videoCutInfoChanged(AVCutInfo trimInfo);
    void sLoadFinish();

public slots:
    void onFadeInSliderValueChanged(int value);
    void onFadeOutSliderValueChanged(int value);
    void onVolumeSliderValueChanged(int value);
    void onSnapToStep(QSlider *slider, int step);
    void onStartTimeChanged(QTime time);
    void onEndTimeChanged(QTime time);
    void onSave();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initWebView();
    void prepareAudio(const QString &path);
    void sendToPage(const QJsonObject &message);
    void togglePlay();
    void pauseAndClose();
    void sendFadeIn(bool open);
    void sendFadeOut(bool open);
    void sendHandles(int leftSeconds, int rightSeconds);
    void setHandleToCurrentTime();
    void onWebCall(const QString &data, int viewid, int pageid);
    void showTime();

    Ui::audio_trimmer_pageClass *m_ui;
    QWidget *m_form = nullptr;
    QString m_filePath;
    AVConverterListWidgetItem *m_listItem = nullptr;
    WaveformView *m_webView = nullptr;
    WaveformFeed *m_feed = nullptr;
    qint64 m_currentSeconds = 0;
    qint64 m_durationSeconds = 0;
    QString m_durationText;
    float m_speed = 1.0f;
    bool m_playing = false;
};
