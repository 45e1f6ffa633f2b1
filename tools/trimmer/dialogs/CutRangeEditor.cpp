/*
 * Keeps the start and end of a video trim equal in three places: the time edits, the timeline and
 * the range slider, all in milliseconds. Typed times are parsed and go through applyLower or
 * applyUpper, which limit them against the other end, update what differs and ask for a seek.
 * selectStart and selectEnd take a position instead and request no seek. setDuration has to come
 * before changes to the end, which use m_duration.
 */
#include "tools/trimmer/dialogs/CutRangeEditor.h"

#include "core/GAnalytics.h"
#include "core/TextUtils.h"
#include "jobs/AVCutInfo.h"
#include "player/VideoSlider.h"
#include "tools/trimmer/dialogs/VideoCutRules.h"
#include "widgets/RangeSlider.h"

#include <QDebug>
#include <QLineEdit>
#include <QTimer>

namespace {

const QString kZeroTime = QStringLiteral("00:00:00.000");

} // namespace

CutRangeEditor::CutRangeEditor(QLineEdit *startEdit, QLineEdit *endEdit, VideoSlider *timeline,
    RangeSlider *range, QObject *parent)
    : QObject(parent)
    , m_startEdit(startEdit)
    , m_endEdit(endEdit)
    , m_timeline(timeline)
    , m_range(range)
{
}

void CutRangeEditor::setDuration(qint64 msec)
{
    if (msec < 1)
        return;
    m_timeline->setValue(0);
    m_timeline->setRange(0, int(msec));
    m_duration = msec;
    m_range->setRange(0, msec);
    // A zero end text means that no end was chosen yet, so the whole length is selected; an end
    // set earlier by showRange is kept.
    if (m_endEdit->text() == kZeroTime) {
        m_endEdit->setText(formatHmsMs(msec));
        m_timeline->setUpperValue(msec);
        m_range->setUpperValue(msec);
    }
}

void CutRangeEditor::showRange(const AVCutInfo &cut)
{
    const qint64 start = cut.startTime.isEmpty() ? 0 : parseTimeToMs(cut.startTime);
    m_startEdit->setText(cut.startTime.isEmpty() ? kZeroTime : cut.startTime);
    m_timeline->setLowerValue(start);
    m_range->setLowerValue(start);
    // An empty end leaves the end alone, while an empty start counts as 0.
    if (!cut.endTime.isEmpty()) {
        const qint64 end = parseTimeToMs(cut.endTime);
        m_endEdit->setText(cut.endTime);
        m_timeline->setUpperValue(end);
        m_range->setUpperValue(end);
    }
    qDebug().noquote() << "trim dialog:" << cut.toString() << "| timeline"
                       << m_timeline->toString();
}

// The zero end text also makes the next setDuration select the whole length again.
void CutRangeEditor::clearTexts()
{
    setTexts(kZeroTime, kZeroTime);
}

void CutRangeEditor::setTexts(const QString &start, const QString &end)
{
    m_startEdit->setText(start);
    m_endEdit->setText(end);
}

void CutRangeEditor::applyLower(qint64 received)
{
    const qint64 v = VideoCutRules::lowerValue(received, m_timeline->upperValue());
    const QString text = formatHmsMs(v);
    // Writing only what differs lets a change signal that leads back here find nothing left to do.
    if (m_startEdit->text() != text)
        m_startEdit->setText(text);
    if (m_timeline->lowerValue() != v)
        m_timeline->setLowerValue(v);
    if (m_range->lowerValue() != v)
        m_range->setLowerValue(v);
    seekLater(received);
}

void CutRangeEditor::applyUpper(qint64 received)
{
    const qint64 v = VideoCutRules::upperValue(received, m_timeline->lowerValue(), m_duration);
    const QString text = formatHmsMs(v);
    if (m_endEdit->text() != text)
        m_endEdit->setText(text);
    if (m_timeline->upperValue() != v)
        m_timeline->setUpperValue(v);
    if (m_range->upperValue() != v)
        m_range->setUpperValue(v);
    seekLater(received);
}

void CutRangeEditor::seekLater(qint64 ms)
{
    // The zero timer runs after the current event is handled, and is dropped if this object is
    // destroyed first.
    QTimer::singleShot(0, this, [this, ms] { emit seekRequested(ms); });
}

void CutRangeEditor::typeStart(const QString &text)
{
    applyLower(parseTimeToMs(text));
    GAnalytics::instance()->sendEvent(QStringLiteral("Trimmer_video_trimm"));
}

void CutRangeEditor::typeEnd(const QString &text)
{
    applyUpper(parseTimeToMs(text));
    GAnalytics::instance()->sendEvent(QStringLiteral("Trimmer_video_trimm"));
}

void CutRangeEditor::commitTypedTime(QLineEdit *edit)
{
    // Texts the dialog wrote itself are checked already.
    if (!edit->isModified())
        return;
    // Cleared before the value is applied, so committing the same text again does nothing.
    edit->setModified(false);
    if (edit == m_startEdit)
        typeStart(edit->text());
    else
        typeEnd(edit->text());
}

void CutRangeEditor::commitTypedTimes()
{
    // The start is limited against the old end, then the end against the new start.
    commitTypedTime(m_startEdit);
    commitTypedTime(m_endEdit);
}

void CutRangeEditor::selectStart(qint64 position)
{
    // Keeps a second before the end: with the end at 5000, position 4800 becomes 4000. An end
    // below 1000 gives 0.
    const qint64 v = qMax<qint64>(0, qMin<qint64>(position, m_range->upperValue() - 1000));
    m_startEdit->setText(formatHmsMs(v));
    m_range->setLowerValue(v);
    m_timeline->setLowerValue(v);
}

void CutRangeEditor::selectEnd(qint64 position)
{
    // With the start at 4000, position 4200 becomes 5000, but the duration wins: at 4500 the end
    // is 4500.
    const qint64 v = qMin<qint64>(m_duration, qMax<qint64>(position, m_range->lowerValue() + 1000));
    m_endEdit->setText(formatHmsMs(v));
    m_range->setUpperValue(v);
    m_timeline->setUpperValue(v);
}
