/*
 * Fills a web card's labels and creates its badge only when one is first asked for; both badge
 * setters go through setBadge() and share one label.
 */
#include "home/HomePageBtn_3.h"

#include "ui_HomePageBtn_3.h"

#include <QLabel>

HomePageBtn_3::HomePageBtn_3(QWidget *parent)
    : QPushButton(parent)
    , m_ui(std::make_unique<Ui::HomePageBtn_3>())
{
    m_ui->setupUi(this);
}

HomePageBtn_3::~HomePageBtn_3() = default;

void HomePageBtn_3::setIcon(const QPixmap &pixmap)
{
    m_ui->lblIcon->setPixmap(
        pixmap.scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void HomePageBtn_3::setTitle(const QString &text)
{
    m_ui->lblTitle->setText(text);
}

void HomePageBtn_3::setDescription(const QString &text)
{
    m_ui->lblTitle1->setText(text);
}

void HomePageBtn_3::setHotBadge(bool show)
{
    setBadge(show, QStringLiteral(":/image/hot@2x.png"));
}

void HomePageBtn_3::setAiBadge(bool show)
{
    setBadge(show, QStringLiteral(":/image/ai@2x.png"));
}

void HomePageBtn_3::setBadge(bool show, const QString &picture)
{
    if (!show) {
        if (m_badge)
            m_badge->hide();
        return;
    }
    // A card keeps the first badge it was given; the position is taken from the width now.
    if (m_badge)
        return;
    m_badge = new QLabel(this);
    m_badge->setFixedSize(40, 20);
    m_badge->setPixmap(QPixmap(picture, nullptr, Qt::AutoColor));
    // Leaves one pixel free at the top and right: on a card 300 pixels wide the badge starts at x
    // = 259 and ends one pixel short of the edge.
    m_badge->move(width() - 40 - 1, 1);
    m_badge->setScaledContents(true);
    // A child created after its parent is already visible stays hidden until it is shown.
    m_badge->show();
    m_badge->raise();
}
