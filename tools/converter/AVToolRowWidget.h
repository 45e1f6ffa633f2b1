#pragma once

#include "formats/AVOutputFormat.h"
#include "jobs/AVCutInfo.h"
#include "tools/common/ToolRowWidget.h"
#include "tools/converter/EntryFacts.h"

class AVListEntry;
class AudioSettingDlg;
class ElidedButton;
class PictureLabel;
class QPushButton;

// A row whose entry is an audio or video file (converter, trimmer, enhancer, compressor, GIF):
// it points at the entry until the list lets go of it, keeps a typed output name there and opens
// the written file. Rows with the source-to-output form of the converter and the enhancer also
// take their output format, audio settings, trim results and state panels from here.
class AVToolRowWidget : public ToolRowWidget
{
    Q_OBJECT

public:
    // customAudioWhenDiffers: chosen audio settings count as the row's own only when they differ
    // from the source's; otherwise any chosen settings do, and differing resets the codec.
    explicit AVToolRowWidget(QWidget *parent = nullptr, bool customAudioWhenDiffers = false);

    // The row's entry; nullptr once the list has let go of it.
    virtual AVListEntry *entry() const = 0;
    void setCutButtonToolTip(const QString &toolTip);
    void setOutputNameText(const QString &name) { showOutputName(name); }
    QString outputNameText() const { return m_outputName; }
    // List-wide audio settings, taken only by an idle or stopped row whose container carries the
    // codec.
    void applyAudioCodec(
        const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec);
    void openAudioSetting();
    // The row's own audio settings on the given format; differs when they are not the source's.
    void setAudioParams(AVOutputFormat format, const QString &codec, const QString &sampleRate,
        const QString &channel, bool differs);

signals:
    void sApplyAllAudioCodec(QString codec, QString sampleRate, QString channel, bool bResetCodec);

public slots:
    // Converter-shaped rows: the end of the row's job, told as a conversion.
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState) override;
    void onBtnRemoveItemClicked() override;
    void onBtnAudioClicked();
    void onOpenOutputFile();

protected:
    // The parts of a source-to-output form beside those given to wireControls; a form without them
    // leaves them null and does not use the functions below that need them.
    struct OutputParts
    {
        EntryFactLabels facts;
        PictureSizeLabels pictureSizes;
        QLabel *outputFormat = nullptr;
        PictureLabel *sourcePicture = nullptr;
        PictureLabel *outputPicture = nullptr;
        ElidedButton *audio = nullptr;
        QAbstractButton *cut = nullptr;
        QAbstractButton *open = nullptr;
        QWidget *finishedIcon = nullptr;
        // Shown while the row can start, works, has ended.
        QWidget *idlePanel = nullptr;
        QWidget *workingPanel = nullptr;
        QWidget *endedPanel = nullptr;
        // Brought up once a trim is set.
        QList<QWidget *> trimmed;
    };
    // Wires a source-to-output form that uses the converter row's object names: its controls and
    // output parts, the audio and open buttons, and the first look of its panels.
    template <class RowForm> void wireOutputForm(RowForm &ui)
    {
        OutputParts parts { { ui.duration, ui.outputDuration, ui.lblFileSize, ui.lblFormat,
                                ui.thumbnail, ui.lblResolution, ui.lblOutputResolution },
            { ui.label_6, ui.lblResolution, ui.label_8, ui.lblOutputResolution },
            ui.lblOutputFormat, ui.label_2, ui.label_3, ui.btnAudio, ui.btnVideoCut, ui.btnOpen,
            ui.iconFinished, ui.widget_convert, ui.widget_converting, ui.widget_finished,
            { ui.btnOutputFormat, ui.mid, ui.widget_outputFormatInfo, ui.btnConvert } };
        ui.widget_right->setFixedWidth(106);
        wireOutputParts({ ui.btnConvert, ui.btnCancelConvert, { ui.btnRemoveItem }, ui.btnPlayVideo,
                            ui.btnRename, ui.lineEditRename, ui.fileName, ui.contactSupportTeam },
            parts);
    }
    // Whether the row's source-to-output form is made and wired. A row may make it only when it
    // first shows: until then the functions below keep what they are given as data, and
    // showEverything puts it all on the form once it is there.
    bool hasOutputForm() const { return m_parts.audio != nullptr; }
    void showEverything();
    // Shows the entry's facts, output name, audio and pictures.
    void showEntry();
    // Takes the format unless the row's job settles its output, and shows it.
    void takeOutputFormat(const AVOutputFormat &format);
    // Shows the panels and buttons of the row's state; the progress is the row's own.
    void showStatePanels();
    void showTrimResult(const AVCutInfo &trimInfo, const QString &durationText);
    void showOutputAudioText();
    // What the output's audio will be when the output keeps it, and the button's tooltip on it.
    virtual QString outputAudioText() const;
    virtual QString outputAudioToolTip() const;
    // The rate and channels the output's audio is written with in a format, as the row's job
    // will write it; 0 where it is not known.
    struct WrittenAudio
    {
        int sampleRate = 0;
        int channels = 0;
    };
    virtual WrittenAudio writtenAudio(const AVOutputFormat &format) const;
    // Takes the tool's own words for the tooltip and the support message as well, unless the
    // row knew why before the job ran (a refusal).
    void takeJobFailure() override;
    void setHoverButtonsVisible(bool hovered) override;
    // The form's own texts in the new language; the base puts the entry's texts back over them.
    virtual void retranslate() = 0;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    IConvertRecord *convertRecord() const override;
    void keepOutputName(const QString &name) override;

    QString m_failureReason;
    AudioSettingDlg *m_audioSettingDlg = nullptr;
    // The audio settings chosen for this row alone, as the settings dialog gave them.
    QString m_codec;
    QString m_sampleRate;
    QString m_channel;

private:
    // The base's texts in the row's own translation context ("No Audio", "Audio Setting",
    // "File does not exist"), which each row lists for extraction.
    QString rowText(const char *source) const;
    void wireOutputParts(const Controls &controls, const OutputParts &parts);
    void showMediaPictures();
    void showTakenFormat();
    void showTrimmedLook();
    void showAudioButtonText(const QString &text, const QString &toolTip);
    // The arrow stays at the audio button's right end as the button takes the room it is given.
    void placeAudioArrow();
    // Has the audio settings dialog list the format's choices and open on what it writes.
    void fillAudioSetting(const AVOutputFormat &format);

    const bool m_customAudioWhenDiffers;
    OutputParts m_parts;
    QLabel *m_audioArrow = nullptr;
    // What the form shows of a taken output format and of a trim once it is made.
    bool m_formatTaken = false;
    bool m_trimmed = false;
    QString m_trimmedDuration;
};

// The row of one kind of entry, which it keeps typed until the list lets go of it.
template <class Entry> class AVEntryRowWidget : public AVToolRowWidget
{
public:
    using AVToolRowWidget::AVToolRowWidget;

    Entry *listWidgetItem() const { return m_item; }
    AVListEntry *entry() const override { return m_item; }
    void releaseListWidgetItem() override { m_item = nullptr; }

protected:
    Entry *m_item = nullptr;
};
