#include "tools/image/ImageConvertArguments.h"

#include "media/ImageToolPath.h"
#include "tools/image/ImageConverterListWidgetItem.h"

#include <QFileInfo>

QStringList imageConvertArguments(
    const ImageConverterListWidgetItem &item, const QString &outputPath)
{
    // The input names its coder and is absolute, so no name is read as an option ("-x"), a list
    // file ("@x"), a frame selector ("a[1].png") or another coder ("png:x.jpg"). A source that is
    // not a supported picture gets an empty input, which the tool refuses: the row then fails
    // instead of the tool guessing what the file is.
    const bool firstFrame = item.isPsdToOtherFormat() || item.isGifToOtherFormat();
    const QString input = imageToolInputPath(item.filePath(), firstFrame ? 0 : -1);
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
