/*
 * Supplies the look that BaseDialog hands to FramelessDialogCore at construction, and turns a
 * built form into a small text card on request.
 */
#include "widgets/BaseDialog.h"

#include "widgets/DialogHitZones.h"
#include "widgets/DialogText.h"

#include <QLabel>

namespace {

FramelessDialogCore::Look baseLook()
{
    FramelessDialogCore::Look look;
    look.logo = QStringLiteral(":/image/app_logo@2x.png");
    look.closeIcon = QStringLiteral(":/image/nav_close.png");
    look.closeButtonSheet
        = "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, "
          "0);}QPushButton#mainCaptionCloseBtn:hover { background-color: #FF5555;}";
    // The %1 stays open for the corner radius, which is not known yet when the look is built.
    look.roundedFrameSheet = "QFrame#baseMainFrame{ border-radius: %1px; }";
    look.leftTopCursorBand = DialogHitZones::ShadowMargin;
    return look;
}

} // namespace

BaseDialog::BaseDialog(QWidget *parent, bool shadow)
    : FramelessDialogCore(parent, shadow, baseLook())
{
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::setUpTextCard(
    int titleHeight, QLabel *label, const QString &text, int minimumHeight)
{
    // Popup on top of the dialog type makes a tool window: no taskbar entry.
    setWindowFlags(windowFlags() | Qt::Popup);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(titleHeight);
    adjustToContent();
    setBorderRadius(16);
    setKeyCloseEnabled(true);
    // The label gets its text and its size before growToContent runs, so the card is fitted to the
    // final label. Called earlier, the card would be fitted without the wrapped text.
    DialogText::setWrappedText(label, text, minimumHeight);
    label->adjustSize();
    growToContent();
}
