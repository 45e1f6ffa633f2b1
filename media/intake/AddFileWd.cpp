#include "media/intake/AddFileWd.h"

#include "core/FennetTranslatorManage.h"
#include "core/ui/FormStyle.h"
#include "ui_AddFileWd.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QEvent>
#include <QMimeData>

namespace {
const char kTitleProperty[] = "txt";
}

AddFileWd::AddFileWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::AddFileWd>())
{
    m_ui->setupUi(this);
    applyFormStyleSheet(this, QStringLiteral("AddFileWd"));
    // Without this a plain QWidget ignores the background of its style sheet.
    m_ui->widget->setAttribute(Qt::WA_StyledBackground, true);
    setAcceptDrops(true);
    connect(m_ui->btnAddFile, &QPushButton::clicked, this, &AddFileWd::sAddFileClicked);
    m_ui->widget->setStyleSheet(QString::fromLatin1(restingStyleSheet()));
}

AddFileWd::~AddFileWd() = default;

const char *AddFileWd::restingStyleSheet()
{
    return "QWidget#widget {background-color: rgba(252, 249, 255, 1);}";
}

const char *AddFileWd::dragOverStyleSheet()
{
    return "QWidget#widget {background-color: rgba(245, 237, 255, 1);}";
}

void AddFileWd::setTitle(const QString &title)
{
    m_ui->lblAddFilesTitle->setText(title);
    setProperty(kTitleProperty, title);
}

void AddFileWd::setImage(const QPixmap &image)
{
    m_ui->lblAddFilesImage->setPicture(QString());
    m_ui->lblAddFilesImage->setPixmap(image);
}

void AddFileWd::setPicture(const QString &picture)
{
    m_ui->lblAddFilesImage->setPicture(picture);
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
    m_ui->widget->setStyleSheet(QString::fromLatin1(dragOverStyleSheet()));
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
    m_ui->widget->setStyleSheet(QString::fromLatin1(restingStyleSheet()));
    QWidget::dragLeaveEvent(event);
}

void AddFileWd::dropEvent(QDropEvent *event)
{
    m_ui->widget->setStyleSheet(QString::fromLatin1(restingStyleSheet()));
    emit sFileDropped(event);
}

void AddFileWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        const QVariant stored = property(kTitleProperty);
        if (stored.isValid()) {
            const QString title = stored.toString();
            // The title came from the page already translated; find the English source's
            // context and translate it again in the new language.
            const QByteArray context = FennetTranslatorManage::instance()->contextOf(title);
            m_ui->lblAddFilesTitle->setText(
                QCoreApplication::translate(context.constData(), title.toUtf8().constData()));
        }
        return;
    }
    QWidget::changeEvent(event);
}
