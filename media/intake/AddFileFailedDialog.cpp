#include "media/intake/AddFileFailedDialog.h"

#include "core/TextUtils.h"
#include "widgets/DialogSeam.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

struct AddFileFailedDialog::Form
{
    QFrame *frame = nullptr;
    QWidget *widgetTitle = nullptr;
    QLabel *lblDialogTitle = nullptr;
    QPushButton *btnClose = nullptr;
    QWidget *widget = nullptr;
    QLabel *lblTip = nullptr;
    QListView *listView = nullptr;
    QWidget *widgetBottom = nullptr;
    QPushButton *btnYes = nullptr;
};

AddFileFailedDialog::AddFileFailedDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(std::make_unique<Form>())
{
    setupUi();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_form->btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_form->btnYes, &QPushButton::clicked, this, &QDialog::close);
    m_form->btnClose->setStyleSheet(borderlessButtonStyleSheet());
}

AddFileFailedDialog::~AddFileFailedDialog() = default;

void AddFileFailedDialog::setupUi()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("AddFileFailedDialog"));
    resize(578, 330);
    setStyleSheet(QStringLiteral(
        "QListView {\nborder: none;\ncolor: rgb(177,177,177);\n}\n\nQFrame#frame\n{\n"
        "\tbackground: white;\n\tborder-radius:12px;\n}\n\nQLabel#label_3\n{\n"
        "\tfont-size: 16px;\n\tcolor: #585858;\n}\n\nQWidget#widgetTitle\n{\n"
        "\tborder-top-left-radius:12px;\n\tborder-top-right-radius:12px;\n"
        "\tbackground: #F7F9FC;\n}\n\nQLabel#lblTip {\n\tfont-size: 12px;\n"
        "\tcolor: rgb(72,72,82);\n}\n"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(9, 9, 9, 9);
    f.frame = new QFrame(this);
    f.frame->setObjectName(QStringLiteral("frame"));
    f.frame->setFixedSize(560, 312);
    outer->addWidget(f.frame);

    auto *column = new QVBoxLayout(f.frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    f.widgetTitle = new QWidget(f.frame);
    f.widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
    f.widgetTitle->setFixedHeight(40);
    f.widgetTitle->setAttribute(Qt::WA_StyledBackground, true);
    auto *titleRow = new QHBoxLayout(f.widgetTitle);
    titleRow->setContentsMargins(24, 0, 12, 0);
    f.lblDialogTitle = new QLabel(f.widgetTitle);
    f.lblDialogTitle->setObjectName(QStringLiteral("lblDialogTitle"));
    f.lblDialogTitle->setStyleSheet(
        QStringLiteral("font-size: 12px;\nfont-family: Poppins;\ncolor: #101417;"));
    f.lblDialogTitle->setText(QStringLiteral("Add File failed"));
    titleRow->addWidget(f.lblDialogTitle);
    titleRow->addStretch(1);
    f.btnClose = new QPushButton(f.widgetTitle);
    f.btnClose->setObjectName(QStringLiteral("btnClose"));
    f.btnClose->setFixedSize(24, 24);
    f.btnClose->setCursor(Qt::PointingHandCursor);
    f.btnClose->setIcon(QIcon(QStringLiteral(":/image/nav_close@2x.png")));
    f.btnClose->setIconSize(QSize(20, 20));
    titleRow->addWidget(f.btnClose);
    column->addWidget(f.widgetTitle);

    f.widget = new QWidget(f.frame);
    f.widget->setObjectName(QStringLiteral("widget"));
    f.widget->setMinimumHeight(100);
    auto *body = new QVBoxLayout(f.widget);
    body->setContentsMargins(24, 16, 24, 0);
    body->setSpacing(8);
    f.lblTip = new QLabel(f.widget);
    f.lblTip->setObjectName(QStringLiteral("lblTip"));
    f.lblTip->setWordWrap(true);
    body->addWidget(f.lblTip);
    f.listView = new QListView(f.widget);
    f.listView->setObjectName(QStringLiteral("listView"));
    f.listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    body->addWidget(f.listView);
    column->addWidget(f.widget, 1);

    f.widgetBottom = new QWidget(f.frame);
    f.widgetBottom->setObjectName(QStringLiteral("widgetBottom"));
    auto *bottomRow = new QHBoxLayout(f.widgetBottom);
    bottomRow->setContentsMargins(24, 16, 24, 24);
    bottomRow->addStretch(1);
    f.btnYes = new QPushButton(f.widgetBottom);
    f.btnYes->setObjectName(QStringLiteral("btnYes"));
    f.btnYes->setFixedSize(106, 32);
    f.btnYes->setDefault(true);
    f.btnYes->setStyleSheet(QStringLiteral(
        "QPushButton {\nbackground: #7419E3;\nborder-radius: 16px;\n"
        "font-family: 'Poppins Medium';\nfont-size: 14px;\ncolor: #FFFFFF;\n"
        "border-radius: 4px;\n}\n\nQPushButton:hover {\n"
        "    background-color: rgba(116, 25, 227, 0.8);\n}\n\nQPushButton:pressed {\n"
        "    background-color: rgba(116, 25, 227, 0.95);\n}"));
    bottomRow->addWidget(f.btnYes);
    column->addWidget(f.widgetBottom);

    retranslateUi();
}

void AddFileFailedDialog::retranslateUi()
{
    setWindowTitle(tr("Dialog"));
    m_form->btnClose->setToolTip(tr("Close"));
    m_form->lblTip->setText(
        tr("The file is corrupt, or the format is not supported. Please add another file."));
    m_form->btnYes->setText(tr("OK"));
}

void AddFileFailedDialog::setTitle(const QString &title)
{
    m_form->lblDialogTitle->setText(title);
}

void AddFileFailedDialog::setFailedFiles(
    const QStringList &unsupportedFiles, const QStringList &cantParseFiles)
{
    if (!unsupportedFiles.isEmpty())
        m_form->lblTip->setText(tr("The format is not supported."));
    if (!cantParseFiles.isEmpty())
        m_form->lblTip->setText(tr("Invalid file."));
    if (!unsupportedFiles.isEmpty() && !cantParseFiles.isEmpty())
        m_form->lblTip->setText(tr("The format is not supported or the file is invalid."));

    auto *model = new QStandardItemModel(this);
    for (const QStringList *list : { &unsupportedFiles, &cantParseFiles }) {
        for (const QString &path : *list) {
            auto *item = new QStandardItem(path);
            item->setEditable(false);
            model->appendRow(item);
        }
    }
    m_form->listView->setModel(model);
    delete m_model;
    m_model = model;
    m_listed = (unsupportedFiles + cantParseFiles).join(QLatin1Char('\n'));
}

static DialogSeam &failedSeam()
{
    static DialogSeam seam;
    return seam;
}

void AddFileFailedDialog::setNextAnswer(int result)
{
    failedSeam().push(result);
}

QStringList AddFileFailedDialog::answeredTexts()
{
    return failedSeam().texts();
}

void AddFileFailedDialog::clearAnswers()
{
    failedSeam().clear();
}

int AddFileFailedDialog::exec()
{
    if (failedSeam().hasAnswer()) {
        const int result = failedSeam().take(m_listed).result;
        setResult(result);
        return result;
    }
    return QDialog::exec();
}

void AddFileFailedDialog::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->pos();
    m_dragging = true;
    QDialog::mousePressEvent(event);
}

void AddFileFailedDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(pos() + event->pos() - m_pressPos);
    QDialog::mouseMoveEvent(event);
}

void AddFileFailedDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void AddFileFailedDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void AddFileFailedDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    QDialog::changeEvent(event);
}
