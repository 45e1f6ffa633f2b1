/*
 * Holds one process-wide, non-owning pointer to the main window.
 */
#include "core/ui/IMainWindow.h"

namespace {
IMainWindow *s_instance = nullptr;
}

IMainWindow::~IMainWindow()
{
    // A window that was already replaced must not unregister its successor.
    if (s_instance == this)
        s_instance = nullptr;
}

IMainWindow *IMainWindow::instance()
{
    return s_instance;
}

void IMainWindow::setInstance(IMainWindow *window)
{
    s_instance = window;
}

QWidget *mainWindowWidget(QWidget *fallback)
{
    if (IMainWindow *window = IMainWindow::instance())
        return window->widget();
    return fallback;
}
