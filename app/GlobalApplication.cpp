/*
 * Filters key presses ahead of Qt's normal delivery while debug mode, fixed at construction, is
 * on.
 */
#include "app/GlobalApplication.h"

#include "core/GlobalEventFilter.h"

#include <QFileInfo>
#include <QKeyEvent>

GlobalApplication::GlobalApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_debugMode(QFileInfo(applicationDirPath() + QStringLiteral("/debug/")).isDir())
{
    installEventFilter(GlobalEventFilter::instance());
}

bool GlobalApplication::isDebugKey(int key, Qt::KeyboardModifiers modifiers)
{
    // F9 and F10 match whatever modifiers are held.
    return key == Qt::Key_F9 || key == Qt::Key_F10
        || (key == Qt::Key_1 && (modifiers & Qt::ControlModifier));
}

bool GlobalApplication::notify(QObject *receiver, QEvent *event)
{
    // Returning true before the base call ends delivery, so neither event filters nor the receiver
    // see the press.
    if (m_debugMode && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isDebugKey(key->key(), key->modifiers()))
            return true;
    }
    return QApplication::notify(receiver, event);
}
