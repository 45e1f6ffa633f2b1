/*
 * Draws a tile whose style sheet, text colour and icon change as the pointer enters and leaves.
 * The setters keep both icons and the source title because the event handlers need them later:
 * enter and leave swap the icons, and a language change looks the title up again. The resting
 * style is first applied when the event loop runs, not in the constructor.
 */
#include "home/HomePageBtn_2.h"

#include "core/FennetTranslatorManage.h"
#include "ui_HomePageBtn_2.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

HomePageBtn_2::HomePageBtn_2(QWidget *parent)
    : QPushButton(parent)
    , m_ui(std::make_unique<Ui::HomePageBtn_2>())
{
    m_ui->setupUi(this);
    // The tile as context: a tile deleted before the loop turns is never touched.
    QTimer::singleShot(0, this, &HomePageBtn_2::applyRestingStyle);
}

HomePageBtn_2::~HomePageBtn_2() = default;

void HomePageBtn_2::setIcon(const QPixmap &normal, const QPixmap &hover)
{
    m_normalIcon = normal;
    m_hoverIcon = hover;
    m_ui->lblIcon->setPixmap(normal);
}

void HomePageBtn_2::setIcon(const QPixmap &pixmap)
{
    // Both states share one picture, so entering the tile leaves the icon unchanged.
    setIcon(pixmap, pixmap);
}

void HomePageBtn_2::setTitle(const QString &text)
{
    // Kept apart from the label, which holds a translation after a language change and could no
    // longer serve as the lookup key.
    m_title = text;
    m_ui->lblText->setText(text);
}

namespace {
// The card's look at rest or under the pointer; the focus ring follows its round corners.
QString cardSheet(const char *border, const char *background)
{
    return QStringLiteral(
        "QPushButton { border: 1px solid %1; background: %2; border-radius: 12px; }"
        "QPushButton:focus { border: 2px solid #4A0E9C; outline: none; }")
        .arg(QLatin1String(border), QLatin1String(background));
}
} // namespace

void HomePageBtn_2::applyRestingStyle()
{
    setStyleSheet(cardSheet("rgba(241, 244, 248, 1)", "rgba(241, 244, 248, 1)"));
    m_ui->lblText->setStyleSheet(QStringLiteral("font-size: 14px;color:#101417"));
}

void HomePageBtn_2::enterEvent(QEvent *event)
{
    setStyleSheet(cardSheet("rgba(116, 25, 227, 1)", "white"));
    m_ui->lblText->setStyleSheet(QStringLiteral("font-size: 14px;color:rgba(116,25,227,1)"));
    m_ui->lblIcon->setPixmap(m_hoverIcon);
    QWidget::enterEvent(event);
}

void HomePageBtn_2::leaveEvent(QEvent *event)
{
    applyRestingStyle();
    m_ui->lblIcon->setPixmap(m_normalIcon);
    QWidget::leaveEvent(event);
}

void HomePageBtn_2::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QAbstractButton::changeEvent(event);
        return;
    }
    // Titles come from several translation contexts; the English catalogue knows which.
    const QByteArray context = FennetTranslatorManage::instance()->contextOf(m_title);
    // Without a matching translation, translate() returns the source text, so the label falls back
    // to the title as it was given.
    m_ui->lblText->setText(QCoreApplication::translate(
        context.constData(), m_title.toUtf8().constData(), nullptr, -1));
}
