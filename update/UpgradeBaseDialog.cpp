/*
 * Gives the update dialogs their shared window behaviour and lets tests answer them.
 * setNextAnswer() queues an answer under a class name, and exec() of a dialog of that class takes
 * it instead of showing the window. Without a queued answer exec() runs as usual.
 */
#include "update/UpgradeBaseDialog.h"

#include "widgets/DialogSeam.h"

#include <QHash>

namespace {

struct AnswerSeams
{
    QHash<QByteArray, DialogSeam> byClass;
    QStringList answered;
};

AnswerSeams &answerSeams()
{
    static AnswerSeams seams;
    return seams;
}

} // namespace

UpgradeBaseDialog::UpgradeBaseDialog(QWidget *parent, Qt::WindowFlags extraFlags)
    : FramelessDialog(parent, extraFlags)
{
    setDragArea(Qt::LeftButton);
}

void UpgradeBaseDialog::setShadowEffect(QWidget *card)
{
    setCardShadow(card, QColor(0, 0, 0, 80));
}

void UpgradeBaseDialog::setNextAnswer(const char *className, Answer answer)
{
    answerSeams().byClass[QByteArray(className)].push(answer);
}

QStringList UpgradeBaseDialog::answeredDialogs()
{
    return answerSeams().answered;
}

QStringList UpgradeBaseDialog::answeredTexts(const char *className)
{
    return answerSeams().byClass.value(QByteArray(className)).texts();
}

void UpgradeBaseDialog::clearAnswers()
{
    answerSeams().byClass.clear();
    answerSeams().answered.clear();
}

int UpgradeBaseDialog::exec()
{
    const QByteArray className(metaObject()->className());
    // metaObject() is virtual, so this is the name of the actual subclass, the key setNextAnswer()
    // has to use.
    DialogSeam &seam = answerSeams().byClass[className];
    if (!seam.hasAnswer())
        return QDialog::exec();
    answerSeams().answered.append(QString::fromLatin1(className));
    // The seam is not to be used after this call: answer() may run further dialogs, whose exec()
    // can add classes to the hash and move its entries.
    answer(Answer(seam.take(seamText()).result));
    return result();
}

void UpgradeBaseDialog::answer(Answer answer)
{
    if (answer == Confirm)
        accept();
    else
        reject();
}
