/*
 * Loads a form's style sheet from the resource bundle by name and sets it on a widget, reading the
 * file anew each time.
 */
#include "core/ui/FormStyle.h"

#include <QFile>
#include <QWidget>
#include <QtDebug>

QString formStyleSheet(const QString &name)
{
    QFile file(QStringLiteral(":/qss/forms/%1.qss").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "form style sheet missing:" << file.fileName();
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

void applyFormStyleSheet(QWidget *widget, const QString &name)
{
    // A missing sheet clears the one the widget had.
    widget->setStyleSheet(formStyleSheet(name));
}
