#include "widgets/MenuButton.h"

#include "core/FennetTranslatorManage.h"
#include "ui_MenuButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QResizeEvent>

namespace {
// The title starts right of the icon; the tail icon sits in the last stretch on the right.
constexpr int kTitleLeft = 40;
constexpr int kTailRoom = 24;
} // namespace

MenuButton::MenuButton(QWidget *parent)
    : QPushButton(parent)
    , m_ui(std::make_unique<Ui::MenuButton>())
{
    m_ui->setupUi(this);
    setCheckable(true);
    setAutoExclusive(true);
    for (QLabel *label : { m_ui->head, m_ui->title, m_ui->tail })
        label->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->head->setScaledContents(true);
    m_ui->tail->setScaledContents(true);
    m_ui->tail->hide();
    m_ui->number->hide();
    connect(this, &QPushButton::toggled, this, &MenuButton::onToggled);
}

MenuButton::~MenuButton() = default;

void MenuButton::setTitle(const QString &title)
{
    m_title = title;
    m_ui->title->setText(title);
    m_ui->title->setGeometry(kTitleLeft, 0, width() - kTitleLeft, height());
    followTitleWidth();
}

QSize MenuButton::sizeHint() const
{
    const int titleWidth = m_ui->title->fontMetrics().horizontalAdvance(m_ui->title->text());
    return QSize(kTitleLeft + titleWidth + kTailRoom, QPushButton::sizeHint().height());
}

QSize MenuButton::minimumSizeHint() const
{
    return sizeHint();
}

void MenuButton::resizeEvent(QResizeEvent *event)
{
    m_ui->title->setGeometry(kTitleLeft, 0, width() - kTitleLeft, height());
    QPushButton::resizeEvent(event);
}

void MenuButton::setIcons(const QPixmap &normal, const QPixmap &highlight)
{
    m_normalIcon = normal;
    m_highlightIcon = highlight;
    m_ui->head->setGeometry(12, (height() - 16) / 2, 16, 16);
    m_ui->head->setPixmap(isChecked() ? m_highlightIcon : m_normalIcon);
}

void MenuButton::setTextColor(const QString &color)
{
    m_textColor = color;
}

void MenuButton::showHighlight()
{
    m_ui->head->setPixmap(m_highlightIcon);
    m_ui->title->setStyleSheet("color: #101417;");
}

void MenuButton::showNormal()
{
    m_ui->head->setPixmap(m_normalIcon);
    m_ui->title->setStyleSheet(QString("color: %1;").arg(m_textColor));
}

void MenuButton::restyle()
{
    setStyleSheet(styleSheet());
}

void MenuButton::onToggled(bool checked)
{
    m_ui->tail->setVisible(checked);
    if (checked)
        showHighlight();
    else
        showNormal();
    restyle();
}

void MenuButton::enterEvent(QEvent *event)
{
    showHighlight();
    restyle();
    QPushButton::enterEvent(event);
}

void MenuButton::leaveEvent(QEvent *event)
{
    if (!isChecked())
        showNormal();
    restyle();
    QPushButton::leaveEvent(event);
}

void MenuButton::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QPushButton::changeEvent(event);
        return;
    }
    m_ui->retranslateUi(this);
    // The title is kept in English; its context tells the translator where to look.
    const QByteArray context = FennetTranslatorManage::instance()->contextOf(m_title);
    if (context.isEmpty())
        m_ui->title->setText(m_title);
    else
        m_ui->title->setText(
            QCoreApplication::translate(context.constData(), m_title.toUtf8().constData()));
    followTitleWidth();
}

bool MenuButton::event(QEvent *event)
{
    const bool handled = QPushButton::event(event);
    // An entry shown or hidden changes the widest title of the column, seen or not yet.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        followTitleWidth();
    return handled;
}

void MenuButton::followTitleWidth()
{
    updateGeometry();
    // The column holding the entries keeps at least its own width and grows to the widest
    // title shown: a window too narrow for all its hints would otherwise squeeze the column
    // back to its minimum and cut a long translated title.
    QWidget *column = parentWidget();
    if (!column)
        return;
    const char baseProperty[] = "_menuColumnBaseWidth";
    if (!column->property(baseProperty).isValid())
        column->setProperty(baseProperty, column->minimumWidth());
    int need = column->property(baseProperty).toInt();
    for (MenuButton *entry :
        column->findChildren<MenuButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!entry->isHidden())
            need = qMax(need, entry->sizeHint().width());
    }
    column->setMinimumWidth(need);
}
