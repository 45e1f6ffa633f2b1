#pragma once

#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace testsupport {

// Runs dialog modally, does act once it is on screen, and closes it with -1 if act left it
// open, so a test never hangs on a dialog that ignored what it did. Returns exec()'s result.
inline int execWith(QDialog &dialog, const std::function<void()> &act)
{
    QTimer::singleShot(0, &dialog, [&] {
        if (QTest::qWaitForWindowExposed(&dialog))
            act();
        if (dialog.isVisible())
            dialog.done(-1);
    });
    return dialog.exec();
}

} // namespace testsupport
