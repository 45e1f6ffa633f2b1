#include "platform/Cores.h"

#include "tests/support/OneCore.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <sched.h>

// The count follows the process's affinity mask: a process pinned to some cores (as
// `taskset -c 0,1` does) must not plan for all of them.
class tst_Cores : public QObject
{
    Q_OBJECT

private slots:
    void followsTheAffinityMask()
    {
        cpu_set_t original;
        CPU_ZERO(&original);
        QCOMPARE(sched_getaffinity(0, sizeof original, &original), 0);
        QCOMPARE(platform::usableCores(), CPU_COUNT(&original));
        if (CPU_COUNT(&original) < 2)
            QSKIP("one core only: nothing to narrow");

        // Only the first allowed core.
        int pinned = 0;
        QVERIFY(testsupport::onOneCore([&pinned] { pinned = platform::usableCores(); }));
        QCOMPARE(pinned, 1);
        // Qt's own count does not see the mask; this is why it is not used.
        QVERIFY(QThread::idealThreadCount() >= CPU_COUNT(&original));
    }
};

QTEST_GUILESS_MAIN(tst_Cores)
#include "tst_Cores.moc"
