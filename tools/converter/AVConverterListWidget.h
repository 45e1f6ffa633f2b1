#pragma once

#include "formats/AVOutputFormat.h"
#include "tools/common/ToolListWidget.h"

class AVConverterListItemWidget;
class AVConverterListWidgetItem;

// The file list of the converter and trimmer pages, also used by the GIF page and, through the
// merger's list, by the merger page. Each entry is a list item carrying its row widget.
// Converter and GIF rows (both ToolRowWidgets) are driven as a whole; other widgets are passed
// over.
class AVConverterListWidget : public ToolListWidget
{
    Q_OBJECT

public:
    explicit AVConverterListWidget(QWidget *parent = nullptr);

    // The list-wide choice of the list's own page: converter rows take it as a format picked on
    // the row (one whose job waits, runs or has ended keeps its own); other entries are set.
    void setOutputFormatForAll(const AVOutputFormat &format);
    // List-wide audio settings, offered to every converter row; each row decides whether it
    // takes them.
    void applyAudioCodecToAll(
        const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec);

protected:
    AbstractJob *loggedJobOf(const QWidget *row) const override;
};
