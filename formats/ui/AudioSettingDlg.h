#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "formats/AVOutputFormat.h"
#include "widgets/BaseDialog.h"
#include "widgets/DialogSeam.h"

namespace Ui {
class audio_setting_dlgClass;
}

// Lets the user choose the audio codec, sample rate and channels of one row's output. It offers
// what the row's container allows and preselects from the source's own audio, which it probes
// each time the row hands it a format, or from what the row says its output is written with.
class AudioSettingDlg : public BaseDialog
{
    Q_OBJECT

public:
    explicit AudioSettingDlg(QWidget *parent = nullptr);
    ~AudioSettingDlg() override;

    // Probes the source and refills the three lists for the format's container.
    void setOutputFormat(const AVOutputFormat &format, const QString &sourcePath);
    // What the row's output is written with while its own settings are left as they are: the
    // lists show it (its rate listed for the container's codec even where the codec's table
    // lacks it) until the user chooses otherwise, and Cancel returns to it. Values below 1 are
    // not known and leave the source's in place.
    void setWrittenAudio(int sampleRate, int channels);
    // Re-selects what the row kept from its last accepted settings; empty texts change nothing.
    void setCurrentSettings(
        const QString &codec, const QString &sampleRate, const QString &channel);
    // Read after an accepted exec(): the codec in lower case, the rate as listed, "1" or "2",
    // whether any of them differs from the source, and the apply-to-all box (then cleared).
    void getSettings(
        QString &codec, QString &sampleRate, QString &channel, bool &resetCodec, bool &applyAll);

    // Tests: the next exec() of any audio settings dialog returns result without showing it,
    // keeping whatever the lists hold; and forgetting queued answers.
    static void setNextAnswer(int result);
    static void clearAnswers();

    int exec() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void initUi();
    bool probeSourceAudio(const QString &sourcePath);
    static QStringList codecsForContainer(const QString &suffix);
    static QList<int> sampleRatesForCodec(const QString &codec);
    void fillSampleRates(const QString &codec, const QString &preferred);
    void selectOpeningChannels();
    // The rate and channels the lists open on and Cancel returns to: the written ones where the
    // row told them, else the source's.
    QString openingSampleRate() const;
    QString openingChannels() const;

    void onCodecChanged(const QString &codec);
    void onSampleRateChanged(const QString &sampleRate);
    void onChannelChanged(const QString &channel);
    void onApplyAllToggled(int state);
    void resetToSource();

    std::unique_ptr<Ui::audio_setting_dlgClass> m_ui;
    QString m_sourceCodec;
    QString m_sourceSampleRate;
    QString m_sourceChannels;
    // The codec entry the lists open on, and the rate and channels the row said the output is
    // written with.
    QString m_writtenCodec;
    QString m_writtenSampleRate;
    QString m_writtenChannels;
};
