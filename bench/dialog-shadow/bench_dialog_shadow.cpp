// What the add-file progress dialog costs the GUI thread: its first show, from show() until it
// has been painted and the window has settled, ten ticks of its bar, each repainted at once, and
// its next show, as a page shows the same dialog again for its next files.
// The dialog's card shadow is the program's own effect, or Qt's drop shadow with the same
// settings put in its place; the rounds alternate between the two and the medians are printed
// side by side. The times are the GUI thread's CPU time (the repaints' wall time beside it), so
// waiting for the X server costs nothing. Run under an X server:
//
//   bench_dialog_shadow [rounds]   rounds of each kind, 7 unless told

#include "bench/support/BenchSupport.h"
#include "media/intake/AddFileDialog.h"
#include "tests/support/Screenshot.h"
#include "widgets/CardShadowEffect.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QProgressBar>
#include <QTextStream>

#include <algorithm>

namespace {

// Counts the paints a widget receives.
class PaintCount : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

struct Round
{
    double showCpuMs = 0;
    double showAgainCpuMs = 0;
    double ticksCpuMs = 0;
    double ticksWallMs = 0;
    // The program's effect only: how many blurs the show and the ticks made.
    int blursAtShow = 0;
    int blursAfterTicks = 0;
};

Round measure(bool qtsShadow)
{
    AddFileDialog dialog;
    dialog.setFileNameAndProgress(QStringLiteral("/home/user/Videos/holiday.mp4"), 3, 12);
    QWidget *card = dialog.findChild<QWidget *>(QStringLiteral("mainCentralWidget"));
    auto *ours = qobject_cast<CardShadowEffect *>(card ? card->graphicsEffect() : nullptr);
    if (!ours)
        qFatal("the dialog's card has no shadow of the program's own");
    if (qtsShadow) {
        auto *shadow = new QGraphicsDropShadowEffect;
        shadow->setBlurRadius(ours->blurRadius());
        shadow->setOffset(ours->offset());
        shadow->setColor(ours->color());
        card->setGraphicsEffect(shadow);
    }
    auto *bar = dialog.findChild<QProgressBar *>();
    PaintCount painted;
    card->installEventFilter(&painted);

    const auto showCpuMs = [&] {
        painted.paints = 0;
        const double before = bench::threadCpuMs();
        dialog.show();
        if (!bench::waitUntil([&] { return painted.paints > 0; }, 10000))
            qFatal("the dialog was never painted");
        // Whatever else the show brings (a second expose, a layout's late resize) is part of
        // it; the thread sleeps meanwhile, which costs no CPU.
        bench::waitUntil([] { return false; }, 300);
        return bench::threadCpuMs() - before;
    };

    Round round;
    round.showCpuMs = showCpuMs();
    if (!qtsShadow)
        round.blursAtShow = ours->blurCount();

    QElapsedTimer wall;
    wall.start();
    double cpu = bench::threadCpuMs();
    for (int value = 10; value <= 100; value += 10) {
        bar->setValue(value);
        bar->repaint();
    }
    round.ticksCpuMs = bench::threadCpuMs() - cpu;
    round.ticksWallMs = wall.nsecsElapsed() / 1e6;
    if (!qtsShadow)
        round.blursAfterTicks = ours->blurCount();
    dialog.hide();

    // A page keeps its dialog for every add-files action.
    dialog.setFileNameAndProgress(QStringLiteral("/home/user/Videos/holiday.mp4"), 3, 12);
    round.showAgainCpuMs = showCpuMs();
    dialog.hide();
    return round;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    // The program's look: its style sheet is much of what a paint of the dialog costs.
    testsupport::applyGlobalStyleSheet();
    bench::showOnlyWarnings("  [program] ");
    const int rounds = argc > 1 ? QString(argv[1]).toInt() : 7;

    // The first dialog of the process pays for loading fonts and the style sheet's rules.
    measure(false);
    QList<double> show[2], showAgain[2], ticksCpu[2], ticksWall[2];
    int mostBlursAtShow = 0;
    int mostBlursAfterTicks = 0;
    for (int i = 0; i < rounds; ++i) {
        for (int k = 0; k < 2; ++k) {
            const int kind = (i + k) % 2;
            const Round r = measure(kind == 1);
            show[kind] << r.showCpuMs;
            showAgain[kind] << r.showAgainCpuMs;
            ticksCpu[kind] << r.ticksCpuMs;
            ticksWall[kind] << r.ticksWallMs;
            mostBlursAtShow = qMax(mostBlursAtShow, r.blursAtShow);
            mostBlursAfterTicks = qMax(mostBlursAfterTicks, r.blursAfterTicks);
        }
    }

    QTextStream out(stdout);
    out << "add-file progress dialog, GUI thread, median of " << rounds << " rounds each\n";
    out << QStringLiteral("%1 %2 %3\n")
               .arg("", -34)
               .arg("program's shadow", 18)
               .arg("Qt's drop shadow", 18);
    const auto row = [&](const QString &what, const QList<double> *values) {
        out << QStringLiteral("%1 %2 %3\n")
                   .arg(what, -34)
                   .arg(QStringLiteral("%1 ms").arg(median(values[0]), 0, 'f', 1), 18)
                   .arg(QStringLiteral("%1 ms").arg(median(values[1]), 0, 'f', 1), 18);
    };
    row(QStringLiteral("first show, CPU"), show);
    row(QStringLiteral("ten bar ticks repainted, CPU"), ticksCpu);
    row(QStringLiteral("ten bar ticks repainted, wall"), ticksWall);
    row(QStringLiteral("shown again, CPU"), showAgain);
    out << "the program's shadow blurred at most " << mostBlursAtShow
        << " time(s) by the end of the first show, " << mostBlursAfterTicks
        << " by the end of the ticks\n";
    return 0;
}
