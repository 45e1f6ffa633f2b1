#include "widgets/StdDeleteFileQuestionDialog.h"

#include "core/FennetTranslatorManage.h"
#include "core/TextUtils.h"
#include "widgets/DialogText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

struct StdDeleteFileQuestionDialog::Form
{
    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *frame = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *widget_title = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *lblTitle = nullptr;
    QWidget *widget_content = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QCheckBox *checkBox_alsoDeleteFile = nullptr;
    QWidget *widget_bottom = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnDelete = nullptr;
};

namespace {
const char DefaultQuestion[]
    = QT_TRANSLATE_NOOP("StdDeleteFileQuestionDialog", "Are you sure to delete the selected item?");

const char DialogSheet[]
    = "QPushButton#btnCancel{\nbackground: #FFFFFF;\nborder: 1px solid #EFEFEF;\n"
      "border-radius: 4px;\nfont-family: 'Poppins Medium';\nfont-size: 14px;\ncolor: #9C9C9C;\n}\n"
      "QPushButton#btnCancel:hover{\nbackground: rgba(116, 25, 227, 0.05);\n}\n"
      "QPushButton#btnDelete{\nbackground: #7419E3;\nborder-radius: 16px;\n"
      "font-family: 'Poppins Medium';\nfont-size: 14px;\ncolor: #FFFFFF;\nborder-radius: 4px;\n}\n"
      "QPushButton#btnDelete:hover{\nbackground-color: rgba(116, 25, 227, 0.8);\n}\n"
      "QPushButton#btnDelete:pressed{\nbackground-color: rgba(116, 25, 227, 0.95);\n}\n";
const char CardSheet[] = "QDialog{\nbackground: transparent;\n}\n"
                         "QFrame#frame{\nbackground: white;\nborder-radius: 16px;\n}\n"
                         "QWidget#widget_title{\nborder-top-left-radius: 16px;\n"
                         "border-top-right-radius: 16px;\n}\n";
const char CheckBoxSheet[]
    = "QCheckBox{\nfont-size: 12px;\nfont-family: Poppins;\ncolor: rgba(92, 92, 92, 1);\n}\n"
      "QCheckBox::indicator:unchecked{\nimage: url(:/image/checkbox_unchecked.png);\n}\n"
      "QCheckBox::indicator:checked{\nimage: url(:/image/checkbox_checked.png);\n}\n";

QSpacerItem *expandingSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

StdDeleteFileQuestionDialog::StdDeleteFileQuestionDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(std::make_unique<Form>())
    , m_closeButton(new QPushButton(this))
    , m_text(QString::fromLatin1(DefaultQuestion))
{
    setupUi();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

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
    connect(m_form->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_form->btnDelete, &QPushButton::clicked, this, &QDialog::accept);
}

StdDeleteFileQuestionDialog::~StdDeleteFileQuestionDialog() = default;

void StdDeleteFileQuestionDialog::setupUi()
{
    Form &f = *m_form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("StdDeleteFileQuestionDialog"));
    resize(420, 192);
    setMinimumSize(420, 192);
    setMaximumSize(420, QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QLatin1String(DialogSheet));

    f.horizontalLayout = new QHBoxLayout(this);
    f.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    f.horizontalLayout->setSpacing(0);
    f.horizontalLayout->setContentsMargins(10, 10, 10, 10);

    f.frame = new QFrame(this);
    f.frame->setObjectName(QStringLiteral("frame"));
    f.frame->setStyleSheet(QLatin1String(CardSheet));
    f.frame->setFrameShape(QFrame::StyledPanel);
    f.frame->setFrameShadow(QFrame::Raised);
    f.verticalLayout_2 = new QVBoxLayout(f.frame);
    f.verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    f.verticalLayout_2->setSpacing(0);
    f.verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    f.widget_title = new QWidget(f.frame);
    f.widget_title->setObjectName(QStringLiteral("widget_title"));
    f.widget_title->setMinimumHeight(32);
    f.horizontalLayout_4 = new QHBoxLayout(f.widget_title);
    f.horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    f.horizontalLayout_4->setSpacing(0);
    f.horizontalLayout_4->setContentsMargins(0, 24, 0, 0);
    f.lblTitle = new QLabel(f.widget_title);
    f.lblTitle->setObjectName(QStringLiteral("lblTitle"));
    f.lblTitle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    f.lblTitle->setMinimumSize(328, 0);
    f.lblTitle->setMaximumSize(328, QWIDGETSIZE_MAX);
    f.lblTitle->setStyleSheet(QStringLiteral(
        "font-family: 'Poppins Medium';\nfont-style: normal;\nfont-size: 14px;\ncolor: #101417;"));
    f.lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    f.lblTitle->setWordWrap(true);
    // The question may name files: never let a name be read as markup.
    f.lblTitle->setTextFormat(Qt::PlainText);
    f.horizontalLayout_4->addWidget(f.lblTitle);
    f.verticalLayout_2->addWidget(f.widget_title);

