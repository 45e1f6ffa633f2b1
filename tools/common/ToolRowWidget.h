#pragma once

#include "jobs/AbstractJob.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class FfmpegJob;
class IConvertRecord;
class PolishHold;
class PostJobAction;
class QAbstractButton;
class QLabel;
class QLineEdit;
class StdLabel;
class ToolListWidget;

// One file of a tool page's list: it converts its file through a job of the job manager and
// follows that job by its id. The list drives it through these slots; the row never removes
// itself but asks its page by a signal of its own.
class ToolRowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ToolRowWidget(QWidget *parent = nullptr);
    ~ToolRowWidget() override;

    int jobId() const { return m_jobId; }
    AbstractJob::JobState state() const { return m_state; }
    // The list deletes the entry at once but the row only later; from here on the row must not
    // touch the entry.
    virtual void releaseListWidgetItem();
    // Shows the panels, texts and band that belong to the row's state.
    virtual void updateStateView() = 0;
    // The buttons a row shows only while the mouse is over it.
    virtual void setHoverButtonsVisible(bool visible) = 0;
    // A row of a tool list is first shown once the list has placed it in its view, and is
    // polished only then: a row never shown costs no style polish, which in a list of
    // thousands of rows is most of its memory. A row made in the list's viewport holds its
    // polish from the start, one moved there by setItemWidget from its first show. Elsewhere
    // the row shows as any widget.
    void setVisible(bool visible) override;
    bool showHeld() const { return m_showHeld; }
    // Shows the row if its first show was held back.
    void showHeldRow();

signals:
    // The user asked to remove the row; its page takes the entry out of the list.
    void sRemoveItem(ToolRowWidget *row);
    // The row's job completed; its page removes the finished row.
    void sItemFinished(ToolRowWidget *row);

public slots:
    virtual void onBtnConvertClicked() = 0;
    virtual void onBtnCancelConvertClicked() = 0;
    virtual void onBtnRemoveItemClicked() = 0;
    // Shows the progress of the row's own job in the parts given to showProgressIn.
    virtual void onProgressUpdated(int jobId, double progress);
    virtual void onJobStateChanged(int jobId, AbstractJob::JobState jobState) = 0;
    // Opens the source file with the desktop's program for it.
    virtual void onBtnPlayVideoClicked();
    // Swaps the name label for the box that edits it; the box's editing end keeps the name when
    // the row takes it and swaps back.
    void onBtnRenameClicked();
    void onRenameOutputFile();
    virtual void onContactSupportTeamClicked() { }

