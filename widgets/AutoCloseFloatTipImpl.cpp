/*
 * Builds the toast, lays it out and gives it its life span, then offers three free functions that
 * each fix an icon and a set of colours. These functions go through showTip, which constructs the
 * dialog and either runs it modally or just shows it. The constructor starts the closing timer
 * itself, and both the timeout and a left click end in close(). The card is painted by hand in
 * paintEvent, while icon and text are ordinary child labels on top of it.
 */
#include "widgets/AutoCloseFloatTipImpl.h"

#include "widgets/FramelessDialog.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

AutoCloseFloatTipImpl::AutoCloseFloatTipImpl(const QString &text, const QPixmap &icon,
    const QColor &background, const QColor &border, const QColor &textColor, int duration,
    QWidget *parent)
    : QDialog(parent)
    , m_background(background)
    , m_border(border)
    , m_textColor(textColor)
{
    m_timer = new QTimer(this);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(this);
    outer->addWidget(content);
    auto *inner = new QHBoxLayout(content);
    inner->setContentsMargins(24, 0, 24, 0);
    inner->setSpacing(6);

    m_iconLabel = new QLabel(content);
    // Scaling together with the 32 by 32 limit shrinks a larger icon into its box instead of
    // cropping it.
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setMaximumSize(32, 32);
    m_iconLabel->setPixmap(icon);
    inner->addWidget(m_iconLabel, 0, Qt::AlignCenter);

    m_textLabel = new QLabel(text, content);
    // QColor::name() yields #RRGGBB, so an alpha value in textColor is dropped here.
    m_textLabel->setStyleSheet(
        QString("font-size: 14px; color:%1;padding-left:2px;padding-right:2px;")
            .arg(textColor.name()));
    inner->addWidget(m_textLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);

    // No window type: with a parent the tip is a child drawn over it.
    FramelessDialog::setFramelessFlags(this, Qt::WindowStaysOnTopHint);
    // Leaves the corners outside the rounded card clear, as paintEvent fills only the card.
    setAttribute(Qt::WA_TranslucentBackground);
    // Nothing owns a tip without a parent; it goes when it closes.
    if (!parent)
        setAttribute(Qt::WA_DeleteOnClose);

    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::close);
    // The time runs from construction, not from the moment the tip is shown.
    m_timer->start(duration);

    // A hidden label takes no room in the layout, so a tip without an icon is only its text,
    // centred.
    if (icon.isNull()) {
        m_iconLabel->hide();
        m_textLabel->setAlignment(Qt::AlignCenter);
    } else {
        m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Takes the width from the finished content. This and the fixed height must come before the
    // move below, which centres by width() and height().
    adjustSize();
    setFixedHeight(42);

    QRect area;
    if (QWidget *window = nativeParentWidget())
        area = window->geometry();
    else if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        area = screen->availableGeometry();
    else if (QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

AutoCloseFloatTipImpl::~AutoCloseFloatTipImpl()
{
    // The timer is also a child of the dialog; deleting it here takes it off the child list, so
    // QObject does not delete it again.
    m_timer->stop();
    delete m_timer;
}

void AutoCloseFloatTipImpl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_timer->stop();
        close();
    }
}

void AutoCloseFloatTipImpl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(rect(), 4, 4);
    // The outline is a second pass without a brush. Filling again would lay a translucent
    // background, such as the info tip's, over itself and darken it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_border, 1));
    painter.drawRoundedRect(rect(), 4, 4);
}

namespace {

// The colours come here as text, border, background, but the constructor takes background, border,
// text. All are QColor, so a swapped pair still compiles.
void showTip(QWidget *parent, const QString &text, bool modal, int duration, const QPixmap &icon,
    const QColor &textColor, const QColor &border, const QColor &background)
{
    auto *tip
        = new AutoCloseFloatTipImpl(text, icon, background, border, textColor, duration, parent);
    if (modal)
        tip->exec();
    else
        tip->show();
}

} // namespace

void showFailedTip(QWidget *parent, const QString &text, bool modal, int duration)
{
    showTip(parent, text, modal, duration, QPixmap(":/image/msg_failed_icon@2x.png"),
        QColor("#F85959"), QColor("#FDE2E2"), QColor("#FEF0F0"));
}

void showSuccessTip(QWidget *parent, const QString &text, bool modal, int duration)
{
    showTip(parent, text, modal, duration, QPixmap(":/image/msg_success_icon@2x.png"),
        QColor("#42C546"), QColor("#E1F3D8"), QColor("#F0F9EB"));
}

void showInfoTip(QWidget *parent, const QString &text, bool modal, int duration)
{
    // int(0.8 * 255) is 204, an alpha of 80 percent. Border and background share it.
    const QColor black80(0, 0, 0, int(0.8 * 255));
    showTip(parent, text, modal, duration, QPixmap(), QColor("#FFFFFF"), black80, black80);
}
