#include "core/ui/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

class tst_FileDialogs : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QStringList m_boxTexts;
    QStringList m_boxTitles;

    // Closes every message box that comes up, noting its title and text.
    void closeBoxesAsTheyOpen()
    {
        auto *timer = new QTimer(this);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_boxTitles << box->windowTitle();
                m_boxTexts << box->text();
                box->accept();
            }
        });
        timer->start();
    }

    // A folder this process cannot write into, even as root.
    QString readOnlyFolder()
    {
        if (geteuid() == 0)
            return "/proc/1";
        const QString dir = m_dir.filePath("locked");
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
        return dir;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        closeBoxesAsTheyOpen();
    }
    void init()
    {
        m_boxTexts.clear();
        m_boxTitles.clear();
    }

    void writablePlacesPassSilently_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("web address") << "https://example.com/x";
        QTest::newRow("any text with ://") << "/proc/1/a://b";
        QTest::newRow("writable folder") << m_dir.path();
        QTest::newRow("new file in a writable folder") << m_dir.filePath("new #1.mp4");
    }
    void writablePlacesPassSilently()
    {
        QFETCH(QString, path);
        QVERIFY(!warnIfNotWritable(path, nullptr, "Lumtrel"));
        QVERIFY(m_boxTexts.isEmpty());
    }

    void readOnlyPlacesWarn_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("named");
        QTest::newRow("the folder") << QString() << QString();
        QTest::newRow("a file inside") << "out put.mp4"
                                       << "out put.mp4";
    }
    void readOnlyPlacesWarn()
    {
        QFETCH(QString, relative);
        QFETCH(QString, named);
        const QString folder = readOnlyFolder();
        const QString path = relative.isEmpty() ? folder + "/" : folder + "/" + relative;
        if (named.isEmpty())
            named = QFileInfo(folder).fileName();

        QVERIFY(warnIfNotWritable(path, nullptr, "Lumtrel"));
        QCOMPARE(m_boxTitles, QStringList { "Lumtrel" });
        QCOMPARE(m_boxTexts.size(), 1);
        QCOMPARE(m_boxTexts.first(),
            "Unable to write file " + named
                + "\nPerhaps you do not have permission.\nTry again with a different "
                  "folder.");
    }
};

QTEST_MAIN(tst_FileDialogs)
#include "tst_FileDialogs.moc"
