#pragma once

#include <QPixmap>
#include <QString>

class QSize;

// The interface pictures are drawings (the SVG sources of the bundle's images, listed with their
// colour in the bundle's picture list). renderPicture draws one at the size it is shown, in
// device pixels for the given pixel ratio, so it stays sharp at any scale. name is the picture's
// name under ":/image/" (the path itself is taken too). The drawing keeps its proportions and is
// centred. Returns a null pixmap, with a warning, for a name the list does not hold.
QPixmap renderPicture(const QString &name, const QSize &size, qreal devicePixelRatio);
