#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class AVConverterListWidgetItem;

namespace Ui {
class AVMergerListItemWidget;
}

// One file of the merger's list. It runs no job of its own: the page passes every row the state
// and progress of the one merge job, and acts on the row's remove and move requests.
class AVMergerListItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AVMergerListItemWidget(QWidget *parent = nullptr);
    ~AVMergerListItemWidget() override;

    // Fills the row from the entry; called again after the page swapped two entries' data.
    void setListWidgetItem(AVConverterListWidgetItem *item);
    void setMoveUpVisible(bool visible);
    void setMoveDownVisible(bool visible);
    void setProgress(double percent);
    // Takes an AbstractJob::JobState value; other values change nothing.
    void updateStateView(int state);
    void hideProgress();

signals:
    void sRemoveItem(AVMergerListItemWidget *itemWidget);
    void sMoveUpItem(AVMergerListItemWidget *itemWidget);
    void sMoveDownItem(AVMergerListItemWidget *itemWidget);

public slots:
    void onBtnRemoveItemClicked();
    void onBtnPlayVideoClicked();
    void onBtnMoveUpClicked();
    void onBtnMoveDownClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::AVMergerListItemWidget> m_ui;
    QWidget *m_progressOverlay = nullptr;
    QString m_filePath;
};

Q_DECLARE_METATYPE(AVMergerListItemWidget *)
