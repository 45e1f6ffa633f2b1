#pragma once

#include <QListWidget>
#include <QPointer>

class ImageOutputFormat;
class ImageConverterListItemWidget;
class QDropEvent;

// The image converter's list: one entry per image, each carrying its row widget. It hands drops
// to the page, scrolls by pixels and drives all rows at once for the page.
class ImageConverterListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ImageConverterListWidget(QWidget *parent = nullptr);
    ~ImageConverterListWidget() override;

    void convertAll();
    void cancelAll();
    // Cancels every row's job, then empties the list.
    void removeAll();
    // Rows whose job waits, runs or has completed keep their format.
    void setOutputFormatForAll(const ImageOutputFormat &format);
    bool hasRunningItem() const;
    // Rows whose job is gone do not count.
    bool isAllFinishedOrFailed() const;
    void removeItemByWidget(QWidget *row);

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
    ImageConverterListItemWidget *rowAt(int index) const;
    // The rows in list order, guarded: a row's own handling may remove rows while the walk goes.
    QList<QPointer<ImageConverterListItemWidget>> rows() const;
};
