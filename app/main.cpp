#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumtrel"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.0"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumtrel"));
    auto *label = new QLabel(QStringLiteral("Lumtrel"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1000, 680);
    window.show();
    return app.exec();
}
