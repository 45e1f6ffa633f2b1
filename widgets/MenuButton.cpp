#include "widgets/MenuButton.h"

#include "core/FennetTranslatorManage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

MenuButton::MenuButton(QWidget *parent)
    : QPushButton(parent)
{
    setupUi();
    setCheckable(true);
    setAutoExclusive(true);
    for (QLabel *label : { m_head, m_titleLabel, m_tail })
        label->setAttribute(Qt::WA_TranslucentBackground);
    m_head->setScaledContents(true);
    m_tail->setScaledContents(true);
    m_tail->hide();
    m_number->hide();
    connect(this, &QPushButton::toggled, this, &MenuButton::onToggled);
}

void MenuButton::setupUi()
{
    if (objectName().isEmpty())
        setObjectName("MenuButton");
    resize(200, 30);
    setCursor(Qt::PointingHandCursor);

    m_head = new QLabel(this);
    m_head->setObjectName("head");
    m_head->setGeometry(12, 7, 16, 16);
    m_head->setToolTip(QString());

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName("title");
    m_titleLabel->setGeometry(36, 0, 70, 30);
    m_titleLabel->setText("MenuButton");

    m_number = new QLabel(this);
    m_number->setObjectName("number");
    m_number->setGeometry(100, 0, 24, 13);

    m_tail = new QLabel(this);
    m_tail->setObjectName("tail");
    m_tail->setGeometry(180, 8, 16, 16);

    retranslateUi();
}

void MenuButton::retranslateUi()
{
    setWindowTitle(tr("MenuButton"));
    m_number->setText(tr("99+"));
}

void MenuButton::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
    m_titleLabel->setGeometry(40, 0, width() - 40, height());
}

void MenuButton::setIcons(const QPixmap &normal, const QPixmap &highlight)
{
    m_normalIcon = normal;
    m_highlightIcon = highlight;
    m_head->setGeometry(12, (height() - 16) / 2, 16, 16);
    m_head->setPixmap(isChecked() ? m_highlightIcon : m_normalIcon);
}

void MenuButton::setTextColor(const QString &color)
{
    m_textColor = color;
}

void MenuButton::setTailIcon(const QPixmap &pixmap)
{
    m_tail->setGeometry(width() - 5 - 14, (height() - 14) / 2, 14, 14);
    m_tail->setPixmap(pixmap);
}

void MenuButton::setNumberGeometry(const QRect &rect)
{
    m_number->setGeometry(rect);
}

void MenuButton::setNumber(int number)
{
    const bool many = number > 99;
    m_number->setText(many ? tr("99+") : QString::number(number));
    m_number->setAlignment(Qt::AlignCenter);
    m_number->resize(many ? 24 : 20, m_number->height());
}

void MenuButton::showHighlight()
{
    m_head->setPixmap(m_highlightIcon);
    m_titleLabel->setStyleSheet("color: #101417;");
}

void MenuButton::showNormal()
{
    m_head->setPixmap(m_normalIcon);
    m_titleLabel->setStyleSheet(QString("color: %1;").arg(m_textColor));
}

void MenuButton::restyle()
{
    setStyleSheet(styleSheet());
}

void MenuButton::onToggled(bool checked)
{
    m_tail->setVisible(checked);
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
    retranslateUi();
    // The title is kept in English; its context tells the translator where to look.
    const QByteArray context = FennetTranslatorManage::instance()->contextOf(m_title);
    if (context.isEmpty())
        m_titleLabel->setText(m_title);
    else
        m_titleLabel->setText(
            QCoreApplication::translate(context.constData(), m_title.toUtf8().constData()));
}
