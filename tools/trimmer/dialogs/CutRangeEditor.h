#pragma once

#include <QObject>

class QLineEdit;
class RangeSlider;
class VideoSlider;
struct AVCutInfo;

// The stretch of the video to keep, as the trim dialog shows it three times over: the start and
// end edits, the timeline's marks and the range slider. Keeps the three in step, holds the
// start at least a second below the end and the end within the duration.
class CutRangeEditor : public QObject
{
    Q_OBJECT

public:
    CutRangeEditor(QLineEdit *startEdit, QLineEdit *endEdit, VideoSlider *timeline,
        RangeSlider *range, QObject *parent);

    qint64 duration() const { return m_duration; }

    // A new probed duration: the timeline and range span it, an unset end takes it.
    void setDuration(qint64 msec);
    // Shows a stored record's start and end without the range rules and without seeking.
    void showRange(const AVCutInfo &cut);
    // Both edits back to zero, so that the next load fills the end with its duration.
    void clearTexts();
    void setTexts(const QString &start, const QString &end);

    // A wished start or end, from a handle or an edit, through the range rules.
    void applyLower(qint64 received);
    void applyUpper(qint64 received);
    // What the user typed into the start or end edit.
    void typeStart(const QString &text);
    void typeEnd(const QString &text);
    // Takes a typed time the user has not had checked yet.
    void commitTypedTime(QLineEdit *edit);
    void commitTypedTimes();
    // The start or end placed at the playback position.
    void selectStart(qint64 position);
    void selectEnd(qint64 position);

signals:
    // The preview should show this position, asked for after the current event.
    void seekRequested(qint64 ms);

private:
    void seekLater(qint64 ms);

    QLineEdit *m_startEdit;
    QLineEdit *m_endEdit;
    VideoSlider *m_timeline;
    RangeSlider *m_range;
    qint64 m_duration = 0;
};
