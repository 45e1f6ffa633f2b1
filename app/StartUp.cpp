/*
 * Holds the separate steps of a program start, from the check for a running copy to fonts,
 * analytics and the upgrade client. Most stand alone, but checkAlreadyRunning() routes another
 * copy's request to raiseMainWindow(), and registerFonts() works through the list from
 * startupFontFiles(). removeLeftovers() deletes whatever the temporary folder holds, so it has to
 * run before this run puts anything there.
 */
#include "app/StartUp.h"

#include "core/Config.h"
#include "core/GAnalytics.h"
#include "core/ImageUtils.h"
#include "core/StoragePath.h"
#include "core/ui/IMainWindow.h"
#include "core/ui/IUpgradeClient.h"
#include "platform/SingleInstance.h"
#include "player/PageAudio.h"
#include "player/PreviewCopy.h"
#include "update/StdUpgradeManager.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QWidget>

namespace StartUp {

QString singleInstanceKey()
{
    return QStringLiteral("Lumtrel") + QStringLiteral("MainProcess");
}

void raiseMainWindow()
{
    IMainWindow *window = IMainWindow::instance();
    // The window registers itself only once it is fully built, so a request that comes earlier
    // finds none and is dropped.
    if (!window)
        return;
    QWidget *widget = window->widget();
    // raise() and activateWindow() do not bring a window back from its minimized state, so that
    // case needs showNormal().
    if (widget->isMinimized()) {
        widget->showNormal();
    } else {
        widget->raise();
        widget->activateWindow();
    }
}

bool checkAlreadyRunning()
{
    // Lives until the process ends: its lock marks this copy as the running one.
    static platform::SingleInstance *instance = nullptr;
    // Created on the first call only, with qApp as its parent, so the application object has to
    // exist by then. Later calls ask the same object again.
    if (!instance) {
        instance = new platform::SingleInstance(singleInstanceKey(), qApp);
        QObject::connect(instance, &platform::SingleInstance::raiseRequested, &raiseMainWindow);
    }
    return instance->isAnotherRunning();
}

void removeLeftovers()
{
    const QDir folder(StoragePath::tempDir());
    // Hidden and system entries are listed only when asked for. Leaving out "." and ".." is
    // essential, since the loop would otherwise delete the folder itself and its parent.
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QFileInfo &entry : entries) {
        // A link goes as a link: nothing outside the folder is touched.
        const bool gone = entry.isDir() && !entry.isSymLink()
            ? QDir(entry.absoluteFilePath()).removeRecursively()
            : QFile::remove(entry.absoluteFilePath());
        // A failure is logged and the loop goes on: with five entries and one locked, four are
        // removed and one warning is written.
        if (gone)
            ++removed;
        else
            qWarning() << "could not remove the leftover" << entry.absoluteFilePath();
    }
    if (removed > 0)
        qDebug() << "removed" << removed << "leftovers of an earlier run from" << folder.path();
    PreviewCopy::removeUnfinished();
    PageAudio::removeLightCopies();
}

CommandLine processCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption size(QStringLiteral("s"));
    const QCommandLineOption test(QStringLiteral("t"));
    // Both are for the web engine, which reads the whole command line itself.
    const QCommandLineOption gpuBlacklist(QStringLiteral("ignore-gpu-blacklist"));
    // Declared although its value is never read: process() ends the program with an error on an
    // option it does not know.
    const QCommandLineOption gpuRasterization(QStringLiteral("disable-gpu-rasterization"));
    parser.addOption(size);
    parser.addOption(test);
    parser.addOption(gpuBlacklist);
    parser.addOption(gpuRasterization);
    parser.process(arguments);

    CommandLine line;
    // "-s" alone gives a true minimumSize and a false testVersion; the two are independent.
    line.minimumSize = parser.isSet(size);
    line.testVersion = parser.isSet(test);
    return line;
}

bool loadStyleSheet(QApplication &application)
{
    QFile file(QStringLiteral(":/qss/default.qss"));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "load app style sheet failed";
        return false;
    }
    application.setStyleSheet(QString::fromUtf8(file.readAll()));
    file.close();
    return true;
}

QStringList startupFontFiles()
{
    QStringList files = { QStringLiteral(":/font/OpenSans-Semibold.ttf"),
        QStringLiteral(":/font/OpenSans-Regular.ttf") };
    for (const char *style :
        { "Black", "BlackItalic", "Bold", "BoldItalic", "ExtraBold", "ExtraBoldItalic",
            "ExtraLight", "ExtraLightItalic", "Italic", "Light", "LightItalic", "Medium",
            "MediumItalic", "Regular", "SemiBold", "SemiBoldItalic", "Thin", "ThinItalic" })
        files << QStringLiteral(":/font/Poppins-%1.ttf").arg(QLatin1String(style));
    // Two Open Sans files and 18 Poppins styles make 20, which is also what registerFonts()
    // returns when each of them loads.
    return files;
}

int registerFonts()
{
    int registered = 0;
    for (const QString &file : startupFontFiles()) {
        if (!loadApplicationFont(file).isEmpty())
            ++registered;
    }
    return registered;
}

QFont applicationFont()
{
    QFont font;
    // The second family supplies the characters that Poppins lacks.
    font.setFamilies({ QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei") });
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPoint centredPosition(const QSize &available, const QSize &window)
{
    // A 1000 x 700 window in a 1920 x 1040 area lands at (460, 170). The result is relative to the
    // area's corner, and it is negative where the window is the larger: width 1000 in 800 gives
    // -100.
    return QPoint(
        (available.width() - window.width()) / 2, (available.height() - window.height()) / 2);
}

void setUpAnalyticsIdentity(Config *config, GAnalytics *analytics, const QDateTime &now)
{
    QString clientId = config->getGaClientId();
    // An identity that could not be read is not replaced: this run goes by one of its own.
    const bool known = config->settingsKnown();
    if (clientId.isEmpty()) {
        clientId = QUuid::createUuid().toString(QUuid::WithBraces);
        if (known)
            config->setGaClientId(clientId);
    }
    // The identity and the settings are in place before the first event is sent below.
    analytics->setClientId(clientId);
    analytics->setMeasurementId(GAnalytics::configuredMeasurementId());
    analytics->setApiSecret(GAnalytics::configuredApiSecret());
    analytics->setEnabled(true);
    analytics->setLogLevel(GAnalytics::Debug);
    analytics->setSendInterval(3000);

    // The stored time makes "G_new_user" go out once per installation. With unreadable settings an
    // empty time proves nothing, so neither the time nor that event is written.
    if (known && config->getFirstInstallTime().isEmpty()) {
        config->setFirstInstallTime(now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        analytics->sendEvent(QStringLiteral("G_new_user"));
    }
    // Sent at each call, for new and returning users alike.
    analytics->sendEvent(QStringLiteral("G_total_user"));
}

void registerUpgradeClient()
{
    IUpgradeClient::setInstance(StdUpgradeManager::instance());
}

} // namespace StartUp
