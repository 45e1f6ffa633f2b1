#include "update/UpgradeBaseDialog.h"

#include "widgets/DialogSeam.h"

#include <QGraphicsDropShadowEffect>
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

UpgradeBaseDialog::UpgradeBaseDialog(QWidget *parent)
    : QDialog(parent)
{
}

void UpgradeBaseDialog::setShadowEffect(QWidget *card)
{
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 80));
    shadow->setOffset(0, 4);
    card->setGraphicsEffect(shadow);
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
    DialogSeam &seam = answerSeams().byClass[className];
    if (!seam.hasAnswer())
        return QDialog::exec();
    answerSeams().answered.append(QString::fromLatin1(className));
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

void UpgradeBaseDialog::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
    QWidget::mousePressEvent(event);
}

void UpgradeBaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QWidget::mouseMoveEvent(event);
}

void UpgradeBaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QWidget::mouseReleaseEvent(event);
}
