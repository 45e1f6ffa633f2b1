// Build-time helper: renders the interface images listed in a manifest from their SVG sources.
//
//   lumtrel_svgrender <manifest> <svg folder> <output folder>
//
// Each manifest line names an output PNG (relative to the output folder), an SVG source (without
// suffix), a pixel size and optionally a colour that replaces the accent colour in the source,
// so one drawing serves both the resting and the highlighted look of a button.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

namespace {

const QByteArray kAccent = "#7419E3";

bool renderOne(
    const QString &svgPath, const QString &outPath, const QSize &size, const QByteArray &colour)
{
    QFile in(svgPath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "svgrender: cannot read %s\n", qPrintable(svgPath));
        return false;
    }
    QByteArray svg = in.readAll();
    if (!colour.isEmpty())
        svg.replace(kAccent, colour);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgrender: invalid SVG %s\n", qPrintable(svgPath));
        return false;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    if (!image.save(outPath, "PNG")) {
        std::fprintf(stderr, "svgrender: cannot write %s\n", qPrintable(outPath));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Rendering needs no display; the offscreen platform keeps the tool usable on build machines.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: lumtrel_svgrender <manifest> <svg folder> <output folder>\n");
        return 2;
    }
    QFile manifest(args.at(1));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "svgrender: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QDir svgDir(args.at(2));
    const QDir outDir(args.at(3));
    int failures = 0;
    int lineNo = 0;
    QTextStream stream(&manifest);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = line.split(QRegExp("\\s+"));
        bool okW = false, okH = false;
        const int w = f.value(2).toInt(&okW);
        const int h = f.value(3).toInt(&okH);
        if (f.size() < 4 || f.size() > 5 || !okW || !okH || w <= 0 || h <= 0) {
            std::fprintf(
                stderr, "svgrender: %s:%d: malformed line\n", qPrintable(args.at(1)), lineNo);
            ++failures;
            continue;
        }
        if (!renderOne(svgDir.filePath(f.at(1) + ".svg"), outDir.filePath(f.at(0)), QSize(w, h),
                f.value(4).toLatin1()))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
