#include "platform/DesktopServices.h"

#include "tests/support/FakeOpener.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/TimeMark.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::FakeOpener;

// Stands in for the desktop's file manager on a private session bus.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> shown;
public slots:
    void ShowItems(const QStringList &uris, const QString &) { shown << uris; }
};

// What an open came to, as the caller hears it.
struct Answer
{
    QList<bool> told;
    QElapsedTimer clock;
    qint64 toldAfterMs = -1;

    platform::OpenDone done()
    {
        clock.start();
        return [this](bool opened) {
            told << opened;
            toldAfterMs = clock.elapsed();
        };
    }
};

class tst_DesktopServices : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeFileManager m_fileManager;
    QProcess m_bus;

    QString file() const { return m_dir.filePath("clip #1 ?%20 日本.mp4"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
    }
    void cleanupTestCase()
    {
        m_bus.kill();
        m_bus.waitForFinished(10000);
    }

    // The opener's exit decides: 0 opened, non-zero (xdg-open's "no program") nothing opened,
    // and one still up after the judging time started a program and is left running.
    void theOpenersExitDecides_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<bool>("opened");
        QTest::newRow("opens") << int(FakeOpener::Opens) << true;
        QTest::newRow("finds no program") << int(FakeOpener::FindsNothing) << false;
        QTest::newRow("stays up") << int(FakeOpener::StaysUp) << true;
    }
    void theOpenersExitDecides()
    {
        QFETCH(int, behaviour);
        QFETCH(bool, opened);
        FakeOpener opener { FakeOpener::Behaviour(behaviour) };
        Answer answer;
        QObject context;
        platform::openLocalPath(file(), &context, answer.done());
        // Falls due after the open's own judging timer, started just before it.
        const testsupport::TimeMark judged(platform::kOpenerJudgedMs);
        // Never inside the call: the caller goes on at once.
        QVERIFY(answer.told.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(answer.told.size(), 1, 15000);
        QCOMPARE(answer.told.first(), opened);
        // The path reaches the opener whole, as one argument.
        QCOMPARE(opener.opened(), QStringList { file() });
        if (behaviour == FakeOpener::StaysUp) {
            QVERIFY(answer.toldAfterMs >= platform::kOpenerJudgedMs - 100);
            QCOMPARE(opener.staying(), 1);
        }
        // The opener has ended (or was judged while up) and the judging time is over: neither
        // can tell anything more once what they posted has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(judged.passed(), 30000);
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(answer.told.size(), 1);
    }

    void withoutAnOpenerNothingOpens()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toUtf8());
        Answer answer;
        QObject context;
        platform::openLocalPath(file(), &context, answer.done());
        qputenv("PATH", path);
        QTRY_COMPARE(answer.told, QList<bool> { false });
    }

    // A caller gone before the answer hears nothing, and nothing breaks.
    void aCallerGoneHearsNothing()
    {
        FakeOpener opener(FakeOpener::FindsNothing);
        Answer answer;
        auto *context = new QObject;
        platform::openLocalPath(file(), context, answer.done());
        const testsupport::TimeMark judged(platform::kOpenerJudgedMs);
        delete context;
        QTRY_COMPARE(opener.opened().size(), 1);
        // Past the judging time the open has told its answer, to nobody, whether the opener's
        // end came first or the judging.
        QTRY_VERIFY_WITH_TIMEOUT(judged.passed(), 30000);
        QVERIFY(testsupport::postedEventsDelivered());
        QVERIFY(answer.told.isEmpty());
    }

    void withoutSessionBusTheFolderOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "clip #1.mp4";
        QTest::newRow("emoji") << QString::fromUtf8("clip \U0001F600.mp4");
    }
    void withoutSessionBusTheFolderOpens()
    {
        QFETCH(QString, name);
        FakeOpener opener;
        Answer answer;
        QObject context;
        platform::showInFileManager(m_dir.filePath(name), &context, answer.done());
        QTRY_COMPARE(answer.told, QList<bool> { true });
        QCOMPARE(opener.opened(), QStringList { m_dir.path() });
    }

    void startPrivateBus()
    {
        m_bus.start("dbus-daemon", { "--session", "--nofork", "--nopidfile", "--print-address=1" });
        if (!m_bus.waitForStarted(10000))
            QSKIP("dbus-daemon is not available");
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerObject(
            "/org/freedesktop/FileManager1", &m_fileManager, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService("org.freedesktop.FileManager1"));
    }

    void fileManagerShowsTheFileSelected()
    {
        if (m_bus.state() != QProcess::Running)
            QSKIP("no private bus");
        FakeOpener opener;
        Answer answer;
        QObject context;
        platform::showInFileManager(file(), &context, answer.done());
        QTRY_COMPARE_WITH_TIMEOUT(answer.told, QList<bool> { true }, 10000);
        QCOMPARE(m_fileManager.shown.size(), 1);
        QCOMPARE(
            m_fileManager.shown.first(), QStringList { QUrl::fromLocalFile(file()).toString() });
        QCOMPARE(QUrl(m_fileManager.shown.first().first()).toLocalFile(), file());
        QVERIFY(opener.opened().isEmpty());
    }

    void failedCallFallsBackToTheFolder_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<bool>("opened");
        QTest::newRow("opens") << int(FakeOpener::Opens) << true;
        QTest::newRow("finds no program") << int(FakeOpener::FindsNothing) << false;
    }
    void failedCallFallsBackToTheFolder()
    {
        QFETCH(int, behaviour);
        QFETCH(bool, opened);
        if (m_bus.state() != QProcess::Running)
            QSKIP("no private bus");
        QDBusConnection::sessionBus().unregisterService("org.freedesktop.FileManager1");
        FakeOpener opener { FakeOpener::Behaviour(behaviour) };
        Answer answer;
        QObject context;
        platform::showInFileManager(file(), &context, answer.done());
        QTRY_COMPARE_WITH_TIMEOUT(answer.told, QList<bool> { opened }, 10000);
        QCOMPARE(opener.opened(), QStringList { m_dir.path() });
    }
};

QTEST_MAIN(tst_DesktopServices)
#include "tst_DesktopServices.moc"
