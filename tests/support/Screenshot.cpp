/*
 * Grabs widgets into PNG files and loads the global style sheet for them. saveScreenshot() checks
 * the environment variable before grabbing, while saveScreenshotIn() writes to whatever folder it
 * is given.
 */
#include "Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace testsupport {

bool screenshotsWanted()
{
    return !qEnvironmentVariableIsEmpty("LUMTREL_SCREENSHOT_DIR");
}

QString screenshotFolder()
{
    const QString folder = qEnvironmentVariable("LUMTREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

QString saveScreenshotIn(QWidget *widget, const QString &folder, const QString &name)
{
    const QPixmap shot = widget->grab();
    QImage canvas(shot.size(), QImage::Format_ARGB32_Premultiplied);
    // Without the same ratio, a shot taken at ratio 2 would cover only a quarter of the canvas.
    canvas.setDevicePixelRatio(shot.devicePixelRatio());
    canvas.fill(QColor(0xf4, 0xf4, 0xf4));
    {
        // The inner scope ends the painter before the canvas is saved.
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, shot);
    }
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return QString();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    return canvas.save(path) ? path : QString();
}

QString saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = screenshotFolder();
    return folder.isEmpty() ? QString() : saveScreenshotIn(widget, folder, name);
}

bool applyGlobalStyleSheet()
{
    QFile file(QStringLiteral(":/qss/default.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // This replaces the whole application style sheet, so an earlier one is not kept.
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

} // namespace testsupport
