#pragma once

#include <QApplication>

// The program's application object. In debug mode (a "debug" folder beside the executable) it
// swallows the keys that would otherwise open the developer tools of the web views: F9, F10
// and Ctrl+1.
class GlobalApplication : public QApplication
{
    Q_OBJECT

public:
    GlobalApplication(int &argc, char **argv);

    bool isDebugMode() const { return m_debugMode; }
    bool notify(QObject *receiver, QEvent *event) override;

    // Whether a key press is one that debug mode swallows.
    static bool isDebugKey(int key, Qt::KeyboardModifiers modifiers);

private:
    bool m_debugMode = false;
};
