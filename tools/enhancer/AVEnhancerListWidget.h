#pragma once

#include "formats/AVOutputFormat.h"

#include <QListWidget>

class AVEnhancerListItemWidget;
class QDropEvent;

// The file list of the audio enhancer page. Each entry is a row model carrying its row widget;
// the page adds them, the list offers what the page does to all of them at once.
class AVEnhancerListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit AVEnhancerListWidget(QWidget *parent = nullptr);

    // Starts every row that is not already under way.
    void convertAll();
    void cancelAll();
    // Stops every row's job without its success action, then empties the list.
    void removeAll();
    // The list-wide choice of the enhancer page, handed to each row; skips rows whose job waits,
    // runs or has completed.
    void setOutputFormatForAll(const AVOutputFormat &format);
    // A row counts from the start of its enhancement until its final job has ended.
    bool hasRunningItem() const;
    // Rows without a known job do not count.
    bool isAllFinishedOrFailed() const;
    // The rows have no trim step; kept for the pages that share the list operations.
    void cutLastItem();
    // The row widget itself is released later by the view, once control is back in the event
    // loop, since the removal usually comes from inside one of its own slots.
    void removeItemByWidget(QWidget *itemWidget);
    // Every row's enhancement dialog reads the stored list setting again.
    void updateAllSetting();

    AVEnhancerListItemWidget *rowAt(int index) const;

signals:
    void sFileDropped(QDropEvent *event);
    void sItemRemoved();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void openJobLog();
};
