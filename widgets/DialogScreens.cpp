/*
 * Finds the screens that matter for a dialog and leaves the arithmetic to DialogHitZones.
 * centredPosition() first centres the dialog, then looks up the screen under its middle and pulls
 * it into that screen's available area. The other functions return plain limits, with an empty
 * rectangle or zero width when there is no screen.
 */
#include "widgets/DialogScreens.h"

#include "widgets/DialogHitZones.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace DialogScreens {

QPoint centredPosition(const QSize &size, const QWidget *reference, bool onScreen)
{
    QPoint pos;
    if (!reference || onScreen) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        const QSize screenSize = screens.isEmpty() ? QSize() : screens.first()->size();
        pos = DialogHitZones::centredIn(size, QRect(QPoint(0, 0), screenSize));
    } else {
        // Mapping to global coordinates makes this work for a child widget as well as a window.
        const QPoint origin = reference->mapToGlobal(QPoint(0, 0));
        pos = DialogHitZones::centredIn(size, QRect(origin, reference->size()));
    }
    const QRect wanted(pos, size);
    // The middle of the dialog may lie on no screen; the reference's screen and then the primary
    // one stand in.
    QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen && reference)
        screen = reference->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return pos;
    return DialogHitZones::keptInside(wanted, screen->availableGeometry()).topLeft();
}

QRect availableUnderCursor(const QWidget *dialog)
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // The dialog is dereferenced here, so it must not be null.
    if (!screen)
        screen = dialog->screen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect primaryAvailable()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

int totalScreenWidth()
{
    int width = 0;
    for (const QScreen *screen : QGuiApplication::screens())
        width += screen->geometry().width();
    return width;
}

} // namespace DialogScreens
