#include "formats/ui/CustomOutputSettingsDialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "formats/CustomResolutions.h"

namespace {

const char *const StyleSheet = R"(
QDialog, QWidget { background: transparent; }
#frame { background: white; border-radius: 12px; }
#widgetTitle {
    background: #F7F9FC; border-top-left-radius: 12px; border-top-right-radius: 12px;
}
#lblDialogTitle, #label, #label_2 { font-family: Poppins; font-size: 12px; color: #101417; }
#btnClose { border: none; }
#widget { border-top: 1px solid #E9ECF1; }
QLineEdit {
    background: white; border: 1px solid #DEE3EF; min-height: 22px; max-height: 22px;
    border-radius: 12px; padding-left: 12px; padding-right: 12px;
    font-family: Poppins; font-size: 12px;
}
#btnYes {
    background: #7419E3; color: white; font-family: 'Poppins Medium'; font-size: 14px;
    border: none; border-radius: 4px;
}
#btnYes:hover { background: rgba(116, 25, 227, 0.8); }
#btnYes:pressed { background: rgba(116, 25, 227, 0.95); }
#btnCancel {
    background: white; border: 1px solid #EFEFEF; border-radius: 4px;
    font-family: 'Poppins Medium'; font-size: 14px; color: #9C9C9C;
}
#btnCancel:hover { background: rgba(116, 25, 227, 0.05); }
)";

int readNumber(const QLineEdit *edit)
{
    bool ok = false;
    const int value = edit->text().toInt(&ok, 10);
    return ok ? value : 0;
}

template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

struct CustomOutputSettingsDialog::Form
{
    QFrame *frame;
    QWidget *widgetTitle;
    QLabel *lblDialogTitle;
    QPushButton *btnClose;
    QWidget *widgetName;
    QLabel *label;
    QLabel *label_format;
    QWidget *widgetName_2;
    QLabel *label_2;
    QLineEdit *lineEdit_width;
    QLabel *label_3;
    QLineEdit *lineEdit_height;
    QWidget *widget;
    QPushButton *btnYes;
    QPushButton *btnCancel;

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("CustomOutputSettingsDialog"));
        dialog->resize(600, 268);
        dialog->setMinimumSize(600, 268);
        dialog->setMaximumWidth(600);
        dialog->setStyleSheet(QLatin1String(StyleSheet));
        auto *outer = new QVBoxLayout(dialog);

        frame = named<QFrame>(dialog, "frame");
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        outer->addWidget(frame);
        auto *frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        frameLayout->setSpacing(0);

        widgetTitle = named<QWidget>(frame, "widgetTitle");
        widgetTitle->setAttribute(Qt::WA_StyledBackground);
        widgetTitle->setFixedHeight(40);
        auto *titleRow = new QHBoxLayout(widgetTitle);
        titleRow->setContentsMargins(0, 0, 0, 0);
        titleRow->addSpacing(24);
        lblDialogTitle = named<QLabel>(widgetTitle, "lblDialogTitle");
        lblDialogTitle->setMinimumWidth(100);
        lblDialogTitle->setText(QStringLiteral("Conversion Settings"));
        titleRow->addWidget(lblDialogTitle);
        titleRow->addStretch();
        btnClose = named<QPushButton>(widgetTitle, "btnClose");
        btnClose->setFixedSize(24, 24);
        btnClose->setCursor(Qt::PointingHandCursor);
        btnClose->setIcon(QIcon(QStringLiteral(":/image/nav_close@2x.png")));
        btnClose->setIconSize(QSize(16, 16));
        titleRow->addWidget(btnClose);
        titleRow->addSpacing(10);
        frameLayout->addWidget(widgetTitle);

        widgetName = named<QWidget>(frame, "widgetName");
        auto *nameRow = new QHBoxLayout(widgetName);
        nameRow->setContentsMargins(32, 16, 60, 16);
        nameRow->setSpacing(16);
        label = named<QLabel>(widgetName, "label");
        label->setFixedWidth(80);
        nameRow->addWidget(label);
        label_format = named<QLabel>(widgetName, "label_format");
        label_format->setFixedWidth(200);
        label_format->setText(QStringLiteral("MP4"));
        nameRow->addWidget(label_format);
        nameRow->addStretch();
        frameLayout->addWidget(widgetName);

        widgetName_2 = named<QWidget>(frame, "widgetName_2");
        auto *sizeRow = new QHBoxLayout(widgetName_2);
        sizeRow->setContentsMargins(32, 16, 60, 16);
        sizeRow->setSpacing(16);
        label_2 = named<QLabel>(widgetName_2, "label_2");
        label_2->setFixedWidth(80);
        sizeRow->addWidget(label_2);
        lineEdit_width = named<QLineEdit>(widgetName_2, "lineEdit_width");
        sizeRow->addWidget(lineEdit_width);
        label_3 = named<QLabel>(widgetName_2, "label_3");
        sizeRow->addWidget(label_3);
        lineEdit_height = named<QLineEdit>(widgetName_2, "lineEdit_height");
        sizeRow->addWidget(lineEdit_height);
        sizeRow->addStretch();
        frameLayout->addWidget(widgetName_2);
        frameLayout->addStretch();

        widget = named<QWidget>(frame, "widget");
        widget->setAttribute(Qt::WA_StyledBackground);
        widget->setFixedHeight(64);
        auto *buttons = new QHBoxLayout(widget);
        const QMargins defaults = buttons->contentsMargins();
        buttons->setContentsMargins(defaults.left(), 16, 24, 16);
        buttons->setSpacing(24);
        buttons->addStretch();
        btnYes = named<QPushButton>(widget, "btnYes");
        btnYes->setFixedSize(106, 32);
        buttons->addWidget(btnYes);
        btnCancel = named<QPushButton>(widget, "btnCancel");
        btnCancel->setFixedSize(106, 32);
        buttons->addWidget(btnCancel);
        frameLayout->addWidget(widget);

        retranslateUi(dialog);
    }

    void retranslateUi(QDialog *dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("CustomOutputSettingsDialog", "Dialog"));
        btnClose->setToolTip(QCoreApplication::translate("CustomOutputSettingsDialog", "Close"));
        label->setText(QCoreApplication::translate("CustomOutputSettingsDialog", "Format"));
        label_2->setText(QCoreApplication::translate("CustomOutputSettingsDialog", "Resolution"));
        lineEdit_width->setText(QCoreApplication::translate("CustomOutputSettingsDialog", "1024"));
        lineEdit_width->setPlaceholderText(
            QCoreApplication::translate("CustomOutputSettingsDialog", "width"));
        label_3->setText(QCoreApplication::translate("CustomOutputSettingsDialog", "*"));
        lineEdit_height->setText(QCoreApplication::translate("CustomOutputSettingsDialog", "768"));
        lineEdit_height->setPlaceholderText(
            QCoreApplication::translate("CustomOutputSettingsDialog", "height"));
        btnYes->setText(QCoreApplication::translate("CustomOutputSettingsDialog", "Confirm"));
        btnCancel->setText(QCoreApplication::translate("CustomOutputSettingsDialog", "Cancel"));
    }
};

