/*
 * Checks how tool names are turned into program paths: first through PATH, then through a search
 * directory set by the test, and last for a name found nowhere. The PATH cases need the four tools
 * installed on the machine that runs them. The search directory is static state shared by the
 * cases, so it is reset after each.
 */
#include "platform/ToolLocator.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using platform::ToolLocator;

class tst_ToolLocator : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed case too, so no later lookup sees a temporary folder that is already
    // deleted.
    void cleanup() { ToolLocator::setSearchDirectory(QString()); }

    void findsDebianToolsOnPath_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("ffmpeg") << QString(ToolLocator::Ffmpeg) << "ffmpeg";
        QTest::newRow("ffprobe") << QString(ToolLocator::Ffprobe) << "ffprobe";
        QTest::newRow("convert") << QString(ToolLocator::Convert) << "convert";
        QTest::newRow("identify") << QString(ToolLocator::Identify) << "identify";
    }
    void findsDebianToolsOnPath()
    {
        QFETCH(QString, tool);
        QFETCH(QString, fileName);
        const QString path = ToolLocator::find(tool);
        // A tool that is not found comes back as its bare name, which fails here and is printed.
        QVERIFY2(QFileInfo(path).isAbsolute(), qPrintable(path));
        QCOMPARE(QFileInfo(path).fileName(), fileName);
        QVERIFY(QFileInfo(path).isExecutable());
    }

    void searchDirectoryComesFirstAndNeedsExecutable()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fake = dir.filePath("ffmpeg");
        QFile f(fake);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();

        ToolLocator::setSearchDirectory(dir.path());
        // Not executable yet: ignored.
        QVERIFY(ToolLocator::ffmpeg() != fake);
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
        // The same lookup gave another answer before the permission change, so a remembered result
        // would fail here.
        QCOMPARE(ToolLocator::ffmpeg(), fake);
        // The nested image tool name also falls back to the bare file name in that folder.
        QVERIFY(QFile::copy(fake, dir.filePath("convert")));
        QCOMPARE(ToolLocator::convert(), dir.filePath("convert"));
    }

    void unknownToolGivesBareName()
    {
        QCOMPARE(ToolLocator::find("no-such-tool-lumtrel"), QString("no-such-tool-lumtrel"));
    }
};

QTEST_GUILESS_MAIN(tst_ToolLocator)
#include "tst_ToolLocator.moc"
