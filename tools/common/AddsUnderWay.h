#pragma once

#include "media/intake/IAddFileCancelDelegate.h"

#include <QList>
#include <QObject>
#include <QPointer>

// A page's parses under way. Adds arrive together (hand-overs one after another, drops in
// quick succession) and share the page's one progress dialog, whose Cancel stands for them all.
class AddsUnderWay : public QObject, public IAddFileCancelDelegate
{
public:
    using QObject::QObject;

    void add(QObject *worker) { m_workers.append(worker); }
    void remove(QObject *worker);
    bool isEmpty() const { return m_workers.isEmpty(); }
    void cancel() override;

private:
    QList<QPointer<QObject>> m_workers;
};
