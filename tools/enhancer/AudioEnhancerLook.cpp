#include "tools/enhancer/AudioEnhancerLook.h"
#include "ui_AudioEnhancerSetting.h"

#include "widgets/FilledButtonRing.h"
#include "widgets/StdButton.h"

#include <QPixmap>
#include <QPushButton>

namespace {

const int SideRadius = 14;

// The filled side leaves its focused look to the ring drawn for filled buttons.
const char SelectedSide[]
    = "QPushButton{background:rgba(116, 25, 227, 1);color:rgba(255,255,255,1);"
      "font-size:12px;border:0px;border-radius:14px;}"
      "QPushButton:focus{outline:none;}";
const char UnselectedSide[] = "background:rgba(239, 239, 239, 1);color:rgba(92, 92, 92, 1);"
                              "font-size:12px;border:0px;";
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
    selected->setStyleSheet(QLatin1String(SelectedSide) + QLatin1String(SelectedSideDisabled));
    selected->setProperty(FilledButtonRing::RadiusProperty, SideRadius);
    other->setProperty(FilledButtonRing::RadiusProperty, QVariant());
    // The unselected side keeps its outer corners round and its inner ones square.
    const QString outer = rightSelected ? QStringLiteral("left") : QStringLiteral("right");
    other->setStyleSheet(QStringLiteral("QPushButton{") + QLatin1String(UnselectedSide)
        + QStringLiteral("border-top-%1-radius:14px;border-bottom-%1-radius:14px;}").arg(outer)
        + QLatin1String(UnselectedSideDisabled));
}

void coverSettings(QWidget *veil, const Ui::audio_enhancer_setting &ui)
{
    veil->setGeometry(0, 15, 580, ui.widget_4->height() + ui.widget_12->height() - 35);
    veil->setStyleSheet(QStringLiteral("background:rgba(255,255,255,0.5);"));
}

} // namespace AudioEnhancerLook