CustomOutputSettingsDialog::CustomOutputSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Form)
{
    ui->setupUi(this);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    ui->frame->setGraphicsEffect(shadow);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    connect(
        ui->btnClose, &QPushButton::clicked, this, &CustomOutputSettingsDialog::onCancelClicked);
    connect(
        ui->btnCancel, &QPushButton::clicked, this, &CustomOutputSettingsDialog::onCancelClicked);
    connect(ui->btnYes, &QPushButton::clicked, this, &CustomOutputSettingsDialog::onYesClicked);

    ui->lineEdit_width->setValidator(new QIntValidator(CustomMinWidth, CustomMaxWidth, this));
    ui->lineEdit_height->setValidator(new QIntValidator(CustomMinHeight, CustomMaxHeight, this));
}

CustomOutputSettingsDialog::~CustomOutputSettingsDialog()
{
    delete ui;
}

void CustomOutputSettingsDialog::setFormatText(const QString &text)
{
    ui->label_format->setText(text);
}

void CustomOutputSettingsDialog::setTitle(const QString &title)
{
    ui->lblDialogTitle->setText(title);
}

VideoFormat CustomOutputSettingsDialog::videoFormat() const
{
    // The validators let empty and out-of-range texts stand while typing.
    return clampedCustomResolution(width(), height());
}

int CustomOutputSettingsDialog::width() const
{
    return readNumber(ui->lineEdit_width);
}

int CustomOutputSettingsDialog::height() const
{
    return readNumber(ui->lineEdit_height);
}

void CustomOutputSettingsDialog::onYesClicked()
{
    accept();
}

void CustomOutputSettingsDialog::onCancelClicked()
{
    reject();
}

void CustomOutputSettingsDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragStart = event->pos();
    m_dragging = true;
}

void CustomOutputSettingsDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(pos() + (event->pos() - m_dragStart));
}

void CustomOutputSettingsDialog::mouseReleaseEvent(QMouseEvent * /*event*/)
{
    m_dragging = false;
}

void CustomOutputSettingsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        return;
    QDialog::keyPressEvent(event);
}
