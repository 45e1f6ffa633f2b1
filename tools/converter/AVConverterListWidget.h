#pragma once

#include "formats/AVOutputFormat.h"

#include <QListWidget>
#include <QPointer>

class QDropEvent;

// The file list of the converter and trimmer pages, also used by the merger and GIF pages. Each
// entry is a list item carrying its row widget. Converter rows are driven directly; GIF and merger
// rows belong to pages built on top of this library, so they are known by class name and driven
// through their slots by name (a GIF row offers jobId() as an invokable). Other widgets are
// passed over.
class AVConverterListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit AVConverterListWidget(QWidget *parent = nullptr);

    void convertAll();
    void cancelAll();
    // Stops every row's job without its success action, then empties the list.
    void removeAll();
    // Skips converter rows whose job waits, runs or has completed.
    void setOutputFormatForAll(const AVOutputFormat &format);
    bool hasRunningItem() const;
    // Rows without a known job do not count.
    bool isAllFinishedOrFailed() const;
    // Opens the trim dialog of the last row.
    void cutLastItem();
    // The row widget itself is released later by the view, once control is back in the event
    // loop, since the removal usually comes from inside one of its own slots.
    void removeItemByWidget(QWidget *itemWidget);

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
    enum class RowKind { Converter, Gif, Merger, Other };
    static RowKind kindOf(const QWidget *row);
    // The job of a converter or GIF row; -1 for the others.
    static int jobIdOf(QWidget *row);
    QWidget *rowAt(int index) const;
    QList<QPointer<QWidget>> rowsInOrder() const;
    bool holdsRow(const QWidget *row) const;
    void openJobLog();
};
