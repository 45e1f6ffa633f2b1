#include "media/intake/AddFileWd.h"

#include "core/FennetTranslatorManage.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char kTitleProperty[] = "txt";
}

AddFileWd::AddFileWd(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    setAcceptDrops(true);
    connect(m_addButton, &QPushButton::clicked, this, &AddFileWd::sAddFileClicked);
    m_panel->setStyleSheet(QString::fromLatin1(restingStyleSheet()));
}

const char *AddFileWd::restingStyleSheet()
{
    return "QWidget#widget {background-color: rgba(252, 249, 255, 1);}";
}

const char *AddFileWd::dragOverStyleSheet()
{
    return "QWidget#widget {background-color: rgba(245, 237, 255, 1);}";
}

void AddFileWd::setupUi()
{
    setObjectName(QStringLiteral("AddFileWd"));
    resize(600, 400);
    setCursor(Qt::ArrowCursor);
    setStyleSheet(QStringLiteral("QWidget#widget {\nbackground-color: rgba(252, 249, 255, 1);\n}"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("widget"));
    m_panel->setMinimumSize(100, 100);
    // Without this a plain QWidget ignores the background of its style sheet.
    m_panel->setAttribute(Qt::WA_StyledBackground, true);
    outer->addWidget(m_panel);

    auto *column = new QVBoxLayout(m_panel);
    column->addStretch(1);

    m_image = new QLabel(m_panel);
    m_image->setObjectName(QStringLiteral("lblAddFilesImage"));
    m_image->setFixedSize(222, 156);
    m_image->setScaledContents(true);
    column->addWidget(m_image, 0, Qt::AlignHCenter);

    m_title = new QLabel(m_panel);
    m_title->setObjectName(QStringLiteral("lblAddFilesTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(
        QStringLiteral("font-family: 'Poppins SemiBold';\nfont-size: 18px;\ncolor: #101417;"));
    column->addWidget(m_title);

    m_hint = new QLabel(m_panel);
    m_hint->setObjectName(QStringLiteral("lblAddFilesTitle2"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setStyleSheet(
        QStringLiteral("color: #797979;\nfont-family: Poppins;\nfont-size: 14px;"));
    column->addWidget(m_hint);

    m_addButton = new QPushButton(m_panel);
    m_addButton->setObjectName(QStringLiteral("btnAddFile"));
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_addButton->setStyleSheet(QStringLiteral(
        "QPushButton {\n    min-width: 200px;\n    min-height: 40px;\n    max-height: 40px;\n"
        "    color: #FFFFFF;\n    font-size: 18px;\n    background: #7419E3;\n"
        "    border-radius: 10px;\n}\n\nQPushButton:hover {\n"
        "    background-color: rgba(116, 25, 227, 0.7);\n}\n"));
    column->addSpacing(12);
    column->addWidget(m_addButton, 0, Qt::AlignHCenter);
    column->addStretch(1);

    retranslateUi();
}

void AddFileWd::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_title->setText(tr("Title"));
    m_hint->setText(tr("Drag and drop file here"));
    m_addButton->setText(tr("+ Add Files"));
}

void AddFileWd::setTitle(const QString &title)
{
    m_title->setText(title);
    setProperty(kTitleProperty, title);
}

void AddFileWd::setImage(const QPixmap &image)
{
    m_image->setPixmap(image);
}

void AddFileWd::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt tells only a widget that took the enter event when the drag leaves it, so a drag
    // without files is taken here too (or the panel would keep its drag-over colour) and
    // refused in dragMoveEvent, which decides whether the drop is allowed.
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    } else {
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    }
    m_panel->setStyleSheet(QString::fromLatin1(dragOverStyleSheet()));
}

void AddFileWd::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void AddFileWd::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_panel->setStyleSheet(QString::fromLatin1(restingStyleSheet()));
    QWidget::dragLeaveEvent(event);
}

void AddFileWd::dropEvent(QDropEvent *event)
{
    m_panel->setStyleSheet(QString::fromLatin1(restingStyleSheet()));
    emit sFileDropped(event);
}

void AddFileWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        const QVariant stored = property(kTitleProperty);
        if (stored.isValid()) {
            const QString title = stored.toString();
            // The title came from the page already translated; find the English source's
            // context and translate it again in the new language.
            const QByteArray context = FennetTranslatorManage::instance()->contextOf(title);
            m_title->setText(
                QCoreApplication::translate(context.constData(), title.toUtf8().constData()));
        }
        return;
    }
    QWidget::changeEvent(event);
}
