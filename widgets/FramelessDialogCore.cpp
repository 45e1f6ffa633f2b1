/*
 * Builds a captioned dialog around a content frame and runs its sizing, styling, closing, dragging
 * and edge resizing. Sizes are worked out from the content outwards, adding the margin on both
 * sides and the caption while it is shown. A mouse press is tried as a closing press, then as a
 * resize, then as a drag, which the base class carries out; without a shadow none of the three
 * happens. The colour setters rebuild the caption's sheet whole, while setBorderRadius appends to
 * it, so the radius has to be set after them.
 */
#include "widgets/FramelessDialogCore.h"

#include "widgets/DialogHitZones.h"
#include "widgets/DialogScreens.h"
#include "widgets/FramelessDialogTree.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DialogHitZones;

namespace {
// A single arg call fills both markers, which keeps the border width and the slice of the image
// equal.
const char CentralWidgetSheet[] = "QWidget#mainCentralWidget{border-width: %1px; border-image: "
                                  "url(:/image/main_window_shadow.png) %1;}";
const char ContentFrameSheet[] = "QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }";

bool isClosingKey(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

FramelessDialogCore::FramelessDialogCore(QWidget *parent, bool shadow, const Look &look)
    : FramelessDialog(parent)
    , m_look(look)
    , m_shadow(shadow)
{
    // margin() depends on m_shadow, which the initialiser list has already set.
    const FramelessDialogTree t = FramelessDialogTree::build(
        this, margin(), look.logo, QLatin1String(look.closeButtonSheet));
    m_centralWidget = t.centralWidget;
    m_centralLayout = t.centralLayout;
    m_captionLabel = t.captionLabel;
    m_logoLabel = t.logoLabel;
    m_closeButton = t.closeButton;
    m_contentFrame = t.contentFrame;
    connect(
        m_closeButton, &QPushButton::clicked, this, &FramelessDialogCore::onCaptionCloseBtnClick);
    // In two steps: given at once, the sheet makes the content frame paint its own white
    // background, whose square corners then show under the rounded forms laid into it.
    setStyleSheet(QString::fromLatin1(CentralWidgetSheet).arg(ShadowMargin));
    setStyleSheet(styleSheet() + QLatin1String(ContentFrameSheet));
}

FramelessDialogCore::~FramelessDialogCore() = default;

int FramelessDialogCore::margin() const
{
    return m_shadow ? ShadowMargin : 0;
}

void FramelessDialogCore::setMovable(bool movable)
{
    m_movable = movable;
}

void FramelessDialogCore::setTitleHeight(int height)
{
    m_titleHeight = height;
    // A hidden caption keeps its widgets as they are; the height still sets the drag and
    // double-click zones.
    if (!m_titleVisible)
        return;
    // The font size is derived from m_titleHeight, so the new height must be stored before this
    // call.
    if (m_look.styledCaption)
        updateTitleStyle();
    m_captionLabel->setMinimumSize(0, height);
    m_captionLabel->setMaximumSize(QWIDGETSIZE_MAX, height);
    // A height of 45 gives an indent of 46, a logo and close button of 30 and a close icon of 15.
    m_captionLabel->setIndent(height * 2 / 3 + 16);
    const int logo = height * 2 / 3;
    m_logoLabel->setMinimumSize(logo, logo);
    m_logoLabel->setMaximumSize(logo, logo);
    m_closeButton->setIcon(QIcon(m_look.closeIcon));
    m_closeButton->setIconSize(QSize(height / 3, height / 3));
    m_closeButton->setMinimumSize(logo, logo);
    m_closeButton->setMaximumSize(logo, logo);
    // A caption of no height has no close button to reach.
    m_closeButton->setFocusPolicy(height > 0 ? Qt::StrongFocus : Qt::NoFocus);
}

void FramelessDialogCore::setTitleVisible(bool visible)
{
    // The size calculations read this flag and not the label's isVisible(), which is false for as
    // long as the dialog itself is not shown.
    m_titleVisible = visible;
    m_captionLabel->setVisible(visible);
}

void FramelessDialogCore::setBorderRadius(int radius)
{
    m_centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    // Starts from the dialog's own sheet, which stays unchanged, so a second call replaces the
    // radius on the central widget. The caption's sheet grows with each call instead, and there
    // the last rule wins.
    QString sheet = styleSheet();
    // With a caption, the label rounds the top corners and the content frame the bottom ones;
    // without it, the frame's sheet from m_look takes the radius alone.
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
        sheet += QString::fromLatin1(m_look.roundedFrameSheet).arg(radius);
    }
    m_centralWidget->setStyleSheet(sheet);
    if (m_shadow)
        setCardShadow(m_look.shadowOnWindow ? this : m_centralWidget, QColor(200, 200, 200, 255));
}

void FramelessDialogCore::adjustToContent()
{
    const int m = margin();
    const int caption = m_titleVisible ? m_captionLabel->height() : 0;
    const QRect g = geometry();
    setGeometry(g.left(), g.top(), m_contentFrame->width() + 2 * m,
        m_contentFrame->height() + caption + 2 * m);
    moveToCenter(false);
}

void FramelessDialogCore::setContentSize(int width, int height)
{
    const int m = margin();
    const int caption = m_titleVisible ? m_captionLabel->height() : 0;
    // Content of 300 by 200 with a margin of 10 and a caption of 40 makes a dialog of 320 by 260.
    // The position 0, 0 is only passing, as the centring follows.
    setGeometry(0, 0, width + 2 * m, height + 2 * m + caption);
    moveToCenter(false);
}

void FramelessDialogCore::growToContent()
{
    // A hidden dialog only notes the request; showEvent calls again, and by then isVisible() is
    // true, so the request is not put off twice.
    if (!isVisible()) {
        m_growOnShow = true;
        return;
    }
    m_growOnShow = false;
    // Discards the cached sizes and lays out again, so that the minimum counts content changed
    // just before the call.
    layout()->invalidate();
    layout()->activate();
    const int needed = layout()->totalMinimumSize().height();
    // The dialog only grows: a need of 300 leaves a height of 400 as it is.
    if (needed <= height())
        return;
    resize(width(), needed);
    moveToCenter(false);
}

void FramelessDialogCore::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_growOnShow)
        growToContent();
    // The whole application is watched only while the dialog is shown; hideEvent ends it.
    if (m_closeOnPressElsewhere)
        qApp->installEventFilter(this);
}

