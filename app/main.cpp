#include "app/GlobalApplication.h"
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "core/Config.h"
#include "core/CrashHandler.h"
#include "core/Database.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "jobs/ActiveWork.h"
#include "platform/EndSignals.h"
#include "platform/KeepAwake.h"
#include "player/web/QCefContext.h"
#include "widgets/CheckBoxRing.h"
#include "widgets/DialogFirstFocus.h"
#include "widgets/FilledButtonRing.h"
#include "widgets/FractionalRepaint.h"
#include "widgets/IconButtonRing.h"
#include "widgets/MessageDialog.h"
#include "widgets/OpaqueFrames.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QScreen>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The web views share the widgets' OpenGL contexts.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    GlobalApplication app(argc, argv);

    if (StartUp::checkAlreadyRunning())
        return -1;

    const QString name = QStringLiteral("Lumtrel");
    platform::keepSystemAwake(name, QStringLiteral("Processing media"));
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral("3.0.0"));
    const StartUp::CommandLine commandLine = StartUp::processCommandLine(app.arguments());
    if (commandLine.testVersion)
        QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // With the name set the folders are known; the lock held above makes this the one copy.
    StartUp::removeLeftovers();
    // Asked to end by a signal (a logout, a kill, Ctrl+C), the program ends as when its window
    // is closed, without the question: the work stops and the window, deleted once the event
    // loop has ended, takes the temporary folder with it. A signal that comes before the loop
    // runs is heard as soon as it does.
    platform::onEndSignal([](int signal) {
        qWarning() << "ending on signal" << signal;
        ActiveWork::stopAll();
        QCoreApplication::exit(128 + signal);
    });

    // Old logs and dumps go before the handler can add new ones.
    removeExpiredFiles(logDirectory(), QStringLiteral("log"));
    setCrashDumpVersion(QStringLiteral("3.0.0"));
    installCrashHandler();
    // The folder the handler writes its dumps to, fixed when it was installed.
    if (!crashDumpDirectory().isEmpty())
        removeExpiredFiles(crashDumpDirectory(), QStringLiteral("dmp"));

    StartUp::loadStyleSheet(app);
    // Without a compositor, shadows and round corners would show black.
    OpaqueFrames::install();
    // Nor may a fractional scale leave lines of them in a window's repaints.
    FractionalRepaint::install();
    // Dialogs open on their first control, not on the close cross.
    DialogFirstFocus::install();
    // Buttons filled with the accent draw a focus ring of their own along their edge.
    FilledButtonRing::install();
    // Check boxes ring their labels with room between the two.
    CheckBoxRing::install();
    // Buttons that show only a picture ring it with room between the two.
    IconButtonRing::install();
    StartUp::registerFonts();
    QApplication::setFont(StartUp::applicationFont());
    StoragePath::hiddenDataDir();
    // The settings are open before any page reads them.
    Database::setInstance(
        new Database(StoragePath::databaseFile(), QLatin1String(QSqlDatabase::defaultConnection)));
    Config::instance();

    // Before the window: its pages may hold web views. It lives until the event loop has ended.
    QCefContext browserContext(app.isDebugMode());

    // Before the window, so every form is built in the user's language, English included (its
    // catalogue holds corrections of the source texts).
    FennetTranslatorManage::instance()->loadContextMap(QStringLiteral(":/ts/en.ts"));
    FennetTranslatorManage::instance()->setLanguage(StoragePath::persistedLanguage());

    StartUp::registerUpgradeClient();
    MainWindow *window = MainWindow::instance();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (commandLine.minimumSize)
        window->setMinimumSize(1280, 800);
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    window->move(StartUp::centredPosition(available, window->size()));

    StartUp::setUpAnalyticsIdentity(
        Config::instance(), GAnalytics::instance(), QDateTime::currentDateTime());

    // Settings that could not be read were reset when the database opened: say so once, in the
    // user's language, with where the old file went.
    const QString setAside = Database::instance()->setAsideFile();
    if (!setAside.isEmpty()) {
        QTimer::singleShot(0, window, [window, setAside] {
            MessageDialog::showMessage(Database::resetMessage(setAside), window);
        });
    }
    const QPointer<MainWindow> open(window);
    const int code = app.exec();
    // A window the user closed has deleted itself already.
    delete open.data();
    return code;
}
