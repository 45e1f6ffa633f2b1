#pragma once

#include <QMap>
#include <QPointer>
#include <QVector>

#include <memory>

#include "formats/AVOutputFormat.h"
#include "formats/IOutputFormatChangable.h"
#include "widgets/FramelessDialog.h"

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace Ui {
class OutputFormatDialog;
}

// The one output-format chooser: a pop-up panel with Recently, Video, Audio, Device and Web
// Video tabs. A pick goes to the receiver set before showing it, or out by signal when there is
// none, and hides the pop-up.
class OutputFormatDialog : public FramelessDialog
{
    Q_OBJECT

public:
    static OutputFormatDialog *instance();

    explicit OutputFormatDialog(QWidget *parent = nullptr);
    ~OutputFormatDialog() override;

    // The receiver of the next picks; null sends them by signal. It stays until changed. A
    // receiver that is deleted meanwhile is never called: its picks are dropped.
    void setOutputFormatChangable(IOutputFormatChangable *changable);

signals:
    void outputFormatChanged(AVOutputFormat fmt);

public slots:
    void onRemoveRecentRow();
    void onRemoveVideoRow();
    void onFilterAudio(const QString &text);
    void onAudioSuffixChanged(int rowIndex);
    void onSelectAudioFormat(int row, int col);
    void onFilterVideo(const QString &text);
    void onVideoSuffixChanged(int rowIndex);
    void onSelectVideoFormat(int row, int col);
    void onFilterDevice(const QString &text);
    void onDeviceSuffixChanged(int rowIndex);
    void onSelectDeviceFormat(int row, int col);
    void onFilterWebVideo(const QString &text);
    void onWebVideoSuffixChanged(int rowIndex);
    void onSelectWebVideoFormat(int row, int col);
    void onSelectRecentlyFormat(int row, int col);
    void onVideoCustomSettingClicked();

    void refreshRecentlyTable();
    // Greys out the containers whose audio the ffmpeg in use cannot write, with the reason.
    void markUnavailableFormats();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initVideoFormats();
    void initAudioFormats();
    void initDeviceFormats();
    void initWebVideoFormats();
    void initUi();
    void initTables();
    void initVideoList();
    void initAudioList();
    void initDeviceList();
    void initWebVideoList();
    void initTabButtons();
    void initConnections();

    // One of the Audio, Video, Device and Web Video tabs: a search over a list of keys beside a
    // table of presets, and the slots that answer the three.
    struct ListTab
    {
        QLineEdit *search;
        QListWidget *list;
        QTableWidget *table;
        QStringList keys;
        QString icon;
        QVector<int> columnWidths;
        void (OutputFormatDialog::*filter)(const QString &);
        void (OutputFormatDialog::*keyChanged)(int);
        void (OutputFormatDialog::*select)(int, int);
    };
    enum ListTabIndex { AudioTab, VideoTab, DeviceTab, WebVideoTab };
    // The four list tabs, in ListTabIndex order.
    QVector<ListTab> listTabs() const;
    // Fills the tab's list and sets up its table, with its first key current.
    void setUpListTab(const ListTab &tab);
    void fillPresetTable(
        QTableWidget *table, const QVector<VideoFormat> &presets, bool withRemoveButtons);
    void pickVideoPreset(QTableWidget *table, int row, const QString &suffix);
    void notifyOutputFormat(const AVOutputFormat &format);

    std::unique_ptr<Ui::OutputFormatDialog> m_ui;
    QString m_audioSuffix;
    QString m_videoSuffix;
    QString m_brandOrSite;
    QMap<QString, QVector<VideoFormat>> m_videoPresets;
    QMap<QString, QVector<AudioPreset>> m_audioPresets;
    QMap<QString, QVector<VideoFormat>> m_devicePresets;
    QMap<QString, QVector<VideoFormat>> m_webVideoPresets;
    QVector<AudioPreset> m_standardAudioPresets;
    IOutputFormatChangable *m_outputFormatChangable = nullptr;
    // Watches the receiver when it is an object, so a deleted row is never called.
    QPointer<QObject> m_changableObject;
    bool m_changableIsObject = false;
    QButtonGroup *m_tabGroup = nullptr;
};
