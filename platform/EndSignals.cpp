/*
 * Turns end signals into ordinary calls from the event loop: the handler writes the signal's
 * number as one byte into a pipe, and a notifier on the read end hands each byte to the callback.
 */
#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

int g_pipe[2] = { -1, -1 };

void onSignal(int signal)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request to end: this one adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = saved;
}

} // namespace

void onEndSignal(const std::function<void(int signal)> &ended)
{
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "the end signals cannot be caught:" << qt_error_string(errno);
        return;
    }
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [ended] {
        unsigned char number = 0;
        // Several signals may arrive before one wake-up; the non-blocking read ends the loop when
        // the pipe is empty.
        while (::read(g_pipe[0], &number, 1) == 1)
            ended(number);
    });
    // Handlers are installed last, when the pipe they write to is open.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(signal, &action, nullptr);
}

} // namespace platform
