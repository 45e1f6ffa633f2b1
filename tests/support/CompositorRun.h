#pragma once

// Header-only: for screen tests that link lumtrel_platform.

#include "platform/Compositor.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace testsupport {

// A compositing manager on the test's screen while the object lives; the program sees it start
// and, once it is gone, stop.
class CompositorRun
{
public:
    ~CompositorRun()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        m_process.waitForFinished();
        QTRY_VERIFY_WITH_TIMEOUT(!active(), 5000);
    }

    // False when xcompmgr is not installed.
    bool start()
    {
        if (QStandardPaths::findExecutable("xcompmgr").isEmpty())
            return false;
        m_process.start(QStringLiteral("xcompmgr"), QStringList());
        if (!m_process.waitForStarted())
            return false;
        return QTest::qWaitFor(active, 5000);
    }

    static bool active()
    {
        platform::Compositor::instance()->refresh();
        return platform::Compositor::instance()->isActive();
    }

private:
    QProcess m_process;
};

} // namespace testsupport
