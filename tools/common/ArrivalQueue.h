#pragma once

#include <QList>
#include <QObject>

#include <functional>

// What a page's parses hand over, placed in the order it arrived. Arrivals are worked through
// on passes of the event loop, each a short time, however fast parses hand files over, so the
// window keeps answering; the rows placed in a pass are shown once, at its end.
class ArrivalQueue : public QObject
{
public:
    // showPlaced brings the rows placed since its last call into view.
    ArrivalQueue(const std::function<void()> &showPlaced, QObject *parent);

    // Runs step once everything that arrived before it has been placed.
    void queue(const std::function<void()> &step);
    // A row has been placed: shown at once outside a pass, else at the pass's end.
    void rowPlaced();
    // Shows the rows placed since the last time, if any.
    void showPlacedRows();

private:
    void schedulePlacing();
    void placeArrivals();

    std::function<void()> m_showPlaced;
    QList<std::function<void()>> m_arrivals;
    bool m_placingScheduled = false;
    // Passes under way, one inside another while a step's dialog runs its own loop.
    int m_placing = 0;
    bool m_rowsPlaced = false;
};
