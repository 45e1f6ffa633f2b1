#pragma once

#include <QString>

// An input path as the image tool must be given it: absolute, behind the coder named by its
// suffix ("PNG:/abs/photo.png"), so the tool decodes the file as what its name was checked to
// be and never picks a coder from the content (an SVG saved as .png would read other local
// pictures). Empty when the suffix is not one of the supported image suffixes: such a file is
// not given to the tool at all. frame, when not negative, picks one frame or layer ("[0]").
QString imageToolInputPath(const QString &path, int frame = -1);
