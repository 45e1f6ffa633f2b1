/*
 * Passes move and resize requests to Qt, answering false for a null window or no edges.
 */
#include "platform/WindowSystem.h"

#include <QWindow>

namespace platform {

bool startSystemMove(QWindow *window)
{
    return window && window->startSystemMove();
}

bool startSystemResize(QWindow *window, Qt::Edges edges)
{
    return window && edges && window->startSystemResize(edges);
}

} // namespace platform
