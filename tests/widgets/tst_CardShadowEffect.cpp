#include "widgets/BaseDialog.h"
#include "widgets/CardShadowCache.h"
#include "widgets/CardShadowEffect.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A card as the dialogs draw theirs, rounded and antialiased and opaque inside, with a
// see-through band along its bottom where a caption may be written.
class Card : public QWidget
{
public:
    explicit Card(QWidget *parent)
        : QWidget(parent)
    {
    }
    QColor inside = Qt::white;
    QString caption;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(inside);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0, 0, 0, -Band), 8, 8);
        painter.setBrush(QColor(40, 90, 200, 90));
        painter.drawRect(band());
        painter.setPen(Qt::black);
        painter.drawText(band(), Qt::AlignCenter, caption);
    }

private:
    static constexpr int Band = 16;
    QRect band() const { return QRect(0, height() - Band, width(), Band); }
};

// The card inside a clear window with room for its shadow.
struct Scene
{
    Scene()
        : card(new Card(&window))
    {
        window.resize(140, 110);
        card->setGeometry(20, 20, 100, 64);
    }
    QWidget window;
    Card *card;
};

QImage picture(QWidget *window, qreal ratio)
{
    QImage image(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// How many pixels of the picture outside area (in the window's coordinates) are not clear.
int paintedOutside(const QImage &image, const QRect &area)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect inside(area.topLeft() * ratio, area.size() * ratio);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += !inside.contains(x, y) && qAlpha(image.pixel(x, y)) > 0;
    return painted;
}

struct Shadow
{
    qreal radius;
    QPointF offset;
    QColor color;
};

template <typename Effect> Effect *makeEffect(const Shadow &shadow)
{
    auto *effect = new Effect;
    effect->setBlurRadius(shadow.radius);
    effect->setOffset(shadow.offset);
    effect->setColor(shadow.color);
    return effect;
}

// The same card twice, one under the program's shadow and one under Qt's, both set alike.
struct SideBySide
{
    explicit SideBySide(const Shadow &shadow)
        : effect(makeEffect<CardShadowEffect>(shadow))
        , qtEffect(makeEffect<QGraphicsDropShadowEffect>(shadow))
    {
        ours.card->setGraphicsEffect(effect);
        qts.card->setGraphicsEffect(qtEffect);
    }
    Scene ours;
    Scene qts;
    CardShadowEffect *effect;
    QGraphicsDropShadowEffect *qtEffect;
};

enum class Change {
    None,
    InsideRecoloured,
    CaptionWritten,
    CardResized,
    ColourChanged,
    OffsetChanged,
    RadiusChanged,
    PixelRatioDoubled
};

template <typename Effect> void apply(Change change, Card *card, Effect *effect)
{
    switch (change) {
    case Change::InsideRecoloured:
        card->inside = QColor(250, 240, 200);
        break;
    case Change::CaptionWritten:
        card->caption = QStringLiteral("Saved");
        break;
    case Change::CardResized:
        card->resize(90, 64);
        break;
    case Change::ColourChanged:
        effect->setColor(QColor(120, 0, 0, 90));
        break;
    case Change::OffsetChanged:
        effect->setOffset(QPointF(3, 1));
        break;
    case Change::RadiusChanged:
        effect->setBlurRadius(6);
        break;
    case Change::None:
    case Change::PixelRatioDoubled:
        break;
    }
}

const Shadow kDialogCard { 20, QPointF(0, 4), QColor(0, 0, 0, 80) };

} // namespace

Q_DECLARE_METATYPE(Shadow)
Q_DECLARE_METATYPE(Change)

