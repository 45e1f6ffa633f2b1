#include "widgets/BaseDialogEx.h"

#include "widgets/DialogHitZones.h"
#include "widgets/DialogScreens.h"
#include "widgets/FramelessDialogTree.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DialogHitZones;

namespace {
const char CentralWidgetSheet[] = "QWidget#mainCentralWidget{border-width: %1px; border-image: "
                                  "url(:/image/main_window_shadow.png) %1; }";
const char ContentFrameSheet[] = "QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }";
const char CloseButtonSheet[]
    = "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, "
      "0);}QPushButton#mainCaptionCloseBtn:hover { background-color: rgb(255, 0, 0);}";
// The left and top cursor bands are narrower than BaseDialog's.
constexpr int LeftTopCursorBand = 12;
} // namespace

BaseDialogEx::BaseDialogEx(QWidget *parent, bool shadow)
    : QDialog(parent)
    , m_shadow(shadow)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const FramelessDialogTree t = FramelessDialogTree::build(
        this, margin(), QStringLiteral(":/image/logo@2x.png"), QLatin1String(CloseButtonSheet));
    m_centralWidget = t.centralWidget;
    m_centralLayout = t.centralLayout;
    m_captionLabel = t.captionLabel;
    m_logoLabel = t.logoLabel;
    m_closeButton = t.closeButton;
    m_contentFrame = t.contentFrame;
    connect(m_closeButton, &QPushButton::clicked, this, &BaseDialogEx::onCaptionCloseBtnClick);
    setStyleSheet(QString::fromLatin1(CentralWidgetSheet).arg(ShadowMargin));
    setStyleSheet(styleSheet() + QLatin1String(ContentFrameSheet));
}

BaseDialogEx::~BaseDialogEx() = default;

int BaseDialogEx::margin() const
{
    return m_shadow ? ShadowMargin : 0;
}

void BaseDialogEx::setMovable(bool movable)
{
    m_movable = movable;
}

void BaseDialogEx::setResizable(bool resizable)
{
    m_resizable = resizable;
    setMouseTracking(resizable);
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->setMouseTracking(resizable);
}

void BaseDialogEx::setMaximizeOnDoubleClick(bool enabled)
{
    m_maximizeOnDoubleClick = enabled;
}

void BaseDialogEx::setTitle(const QString &title)
{
    m_captionLabel->setText(title);
}

void BaseDialogEx::setTitleVisible(bool visible)
{
    m_titleVisible = visible;
    m_captionLabel->setVisible(visible);
}

void BaseDialogEx::setTitleHeight(int height)
{
    m_titleHeight = height;
    if (!m_titleVisible)
        return;
    m_captionLabel->setMinimumSize(0, height);
    m_captionLabel->setMaximumSize(QWIDGETSIZE_MAX, height);
    m_captionLabel->setIndent(height * 2 / 3 + 16);
    const int logo = height * 2 / 3;
    m_logoLabel->setMinimumSize(logo, logo);
    m_logoLabel->setMaximumSize(logo, logo);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    m_closeButton->setIconSize(QSize(height / 3, height / 3));
    m_closeButton->setMinimumSize(logo, logo);
    m_closeButton->setMaximumSize(logo, logo);
}

void BaseDialogEx::setBorderRadius(int radius)
{
    m_centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    QString sheet = styleSheet();
    if (m_titleVisible) {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-bottom-left-radius: %1px; "
                                "border-bottom-right-radius: %1px; } ")
                     .arg(radius);
        m_captionLabel->setStyleSheet(m_captionLabel->styleSheet()
            + QStringLiteral("QLabel#mainCaptionTitle { "
                             "border-top-left-radius: %1px; "
                             "border-top-right-radius: %1px; } ")
                  .arg(radius));
    } else {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px;}").arg(radius);
    }
    m_centralWidget->setStyleSheet(sheet);
    if (m_shadow) {
        // setGraphicsEffect deletes the effect it replaces, so repeated calls leave one.
        auto *effect = new QGraphicsDropShadowEffect;
        effect->setBlurRadius(20);
        effect->setColor(QColor(200, 200, 200, 255));
        effect->setOffset(0, 4);
        setGraphicsEffect(effect);
    }
}

void BaseDialogEx::adjustToContent()
{
    const int m = margin();
    const int caption = m_titleVisible ? m_captionLabel->height() : 0;
    const QRect g = geometry();
    setGeometry(g.left(), g.top(), m_contentFrame->width() + 2 * m,
        m_contentFrame->height() + caption + 2 * m);
    moveToCenter(false);
}

