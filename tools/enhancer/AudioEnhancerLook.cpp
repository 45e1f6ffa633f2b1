#include "tools/enhancer/AudioEnhancerLook.h"
#include "ui_AudioEnhancerSetting.h"

#include "widgets/FilledButtonRing.h"
#include "widgets/StdButton.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QPushButton>

namespace {

const int SideRadius = 14;
// Every focus ring's colour and width.
const QColor RingLine(0x4A, 0x0E, 0x9C);
const int RingWidth = 2;

// The filled side leaves its focused look to the ring drawn for filled buttons.
const char SelectedSide[]
    = "QPushButton{background:rgba(116, 25, 227, 1);color:rgba(255,255,255,1);"
      "font-size:12px;border:0px;border-radius:14px;}"
      "QPushButton:focus{outline:none;}";
const char UnselectedSide[] = "background:rgba(239, 239, 239, 1);color:rgba(92, 92, 92, 1);"
                              "font-size:12px;border:0px;";
// The side beneath leaves its focused look to SideBeneathRing.
const char UnselectedSideFocus[] = "QPushButton:focus{outline:none;}";
// While the dialog makes what the switch would show, both sides fade as Export does: the fills
// are the faded colours over the white card, opaque, since the chosen side lies over the other.
const char SelectedSideDisabled[]
    = "QPushButton:disabled{background:rgb(220, 197, 248);color:rgba(255, 255, 255, 0.8);}";
const char UnselectedSideDisabled[]
    = "QPushButton:disabled{background:rgb(247, 247, 247);color:rgba(92, 92, 92, 0.4);}";

QString labelStyle(const QString &name, const char *family, int weight, const char *colour)
{
    return QStringLiteral(
        "QLabel#%1{ color: %3; font-family: %4; font-size: %2px; font-weight: %5;}")
        .arg(name)
        .arg(14)
        .arg(QLatin1String(colour), QLatin1String(family))
        .arg(weight);
}

// The focus ring of the side beneath the chosen one. A ring around the side's own box would run
// partly under the chosen side, so it follows the part of the side that shows instead: round
// along its outer end, square at its inner corners, and hollowed along the chosen side's round
// end.
class SideBeneathRing : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *side = qobject_cast<QPushButton *>(watched);
        if (event->type() != QEvent::Paint || !side || !side->hasFocus()
            || side->property(FilledButtonRing::RadiusProperty).isValid())
            return false;
        const QPushButton *chosen = nullptr;
        for (QPushButton *sibling : side->parentWidget()->findChildren<QPushButton *>(
                 QString(), Qt::FindDirectChildrenOnly))
            if (sibling->property(FilledButtonRing::RadiusProperty).isValid())
                chosen = sibling;
        if (!chosen)
            return false;
        static_cast<QObject *>(side)->event(event);
        QPainter painter(side);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ringOf(shown(side, chosen)), RingLine);
        return true;
    }

private:
    // The part of side that chosen leaves in view, in side's coordinates.
    static QPainterPath shown(const QPushButton *side, const QPushButton *chosen)
    {
        const QRectF own(side->rect());
        const bool outerLeft = chosen->x() > side->x();
        // Rounded whole, then squared again on the inner half.
        QPainterPath shape;
        shape.addRoundedRect(own, SideRadius, SideRadius);
        QPainterPath inner;
        inner.addRect(outerLeft ? own.adjusted(own.width() / 2, 0, 0, 0)
                                : own.adjusted(0, 0, -own.width() / 2, 0));
        shape = shape.united(inner);
        QPainterPath cover;
        cover.addRoundedRect(
            QRectF(chosen->geometry().translated(-side->pos())), SideRadius, SideRadius);
        return shape.subtracted(cover);
    }

    // A band RingWidth wide inside the outline of area.
    static QPainterPath ringOf(const QPainterPath &area)
    {
        QPainterPathStroker stroker;
        stroker.setWidth(2 * RingWidth);
        return stroker.createStroke(area).intersected(area);
    }
};

} // namespace

namespace AudioEnhancerLook {

void applyFonts(Ui::audio_enhancer_setting &ui)
{
    QFont timeFont(QStringLiteral("Courier New"), 12);
    timeFont.setStyleHint(QFont::Monospace);
    ui.lab_time->setFont(timeFont);
    ui.mode_lab->setStyleSheet(labelStyle(ui.mode_lab->objectName(), "Poppins", 460, "#5C5C5C"));
    for (QLabel *label : { ui.music2_lab, ui.voice2_lab })
        label->setStyleSheet(labelStyle(label->objectName(), "Poppins", 400, "#333333"));
    for (QLabel *label : { ui.music_lab, ui.voice_lab })
        label->setStyleSheet(labelStyle(label->objectName(), "'Poppins SemiBold'", 600, "#333333"));
}

void setHelpButton(StdButton *button, const QString &tip)
{
    const QPixmap normal(QStringLiteral(":/image/question_tip@2x.png"));
    button->setNormalPixmap(normal);
    button->setPressedPixmap(normal);
    button->setHoverPixmap(QPixmap(QStringLiteral(":/image/question_tip.hover@2x.png")));
    button->setHoverTip(tip);
}

void styleSwitch(QPushButton *selected, QPushButton *other, bool rightSelected)
{
    other->stackUnder(selected);
    QWidget *box = selected->parentWidget();
    const QString ringName = QStringLiteral("sideBeneathRing");
    if (!box->findChild<QObject *>(ringName, Qt::FindDirectChildrenOnly)) {
        auto *ring = new SideBeneathRing(box);
        ring->setObjectName(ringName);
        selected->installEventFilter(ring);
        other->installEventFilter(ring);
    }
    selected->setStyleSheet(QLatin1String(SelectedSide) + QLatin1String(SelectedSideDisabled));
    selected->setProperty(FilledButtonRing::RadiusProperty, SideRadius);
    other->setProperty(FilledButtonRing::RadiusProperty, QVariant());
    // The unselected side keeps its outer corners round and its inner ones square.
    const QString outer = rightSelected ? QStringLiteral("left") : QStringLiteral("right");
    other->setStyleSheet(QStringLiteral("QPushButton{") + QLatin1String(UnselectedSide)
        + QStringLiteral("border-top-%1-radius:14px;border-bottom-%1-radius:14px;}").arg(outer)
        + QLatin1String(UnselectedSideFocus) + QLatin1String(UnselectedSideDisabled));
}

void coverSettings(QWidget *veil, const Ui::audio_enhancer_setting &ui)
{
    veil->setGeometry(0, 15, 580, ui.widget_4->height() + ui.widget_12->height() - 35);
    veil->setStyleSheet(QStringLiteral("background:rgba(255,255,255,0.5);"));
}

} // namespace AudioEnhancerLook
