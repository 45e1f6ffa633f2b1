#pragma once

#include "jobs/AbstractJob.h"

#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;

// One file of a tool page's list: it converts its file through a job of the job manager and
// follows that job by its id. The list drives it through these slots; the row never removes
// itself but asks its page by a signal of its own.
class ToolRowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ToolRowWidget(QWidget *parent = nullptr);

    int jobId() const { return m_jobId; }
    AbstractJob::JobState state() const { return m_state; }
    // The list deletes the entry at once but the row only later; from here on the row must not
    // touch the entry.
    virtual void releaseListWidgetItem();
    // Shows the panels, texts and band that belong to the row's state.
    virtual void updateStateView() = 0;
    // The buttons a row shows only while the mouse is over it.
    virtual void setHoverButtonsVisible(bool visible) = 0;

public slots:
    virtual void onBtnConvertClicked() = 0;
    virtual void onBtnCancelConvertClicked() = 0;
    virtual void onBtnRemoveItemClicked() = 0;
    virtual void onProgressUpdated(int jobId, double progress) = 0;
    virtual void onJobStateChanged(int jobId, AbstractJob::JobState jobState) = 0;

protected:
    // Every row hears every job and keeps to its own.
    void followJobReports();
    // The rename button's icon lights up while the mouse is over it.
    void watchRenameButton(QAbstractButton *button);
    // Takes a report of the row's own job that changes its state and shows it; false for
    // another job's report or one that changes nothing.
    bool takeJobState(int jobId, AbstractJob::JobState jobState);
    // Shows the row stopped at once, then ends its job and lets the next one start.
    void stopOwnJob();
    // Ends the row's job, if any, and lets the next one start.
    void dropOwnJob();
    // Stretches the band from the thumbnail's right edge by the share of the work done.
    void stretchProgressBand(QWidget *band, const QWidget *thumbnail, double progress);
    // Shows the percentage of the row's own job in the text and grows the band to it; other
    // jobs' reports are passed over.
    void showJobProgress(
        int jobId, double progress, QLabel *text, QWidget *band, const QWidget *thumbnail);
    // Whether the row's job has ended, well or not.
    bool jobEnded() const
    {
        return m_state == AbstractJob::Completed || m_state == AbstractJob::Failed;
    }
    // Swaps the name label for the box that edits it, and back.
    void startRename(QLabel *name, QLineEdit *edit);
    void endRename(QLabel *name, QLineEdit *edit);
    // Shows the output name cut to the label's width, whole in its tool tip.
    void showOutputName(QLabel *label, const QString &name);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

    int m_jobId = -1;
    AbstractJob::JobState m_state = AbstractJob::Idle;
    QString m_outputName;

private:
    QAbstractButton *m_renameButton = nullptr;
};
