#pragma once

#include <QObject>
#include <QSize>

class AVConverterListWidgetItem;
class QWidget;
class StdIconDropdown;
struct AVCutInfo;

// What the trim dialog does only for rows of the video-to-GIF tool: the row with the list of
// GIF sizes, and the rule that a GIF row left with its whole video selected keeps the first ten
// seconds.
class GifOutputRule : public QObject
{
    Q_OBJECT

public:
    GifOutputRule(QWidget *row, StdIconDropdown *sizes, QWidget *preview, QObject *parent);

    void setVisible(bool visible);
    void hide();
    // The row is shown while a GIF row has the dialog open.
    bool isShown() const;

    // The size of the file last shown, for the sizes of a changed crop.
    void rememberSource(const QSize &source);
    // The list for a record's source and crop, with the record's size selected.
    void fill(const AVCutInfo &cut);
    // The list again for a changed crop, from the source last remembered.
    void refresh(AVCutInfo cut);
    // The selected size into a record.
    void fillRecord(AVCutInfo &cut) const;

    // Whether item is a GIF row, whose every close stores the dialog's values.
    static bool appliesTo(const AVConverterListWidgetItem *item);
    // Whether the record still spans the whole of item's video.
    static bool wholeVideoSelected(const AVCutInfo &cut, const AVConverterListWidgetItem &item);

private:
    QWidget *m_row;
    StdIconDropdown *m_sizes;
    QWidget *m_preview;
    QSize m_sourceSize;
};
