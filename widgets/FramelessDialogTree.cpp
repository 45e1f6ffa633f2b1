/*
 * Assembles a frameless dialog's widgets from the outside in: dialog layout, central widget,
 * caption with its own row, then the content frame below. Qt parenting makes the dialog own them
 * all, so the returned struct holds borrowed pointers that die with it. The dialog must have no
 * layout yet, since Qt refuses a second one.
 */
#include "widgets/FramelessDialogTree.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FramelessDialogTree FramelessDialogTree::build(
    QDialog *dialog, int margin, const QString &logoPixmap, const QString &closeButtonSheet)
{
    const int captionHeight = 30;
    FramelessDialogTree t;

    auto *outerLayout = new QVBoxLayout(dialog);
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);

    t.centralWidget = new QWidget(dialog);
    t.centralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    outerLayout->addWidget(t.centralWidget);

    t.centralLayout = new QVBoxLayout(t.centralWidget);
    t.centralLayout->setSpacing(0);
    // The margin sits here and not on the outer layout, so the central widget fills the dialog and
    // the band lies inside it.
    t.centralLayout->setContentsMargins(margin, margin, margin, margin);

    t.captionLabel = new QLabel(t.centralWidget);
    t.captionLabel->setObjectName(QStringLiteral("mainCaptionTitle"));
    t.captionLabel->setMinimumSize(0, captionHeight);
    t.captionLabel->setMaximumSize(QWIDGETSIZE_MAX, captionHeight);
    // The label paints its own text under the row laid on it, so the indent must clear the logo:
    // 20 + 16 = 36, while the logo ends at 10 + 20 = 30.
    t.captionLabel->setIndent(captionHeight * 2 / 3 + 16);

    auto *captionLayout = new QHBoxLayout(t.captionLabel);
    captionLayout->setContentsMargins(10, 0, 6, 0);
    captionLayout->setSpacing(0);
    captionLayout->setDirection(QBoxLayout::LeftToRight);

    t.logoLabel = new QLabel(t.captionLabel);
    t.logoLabel->setPixmap(QPixmap(logoPixmap));
    t.logoLabel->setScaledContents(true);
    t.logoLabel->setMaximumSize(captionHeight * 2 / 3, captionHeight * 2 / 3);
    captionLayout->addWidget(t.logoLabel);
    captionLayout->addStretch();

    t.closeButton = new QPushButton(t.captionLabel);
    t.closeButton->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    t.closeButton->setMaximumSize(20, 20);
    t.closeButton->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    t.closeButton->setStyleSheet(closeButtonSheet);
    captionLayout->addWidget(t.closeButton);

    t.centralLayout->addWidget(t.captionLabel);

    t.contentFrame = new QFrame(t.centralWidget);
    t.contentFrame->setObjectName(QStringLiteral("baseMainFrame"));
    t.contentFrame->setFrameShape(QFrame::NoFrame);
    t.centralLayout->addWidget(t.contentFrame);
    return t;
}
