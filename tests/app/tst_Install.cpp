/*
 * Installs the built program once into a temporary prefix, then checks the result from several
 * sides. initTestCase runs the install, and the other slots only read from that prefix, so they
 * don't depend on each other's order. The checks go from files being present, through the
 * references inside the waveform page and the link in bin/, to starting the program and validating
 * the desktop entry.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// What `cmake --install` lays down: the program and the files it reads from its own folder in
// one folder, a link in bin/ that starts it, and a desktop entry with its icon.
class tst_Install : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_prefix;

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        // The environment variable must name a build tree that is already configured and built.
        // The prefix option overrides the configured one, which keeps the install inside the
        // temporary folder.
        install.start("cmake",
            { "--install", qEnvironmentVariable("LUMTREL_TEST_BINARY_DIR"), "--prefix",
                m_prefix.path() });
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    }

    void filesSitTogether_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "lib/lumtrel/lumtrel";
        QTest::newRow("companion") << "lib/lumtrel/QVDownload";
        QTest::newRow("hardware sample") << "lib/lumtrel/data/hardware_acc_detect.dat";
        QTest::newRow("waveform page") << "lib/lumtrel/web/waveform.html";
        QTest::newRow("desktop entry") << "share/applications/lumtrel.desktop";
        QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/lumtrel.svg";
    }
    void filesSitTogether()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo::exists(m_prefix.filePath(path)), qPrintable(path));
    }

    // The page is several files: each script and style sheet it names lies beside it.
    void pageFilesSitTogether()
    {
        const QString web = m_prefix.filePath("lib/lumtrel/web");
        QFile page(web + "/waveform.html");
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        // Captures double-quoted src and href values that contain no colon, so addresses with a
        // scheme are passed over. For example, src="waveform.js" yields waveform.js, which is then
        // looked up beside the page.
        QRegularExpressionMatchIterator it
            = QRegularExpression("(?:src|href)=\"([^\":]+)\"").globalMatch(html);
        QStringList named;
        while (it.hasNext()) {
            const QString file = it.next().captured(1);
            named << file;
            QVERIFY2(QFileInfo::exists(web + "/" + file), qPrintable(file));
        }
        // Without these two checks, a page in which the pattern matched nothing would pass, as the
        // loop would never run.
        QVERIFY(named.contains("waveform.js"));
        QVERIFY(named.contains("waveform.css"));
    }

    void binLinksToTheProgram()
    {
        const QFileInfo link(m_prefix.filePath("bin/lumtrel"));
        QVERIFY(link.isSymLink());
        // Both sides are resolved to canonical paths, so a relative link target or a temporary
        // folder that is itself reached through a link still compares equal.
        QCOMPARE(link.canonicalFilePath(),
            QFileInfo(m_prefix.filePath("lib/lumtrel/lumtrel")).canonicalFilePath());
        // Follows the link, so this fails if the target is missing or can't be executed.
        QVERIFY(link.isExecutable());
    }

    void linkStartsTheProgram()
    {
        QTemporaryDir scratch;
        QDir(scratch.path()).mkdir("runtime");
        // Owner-only access, as the XDG convention demands of a runtime directory.
        QFile::setPermissions(
            scratch.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess program;
        // Starts from the full system environment so the program still finds its libraries and
        // display settings; only the temporary and runtime folders are redirected to the scratch
        // folder.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", scratch.path());
        env.insert("XDG_RUNTIME_DIR", scratch.filePath("runtime"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        // An unknown option makes it stop right after its command line is read.
        program.start(m_prefix.filePath("bin/lumtrel"), { "--no-such-option" });
        QVERIFY(program.waitForFinished(60000));
        // The exit code and the message together show that the program itself ran and read its
        // command line; a failed start through the link would not give both.
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAll().contains("Unknown option 'no-such-option'."));
    }

    void desktopEntryIsValid()
    {
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        QFile entry(m_prefix.filePath("share/applications/lumtrel.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        // The newlines on both sides demand the whole line: neither TryExec=lumtrel nor
        // Exec=lumtrel with arguments would match.
        QVERIFY(text.contains("\nExec=lumtrel\n"));
        QVERIFY(text.contains("\nIcon=lumtrel\n"));
        // The skip comes after the text checks, so those still count on machines without the
        // validator.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(validator, { entry.fileName() });
        QVERIFY(check.waitForFinished(30000));
        QVERIFY2(check.exitCode() == 0, check.readAll().constData());
    }
};

QTEST_GUILESS_MAIN(tst_Install)
#include "tst_Install.moc"
