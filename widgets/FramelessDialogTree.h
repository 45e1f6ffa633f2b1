#pragma once

#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The widget tree both frameless dialog bases share: a central widget holding a caption
// bar (logo, stretch, close button) above the white content frame "baseMainFrame".
struct FramelessDialogTree
{
    QWidget *centralWidget = nullptr;
    QVBoxLayout *centralLayout = nullptr;
    QLabel *captionLabel = nullptr;
    QLabel *logoLabel = nullptr;
    QPushButton *closeButton = nullptr;
    QFrame *contentFrame = nullptr;

    // Builds the tree into dialog with the given margin around the central layout and a
    // caption of the default height 30.
    static FramelessDialogTree build(
        QDialog *dialog, int margin, const QString &logoPixmap, const QString &closeButtonSheet);
};
