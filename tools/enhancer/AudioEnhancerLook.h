#pragma once

class QPushButton;
class QWidget;
class StdButton;
class QString;
namespace Ui {
class audio_enhancer_setting;
}

// The enhancement dialog's look set in code: the fonts, the two sides of the
// Enhanced/Original switch, the question-mark buttons and the veil over the settings.
namespace AudioEnhancerLook {

// The fonts of the labels and of the time.
void applyFonts(Ui::audio_enhancer_setting &ui);
// A question-mark button that shows tip while hovered.
void setHelpButton(StdButton *button, const QString &tip);
// Paints selected as the chosen side of the switch and other beneath it; rightSelected tells
// which outer corners of other stay round.
void styleSwitch(QPushButton *selected, QPushButton *other, bool rightSelected);
// Lays the veil over the settings below the switch.
void coverSettings(QWidget *veil, const Ui::audio_enhancer_setting &ui);

} // namespace AudioEnhancerLook