    f.widget_content = new QWidget(f.frame);
    f.widget_content->setObjectName(QStringLiteral("widget_content"));
    f.widget_content->setMinimumHeight(70);
    f.horizontalLayout_3 = new QHBoxLayout(f.widget_content);
    f.horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    f.horizontalLayout_3->setSpacing(0);
    f.horizontalLayout_3->setContentsMargins(32, 32, 32, 20);
    f.checkBox_alsoDeleteFile = new QCheckBox(f.widget_content);
    f.checkBox_alsoDeleteFile->setObjectName(QStringLiteral("checkBox_alsoDeleteFile"));
    f.checkBox_alsoDeleteFile->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    f.checkBox_alsoDeleteFile->setCursor(Qt::PointingHandCursor);
    f.checkBox_alsoDeleteFile->setStyleSheet(QLatin1String(CheckBoxSheet));
    f.checkBox_alsoDeleteFile->setIconSize(QSize(16, 16));
    f.checkBox_alsoDeleteFile->setChecked(false);
    f.horizontalLayout_3->addWidget(f.checkBox_alsoDeleteFile);
    f.verticalLayout_2->addWidget(f.widget_content);

    f.widget_bottom = new QWidget(f.frame);
    f.widget_bottom->setObjectName(QStringLiteral("widget_bottom"));
    f.widget_bottom->setMinimumSize(0, 64);
    f.widget_bottom->setMaximumSize(QWIDGETSIZE_MAX, 64);
    f.horizontalLayout_2 = new QHBoxLayout(f.widget_bottom);
    f.horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    f.horizontalLayout_2->setSpacing(12);
    f.horizontalLayout_2->setContentsMargins(0, 0, 0, 24);
    f.horizontalLayout_2->addItem(expandingSpacer());
    f.btnCancel = new QPushButton(f.widget_bottom);
    f.btnCancel->setObjectName(QStringLiteral("btnCancel"));
    f.btnCancel->setMinimumSize(120, 40);
    f.btnCancel->setMaximumSize(QWIDGETSIZE_MAX, 40);
    f.btnCancel->setCursor(Qt::PointingHandCursor);
    f.btnCancel->setAutoDefault(false);
    f.horizontalLayout_2->addWidget(f.btnCancel);
    f.btnDelete = new QPushButton(f.widget_bottom);
    f.btnDelete->setObjectName(QStringLiteral("btnDelete"));
    f.btnDelete->setMinimumSize(120, 40);
    f.btnDelete->setMaximumSize(QWIDGETSIZE_MAX, 40);
    f.btnDelete->setCursor(Qt::PointingHandCursor);
    f.horizontalLayout_2->addWidget(f.btnDelete);
    f.horizontalLayout_2->addItem(expandingSpacer());
    f.verticalLayout_2->addWidget(f.widget_bottom);

    f.horizontalLayout->addWidget(f.frame);

    retranslateUi();
    f.btnDelete->setDefault(true);
}

void StdDeleteFileQuestionDialog::retranslateUi()
{
    setWindowTitle(tr("Dialog"));
    showQuestion(tr(DefaultQuestion));
    m_form->checkBox_alsoDeleteFile->setText(tr("Also delete the converted file"));
    m_form->btnCancel->setText(tr("Cancel"));
    m_form->btnDelete->setText(tr("Delete"));
}

void StdDeleteFileQuestionDialog::showQuestion(const QString &text)
{
    DialogText::setWrappedText(m_form->lblTitle, text, 0);
    m_form->lblTitle->adjustSize();
    // A question of one line fits the form as it is. A longer one raises the title row's
    // own minimum, which would otherwise cap the label at the form's height.
    QLabel *label = m_form->lblTitle;
    const bool oneLine = label->minimumHeight() < 2 * QFontMetrics(label->font()).lineSpacing();
    m_form->widget_title->setMinimumHeight(oneLine
            ? 32
            : m_form->horizontalLayout_4->contentsMargins().top() + label->minimumHeight());
    if (isVisible())
        fitQuestion();
}

void StdDeleteFileQuestionDialog::fitQuestion()
{
    // The form fixes the minimum height, which the layout does not raise by itself, so a
    // question of many lines makes room for itself. Layouts only count shown widgets, so
    // this runs once the dialog is visible.
    QLayout *l = layout();
    l->invalidate();
    l->activate();
    const int needed = l->totalMinimumSize().height();
    if (needed > minimumHeight())
        setMinimumHeight(needed);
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
    return m_form->checkBox_alsoDeleteFile->isChecked();
}

void StdDeleteFileQuestionDialog::setCheckBoxText(const QString &text)
{
    m_form->checkBox_alsoDeleteFile->setText(text);
}

void StdDeleteFileQuestionDialog::setDeleteFileChecked(bool checked)
{
    m_form->checkBox_alsoDeleteFile->setChecked(checked);
}

void StdDeleteFileQuestionDialog::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->pos();
    m_dragging = true;
}

void StdDeleteFileQuestionDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(geometry().topLeft() + (event->pos() - m_pressPos));
}

void StdDeleteFileQuestionDialog::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void StdDeleteFileQuestionDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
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
