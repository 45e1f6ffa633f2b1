#pragma once

#include "tools/compressor/AVCompressorItemSettingsDialog.h"

#include <QListWidget>
#include <QPointer>

class AVCompressorListItemWidget;
class QDropEvent;

// The compressor page's file list: each entry is a list item carrying its compressor row. It
// runs the page's batch operations over the rows in list order and handles drops, the wheel,
// Delete and the job-log shortcut.
class AVCompressorListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit AVCompressorListWidget(QWidget *parent = nullptr);

    void convertAll();
    void cancelAll();
    // Stops every row's job without its success action, then empties the list.
    void removeAll();
    // Only rows without a job in the job manager take it.
    void setCompressSettingForAll(const AVCompressorItemSettingsDialog::CompressSetting &setting);
    bool hasRunningItem() const;
    // Rows without a job do not count; an empty list is all done.
    bool isAllFinishedOrFailed() const;
    // The row widget itself is released later by the view, once control is back in the event
    // loop, since the removal usually comes from inside one of its own slots.
    void removeItemByWidget(QWidget *itemWidget);
    // 0 every entry is video, 1 none is, 2 mixed or empty.
    int mediaKind() const;

signals:
    void sFileDropped(QDropEvent *event);
    void sItemRemoved();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    AVCompressorListItemWidget *rowAt(int index) const;
    QList<QPointer<AVCompressorListItemWidget>> rowsInOrder() const;
    bool holdsRow(const QWidget *row) const;
    void openJobLog();
};
