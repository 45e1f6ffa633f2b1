#include "Screenshot.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace testsupport {

QString saveScreenshot(QWidget *widget, const QString &name)
{
    const QPixmap shot = widget->grab();
    QImage canvas(shot.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(shot.devicePixelRatio());
    canvas.fill(QColor(0xf4, 0xf4, 0xf4));
    {
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, shot);
    }
    const QDir dir(QDir::temp().filePath(QStringLiteral("lumtrel-screenshots")));
    if (!dir.mkpath(QStringLiteral(".")))
        return QString();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    return canvas.save(path) ? path : QString();
}

} // namespace testsupport