class tst_CardShadowEffect : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts with no shadow made yet, by its own effects or others'.
    void init() { CardShadowCache::shared().clear(); }

    void startsFromQtsDefaults()
    {
        const CardShadowEffect ours;
        const QGraphicsDropShadowEffect qts;
        QCOMPARE(ours.color(), qts.color());
        QCOMPARE(ours.offset(), qts.offset());
        QCOMPARE(ours.blurRadius(), qts.blurRadius());
        const QRectF rect(10, 20, 30, 40);
        QCOMPARE(ours.boundingRectFor(rect), qts.boundingRectFor(rect));
    }

    void drawsWhatQtsDropShadowDraws_data()
    {
        QTest::addColumn<Shadow>("shadow");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("dialog card") << kDialogCard << 1.0;
        QTest::newRow("dialog card at 2x") << kDialogCard << 2.0;
        QTest::newRow("light card") << Shadow { 20, QPointF(0, 4), QColor(200, 200, 200) } << 1.0;
        QTest::newRow("button") << Shadow { 16, QPointF(2, 4), QColor(0, 76, 0, 50) } << 1.0;
        QTest::newRow("tile") << Shadow { 10, QPointF(0, 0), QColor(0, 0, 0, 60) } << 1.0;
        QTest::newRow("Qt's defaults")
            << Shadow { 1, QPointF(8, 8), QColor(63, 63, 63, 180) } << 1.0;
        QTest::newRow("uneven") << Shadow { 2.5, QPointF(1.5, -3), QColor(0, 0, 90, 200) } << 1.5;
        QTest::newRow("none") << Shadow { 0, QPointF(0, 0), QColor(0, 0, 0, 80) } << 1.0;
    }
    void drawsWhatQtsDropShadowDraws()
    {
        QFETCH(Shadow, shadow);
        QFETCH(qreal, ratio);
        SideBySide scenes(shadow);
        QCOMPARE(scenes.effect->boundingRect(), scenes.qtEffect->boundingRect());
        const QImage expected = picture(&scenes.qts.window, ratio);
        QCOMPARE(picture(&scenes.ours.window, ratio), expected);
        // Both drew something: the card, and around it its shadow where there is one.
        QVERIFY(paintedOutside(expected, QRect()) > 0);
        if (shadow.radius > 0 || !shadow.offset.isNull())
            QVERIFY(paintedOutside(expected, scenes.ours.card->geometry()) > 0);
    }

    // Each paint of the same card draws the shadow made before; what changes the card's outline,
    // or the shadow itself, makes it anew, and the picture stays the one Qt's effect draws.
    void blursAgainOnlyWhenTheOutlineChanges_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("blurs");
        QTest::newRow("nothing") << Change::None << 0;
        QTest::newRow("opaque inside recoloured") << Change::InsideRecoloured << 0;
        QTest::newRow("caption written where it is see-through") << Change::CaptionWritten << 1;
        QTest::newRow("card resized") << Change::CardResized << 1;
        QTest::newRow("colour changed") << Change::ColourChanged << 1;
        QTest::newRow("offset changed") << Change::OffsetChanged << 1;
        QTest::newRow("radius changed") << Change::RadiusChanged << 1;
        QTest::newRow("pixel ratio doubled") << Change::PixelRatioDoubled << 1;
    }
    void blursAgainOnlyWhenTheOutlineChanges()
    {
        QFETCH(Change, change);
        QFETCH(int, blurs);
        SideBySide scenes(kDialogCard);
        picture(&scenes.ours.window, 1);
        QCOMPARE(scenes.effect->blurCount(), 1);

        apply(change, scenes.ours.card, scenes.effect);
        apply(change, scenes.qts.card, scenes.qtEffect);
        const qreal ratio = change == Change::PixelRatioDoubled ? 2 : 1;
        QCOMPARE(picture(&scenes.ours.window, ratio), picture(&scenes.qts.window, ratio));
        QCOMPARE(scenes.effect->blurCount(), 1 + blurs);
    }

    // A second card alike in outline and shadow settings, as a dialog of the same kind and size
    // shown after another, draws the first one's shadow without a blur of its own; a card that
    // differs in anything its shadow is made from gets its own, and each looks as with Qt's effect.
    void sharesAShadowOnlyBetweenCardsAlikeInAllItIsMadeFrom_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("blurs");
        QTest::newRow("identical cards") << Change::None << 1;
        QTest::newRow("differing only where opaque") << Change::InsideRecoloured << 1;
        QTest::newRow("differing in alpha") << Change::CaptionWritten << 2;
        QTest::newRow("differing in size") << Change::CardResized << 2;
        QTest::newRow("differing in pixel ratio") << Change::PixelRatioDoubled << 2;
        QTest::newRow("differing in colour") << Change::ColourChanged << 2;
        QTest::newRow("differing in offset") << Change::OffsetChanged << 2;
        QTest::newRow("differing in radius") << Change::RadiusChanged << 2;
    }
    void sharesAShadowOnlyBetweenCardsAlikeInAllItIsMadeFrom()
    {
        QFETCH(Change, change);
        QFETCH(int, blurs);
        Scene first;
        auto *firstEffect = makeEffect<CardShadowEffect>(kDialogCard);
        first.card->setGraphicsEffect(firstEffect);
        picture(&first.window, 1);

        SideBySide second(kDialogCard);
        apply(change, second.ours.card, second.effect);
        apply(change, second.qts.card, second.qtEffect);
        const qreal ratio = change == Change::PixelRatioDoubled ? 2 : 1;
        QCOMPARE(picture(&second.ours.window, ratio), picture(&second.qts.window, ratio));
        QCOMPARE(firstEffect->blurCount() + second.effect->blurCount(), blurs);
    }

    // However many shadows are made, those kept stay within the bound, the one used last kept and
    // the one least recently used dropped first; one past the bound on its own is not kept at all.
    void keepsSharedShadowsWithinTheirBound()
    {
        CardShadowCache cache;
        // Shadows of a megabyte each, never painted on: only their size counts here.
        const QSize size(512, 512);
        const QByteArray alpha(64, '\xff');
        const auto keyAt = [&](int dx) {
            CardShadowKey key;
            key.alpha = alpha;
            key.size = size;
            key.offset = QPointF(dx, 0);
            return key;
        };
        int made = 0;
        const auto make = [&](const QSize &shadowSize) {
            return [&made, shadowSize] {
                ++made;
                return QImage(shadowSize, QImage::Format_ARGB32_Premultiplied);
            };
        };
        const qint64 each = 4 * size.width() * size.height() + alpha.size();
        for (int dx = 1; dx <= 2 * CardShadowCache::MaxBytes / each; ++dx) {
            cache.shadow(keyAt(dx), make(size));
            QCOMPARE(made, dx);
            QCOMPARE(cache.shadow(keyAt(1), make(size)).size(), size);
            QCOMPARE(made, dx);
            QCOMPARE(cache.bytes(), cache.count() * each);
            QVERIFY(cache.bytes() <= CardShadowCache::MaxBytes);
        }
        QCOMPARE(cache.count(), int(CardShadowCache::MaxBytes / each));

        const int kept = cache.count();
        const int last = int(2 * CardShadowCache::MaxBytes / each);
        const QSize hugeSize(1024, 2049);
        QCOMPARE(cache.shadow(keyAt(-1), make(hugeSize)).size(), hugeSize);
        QCOMPARE(cache.count(), kept);
        const int before = made;
        cache.shadow(keyAt(-1), make(hugeSize));
        QCOMPARE(made, before + 1);
        cache.shadow(keyAt(1), make(size));
        cache.shadow(keyAt(last), make(size));
        QCOMPARE(made, before + 1);
        cache.shadow(keyAt(2), make(size));
        QCOMPARE(made, before + 2);
    }

    // A progress dialog's bar moves on every tick: the card's shadow is blurred when the dialog
    // first shows, not again for each tick, and the shown dialog looks as with Qt's effect.
    void aDialogsTicksDrawTheShadowMadeAtItsShow()
    {
        BaseDialog dialog(nullptr, true);
        dialog.setTitleVisible(false);
        QFrame *frame = dialog.contentFrame();
        frame->resize(300, 120);
        auto *layout = new QVBoxLayout(frame);
        auto *bar = new QProgressBar(frame);
        layout->addWidget(bar);
        dialog.adjustToContent();
        dialog.setBorderRadius(8);
        QWidget *card = dialog.findChild<QWidget *>(QStringLiteral("mainCentralWidget"));
        auto *effect = qobject_cast<CardShadowEffect *>(card->graphicsEffect());
        QVERIFY(effect);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(effect->blurCount() > 0);
        const int atShow = effect->blurCount();
        for (int value = 10; value <= 100; value += 10) {
            bar->setValue(value);
            dialog.repaint();
        }
        QCOMPARE(effect->blurCount(), atShow);

        const QImage shown = dialog.grab().toImage();
        auto *qtEffect = new QGraphicsDropShadowEffect;
        qtEffect->setBlurRadius(effect->blurRadius());
        qtEffect->setOffset(effect->offset());
        qtEffect->setColor(effect->color());
        card->setGraphicsEffect(qtEffect);
        QCOMPARE(shown, dialog.grab().toImage());
    }
};

QTEST_MAIN(tst_CardShadowEffect)
#include "tst_CardShadowEffect.moc"
