/*
 * Drives the one FennetTranslatorManage instance through language switches and context lookups,
 * using real catalogues compiled at start-up. initTestCase() writes small .ts files, turns them
 * into .qm files with Qt's tools and registers them as resources; the tests then call
 * setLanguage() and look at what QCoreApplication::translate() and the default QLocale return. The
 * manager is shared by the whole run and keeps its language and context map from one test to the
 * next. Qt Test runs the slots in the order they are declared, so moving a test can change the
 * state it starts from.
 */
#include "core/FennetTranslatorManage.h"

#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Counts the language-change events the application object receives.
class LanguageChangeCounter : public QObject
{
public:
    // Grows by one per event, so a test compares it with a value saved before the switch and asks
    // only for growth, not for an exact number.
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object also sees events meant for other objects, so without
        // the check on watched a single switch could be counted once per widget.
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        // Returning false lets the event travel on; the filter only observes.
        return false;
    }
};

QString translationSource(const QString &language, const QString &body)
{
    // The two-argument form of arg() fills both places in one pass, so a "%1" inside body would
    // stay as it is.
    return QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                   "<TS version=\"2.1\" language=\"%1\">\n%2</TS>\n")
        .arg(language, body);
}

// Builds one context element for translationSource(). Names and texts go in unescaped, so they
// must not contain characters such as "<" or "&".
QString context(const QString &name, const QList<QPair<QString, QString>> &messages)
{
    QString text = "<context>\n    <name>" + name + "</name>\n";
    for (const auto &m : messages)
        text += "    <message>\n        <location filename=\"x.cpp\" line=\"1\"/>\n"
                "        <source>"
            + m.first + "</source>\n        <translation>" + m.second
            + "</translation>\n    </message>\n";
    return text + "</context>\n";
}

} // namespace

class tst_FennetTranslatorManage : public QObject
{
    Q_OBJECT

private:
    // Holds the sources, the compiled catalogues and the bundle; it has to outlive every test,
    // since later ones still read and write files here.
    QTemporaryDir m_dir;
    QString m_englishSource;

