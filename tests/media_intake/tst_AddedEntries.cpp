/*
 * Creates empty files in a shuffled order, walks their folder with forEachFile() and compares the
 * paths it reports, relative to that folder, with the expected order.
 */
#include "media/intake/AddedEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// An added folder's files come in name order, whatever order the file system lists them in.
class tst_AddedEntries : public QObject
{
    Q_OBJECT

private slots:
    void aFolderComesInNameOrder_data()
    {
        QTest::addColumn<QStringList>("created");
        QTest::addColumn<QStringList>("visited");
        // Digits count as numbers: 2 and 3 come before 04, which plain text order would put first.
        QTest::newRow("numbered takes")
            << QStringList { "take 04.wav", "take 17.wav", "take 15.wav", "take 01.wav",
                   "take 2.wav", "take 10.wav", "take 3.wav" }
            << QStringList { "take 01.wav", "take 2.wav", "take 3.wav", "take 04.wav",
                   "take 10.wav", "take 15.wav", "take 17.wav" };
        // Letter case only breaks ties, with the small letter first.
        QTest::newRow("letter case")
            << QStringList { "Beta.wav", "alpha.wav", "beta.wav", "Alpha.wav", "gamma.wav" }
            << QStringList { "alpha.wav", "Alpha.wav", "beta.wav", "Beta.wav", "gamma.wav" };
        // A subfolder's files stay together at the place of its name, and disc 2 precedes disc 10.
        QTest::newRow("subfolders where their names fall")
            << QStringList { "disc 10/1.wav", "zz.wav", "disc 2/2.wav", "disc 2/10.wav", "a.wav" }
            << QStringList { "a.wav", "disc 2/2.wav", "disc 2/10.wav", "disc 10/1.wav", "zz.wav" };
    }

    void aFolderComesInNameOrder()
    {
        QFETCH(QStringList, created);
        QFETCH(QStringList, visited);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath("added");
        for (const QString &name : created) {
            const QString path = folder + '/' + name;
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList seen;
        // Never set, so the walk runs to its end.
        const std::atomic_bool cancelled { false };
        AddedEntries::forEachFile({ folder }, cancelled, [&](const AddedEntries::File &file) {
            // A failed comparison leaves only this lambda, and the path is then missing from the
            // list.
            QCOMPARE(file.folder, folder);
            // The extra 1 skips the slash after the folder.
            seen << file.path.mid(folder.size() + 1);
        });
        QCOMPARE(seen, visited);
    }
};

QTEST_GUILESS_MAIN(tst_AddedEntries)
#include "tst_AddedEntries.moc"
