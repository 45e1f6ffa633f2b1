#include "core/Config.h"
#include "core/FennetTranslatorManage.h"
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

    StoragePath::hiddenDataDir();
    // The first use of the settings opens (or creates) the database.
    Config::instance();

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