    // Empty text counts as a failure, because write() then returns 0 and the test is for more than
    // 0.
    bool write(const QString &name, const QString &text)
    {
        QFile f(m_dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) > 0;
    }
    // Succeeds only if the program starts, ends within 60 seconds, does not crash and returns 0.
    // The working directory is the temporary folder, so arguments can be bare file names.
    bool run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        p.start(program, args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0;
    }

private slots:
    // Builds a small catalogue bundle (":/ts/de.qm", ":/ts/en.qm") the way the real one is made.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(write("de.ts",
            translationSource("de",
                context("MainWindow", { { "Hello", "Hallo" } })
                    + context("AddFilePanel", { { "Add Files", "Dateien hinzufügen" } }))));
        // Kept for contextMap(), which reads the .ts source itself and not the compiled .qm.
        m_englishSource = m_dir.filePath("en.ts");
        // "Open" stands in both contexts on purpose, so that contextMap() can tell which one wins.
        // The translations are empty, and the English checks expect the source text back.
        QVERIFY(write("en.ts",
            translationSource("en",
                context("MainWindow", { { "Hello", "" }, { "Open", "" } })
                    + context("AddFilePanel", { { "Add Files", "" }, { "Open", "" } }))));
        QVERIFY(write("ts.qrc",
            "<RCC><qresource prefix=\"/ts\"><file>de.qm</file><file>en.qm</file>"
            "</qresource></RCC>"));
        // The order matters: lrelease makes the .qm files that ts.qrc lists, and rcc can pack them
        // only once they exist. Both tools are started by name and must be found on the PATH.
        QVERIFY(run("lrelease", { "de.ts", "en.ts" }));
        QVERIFY(run("rcc", { "-binary", "ts.qrc", "-o", "ts.rcc" }));
        QVERIFY(QResource::registerResource(m_dir.filePath("ts.rcc")));
        QVERIFY(QFile::exists(":/ts/de.qm"));
    }

    // Has to stay ahead of contextMap(), which fills the map of the same shared instance.
    void contextOfBeforeLoadingIsEmpty()
    {
        QVERIFY(FennetTranslatorManage::instance()->contextOf("Hello").isEmpty());
    }

    void emptyCodeMeansEnglish()
    {
        auto *manager = FennetTranslatorManage::instance();
        manager->setLanguage(QString());
        QCOMPARE(manager->language(), QString("en"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Hello"), QString("Hello"));
    }

    // Goes from English to German, back, and to German again, so that a translator left over from
    // an earlier switch would show up in the texts or in the final count.
    void switchingRelabelsWithOneTranslator()
    {
        auto *manager = FennetTranslatorManage::instance();
        LanguageChangeCounter counter;
        qApp->installEventFilter(&counter);

        manager->setLanguage("de");
        QCOMPARE(QCoreApplication::translate("MainWindow", "Hello"), QString("Hallo"));
        QCOMPARE(QCoreApplication::translate("AddFilePanel", "Add Files"),
            QString("Dateien hinzufügen"));
        QVERIFY(counter.count > 0);

        int before = counter.count;
        manager->setLanguage("en");
        QCOMPARE(QCoreApplication::translate("MainWindow", "Hello"), QString("Hello"));
        QVERIFY(counter.count > before);

        before = counter.count;
        manager->setLanguage("de");
        QCOMPARE(QCoreApplication::translate("MainWindow", "Hello"), QString("Hallo"));
        QVERIFY(counter.count > before);
        QCOMPARE(manager->language(), QString("de"));
        // One translator for our catalogue and one for Qt's own, however often it switches.
        QCOMPARE(manager->findChildren<QTranslator *>().size(), 2);
        qApp->removeEventFilter(&counter);
    }

    // Qt's own dialogs and the default locale (dates, numbers) follow the chosen language.
    void qtTextsAndLocaleFollowTheLanguage_data()
    {
        // AnyCountry marks a row whose country is not compared. The two Chinese rows share one
        // language, so only the country tells them apart.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QLocale::Country>("country");
        QTest::newRow("German") << "de" << QLocale::German << QLocale::AnyCountry;
        QTest::newRow("Japanese") << "ja" << QLocale::Japanese << QLocale::AnyCountry;
        QTest::newRow("Simplified Chinese") << "zh-cn" << QLocale::Chinese << QLocale::China;
        QTest::newRow("Traditional Chinese") << "zh-tw" << QLocale::Chinese << QLocale::Taiwan;
    }
    void qtTextsAndLocaleFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QLocale::Language, language);
        QFETCH(QLocale::Country, country);
        auto *manager = FennetTranslatorManage::instance();
        const char *lookIn = "Look in:";

        manager->setLanguage(code);
        QCOMPARE(QLocale().language(), language);
        if (country != QLocale::AnyCountry)
            QCOMPARE(QLocale().country(), country);
        // The bundle built above has no Japanese or Chinese catalogue, so this text has to come
        // from Qt's own translations, which must be installed where the test runs.
        QVERIFY2(QCoreApplication::translate("QFileDialog", lookIn) != QLatin1String(lookIn),
            "Qt's catalogue for the language is not loaded");

        // Going back to the empty code must undo both effects: the default locale is English again
        // and the dialog text is its untranslated source.
        manager->setLanguage(QString());
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(QCoreApplication::translate("QFileDialog", lookIn), QLatin1String(lookIn));
    }

    void codeWithoutCatalogueFallsBackToEnglish()
    {
        auto *manager = FennetTranslatorManage::instance();
        // German is loaded first so that the check on "Hello" proves the old catalogue was
        // dropped, not merely that none was ever there.
        manager->setLanguage("de");
        manager->setLanguage("../xx");
        // The requested code is kept as given even though the texts fall back, unlike an empty
        // code, which is reported as "en".
        QCOMPARE(manager->language(), QString("../xx"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Hello"), QString("Hello"));
    }

    void contextMap()
    {
        auto *manager = FennetTranslatorManage::instance();
        manager->loadContextMap(m_englishSource);
        QCOMPARE(manager->contextOf("Hello"), QByteArray("MainWindow"));
        // In two contexts: the later one in the file wins.
        QCOMPARE(manager->contextOf("Open"), QByteArray("AddFilePanel"));
        // The lookup is case-sensitive: "Open" is known and "open" is not.
        QVERIFY(manager->contextOf("open").isEmpty());
        QVERIFY(manager->contextOf("Unknown").isEmpty());

        // Re-translation as the widgets do it.
        manager->setLanguage("de");
        const QString text = "Add Files";
        // Both temporaries live until the whole call is done, so the raw pointers stay valid while
        // translate() reads them.
        QCOMPARE(QCoreApplication::translate(
                     manager->contextOf(text).constData(), text.toUtf8().constData()),
            QString("Dateien hinzufügen"));
    }

    void brokenSourcesLeaveWhatWasRead()
    {
        auto *manager = FennetTranslatorManage::instance();
        // The text breaks off inside the second context's name, after one complete message, which
        // must survive the parse error.
        QVERIFY(write("broken.ts",
            "<TS><context><name>First</name><message><source>Kept</source>"
            "</message></context><context><name>Second<junk"));
        manager->loadContextMap(m_dir.filePath("broken.ts"));
        QCOMPARE(manager->contextOf("Kept"), QByteArray("First"));

        // Each load replaces the map, even when the file cannot be opened, so "Kept" from the
        // previous load is gone.
        manager->loadContextMap(m_dir.filePath("missing.ts"));
        QVERIFY(manager->contextOf("Kept").isEmpty());
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_FennetTranslatorManage)
#include "tst_FennetTranslatorManage.moc"
