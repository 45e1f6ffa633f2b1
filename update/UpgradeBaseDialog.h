#pragma once

#include "widgets/FramelessDialog.h"

#include <QStringList>

// The base of the update dialogs: a card with a soft shadow on a frameless window that the
// left mouse button drags.
class UpgradeBaseDialog : public FramelessDialog
{
    Q_OBJECT

public:
    // What a test answers in place of the user.
    enum Answer {
        Dismiss, // Escape or the window's close request; a dialog that refuses them stays
        CloseButton, // the close cross, or Cancel, "Not Now", "No"
        Confirm, // the main button: "Update", "OK", "Yes"
    };

    UpgradeBaseDialog(QWidget *parent, Qt::WindowFlags extraFlags);

    void setShadowEffect(QWidget *card);

    // Tests: the next exec() of an update dialog of the class className ("UpgradeDlg") does
    // not show it and acts as if the user had given answer; exec() then returns, also where
    // the real dialog would have stayed open.
    static void setNextAnswer(const char *className, Answer answer);
    // Tests: the class names of the dialogs answered so far, oldest first, and the texts they
    // showed (the question or message each one asks; empty for those without one).
    static QStringList answeredDialogs();
    static QStringList answeredTexts(const char *className);
    // Tests: forgets the answers given and those still queued.
    static void clearAnswers();

    int exec() override;

protected:
    // A queued answer, in place of the user; the base reacts as a plain dialog does.
    virtual void answer(Answer answer);
    // The text a test sees recorded for this dialog.
    virtual QString seamText() const { return QString(); }
};
