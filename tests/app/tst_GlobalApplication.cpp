#include "app/GlobalApplication.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <cstdio>

namespace {

// Writes down every key press that reaches it.
class KeyRecorder : public QWidget
{
public:
    QStringList keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // QTest presses the modifier keys on their own first.
        if (event->key() == Qt::Key_Control)
            return;
        keys << QKeySequence(event->key() | int(event->modifiers())).toString();
    }
};

// Child mode: presses the keys on a widget of a GlobalApplication and prints what arrived.
int pressKeys(int argc, char **argv)
{
    GlobalApplication app(argc, argv);
    KeyRecorder recorder;
    recorder.show();
    QTest::keyClick(&recorder, Qt::Key_F9);
    QTest::keyClick(&recorder, Qt::Key_F10);
    QTest::keyClick(&recorder, Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(&recorder, Qt::Key_1);
    QTest::keyClick(&recorder, Qt::Key_A);
    std::printf(
        "%s|%s\n", app.isDebugMode() ? "debug" : "normal", qPrintable(recorder.keys.join(',')));
    return 0;
}

} // namespace

// Debug mode (a "debug" folder beside the executable) swallows F9, F10 and Ctrl+1; otherwise
// every key reaches the widgets.
class tst_GlobalApplication : public QObject
{
    Q_OBJECT

private:
    // Runs a copy of this binary from a folder of its own, with or without "debug" beside it.
    static QString runCopy(bool withDebugFolder)
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath("tst_GlobalApplication");
        if (!QFile::copy(QCoreApplication::applicationFilePath(), copy))
            return "copy failed";
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
        if (withDebugFolder)
            QDir(dir.path()).mkdir("debug");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.start(copy, { "--press-keys" });
        if (!child.waitForFinished(60000))
            return "child did not finish";
        return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    }

private slots:
    void debugKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("swallowed");
        QTest::newRow("F9") << int(Qt::Key_F9) << 0 << true;
        QTest::newRow("F10") << int(Qt::Key_F10) << 0 << true;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift+1")
            << int(Qt::Key_1) << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("1") << int(Qt::Key_1) << 0 << false;
        QTest::newRow("F11") << int(Qt::Key_F11) << 0 << false;
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << int(Qt::ControlModifier) << false;
    }
    void debugKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, swallowed);
        QCOMPARE(GlobalApplication::isDebugKey(key, Qt::KeyboardModifiers(modifiers)), swallowed);
    }

    void keysReachWidgetsWithoutDebugFolder()
    {
        QCOMPARE(runCopy(false), QString("normal|F9,F10,Ctrl+1,1,A"));
    }

    void debugFolderSwallowsTheDeveloperKeys() { QCOMPARE(runCopy(true), QString("debug|1,A")); }
};

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--press-keys") == 0)
        return pressKeys(argc, argv);
    QCoreApplication app(argc, argv);
    tst_GlobalApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GlobalApplication.moc"
