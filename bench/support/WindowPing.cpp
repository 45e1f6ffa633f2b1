/*
 * Times how soon a window's thread answers, by sending it numbered pings over a separate X
 * connection and matching the echoes. run() alone uses that connection and the table of pings
 * still out; it hands its figures over through atomics and a list under a mutex, which other
 * threads read meanwhile. Send times count from the clock run() starts, so countFromNow() has to
 * convert to that scale.
 */
#include "bench/support/WindowPing.h"

#include "bench/support/BenchSupport.h"

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>

#include <xcb/xcb.h>

#include <poll.h>

namespace bench {

namespace {

const int kPingEveryMs = 250;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 lets the server create an atom that does not exist yet. The reply belongs to the
    // caller, hence the free(), which also accepts the null of a failed request.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

} // namespace

PingProbe::PingProbe(quint32 window)
    : m_window(window)
{
}

PingProbe::~PingProbe()
{
    // run() looks at the flag once a round and sleeps at most 10 ms in poll(), so this wait is
    // short. The thread has to end while the members it writes still exist.
    m_stop = true;
    wait();
}

void PingProbe::countFromNow()
{
    QElapsedTimer now;
    now.start();
    // Converts now to run()'s scale: started at 5000 s and called at 5012.5 s gives 12500,
    // comparable with the times in sent. It relies on run() having set m_startedAt.
    m_countFrom = qint64(now.msecsSinceReference() - m_startedAt.load() * 1000);
    m_longest = 0;
}

QString PingProbe::longWaits() const
{
    QMutexLocker lock(&m_waitsMutex);
    return m_longWaits.join(QLatin1Char(' '));
}

void PingProbe::run()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The answer goes to the root window, to whoever listens for its structure there.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(connection, "_NET_WM_PING");
    xcb_flush(connection);

    QElapsedTimer clock;
    clock.start();
    m_startedAt = clock.msecsSinceReference() / 1000.0;
    QHash<quint32, qint64> sent;
    quint32 next = 1;
    qint64 nextPing = 0;
    const int fd = xcb_get_file_descriptor(connection);
    while (!m_stop) {
        const qint64 now = clock.elapsed();
        if (now >= nextPing) {
            xcb_client_message_event_t event {};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = xcb_window_t(m_window);
            event.type = protocols;
            event.data.data32[0] = ping;
            // A counter stands where the protocol carries a timestamp; the client echoes the field
            // unchanged, so it identifies the ping.
            event.data.data32[1] = next;
            event.data.data32[2] = m_window;
            xcb_send_event(connection, 0, xcb_window_t(m_window), XCB_EVENT_MASK_NO_EVENT,
                reinterpret_cast<const char *>(&event));
            xcb_flush(connection);
            sent.insert(next++, now);
            nextPing = now + kPingEveryMs;
        }
        pollfd waitFor { fd, POLLIN, 0 };
        ::poll(&waitFor, 1, 10);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            // The mask drops the top bit, which marks events made by a client's send request.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
                if (message->data.data32[0] == ping && sent.contains(message->data.data32[1])) {
                    const qint64 at = sent.take(message->data.data32[1]);
                    const qint64 waited = clock.elapsed() - at;
                    if (at >= m_countFrom.load())
                        m_longest = qMax(m_longest.load(), waited);
                    ++m_answered;
                    if (waited > 500) {
                        QMutexLocker lock(&m_waitsMutex);
                        m_longWaits << QStringLiteral("%1+%2").arg(at).arg(waited);
                    }
                }
            }
            free(event);
        }
        for (const qint64 at : qAsConst(sent))
            if (at >= m_countFrom.load())
                m_longest = qMax(m_longest.load(), clock.elapsed() - at);
        m_unanswered = sent.size();
    }
    xcb_disconnect(connection);
}

// The bare window pinged for the same time, for the figure the X server and machine give.
qint64 barePing(int ms)
{
    QWidget bare;
    bare.resize(400, 300);
    bare.show();
    waitUntil([&] { return bare.isVisible(); }, 5000);
    // Declared after the window, the probe is destroyed first, so its thread has stopped before
    // the window goes.
    PingProbe probe(quint32(bare.winId()));
    probe.start();
    waitUntil([] { return false; }, ms);
    return probe.longestMs();
}

} // namespace bench
