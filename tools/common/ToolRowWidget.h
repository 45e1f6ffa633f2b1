#pragma once

#include "jobs/AbstractJob.h"

#include <QWidget>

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

public slots:
    virtual void onBtnConvertClicked() = 0;
    virtual void onBtnCancelConvertClicked() = 0;
    virtual void onBtnRemoveItemClicked() = 0;

protected:
    int m_jobId = -1;
    AbstractJob::JobState m_state = AbstractJob::Idle;
};
