// A bare window the size of the main window, for bench_startup to set the program beside.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#ifdef BENCH_LINKED
#include <QWebEngineProfile>
#include <mpv/client.h>
#endif

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
#ifdef BENCH_LINKED
    // Referenced, never called: the libraries are loaded, nothing of them is started.
    volatile auto profile = &QWebEngineProfile::defaultProfile;
    volatile auto mpv = &mpv_client_api_version;
    (void)profile;
    (void)mpv;
#endif
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("bare window")));
    window.resize(1044, 680);
    window.show();
    return app.exec();
}
