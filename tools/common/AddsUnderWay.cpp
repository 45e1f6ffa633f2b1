/*
 * Cancels all listed workers that can be cancelled, skipping deleted ones.
 */
#include "tools/common/AddsUnderWay.h"

void AddsUnderWay::remove(QObject *worker)
{
    m_workers.removeAll(worker);
    // A QPointer turns null once its object is deleted.
    m_workers.removeAll(nullptr);
}

void AddsUnderWay::cancel()
{
    for (const QPointer<QObject> &worker : qAsConst(m_workers)) {
        if (auto *delegate = dynamic_cast<IAddFileCancelDelegate *>(worker.data()))
            delegate->cancel();
    }
}
