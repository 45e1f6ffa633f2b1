#pragma once

#include <QApplication>
#include <QtTest>

// QTEST_MAIN for tests that show web views: the engine shares OpenGL contexts with the widgets,
// which Qt allows only when asked before the application object exists.
#define LUMTREL_WEB_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
