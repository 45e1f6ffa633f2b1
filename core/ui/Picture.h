#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QSize;

// The interface pictures are drawings (the SVG sources of the bundle's images, listed with their
// colour in the bundle's picture list). renderPicture draws one at the size it is shown, in
// device pixels for the given pixel ratio, so it stays sharp at any scale. name is the picture's
// name under ":/image/" (the path itself is taken too). The drawing keeps its proportions and is
// centred. A picture drawn once at a size and ratio is shared by every later call for it, as long
// as the pixmap cache keeps it. Returns a null pixmap, with a warning, for a name the list does not
// hold.
QPixmap renderPicture(const QString &name, const QSize &size, qreal devicePixelRatio);

// The icon of a bundled image file, read once and shared by every caller: a list of many rows
// would otherwise hold a copy of the same pixels per row.
QIcon bundleIcon(const QString &path);
