// What the add-file progress dialog costs the GUI thread: its first show, from show() until it
// has been painted and the window has settled, ten ticks of its bar, each repainted at once, its
// next show, as a page shows the same dialog again for its next files, and the first show of a
// second such dialog, as another page shows its own. Each round starts with no shadow kept from
// before, so the first dialog pays its blur and the second finds the first one's shadow.
// The dialog's card shadow is the program's own effect, or Qt's drop shadow with the same
// settings put in its place; the rounds alternate between the two and the medians are printed
// side by side. The times are the GUI thread's CPU time (the repaints' wall time beside it), so
// waiting for the X server costs nothing. Last, a paint of the dialog whose card blurs its
// shadow beside one whose card finds it kept, and what the finding costs: the alpha channel of
// the card's source taken and hashed.
// Most of a blur's time is the kernel handing over fresh pages for its images, which glibc maps
// anew and gives back for every allocation of their size unless earlier frees happened to raise
// its thresholds; how much of it a run sees depends on what the process freed before. With
// MALLOC_MMAP_THRESHOLD_=268435456 MALLOC_TRIM_THRESHOLD_=268435456 set, the images come from the
// heap and the figures show the blur's arithmetic alone. Run under an X server:
//
//   bench_dialog_shadow [rounds]   rounds of each kind, 7 unless told

#include "bench/support/BenchSupport.h"
#include "media/intake/AddFileDialog.h"
#include "tests/support/Screenshot.h"
#include "widgets/CardShadowCache.h"
#include "widgets/CardShadowEffect.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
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
    double secondDialogShowCpuMs = 0;
    double ticksCpuMs = 0;
    double ticksWallMs = 0;
    // The program's effect only: how many blurs the show and the ticks made.
    int blursAtShow = 0;
    int blursAfterTicks = 0;
    int secondDialogBlurs = 0;
};

// One dialog as a page makes it, its card's shadow the program's own or Qt's in its place;
// returns the program's effect, or null for Qt's.
CardShadowEffect *prepare(AddFileDialog &dialog, bool qtsShadow)
{
    dialog.setFileNameAndProgress(QStringLiteral("/home/user/Videos/holiday.mp4"), 3, 12);
    QWidget *card = dialog.findChild<QWidget *>(QStringLiteral("mainCentralWidget"));
    auto *ours = qobject_cast<CardShadowEffect *>(card ? card->graphicsEffect() : nullptr);
    if (!ours)
        qFatal("the dialog's card has no shadow of the program's own");
    if (!qtsShadow)
        return ours;
    auto *shadow = new QGraphicsDropShadowEffect;
    shadow->setBlurRadius(ours->blurRadius());
    shadow->setOffset(ours->offset());
    shadow->setColor(ours->color());
    card->setGraphicsEffect(shadow);
    return nullptr;
}

// The GUI thread's CPU time from show() until the dialog's card has been painted and the window
// has settled.
double showCpuMs(AddFileDialog &dialog)
{
    QWidget *card = dialog.findChild<QWidget *>(QStringLiteral("mainCentralWidget"));
    PaintCount painted;
    card->installEventFilter(&painted);
    const double before = bench::threadCpuMs();
    dialog.show();
    if (!bench::waitUntil([&] { return painted.paints > 0; }, 10000))
        qFatal("the dialog was never painted");
    // Whatever else the show brings (a second expose, a layout's late resize) is part of it; the
    // thread sleeps meanwhile, which costs no CPU.
    bench::waitUntil([] { return false; }, 300);
    const double cpu = bench::threadCpuMs() - before;
    card->removeEventFilter(&painted);
    return cpu;
}

