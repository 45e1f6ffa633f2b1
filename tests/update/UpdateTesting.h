#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace updatetesting {

// Notes every update window that comes on screen (by class name) and, once it is up, hands it
// to act; without act a dialog is ended at once (done(0), which also ends the ones that refuse
// to close) and other windows are left alone.
class WindowWatcher : public QObject
{
public:
    WindowWatcher() { qApp->installEventFilter(this); }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }

    QStringList shown;
    std::function<void(QWidget *)> act;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(object);
        if (!widget->isWindow()
            || !(qobject_cast<QDialog *>(widget) || qobject_cast<QMainWindow *>(widget)))
            return false;
        const QString name = QString::fromLatin1(widget->metaObject()->className());
        if (!shown.isEmpty() && shown.last() == name)
            return false;
        shown << name;
        QPointer<QWidget> window(widget);
        QTimer::singleShot(0, widget, [this, window] {
            if (!window)
                return;
            if (act)
                act(window);
            else if (auto *dialog = qobject_cast<QDialog *>(window.data()))
                dialog->done(0);
        });
        return false;
    }
};

inline void click(QWidget *window, const char *button)
{
    if (auto *b = window->findChild<QPushButton *>(QLatin1String(button)))
        b->click();
}

} // namespace updatetesting