void BaseDialogEx::setContentSize(int width, int height)
{
    const int m = margin();
    const int caption = m_titleVisible ? m_captionLabel->height() : 0;
    setGeometry(0, 0, width + 2 * m, height + 2 * m + caption);
    moveToCenter(false);
}

void BaseDialogEx::moveToCenter(bool onScreen)
{
    move(DialogScreens::centredPosition(size(), parentWidget(), onScreen));
}

void BaseDialogEx::showMask(bool show, bool transparent)
{
    if (!m_mask)
        m_mask = new QWidget(m_centralWidget);
    if (!show) {
        m_mask->setVisible(false);
        return;
    }
    m_mask->setStyleSheet(
        QStringLiteral("background-color: rgba(16, 20, 23, %1); border-radius: %2px;")
            .arg(transparent ? QStringLiteral("0") : QStringLiteral("0.5"))
            .arg(0));
    if (isMaximized()) {
        m_mask->move(0, 0);
        m_mask->setFixedSize(size());
    } else {
        m_mask->move(ShadowMargin, ShadowMargin);
        m_mask->setFixedSize(width() - 2 * ShadowMargin, height() - 2 * ShadowMargin);
    }
    m_mask->setVisible(true);
}

QRect BaseDialogEx::contentGeometry() const
{
    const int m = margin();
    return QRect(x() + m, y() + m, m_contentFrame->width(), m_contentFrame->height());
}

void BaseDialogEx::maximizedOrNormalWindow()
{
    if (isMaximized()) {
        const int m = margin();
        m_centralLayout->setContentsMargins(m, m, m, m);
        showNormal();
        emit windowShowState(false);
    } else {
        m_centralLayout->setContentsMargins(0, 0, 0, 0);
        showMaximized();
        setGeometry(DialogScreens::availableUnderCursor(this));
        emit windowShowState(true);
    }
}

void BaseDialogEx::minimizedWindow()
{
    showMinimized();
}

void BaseDialogEx::onCaptionCloseBtnClick()
{
    close();
}

void BaseDialogEx::mousePressEvent(QMouseEvent *event)
{
    if (!m_shadow) {
        QDialog::mousePressEvent(event);
        return;
    }
    const QPoint global = event->globalPos();
    const bool left = event->button() == Qt::LeftButton;
    if (m_resizable && left) {
        const int edges = resizeEdgesAt(global, geometry());
        if (edges) {
            m_resizing = true;
            m_pressPos = global;
            m_pressGeometry = geometry();
            m_resizeEdges = edges;
        }
    }
    if (!m_resizing && !isMaximized() && m_movable && left
        && event->pos().y() < m_titleHeight + ShadowMargin) {
        m_dragging = true;
        m_dragOffset = global - pos();
    }
    event->accept();
    QDialog::mousePressEvent(event);
}

void BaseDialogEx::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_shadow) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    const QPoint global = event->globalPos();
    if (m_resizable && !isMaximized()) {
        setCursor(resizeCursorAt(global, geometry(), LeftTopCursorBand));
        if (m_resizing) {
            const QSize minimum(m_contentFrame->minimumWidth() + 2 * ShadowMargin,
                m_contentFrame->minimumHeight() + 2 * ShadowMargin);
            setGeometry(
                resizedGeometry(m_pressGeometry, m_resizeEdges, global - m_pressPos, minimum));
        }
    }
    if (m_movable && m_dragging) {
        const QPoint p = clampedDragPosition(global - m_dragOffset,
            DialogScreens::primaryAvailable(), DialogScreens::totalScreenWidth());
        move(p);
        m_dragOffset = (p + m_dragOffset) - pos();
    }
    event->accept();
    QDialog::mouseMoveEvent(event);
}

void BaseDialogEx::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    m_resizing = false;
    event->accept();
    QDialog::mouseReleaseEvent(event);
}

void BaseDialogEx::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_shadow || !m_maximizeOnDoubleClick) {
        QDialog::mouseDoubleClickEvent(event);
        return;
    }
    const int zone = isMaximized() ? m_titleHeight : m_titleHeight + ShadowMargin;
    if (event->pos().y() < zone)
        maximizedOrNormalWindow();
}

void BaseDialogEx::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BaseDialogEx::focusOutEvent(QFocusEvent *event)
{
    m_resizing = false;
    m_dragging = false;
    QDialog::focusOutEvent(event);
}

void BaseDialogEx::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}

void setWidgetDropShadow(QWidget *widget, qreal opacity)
{
    auto *effect = new QGraphicsDropShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setColor(QColor(0, 0, 0, int(opacity * 255)));
    effect->setOffset(0, 4);
    widget->setGraphicsEffect(effect);
}
