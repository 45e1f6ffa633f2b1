#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "tests/support/FreshHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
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
    // What the user types into the next file dialog's name box and then Enter, once the
    // dialog lists this many entries; empty: the dialog is cancelled.
    QString m_toType;
    int m_listed = 0;

    // Closes every message box that comes up, noting its title and text, and cancels every
    // file dialog, noting where it opened and what it offered to choose, unless a name is to be
    // typed into it.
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
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                if (!m_toType.isEmpty()) {
                    // Typed once the names can be matched against what the list shows.
                    auto *list = files->findChild<QListView *>(QStringLiteral("listView"));
                    if (!name || !list || list->model()->rowCount(list->rootIndex()) < m_listed)
                        return;
                    // A user types into the box with the focus in it; without the focus,
                    // the box shows what the list selects instead.
                    if (!name->hasFocus()) {
                        files->activateWindow();
                        name->setFocus();
                        return;
                    }
                    name->setText(m_toType);
                    m_toType.clear();
                    // Enter in the box: the Open button stays disabled for a name the
                    // list does not show.
                    QTest::keyClick(name, Qt::Key_Return);
                    if (files->isVisible())
                        files->reject();
                    return;
                }
                m_dialogFolders << files->directory().absolutePath();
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
        m_toType.clear();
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

    // Names typed together into the name box each come back as typed, the ones the filter
    // hides from the list as well, as a name typed alone does: the page that refuses one names
    // it.
    void typedNamesAreAllChosen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("one listed") << "song.mp3" << QStringList { "song.mp3" };
        QTest::newRow("one hidden") << "clip.mp4" << QStringList { "clip.mp4" };
        QTest::newRow("listed together")
            << R"("song.mp3" "voice.mp3")" << QStringList { "song.mp3", "voice.mp3" };
        QTest::newRow("a listed and a hidden")
            << R"("song.mp3" "clip.mp4")" << QStringList { "song.mp3", "clip.mp4" };
        QTest::newRow("a hidden and a listed")
            << R"("clip.mp4" "song.mp3")" << QStringList { "clip.mp4", "song.mp3" };
        QTest::newRow("hidden together")
            << R"("clip.mp4" "notes.txt")" << QStringList { "clip.mp4", "notes.txt" };
    }
    void typedNamesAreAllChosen()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, chosen);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString name : { "song.mp3", "voice.mp3", "clip.mp4", "notes.txt" }) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList paths;
        for (const QString &name : qAsConst(chosen))
            paths << folder.filePath(name);

        m_toType = typed;
        m_listed = 2;
        QString filter = "Audio (*.mp3)";
        QCOMPARE(chooseOpenFiles(nullptr, "Add", folder.path(), filter, &filter), paths);
        QCOMPARE(filter, QString("Audio (*.mp3)"));
        QVERIFY(m_boxTexts.isEmpty());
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
