#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "tests/support/FreshHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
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
    // The folder each file dialog showed on opening and what its file name box held.
    QStringList m_dialogFolders;
    QStringList m_typedNames;

    // Closes every message box that comes up, noting its title and text, and cancels every
    // file dialog, noting where it opened and what it offered to choose.
    void closeBoxesAsTheyOpen()
    {
        auto *timer = new QTimer(this);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                m_boxTitles << box->windowTitle();
                m_boxTexts << box->text();
                box->accept();
            } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                m_dialogFolders << files->directory().absolutePath();
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                m_typedNames << (name ? name->text() : QStringLiteral("(no file name box)"));
                files->reject();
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
        m_dialogFolders.clear();
        m_typedNames.clear();
    }

    // On a new account the folder the add dialogs open in, the Movies folder, may not exist
    // yet: each dialog opens in the home folder then, with nothing typed in as the file to
    // choose.
    void aMissingStartFolderOpensInTheHomeFolder_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("files") << "files";
        QTest::newRow("one file") << "file";
        QTest::newRow("a folder") << "folder";
    }
    void aMissingStartFolderOpensInTheHomeFolder()
    {
        QFETCH(QString, dialog);
        testsupport::FreshHome home;
        QVERIFY(home.isValid());
        const QString start = StoragePath::lastAddFileDir();
        QVERIFY2(!QFileInfo::exists(start), qPrintable(start));
        QVERIFY(QFileInfo(start).absolutePath() == QFileInfo(home.path()).absoluteFilePath());

        if (dialog == QLatin1String("files"))
            QVERIFY(chooseOpenFiles(nullptr, "Add", start, "Files(*.mp4)", nullptr).isEmpty());
        else if (dialog == QLatin1String("file"))
            QVERIFY(chooseOpenFile(nullptr, "Add", start, "Files(*.mp4)").isEmpty());
        else
            QVERIFY(chooseDirectory(nullptr, "Add", start).isEmpty());
        QCOMPARE(m_dialogFolders, QStringList { QDir(home.path()).absolutePath() });
        QCOMPARE(m_typedNames, QStringList { QString() });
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