Round measure(bool qtsShadow)
{
    CardShadowCache::shared().clear();
    AddFileDialog dialog;
    CardShadowEffect *ours = prepare(dialog, qtsShadow);
    auto *bar = dialog.findChild<QProgressBar *>();

    Round round;
    round.showCpuMs = showCpuMs(dialog);
    if (ours)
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
    if (ours)
        round.blursAfterTicks = ours->blurCount();
    dialog.hide();

    // A page keeps its dialog for every add-files action.
    dialog.setFileNameAndProgress(QStringLiteral("/home/user/Videos/holiday.mp4"), 3, 12);
    round.showAgainCpuMs = showCpuMs(dialog);
    dialog.hide();

    // Another page's dialog, of the same kind and size, shown for the first time.
    AddFileDialog second;
    CardShadowEffect *secondOurs = prepare(second, qtsShadow);
    second.setFileNameAndProgress(QStringLiteral("/home/user/Music/concert.flac"), 1, 40);
    round.secondDialogShowCpuMs = showCpuMs(second);
    if (secondOurs)
        round.secondDialogBlurs = secondOurs->blurCount();
    second.hide();
    return round;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// A paint of the dialog whose card's shadow is blurred, beside one whose card finds its shadow
// kept, and what the finding costs of it: the alpha channel of the card's source taken (as every
// paint takes it, to see whether its outline changed) and hashed, in CPU milliseconds, medians.
struct ShadowCost
{
    QSize sourceSize;
    double paintBlurringMs = 0;
    double paintFindingMs = 0;
    int blursFinding = 0;
    double alphaMs = 0;
    double hashMs = 0;
};

ShadowCost shadowCost()
{
    constexpr int Times = 31;
    AddFileDialog dialog;
    const CardShadowEffect *ours = prepare(dialog, false);
    const qreal radius = ours->blurRadius();
    const QPointF offset = ours->offset();
    const QColor color = ours->color();
    QWidget *card = dialog.findChild<QWidget *>(QStringLiteral("mainCentralWidget"));
    dialog.show();
    bench::waitUntil([] { return false; }, 300);

    ShadowCost cost;
    const qreal ratio = dialog.devicePixelRatioF();
    QImage picture(dialog.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // Each paint by an effect new to the card, as a new dialog's first paint is.
    const auto paintMs = [&](bool kept) {
        QList<double> times;
        for (int i = 0; i < Times; ++i) {
            if (!kept)
                CardShadowCache::shared().clear();
            auto *effect = new CardShadowEffect;
            effect->setBlurRadius(radius);
            effect->setOffset(offset);
            effect->setColor(color);
            card->setGraphicsEffect(effect);
            picture.fill(Qt::transparent);
            const double before = bench::threadCpuMs();
            dialog.render(&picture);
            times << bench::threadCpuMs() - before;
            if (kept)
                cost.blursFinding += effect->blurCount();
        }
        return median(times);
    };
    cost.paintBlurringMs = paintMs(false);
    cost.paintFindingMs = paintMs(true);

    const QRect padded = card->graphicsEffect()->boundingRect().toAlignedRect();
    QPixmap source(padded.size() * ratio);
    source.setDevicePixelRatio(ratio);
    source.fill(Qt::transparent);
    QPainter painter(&source);
    painter.drawPixmap(-padded.topLeft(), card->grab());
    painter.end();
    dialog.hide();
    cost.sourceSize = source.size();

    QList<double> alphaTimes, hashTimes;
    CardShadowKey key;
    key.size = source.size();
    // Stored where the compiler must assume it is read, so no hash is left out.
    volatile uint hash = 0;
    for (int i = 0; i < Times; ++i) {
        double before = bench::threadCpuMs();
        key.alpha = CardShadowKey::alphaOf(source);
        alphaTimes << bench::threadCpuMs() - before;
        before = bench::threadCpuMs();
        hash = qHash(key, uint(i));
        hashTimes << bench::threadCpuMs() - before;
    }
    Q_UNUSED(hash)
    cost.alphaMs = median(alphaTimes);
    cost.hashMs = median(hashTimes);
    return cost;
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
    QList<double> show[2], showAgain[2], secondDialogShow[2], ticksCpu[2], ticksWall[2];
    int mostBlursAtShow = 0;
    int mostBlursAfterTicks = 0;
    int mostSecondDialogBlurs = 0;
    for (int i = 0; i < rounds; ++i) {
        for (int k = 0; k < 2; ++k) {
            const int kind = (i + k) % 2;
            const Round r = measure(kind == 1);
            show[kind] << r.showCpuMs;
            showAgain[kind] << r.showAgainCpuMs;
            secondDialogShow[kind] << r.secondDialogShowCpuMs;
            ticksCpu[kind] << r.ticksCpuMs;
            ticksWall[kind] << r.ticksWallMs;
            mostBlursAtShow = qMax(mostBlursAtShow, r.blursAtShow);
            mostBlursAfterTicks = qMax(mostBlursAfterTicks, r.blursAfterTicks);
            mostSecondDialogBlurs = qMax(mostSecondDialogBlurs, r.secondDialogBlurs);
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
    row(QStringLiteral("second dialog's first show, CPU"), secondDialogShow);
    row(QStringLiteral("ten bar ticks repainted, CPU"), ticksCpu);
    row(QStringLiteral("ten bar ticks repainted, wall"), ticksWall);
    row(QStringLiteral("shown again, CPU"), showAgain);
    out << "the program's shadow blurred at most " << mostBlursAtShow
        << " time(s) by the end of the first show, " << mostBlursAfterTicks
        << " by the end of the ticks, " << mostSecondDialogBlurs
        << " for the second dialog's first show\n";
    const ShadowCost cost = shadowCost();
    out << QStringLiteral("a paint of the dialog by an effect new to its card, CPU, median: "
                          "%1 ms blurring its shadow, %2 ms finding it kept (%3 blurs)\n")
               .arg(cost.paintBlurringMs, 0, 'f', 2)
               .arg(cost.paintFindingMs, 0, 'f', 2)
               .arg(cost.blursFinding);
    out << QStringLiteral("of which for the %1x%2 source, CPU, median: alpha taken %3 ms, "
                          "hashed %4 ms\n")
               .arg(cost.sourceSize.width())
               .arg(cost.sourceSize.height())
               .arg(cost.alphaMs, 0, 'f', 3)
               .arg(cost.hashMs, 0, 'f', 3);
    return 0;
}
