/*
 * Checks that the request to keep the system awake reaches a screen saver service, and that it
 * does no harm when there is none. The tests build on each other in the order they are declared:
 * the first starts a private bus, the second asks while no service is registered, and the third
 * registers the fake and asks again. Without a running bus the later two skip.
 */
#include "platform/KeepAwake.h"
#include "tests/support/MessageCapture.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Stands in for the desktop's screen saver on a private session bus.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QList<QStringList> inhibits;
public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        inhibits << QStringList { application, reason };
        // The interface answers with a cookie for ending the inhibition later; no test here looks
        // at its value.
        return 42;
    }
};

class tst_KeepAwake : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QProcess m_bus;
    FakeScreenSaver m_screenSaver;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Clears the way to the desktop's real bus: neither the address variable nor a socket in
        // the usual runtime folder can lead there.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
    }
    void cleanupTestCase()
    {
        m_bus.kill();
        m_bus.waitForFinished(10000);
    }

    void startPrivateBus()
    {
        // With --nofork the daemon stays the process that m_bus controls, so the final kill
        // reaches it. It prints its address on standard output, where the next lines read it.
        m_bus.start("dbus-daemon", { "--session", "--nofork", "--nopidfile", "--print-address=1" });
        if (!m_bus.waitForStarted(10000))
            QSKIP("dbus-daemon is not available");
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Has to come before the first use of sessionBus(), which connects once and keeps that
        // connection for the whole process.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void missingServiceIsTolerated()
    {
        if (m_bus.state() != QProcess::Running)
            QSKIP("no private bus");
        testsupport::MessageCapture log;
        platform::keepSystemAwake("Lumtrel", "Processing media");
        // The bus's refusal is noted and goes no further.
        QTRY_VERIFY_WITH_TIMEOUT(
            log.messages(QtDebugMsg).join('\n').contains("keep awake: not available"), 10000);
        QVERIFY(m_screenSaver.inhibits.isEmpty());
    }

    void screenSaverIsInhibited()
    {
        if (m_bus.state() != QProcess::Running)
            QSKIP("no private bus");
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerObject(
            "/org/freedesktop/ScreenSaver", &m_screenSaver, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService("org.freedesktop.ScreenSaver"));
        platform::keepSystemAwake("Lumtrel", "Processing media");
        QTRY_COMPARE_WITH_TIMEOUT(m_screenSaver.inhibits.size(), 1, 10000);
        QCOMPARE(m_screenSaver.inhibits.first(), (QStringList { "Lumtrel", "Processing media" }));
    }
};

QTEST_GUILESS_MAIN(tst_KeepAwake)
#include "tst_KeepAwake.moc"
