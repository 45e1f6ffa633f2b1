/*
 * Draws named SVG pictures into pixmaps and shares the results. A name is looked up in a list read
 * from the bundle, then in the pixmap cache, and only a miss there loads the source, recolours it
 * and renders it. Icons take a separate path, with a table of their own that is never emptied.
 */
#include "core/ui/Picture.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// The colour text that a listed colour replaces in the SVG source. The match is exact to the byte,
// so a source that writes it in lower case keeps its own colour.
const QByteArray kAccent = "#7419E3";

struct Drawing
{
    QString svg;
    QByteArray colour;
};

// The bundle's picture list: "<name> <svg source> <width> <height> [colour]" per line.
QHash<QString, Drawing> readPictureList()
{
    QHash<QString, Drawing> drawings;
    QFile list(QStringLiteral(":/svg/images.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "pictures: the bundle has no picture list";
        return drawings;
    }
    QTextStream stream(&list);
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(blanks);
        // Width and height must be present for a line to count, but they are not stored. A missing
        // fifth field gives an empty colour, which means no recolouring, and a repeated name
        // replaces the earlier entry.
        if (fields.size() < 4)
            continue;
        drawings.insert(fields.at(0), { fields.at(1), fields.value(4).toLatin1() });
    }
    return drawings;
}

const QHash<QString, Drawing> &pictureList()
{
    // Read on first use only; a list that could not be opened stays empty for the rest of the run.
    static const QHash<QString, Drawing> list = readPictureList();
    return list;
}

// Draws the picture at the size in device pixels for the ratio; null when it cannot.
QPixmap drawPicture(const Drawing &drawing, const QSize &size, qreal devicePixelRatio)
{
    QFile source(QStringLiteral(":/svg/%1.svg").arg(drawing.svg));
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning() << "pictures: the bundle has no" << source.fileName();
        return {};
    }
    QByteArray svg = source.readAll();
    if (!drawing.colour.isEmpty())
        svg.replace(kAccent, drawing.colour);
    QSvgRenderer renderer(svg);
    // A size of 24x24 at ratio 1.5 becomes 36x36 device pixels.
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    if (!renderer.isValid() || pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF drawn = renderer.viewBoxF().size();
    // A 100x50 view box scaled into 36x36 becomes 36x18, and the origin below is then (0, 9).
    drawn.scale(QSizeF(pixels), Qt::KeepAspectRatio);
    const QPointF origin(
        (pixels.width() - drawn.width()) / 2, (pixels.height() - drawn.height()) / 2);
    renderer.render(&painter, QRectF(origin, drawn));
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // With the ratio set, the 36 pixels of the example are laid out as 24 again.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QPixmap renderPicture(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    QString key = name;
    if (key.startsWith(QLatin1String(":/image/")))
        key.remove(0, 8);
    // Both calls return the same static table, which is what makes the two iterators comparable.
    const auto found = pictureList().constFind(key);
    if (found == pictureList().constEnd()) {
        qWarning() << "pictures: no drawing for" << name;
        return {};
    }
    // A long list shows the same few pictures at the same sizes in every row: each is drawn
    // once and the rows share its pixels.
    const QString cacheKey = QStringLiteral("picture:%1:%2x%3@%4")
                                 .arg(key)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;
    pixmap = drawPicture(*found, size, devicePixelRatio);
    // A failed drawing is not cached, so the next call tries again and repeats its warning.
    if (!pixmap.isNull())
        QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
}

QIcon bundleIcon(const QString &path)
{
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(path);
    // The iterator is taken anew from insert, as the old one points at the end.
    if (found == icons.constEnd())
        found = icons.insert(path, QIcon(path));
    return *found;
}
