#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QtTest>

namespace testsupport {

// Waits until the events posted to this thread so far, from any thread, have been delivered: a
// marker posted now comes after them. The bound of a check that something already under way
// (a queued answer, a deferred deletion) does not happen.
inline bool postedEventsDelivered(int timeoutMs = 30000)
{
    QObject marker;
    bool delivered = false;
    QMetaObject::invokeMethod(
        &marker, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&delivered] { return delivered; }, timeoutMs);
}

} // namespace testsupport