protected:
    // The parts of the row's form the base drives, in the order a row lists them. Those given
    // are connected to the slots above (the play button to onBtnPlayVideoClicked).
    struct Controls
    {
        QAbstractButton *convert = nullptr;
        QAbstractButton *cancel = nullptr;
        QList<QAbstractButton *> remove;
        QAbstractButton *play = nullptr;
        QAbstractButton *rename = nullptr;
        QLineEdit *renameBox = nullptr;
        QLabel *name = nullptr;
        StdLabel *contactSupport = nullptr;
        // Whether a typed name of spaces alone is taken; an empty one never is.
        bool takeBlankName = false;
    };
    // Connects the controls and lights the rename button's icon under the mouse. The rename
    // box, play, remove and contact-support controls start hidden: the row's state or the
    // pointer brings them up.
    void wireControls(const Controls &controls);
    const Controls &controls() const { return m_controls; }
    // The record of the row's file; nullptr while the row has none.
    virtual IConvertRecord *convertRecord() const { return nullptr; }
    // Stores the name the user typed for the output in the row's record.
    virtual void keepOutputName(const QString &name) { Q_UNUSED(name) }
    // Tells the user that the row's job failed and how to write to support: lead is the row's
    // own sentence, followed by the support address as a link to the mail program.
    void showSupportAddress(const QString &lead);
    // Whether the row's first show waits for its list to place it in view: made so, a row may
    // leave its form to be made in prepareFirstShow, and stays data until then.
    bool firstShowWaits() const { return m_polishHold && !m_shownOnce; }
    // Called once, just before the row first shows, while its polish is still held.
    virtual void prepareFirstShow() { }

    // Every row hears every job and keeps to its own.
    void followJobReports();
    // Takes a report of the row's own job that changes its state and shows it; false for
    // another job's report or one that changes nothing.
    bool takeJobState(int jobId, AbstractJob::JobState jobState);
    // Shows the row stopped at once, then ends its job and lets the next one start.
    void stopOwnJob();
    // Ends the row's job, if any, and lets the next one start.
    void dropOwnJob();
    // What a row's ffmpeg job writes and runs, worked out once the job has its pending name
    // (the temporary file is named after it).
    struct FfmpegJobPlan
    {
        QString temporaryPath;
        QStringList arguments;
        // Run once when the first arguments fail; none when empty.
        QStringList fallbackArguments;
        // Set: the job fails with this reason without starting ffmpeg.
        QString refusal;
        // Takes the finished temporary file to the output; the job owns it.
        PostJobAction *onSuccess = nullptr;
        // Total length of the source, for the progress; without one the progress is simulated.
        qint64 durationMs = -1;
    };
    // NextPass: the queue starts the job on a later pass of the event loop, after the waiting
    // look has painted. AtOnce: started now when a slot is free, for a job that continues work
    // the user already sees under way.
    enum class JobStart { NextPass, AtOnce };
    // Replaces the row's job with an ffmpeg job planned by plan(pendingName) whose failure
    // removes its temporary file, shows the waiting look and hands it to the queue.
    FfmpegJob *queueFfmpegJob(
        const std::function<FfmpegJobPlan(const QString &pendingName)> &plan, JobStart start);
    // Stretches the band from the thumbnail's right edge by the share of the work done.
    void stretchProgressBand(QWidget *band, const QWidget *thumbnail, double progress);
    // A band of the row's background colour that grows with the job's progress, hidden until
    // then. Made before the row sets up its form, it lies beneath the form's widgets.
    QWidget *addProgressBand();
    // Where onProgressUpdated shows the percentage, and the band it grows from the thumbnail.
    void showProgressIn(QLabel *text, QWidget *band, const QWidget *thumbnail);
    // The analytics of the end of the row's job: the row's event for a success or a failure,
    // then the job's run time as the row's bucket of it.
    struct JobEndEvents
    {
        const char *success;
        const char *failure;
        QString (*runTimeBucket)(qint64 seconds);
    };
    // Sends them, then the bucket of the source's size unless it is empty.
    void sendJobEndEvents(const JobEndEvents &events, const QString &sizeBucket);
    // Whether the row's job has ended, well or not.
    bool jobEnded() const
    {
        return m_state == AbstractJob::Completed || m_state == AbstractJob::Failed;
    }
    // Shows the output name in the name label, whole in its tool tip.
    void showOutputName(const QString &name);
    // Called when the row's job fails, before the row shows it: takes why (m_failureCause).
    virtual void takeJobFailure();
    // The failed look names the cause, when it is known, in the contact-support label, in place
    // of the form's own words.
    void showFailureCause();

    bool eventFilter(QObject *watched, QEvent *event) override;
    // A control of the row hidden or disabled while it has the focus (a button that gives way to
    // the progress) hands the focus on through here.
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

    int m_jobId = -1;
    AbstractJob::JobState m_state = AbstractJob::Idle;
    QString m_outputName;
    // Why the row's job failed, when it is a cause the user can set right (jobFailureCause).
    int m_failureCause = 0;

private:
    // The list whose viewport the row is in, if any.
    ToolListWidget *listOfViewport() const;

    Controls m_controls;
    std::unique_ptr<PolishHold> m_polishHold;
    bool m_showHeld = false;
    bool m_showReleased = false;
    bool m_shownOnce = false;
    QLabel *m_progressText = nullptr;
    QWidget *m_progressBand = nullptr;
    const QWidget *m_thumbnail = nullptr;
    QMetaObject::Connection m_progressReports;
    QMetaObject::Connection m_stateReports;
};
