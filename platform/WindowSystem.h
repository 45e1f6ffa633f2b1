#pragma once

#include <Qt>

class QWindow;

namespace platform {

// Hands an interactive move or resize of a top-level window to the window manager. Each returns
// false when there is none that takes it (as under a bare X server); the caller then moves or
// resizes the window itself.
bool startSystemMove(QWindow *window);
bool startSystemResize(QWindow *window, Qt::Edges edges);

} // namespace platform
