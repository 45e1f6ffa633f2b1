/*
 * Asks only while work is under way; with none, the caller may quit at once.
 */
#include "jobs/ui/QuitQuestion.h"

#include "jobs/ActiveWork.h"
#include "widgets/QuestionDialog.h"

#include <QCoreApplication>
#include <QDialog>

bool confirmQuitStoppingWork(QWidget *parent)
{
    if (!ActiveWork::any())
        return true;
    QuestionDialog question(QCoreApplication::translate("MainWindow",
                                "Converting processing will be canceled after quit. Sure to quit?"),
        parent);
    // Any result but acceptance leaves the work running, so stopping comes after this check.
    if (question.exec() != QDialog::Accepted)
        return false;
    ActiveWork::stopAll();
    return true;
}
