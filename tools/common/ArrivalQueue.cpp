#include "tools/common/ArrivalQueue.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// How long one pass of the event loop places arrived rows before the window answers again: with
// the pass's own paint after it, well inside a frame.
const int kArrivalPassMs = 8;

} // namespace

ArrivalQueue::ArrivalQueue(const std::function<void()> &showPlaced, QObject *parent)
    : QObject(parent)
    , m_showPlaced(showPlaced)
{
}

void ArrivalQueue::queue(const std::function<void()> &step)
{
    m_arrivals.append(step);
    schedulePlacing();
}

void ArrivalQueue::schedulePlacing()
{
    if (m_placingScheduled)
        return;
    m_placingScheduled = true;
    QTimer::singleShot(0, this, &ArrivalQueue::placeArrivals);
}

void ArrivalQueue::placeArrivals()
{
    // A step may open a modal dialog (a trim dialog at the end of an add): what is left, and
    // what arrives meanwhile, is placed by passes inside its loop, from the same queue in order.
    m_placingScheduled = false;
    QElapsedTimer pass;
    pass.start();
    ++m_placing;
    while (!m_arrivals.isEmpty() && pass.elapsed() < kArrivalPassMs) {
        const std::function<void()> step = m_arrivals.takeFirst();
        if (!m_arrivals.isEmpty())
            schedulePlacing();
        step();
    }
    --m_placing;
    showPlacedRows();
}

void ArrivalQueue::rowPlaced()
{
    m_rowsPlaced = true;
    if (m_placing == 0)
        showPlacedRows();
}

void ArrivalQueue::showPlacedRows()
{
    if (!m_rowsPlaced)
        return;
    m_rowsPlaced = false;
    m_showPlaced();
}
