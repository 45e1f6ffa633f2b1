#include "widgets/StdDeleteFileQuestionDialog.h"

#include "core/FennetTranslatorManage.h"
#include "core/TextUtils.h"
#include "core/ui/FormStyle.h"
#include "ui_StdDeleteFileQuestionDialog.h"
#include "widgets/DialogText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>

namespace {
const char DefaultQuestion[]
    = QT_TRANSLATE_NOOP("StdDeleteFileQuestionDialog", "Are you sure to delete the selected item?");
} // namespace

StdDeleteFileQuestionDialog::StdDeleteFileQuestionDialog(QWidget *parent)
    : FramelessDialog(parent)
    , m_ui(std::make_unique<Ui::StdDeleteFileQuestionDialog>())
    , m_closeButton(new QPushButton(this))
    , m_text(QString::fromLatin1(DefaultQuestion))
{
    m_ui->setupUi(this);
    m_formMinimumHeight = minimumHeight();
    applyFormStyleSheet(this, QStringLiteral("StdDeleteFileQuestionDialog"));
    showQuestion(m_ui->lblTitle->text());
    setDragArea(Qt::AllButtons);
    setEnterKeysIgnored(true);

    // The close button floats over the card's corner, outside the form and its layout.
    m_closeButton->setFixedSize(40, 40);
    m_closeButton->setStyleSheet(borderlessButtonStyleSheet());
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setIcon(QIcon(QPixmap(QStringLiteral(":/image/dialog_close@2x.png"))));
    m_closeButton->setIconSize(QSize(20, 20));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->move(width() - 50, 10);
    m_closeButton->show();
    m_closeButton->raise();

    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnDelete, &QPushButton::clicked, this, &QDialog::accept);
}

StdDeleteFileQuestionDialog::~StdDeleteFileQuestionDialog() = default;

void StdDeleteFileQuestionDialog::showQuestion(const QString &text)
{
    DialogText::setWrappedText(m_ui->lblTitle, text, 0);
    m_ui->lblTitle->adjustSize();
    // A question of one line fits the form as it is. A longer one raises the title row's
    // own minimum, which would otherwise cap the label at the form's height.
    QLabel *label = m_ui->lblTitle;
    // Two lines take a line's height and one line spacing: less than two spacings in a font
    // with leading.
    const QFontMetrics metrics(label->font());
    const bool oneLine = label->minimumHeight() < metrics.lineSpacing() + metrics.height();
    m_ui->widget_title->setMinimumHeight(
        oneLine ? 32 : m_ui->horizontalLayout_4->contentsMargins().top() + label->minimumHeight());
    if (isVisible())
        fitQuestion();
}

void StdDeleteFileQuestionDialog::fitQuestion()
{
    // The form fixes the minimum height, which the layout does not raise by itself, so a
    // question of many lines makes room for itself, and a shorter one that replaces it gives
    // the room back. Layouts only count shown widgets, so this runs once the dialog is visible.
    QLayout *l = layout();
    l->invalidate();
    l->activate();
    const int needed = qMax(m_formMinimumHeight, l->totalMinimumSize().height());
    setMinimumHeight(needed);
    if (height() != needed)
        resize(width(), needed);
}

void StdDeleteFileQuestionDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitQuestion();
}

void StdDeleteFileQuestionDialog::setText(const QString &text)
{
    m_text = text;
    showQuestion(text);
}

void StdDeleteFileQuestionDialog::setNextAnswer(int result, bool deleteFile)
{
    seam().push(result, deleteFile);
}

int StdDeleteFileQuestionDialog::exec()
{
    if (!seam().hasAnswer())
        return QDialog::exec();
    const DialogSeam::Answer answer = seam().take(m_text);
    setDeleteFileChecked(answer.flag);
    setResult(answer.result);
    return answer.result;
}

bool StdDeleteFileQuestionDialog::isDeleteFileChecked() const
{
    return m_ui->checkBox_alsoDeleteFile->isChecked();
}

void StdDeleteFileQuestionDialog::setCheckBoxText(const QString &text)
{
    m_ui->checkBox_alsoDeleteFile->setText(text);
}

void StdDeleteFileQuestionDialog::setDeleteFileChecked(bool checked)
{
    m_ui->checkBox_alsoDeleteFile->setChecked(checked);
}

void StdDeleteFileQuestionDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    FramelessDialog::keyPressEvent(event);
}

void StdDeleteFileQuestionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Callers hand in translated questions; only an English source text finds its
        // context and follows the language. The check box and buttons keep their texts.
        const QByteArray context = FennetTranslatorManage::instance()->contextOf(m_text);
        showQuestion(QCoreApplication::translate(context.constData(), m_text.toUtf8().constData()));
        return;
    }
    QWidget::changeEvent(event);
}