void FramelessDialogCore::hideEvent(QHideEvent *event)
{
    // Done whatever the option says now, since it may have changed while the dialog was shown;
    // removing a filter that is not installed does nothing.
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool FramelessDialogCore::eventFilter(QObject *watched, QEvent *event)
{
    if (m_closeOnPressElsewhere && event->type() == QEvent::MouseButtonPress && isVisible()) {
        // The cast drops presses delivered to a QWindow. Any other top-level widget counts as
        // elsewhere, even a menu opened from this dialog.
        const auto *widget = qobject_cast<QWidget *>(watched);
        // Closed once the press has been delivered, so the press still reaches what it hit.
        if (widget && widget->window() != this)
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void FramelessDialogCore::moveToCenter(bool onScreen)
{
    const QWidget *reference = parentWidget();
    if (reference && m_look.centreOverParentWindow)
        reference = reference->window();
    move(DialogScreens::centredPosition(size(), reference, onScreen));
}

void FramelessDialogCore::setCloseOnClickOutside(bool close)
{
    m_closeOnClickOutside = close;
}

void FramelessDialogCore::setKeyCloseEnabled(bool enabled)
{
    m_keyClose = enabled;
}

void FramelessDialogCore::setResizable(bool resizable)
{
    m_resizable = resizable;
    // Move events must reach the dialog without a pressed button so the cursor can follow
    // the edges; children pass unhandled moves up to it.
    setMouseTracking(resizable);
    // Reaches only the children that exist now, at any depth; those added later do not track the
    // mouse until this is called again.
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->setMouseTracking(resizable);
}

void FramelessDialogCore::setMaximizeOnDoubleClick(bool enabled)
{
    m_maximizeOnDoubleClick = enabled;
}

void FramelessDialogCore::setTitle(const QString &title)
{
    m_captionLabel->setText(title);
}

void FramelessDialogCore::setTitleStartColor(const QString &color)
{
    m_titleStartColor = color;
    updateTitleStyle();
}

void FramelessDialogCore::setTitleEndColor(const QString &color)
{
    m_titleEndColor = color;
    updateTitleStyle();
}

void FramelessDialogCore::setTitleTextColor(const QString &color)
{
    m_titleTextColor = color;
    updateTitleStyle();
}

// Replaces the caption's whole sheet, so anything appended to it before is lost. The markers go by
// number, not by place: %4, the text colour, comes first in the sheet but last in the arguments. A
// title height of 45 gives a font of 22 pixels.
void FramelessDialogCore::updateTitleStyle()
{
    m_captionLabel->setStyleSheet(
        QStringLiteral("QLabel#mainCaptionTitle {color: %4; background-color: "
                       "qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); "
                       "font-size: %3px; }")
            .arg(m_titleStartColor, m_titleEndColor, QString::number(m_titleHeight / 2),
                m_titleTextColor));
}

// Changes the layout's margins alone. m_shadow stays as it was, so margin() and the mouse handlers
// go on as before.
void FramelessDialogCore::setShadowMargin(bool shadow)
{
    const int m = shadow ? ShadowMargin : 0;
    m_centralLayout->setContentsMargins(m, m, m, m);
}

void FramelessDialogCore::showMask(bool show, bool transparent)
{
    // Created on first use and kept, as later calls only hide, restyle or place it again.
    if (!m_mask)
        m_mask = new QWidget(m_centralWidget);
    if (!show) {
        m_mask->setVisible(false);
        return;
    }
    m_mask->setStyleSheet(
        QStringLiteral("background-color: rgba(16, 20, 23, %1); border-radius: 0px;")
            .arg(transparent ? QStringLiteral("0") : QStringLiteral("0.5")));
    // The mask is not put in a layout, so its place and size are computed afresh each time it is
    // shown.
    if (isMaximized()) {
        m_mask->move(0, 0);
        m_mask->setFixedSize(size());
    } else {
        m_mask->move(ShadowMargin, ShadowMargin);
        m_mask->setFixedSize(width() - 2 * ShadowMargin, height() - 2 * ShadowMargin);
    }
    m_mask->setVisible(true);
}

QRect FramelessDialogCore::contentGeometry() const
{
    const int m = margin();
    return QRect(x() + m, y() + m, m_contentFrame->width(), m_contentFrame->height());
}

void FramelessDialogCore::maximizedOrNormalWindow()
{
    // The current state picks the direction, so a second call undoes the first. The margins go to
    // 0 before maximizing, letting the card reach the window's edges, and return before the normal
    // size does. maximizedStateChanged comes last in both cases, once the geometry is set.
    if (isMaximized()) {
        const int m = margin();
        m_centralLayout->setContentsMargins(m, m, m, m);
        showNormal();
        if (m_look.keepTopOnScreen && geometry().top() < 0)
            move(x(), 0);
        maximizedStateChanged(false);
    } else {
        m_centralLayout->setContentsMargins(0, 0, 0, 0);
        showMaximized();
        setGeometry(DialogScreens::availableUnderCursor(this));
        maximizedStateChanged(true);
    }
}

void FramelessDialogCore::maximizedStateChanged(bool maximized)
{
    Q_UNUSED(maximized)
}

void FramelessDialogCore::minimizedWindow()
{
    showMinimized();
}

void FramelessDialogCore::onCaptionCloseBtnClick()
{
    close();
}

void FramelessDialogCore::mousePressEvent(QMouseEvent *event)
{
    if (!m_shadow) {
        QDialog::mousePressEvent(event);
        return;
    }
    const QPoint global = event->globalPos();
    const QRect g = geometry();
    // This concerns presses that reach the dialog itself; those landing in other windows are left
    // to eventFilter. Returning after the close keeps the same press from starting a resize or a
    // drag.
    if (m_closeOnClickOutside && inOuterBand(global, g)) {
        event->accept();
        QDialog::mousePressEvent(event);
        // A pop-up has already closed itself on a press outside it; closing it again would
        // deliver a second close event.
        if (isVisible())
            close();
        return;
    }
    const bool left = event->button() == Qt::LeftButton;
    if (m_resizable && left) {
        const int edges = resizeEdgesAt(global, g);
        if (edges) {
            // Must be set before the base class sees the press: startsDrag then refuses it, so
            // that pulling the top edge does not move the dialog as well.
            m_resizing = true;
            m_pressPos = global;
            m_pressGeometry = g;
            m_resizeEdges = edges;
        }
    }
    event->accept();
    FramelessDialog::mousePressEvent(event);
}

bool FramelessDialogCore::startsDrag(const QMouseEvent *event) const
{
    // With a title height of 40 and a margin of 10, presses down to y 49 start a drag, because y
    // counts from the window's top, above the margin.
    return m_shadow && !m_resizing && m_movable && event->button() == Qt::LeftButton
        && event->pos().y() < m_titleHeight + ShadowMargin;
}

QPoint FramelessDialogCore::dragTarget(const QPoint &wanted) const
{
    return clampedDragPosition(
        wanted, DialogScreens::primaryAvailable(), DialogScreens::totalScreenWidth());
}

void FramelessDialogCore::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_shadow) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    const QPoint global = event->globalPos();
    // The cursor follows the edges without a button held, thanks to the mouse tracking that
    // setResizable turns on.
    if (m_resizable && !isMaximized()) {
        setCursor(resizeCursorAt(global, geometry(), m_look.leftTopCursorBand));
        if (m_resizing) {
            const QSize minimum(m_contentFrame->minimumWidth() + 2 * ShadowMargin,
                m_contentFrame->minimumHeight() + 2 * ShadowMargin);
            // Each move works from the geometry and pointer position saved at the press, not from
            // the last step, so small errors and stops at the minimum size do not add up.
            setGeometry(
                resizedGeometry(m_pressGeometry, m_resizeEdges, global - m_pressPos, minimum));
        }
    }
    event->accept();
    FramelessDialog::mouseMoveEvent(event);
}

void FramelessDialogCore::mouseReleaseEvent(QMouseEvent *event)
{
    // The release of any button ends a resize, and the base class ends a drag.
    m_resizing = false;
    event->accept();
    FramelessDialog::mouseReleaseEvent(event);
}

void FramelessDialogCore::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_shadow || !m_maximizeOnDoubleClick) {
        QDialog::mouseDoubleClickEvent(event);
        return;
    }
    // Maximized, the margin is gone from the top, so only the title height counts. With 40 and a
    // margin of 10, a double click at y 45 works in the normal state but not in the maximized one.
    const int zone = isMaximized() ? m_titleHeight : m_titleHeight + ShadowMargin;
    if (event->pos().y() < zone)
        maximizedOrNormalWindow();
}

void FramelessDialogCore::keyPressEvent(QKeyEvent *event)
{
    // The Esc button comes before the key options below, so it is pressed even where they would
    // ignore Esc.
    if (pressEscapeButton(event))
        return;
    // Without key closing, Esc still closes (through close(), so a pop-up that deletes itself
    // on close goes too); Return and Enter do nothing.
    if (event->key() == Qt::Key_Escape && (!m_keyClose || !m_escapeClose)) {
        event->accept();
        // With m_escapeClose off, Esc is used up and nothing closes, whatever m_keyClose says.
        if (m_escapeClose)
            close();
        return;
    }
    if (!m_keyClose && isClosingKey(event->key())) {
        event->accept();
        return;
    }
    // Esc gets here only with both options on and no Esc button set, and QDialog then rejects the
    // dialog. Return and Enter get here with m_keyClose on.
    FramelessDialog::keyPressEvent(event);
}

// The button's release may go to another window once the focus is lost, so both gestures end here;
// otherwise the next move would go on resizing or dragging.
void FramelessDialogCore::focusOutEvent(QFocusEvent *event)
{
    m_resizing = false;
    stopDrag();
    QDialog::focusOutEvent(event);
}
