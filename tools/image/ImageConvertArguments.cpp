#include "tools/image/ImageConvertArguments.h"

#include "tools/image/ImageConverterListWidgetItem.h"

#include <QFileInfo>

QStringList imageConvertArguments(
    const ImageConverterListWidgetItem &item, const QString &outputPath)
{
    // Absolute, so no name is read as an option ("-x"), a list file ("@x") or a built-in picture.
    QString input = QFileInfo(item.filePath()).absoluteFilePath();
    if (item.isPsdToOtherFormat() || item.isGifToOtherFormat())
        input += QLatin1String("[0]");
    const QSize size = item.outputSize();
    const QString sizeText = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());

    QStringList arguments { input, QStringLiteral("-verbose"), QStringLiteral("-resize"),
        sizeText };
    if (item.isIcoOutput()) {
        arguments << QStringLiteral("-background") << QStringLiteral("transparent")
                  << QStringLiteral("-gravity") << QStringLiteral("center")
                  << QStringLiteral("-extent") << sizeText;
    } else if (item.isPngToOtherFormat()) {
        arguments << QStringLiteral("-background") << QStringLiteral(" white")
                  << QStringLiteral("-flatten");
    }
    arguments << QFileInfo(outputPath).absoluteFilePath();
    return arguments;
}
