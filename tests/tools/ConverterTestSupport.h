#pragma once

// Shared by the converter tests: stand-ins for the trim dialogs, read-back of queued analytics
// events, and rows on a list as the pages build them.

#include "core/GAnalytics.h"
#include "core/GAnalyticsWorker.h"
#include "formats/ui/OutputFormatDialog.h"
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/IAudioTrimmerPage.h"
#include "tools/trimmer/dialogs/IVideoCutDialog.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QStringList>

namespace convertertest {

// Records what a row asks of the shared video trim dialog; save() plays the user's Save.
class FakeVideoCutDialog : public IVideoCutDialog
{
public:
    void resetCropValues() override { calls << "resetCropValues"; }
    void setModal(bool modal) override { calls << QStringLiteral("setModal %1").arg(modal); }
    void setVideoFile(const QString &path) override { calls << "setVideoFile " + path; }
    void setListItem(AVConverterListWidgetItem *item) override
    {
        m_item = item;
        calls << "setListItem";
    }
    AVConverterListWidgetItem *listItem() const override { return m_item; }
    void setCutInfo(const AVCutInfo &cut) override { calls << "setCutInfo " + cut.endTime; }
    void show() override { calls << "show"; }
    // Answered at once, as if closed again.
    bool isOpen() const override { return false; }
    void setGifOutputSizeVisible(bool visible) override
    {
        calls << QStringLiteral("setGifOutputSizeVisible %1").arg(visible);
    }

    void save(const AVCutInfo &cut)
    {
        if (m_item)
            m_item->setCutInfo(cut);
        emit videoCutInfoChanged(cut);
    }

    QStringList calls;

private:
    AVConverterListWidgetItem *m_item = nullptr;
};

// The audio trim dialog of one row: records its opening; save() plays the user's Save.
class FakeAudioTrimmerPage : public IAudioTrimmerPage
{
public:
    FakeAudioTrimmerPage(const QString &path, QObject *parent)
        : IAudioTrimmerPage(parent)
        , sourcePath(path)
    {
    }
    void setListItem(AVConverterListWidgetItem *item) override { listItem = item; }
    int exec() override
    {
        ++execCount;
        return 0;
    }
    void save(const AVCutInfo &cut) { emit videoCutInfoChanged(cut); }

    QString sourcePath;
    AVConverterListWidgetItem *listItem = nullptr;
    int execCount = 0;
};

inline QStringList queuedEventNames()
{
    QStringList names;
    for (const auto &queued : GAnalytics::instance()->worker()->queuedMessages())
        names << queued.message.value(QStringLiteral("events"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QStringLiteral("name"))
                     .toString();
    return names;
}

inline MediaInfo mediaOf(int width, int height, bool audio = true)
{
    MediaInfo info;
    info.video.hasVideo = width > 0;
    info.video.width = width;
    info.video.height = height;
    info.audio.hasAudio = audio;
    info.audio.codecName = QStringLiteral("aac");
    info.audio.bitRate = 192000;
    info.audio.sampleRate = 44100;
    info.format.duration = 65.4;
    return info;
}

// Adds an entry with its row to list the way the converter page does.
inline AVConverterListItemWidget *addRow(QListWidget &list, const QString &path,
    const MediaInfo &media, const AVOutputFormat &format = AVOutputFormat(),
    Database::ConvertType type = Database::Convert)
{
    auto *item = new AVConverterListWidgetItem(type);
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(path);
    item->setMediaInfo(media);
    list.addItem(item);
    auto *row = new AVConverterListItemWidget;
    row->setListWidgetItem(item);
    row->updateStateView();
    list.setItemWidget(item, row);
    row->onOutputFormatChanged(format);
    return row;
}

// Opens the one output-format chooser with the row's format button and picks the first preset
// of suffix, on the video tab or, for an audio output, on the audio tab.
inline void pickWithFormatButton(AVConverterListItemWidget *row, const QString &suffix, bool audio)
{
    OutputFormatDialog *chooser = OutputFormatDialog::instance();
    row->onBtnOutputFormatClicked();
    auto *list = chooser->findChild<QListWidget *>(audio ? "listAudio" : "listVideo");
    list->setCurrentItem(list->findItems(suffix, Qt::MatchExactly).value(0));
    if (audio)
        chooser->onSelectAudioFormat(0, 0);
    else
        chooser->onSelectVideoFormat(0, 0);
}

// Pops the row's audio-track menu and triggers the entry with that text; false without one.
inline bool chooseAudioEntry(AVConverterListItemWidget *row, const QString &text)
{
    row->onBtnAudioClicked();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == text)
            chosen = action;
    if (chosen)
        chosen->trigger();
    menu->close();
    return chosen != nullptr;
}

} // namespace convertertest
