// What ringing a focused picture-only button costs the GUI thread: the focus moved onto a button
// whose picture reaches its edge (so its ring is laid beside it), by the picture's side, beside
// the focus moved onto a text button of the same size, which keeps its own ring, and one paint of
// that text button with the focus (drawn into an image, as the screen's repaint after the focus
// change draws it), in the same run. Ringing draws the button a few times over, so it costs a few
// such paints; work of its own that grows faster than a paint shows as a growing "/ paint".
// The times are the GUI thread's CPU time for setFocus() alone, which hears the focus change at
// once; the repaint that follows is the same for both buttons. Run under an X server:
//
//   bench_icon_ring [rounds]   focus changes onto each button, 15 unless told

#include "bench/support/BenchSupport.h"
#include "tests/support/Screenshot.h"
#include "widgets/IconButtonRing.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>

namespace {

// The median CPU time of moving the focus from away onto target, over rounds changes.
double focusChangeMs(QPushButton *away, QPushButton *target, int rounds)
{
    QList<qint64> times;
    for (int i = 0; i < rounds; ++i) {
        away->setFocus();
        bench::waitUntil([away] { return away->hasFocus(); }, 5000);
        const double before = bench::threadCpuMs();
        target->setFocus();
        times << qint64((bench::threadCpuMs() - before) * 1000);
        if (!target->hasFocus())
            return -1;
    }
    return bench::median(times) / 1000;
}

// The median CPU time of one paint of the focused button into an image of its size.
double paintCostMs(QPushButton *button, int rounds)
{
    button->setFocus();
    QList<qint64> times;
    for (int i = 0; i < rounds; ++i) {
        const double before = bench::threadCpuMs();
        QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        button->render(&image);
        times << qint64((bench::threadCpuMs() - before) * 1000);
    }
    return bench::median(times) / 1000;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    bench::showOnlyWarnings("bench_icon_ring: ");
    const int rounds = argc > 1 ? QString(argv[1]).toInt() : 15;
    if (!testsupport::applyGlobalStyleSheet())
        return 1;
    IconButtonRing::install();

    QTextStream out(stdout);
    out << "side px   picture button ms   text button ms   its paint ms   / paint\n";
    for (const int side : { 24, 50, 100, 200, 400, 800 }) {
        QWidget window;
        window.resize(side + 40, 2 * side + 60);
        auto *away = new QPushButton(QStringLiteral("Away"), &window);
        away->setGeometry(0, 0, 30, 10);
        auto *picture = new QPushButton(&window);
        // As the program's picture buttons (a row's gear) are given their look.
        picture->setStyleSheet(
            QStringLiteral(".QPushButton { background-color: transparent; border: none; }"));
        picture->setGeometry(20, 20, side, side);
        QPixmap grey(side, side);
        grey.fill(QColor(0x80, 0x85, 0x8A));
        picture->setIcon(QIcon(grey));
        picture->setIconSize(QSize(side, side));
        auto *text = new QPushButton(QStringLiteral("Export"), &window);
        text->setGeometry(20, side + 40, side, side);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!bench::waitUntil([&window] { return window.isActiveWindow(); }, 5000)) {
            out << "the window did not become active\n";
            return 1;
        }
        const double pictureMs = focusChangeMs(away, picture, rounds);
        const double textMs = focusChangeMs(away, text, rounds);
        const double paintMs = paintCostMs(text, rounds);
        out << QString("%1   %2   %3   %4   %5\n")
                   .arg(side, 7)
                   .arg(pictureMs, 17, 'f', 3)
                   .arg(textMs, 14, 'f', 3)
                   .arg(paintMs, 12, 'f', 3)
                   .arg(paintMs > 0 ? pictureMs / paintMs : 0, 7, 'f', 1);
        out.flush();
    }
    return 0;
}
