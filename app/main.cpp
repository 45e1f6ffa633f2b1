#include "core/Config.h"
#include "core/CrashHandler.h"
#include "core/Database.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/GlobalEventFilter.h"
#include "core/StoragePath.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app.installEventFilter(GlobalEventFilter::instance());
    QApplication::setApplicationName(QStringLiteral("Lumtrel"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.0"));

    // Old logs and dumps go before the handler can add new ones.
    removeExpiredFiles(logDirectory(), QStringLiteral("log"));
    setCrashDumpVersion(QStringLiteral("3.0.0"));
    installCrashHandler();
    removeExpiredFiles(
        QApplication::applicationDirPath() + QStringLiteral("/dmp/"), QStringLiteral("dmp"));

    StoragePath::hiddenDataDir();
    Database::setInstance(
        new Database(StoragePath::databaseFile(), QLatin1String(QSqlDatabase::defaultConnection)));
    Config::instance();
    // Analytics reads its identifiers from the settings before any worker thread can post.
    GAnalytics::instance()->setMeasurementId(GAnalytics::configuredMeasurementId());
    GAnalytics::instance()->setApiSecret(GAnalytics::configuredApiSecret());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumtrel"));
    auto *label = new QLabel(QStringLiteral("Lumtrel"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1000, 680);
    window.show();

    FennetTranslatorManage::instance()->loadContextMap(QStringLiteral(":/ts/en.ts"));
    FennetTranslatorManage::instance()->setLanguage(StoragePath::persistedLanguage());
    return app.exec();
}
