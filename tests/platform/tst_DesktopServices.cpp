#include "platform/DesktopServices.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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

// Catches what would go to the user's programs.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class tst_DesktopServices : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    UrlCatcher m_catcher;
    FakeFileManager m_fileManager;
    QProcess m_bus;

    QString file() const { return m_dir.filePath("clip #1 ?%20 日本.mp4"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDesktopServices::setUrlHandler("file", &m_catcher, "open");
        QDesktopServices::setUrlHandler("https", &m_catcher, "open");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
    }
    void init() { m_catcher.urls.clear(); }
    void cleanupTestCase()
    {
        m_bus.kill();
        m_bus.waitForFinished(10000);
    }

    void localPathsBecomeFileUrls()
    {
        QVERIFY(platform::openLocalPath(file()));
        QVERIFY(platform::openUrl(QUrl("https://example.com/?a=b#c")));
        QCOMPARE(m_catcher.urls.size(), 2);
        QCOMPARE(m_catcher.urls.at(0).toLocalFile(), file());
        QCOMPARE(m_catcher.urls.at(1), QUrl("https://example.com/?a=b#c"));
    }

    void withoutSessionBusTheFolderOpens()
    {
        platform::showInFileManager(file());
        QCOMPARE(m_catcher.urls, QList<QUrl> { QUrl::fromLocalFile(m_dir.path()) });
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
        platform::showInFileManager(file());
        QTRY_COMPARE_WITH_TIMEOUT(m_fileManager.shown.size(), 1, 10000);
        QCOMPARE(
            m_fileManager.shown.first(), QStringList { QUrl::fromLocalFile(file()).toString() });
        QCOMPARE(QUrl(m_fileManager.shown.first().first()).toLocalFile(), file());
        QVERIFY(m_catcher.urls.isEmpty());
    }

    void failedCallFallsBackToTheFolder()
    {
        if (m_bus.state() != QProcess::Running)
            QSKIP("no private bus");
        QVERIFY(QDBusConnection::sessionBus().unregisterService("org.freedesktop.FileManager1"));
        platform::showInFileManager(file());
        QTRY_COMPARE_WITH_TIMEOUT(m_catcher.urls.size(), 1, 10000);
        QCOMPARE(m_catcher.urls.first(), QUrl::fromLocalFile(m_dir.path()));
        QCOMPARE(m_fileManager.shown.size(), 1);
    }
};

QTEST_MAIN(tst_DesktopServices)
#include "tst_DesktopServices.moc"
