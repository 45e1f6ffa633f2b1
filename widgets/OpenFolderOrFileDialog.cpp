#include "widgets/OpenFolderOrFileDialog.h"

#include "core/FileUtils.h"
#include "widgets/DialogText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

struct OpenFolderOrFileDialog::Form
{
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *btnClose = nullptr;
    QWidget *widget_2 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *lblMessage = nullptr;
    QFrame *frame = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QPushButton *btnOpenFolder = nullptr;
    QPushButton *btnOpenFile = nullptr;
};

namespace {
const char FormSheet[]
    = "QPushButton#btnOpenFolder{\nbackground: #FFFFFF;\nborder: 1px solid #EFEFEF;\n"
      "border-radius: 4px;\nfont-family: 'Poppins Medium';\nfont-size: 14px;\ncolor: #9C9C9C;\n}\n"
      "QPushButton#btnOpenFolder:hover{\nbackground: rgba(116, 25, 227, 0.05);\n}\n"
      "QPushButton#btnOpenFile{\nbackground: rgb(116, 25, 227);\nborder: none;\n"
      "border-radius: 4px;\nfont-family: 'Poppins Medium';\nfont-size: 14px;\ncolor: #FFFFFF;\n}\n"
      "QPushButton#btnOpenFile:hover{\nbackground: rgba(116, 25, 227, 0.8);\n}\n"
      "QPushButton#btnOpenFile:pressed{\nbackground: rgba(116, 25, 227, 0.95);\n}\n";

QSpacerItem *expandingSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

OpenFolderOrFileDialog::OpenFolderOrFileDialog(const QString &filePath, QWidget *parent)
    : BaseDialog(parent, false)
    , m_form(std::make_unique<Form>())
    , m_filePath(filePath)
{
    // Popup on top of the dialog type makes a tool window: no taskbar entry.
    setWindowFlags(windowFlags() | Qt::Popup);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(44);
    setupUi();
    adjustToContent();
    setBorderRadius(16);
    m_form->btnClose->raise();
    connect(m_form->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_form->btnOpenFolder, &QPushButton::clicked, this,
        &OpenFolderOrFileDialog::onBtnOpenFolderClicked);
    connect(m_form->btnOpenFile, &QPushButton::clicked, this,
        &OpenFolderOrFileDialog::onBtnOpenFileClicked);
}

OpenFolderOrFileDialog::~OpenFolderOrFileDialog() = default;

void OpenFolderOrFileDialog::setupUi()
{
    Form &f = *m_form;
    QFrame *content = contentFrame();
    content->resize(360, 152);
    content->setMinimumSize(360, 0);
    content->setMaximumSize(360, QWIDGETSIZE_MAX);
    content->setStyleSheet(QLatin1String(FormSheet));

    f.verticalLayout = new QVBoxLayout(content);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(0);
    f.verticalLayout->setContentsMargins(0, 0, 0, 0);

    f.widget = new QWidget(content);
    f.widget->setObjectName(QStringLiteral("widget"));
    f.widget->setFixedHeight(28);
    f.horizontalLayout = new QHBoxLayout(f.widget);
    f.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    f.horizontalLayout->setSpacing(6);
    f.horizontalLayout->setContentsMargins(21, 8, 12, 0);
    f.horizontalLayout->addItem(expandingSpacer());
    f.btnClose = new QPushButton(f.widget);
    f.btnClose->setObjectName(QStringLiteral("btnClose"));
    f.btnClose->setFixedSize(20, 20);
    f.btnClose->setFocusPolicy(Qt::NoFocus);
    f.btnClose->setStyleSheet(QStringLiteral("border: 0;"));
    f.btnClose->setIcon(QIcon(QStringLiteral(":/image/dialog_close@2x.png")));
    f.btnClose->setIconSize(QSize(20, 20));
    f.horizontalLayout->addWidget(f.btnClose);
    f.verticalLayout->addWidget(f.widget);

    f.widget_2 = new QWidget(content);
    f.widget_2->setObjectName(QStringLiteral("widget_2"));
    f.horizontalLayout_2 = new QHBoxLayout(f.widget_2);
    f.horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    f.horizontalLayout_2->setSpacing(6);
    f.horizontalLayout_2->setContentsMargins(12, 0, 12, 0);
    f.lblMessage = new QLabel(f.widget_2);
    f.lblMessage->setObjectName(QStringLiteral("lblMessage"));
    f.lblMessage->setFixedWidth(328);
    f.lblMessage->setAlignment(Qt::AlignCenter);
    f.lblMessage->setStyleSheet(
        QStringLiteral("font-size: 14px;\nline-height: 18px;\ncolor: #101417;"));
    f.lblMessage->setWordWrap(true);
    f.lblMessage->setTextFormat(Qt::PlainText);
    DialogText::setWrappedText(f.lblMessage,
        QStringLiteral("Congratulations! The file has been successfully exported."), 0);
    f.horizontalLayout_2->addWidget(f.lblMessage);
    f.verticalLayout->addWidget(f.widget_2);

    f.verticalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    f.frame = new QFrame(content);
    f.frame->setObjectName(QStringLiteral("frame"));
    f.frame->setMaximumHeight(76);
    f.frame->setFrameShape(QFrame::StyledPanel);
    f.frame->setFrameShadow(QFrame::Raised);
    f.horizontalLayout_3 = new QHBoxLayout(f.frame);
    f.horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    f.horizontalLayout_3->setSpacing(16);
    f.horizontalLayout_3->setContentsMargins(-1, 0, -1, 24);
    f.horizontalLayout_3->addItem(expandingSpacer());
    for (QPushButton **button : { &f.btnOpenFolder, &f.btnOpenFile }) {
        *button = new QPushButton(f.frame);
        (*button)->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        (*button)->setMinimumSize(120, 40);
        (*button)->setMaximumHeight(40);
        (*button)->setCursor(Qt::PointingHandCursor);
        f.horizontalLayout_3->addWidget(*button);
    }
    f.btnOpenFolder->setObjectName(QStringLiteral("btnOpenFolder"));
    f.btnOpenFolder->setFocusPolicy(Qt::NoFocus);
    f.btnOpenFile->setObjectName(QStringLiteral("btnOpenFile"));
    f.btnOpenFile->setDefault(true);
    f.horizontalLayout_3->addItem(expandingSpacer());
    f.verticalLayout->addWidget(f.frame);

    retranslateUi();
}

void OpenFolderOrFileDialog::retranslateUi()
{
    m_form->btnOpenFolder->setText(tr("Open Folder"));
    m_form->btnOpenFile->setText(tr("Open File"));
}

void OpenFolderOrFileDialog::setMessage(const QString &message)
{
    DialogText::setWrappedText(m_form->lblMessage, message, 0);
    growToContent();
}

void OpenFolderOrFileDialog::onBtnOpenFolderClicked()
{
    close();
    showFileInExplorer(m_filePath);
}

void OpenFolderOrFileDialog::onBtnOpenFileClicked()
{
    close();
    if (!openFile(m_filePath))
        showFileInExplorer(m_filePath);
}
