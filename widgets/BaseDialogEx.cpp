/*
 * Configures the shared dialog core through a different look, passes its maximise hook on as a
 * signal, and adds a helper that puts a black shadow on a given widget.
 */
#include "widgets/BaseDialogEx.h"

namespace {

FramelessDialogCore::Look exLook()
{
    FramelessDialogCore::Look look;
    look.logo = QStringLiteral(":/image/logo@2x.png");
    look.closeIcon = QStringLiteral(":/image/close.png");
    look.closeButtonSheet
        = "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, "
          "0);}QPushButton#mainCaptionCloseBtn:hover { background-color: rgb(255, 0, 0);}";
    look.roundedFrameSheet = "QFrame#baseMainFrame{ border-radius: %1px;}";
    look.leftTopCursorBand = 12;
    look.shadowOnWindow = true;
    look.centreOverParentWindow = false;
    look.styledCaption = false;
    look.keepTopOnScreen = false;
    return look;
}

} // namespace

BaseDialogEx::BaseDialogEx(QWidget *parent, bool shadow)
    : FramelessDialogCore(parent, shadow, exLook())
{
    setEscapeCloseEnabled(false);
}

BaseDialogEx::~BaseDialogEx() = default;

void BaseDialogEx::maximizedStateChanged(bool maximized)
{
    // The core reports the change through this virtual method; listeners outside the class get it
    // as a signal.
    emit windowShowState(maximized);
}

void setWidgetDropShadow(QWidget *widget, qreal opacity)
{
    // Opacity becomes an alpha byte, rounded down: 0.5 gives 127. Values outside 0 to 1 are not
    // clamped here.
    FramelessDialog::setCardShadow(widget, QColor(0, 0, 0, int(opacity * 255)));
}
