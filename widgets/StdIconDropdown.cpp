/*
 * Builds a combo box out of a style sheet, two labels laid over the box for icon and arrow, and a
 * pop-up window stripped of its frame. The sheet and the label sizes derive from one height unit,
 * which resizeEvent() takes from the real height. Opening by mouse passes through
 * mousePressEvent() and closing through hidePopup(); the two share the open flag and the arrow's
 * picture.
 */
#include "widgets/StdIconDropdown.h"

#include "widgets/FramelessDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStylePainter>

QStyleOptionViewItem ComboView::viewOptions() const
{
    QStyleOptionViewItem option = QListView::viewOptions();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignRight | Qt::AlignVCenter;
    // The position puts the icon on the text's right; the alignment above only places it within
    // its own area.
    option.decorationPosition = QStyleOptionViewItem::Right;
    return option;
}

StdIconDropdown::StdIconDropdown(QWidget *parent)
    : QComboBox(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The window belongs to the combo box and not to the view, so what is set on it here still
    // holds after setView() below.
    QWidget *popup = view()->window();
    FramelessDialog::setFramelessFlags(popup, Qt::Popup | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);

    // This setting is application-wide: other combo boxes lose their opening animation too.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    setMaxVisibleItems(6);
    // An empty sheet still applies the base rules.
    setStyleSheet(QString());

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(m_heightUnit / 2, 0, m_heightUnit / 4, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(m_heightUnit * 2 / 3, m_heightUnit * 2 / 3);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->hide();
    m_arrowLabel = new QLabel(this);
    m_arrowLabel->setFixedSize(20, 20);
    m_arrowLabel->setScaledContents(true);
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch();
    m_layout->addWidget(m_arrowLabel);

    m_dropDown.load(":/image/std_dropdown.png");
    m_dropUp.load(":/image/std_dropup.png");
    m_arrowLabel->setPixmap(m_dropDown);

    setView(new ComboView);
}

// The text depends on the corner radius and the height unit: radius 4 and unit 30 give 4px corners
// and a list margin of 6px. The contains() checks compare this exact text, so a change of either
// value makes an older sheet count as lacking the base.
QString StdIconDropdown::baseStyleSheet() const
{
    return QString("StdIconDropdown{background:#FFF;color:#000;border-radius:%1px;"
                   "padding-left:12px;border:1px solid #DFE5EA;font-size:12px;}"
                   "StdIconDropdown::drop-down{border-width:0px;width:8px;height:5px;"
                   "margin-right:12px;}"
                   "StdIconDropdown QListView{background:#FFF;border:1px solid "
                   "rgba(197,197,197,1);font-size:12px;border-radius:4px;margin:%2px 0px 0px "
                   "0px;}"
                   "StdIconDropdown QListView::item{height:28px;padding:0 15px 0 9px;color:#000;"
                   "border-top-left-radius:4px;border-top-right-radius:4px;border-bottom:1px "
                   "solid rgba(0,0,0,0.05);}"
                   "StdIconDropdown QListView::item:selected{background:rgba(247,247,247,1);}"
                   "StdIconDropdown:focus{border-color:#7419E3;}"
                   "StdIconDropdown:disabled{background:transparent;color:#c0c0c0;}")
        .arg(m_borderRadius)
        .arg(m_heightUnit / 5);
}

void StdIconDropdown::setStyleSheet(const QString &styleSheet)
{
    // The base goes first so that a caller's rules of equal weight, coming later, win. A sheet
    // read back from styleSheet() may already hold it and is then not prefixed again.
    const QString base = baseStyleSheet();
    QWidget::setStyleSheet(styleSheet.contains(base) ? styleSheet : base + styleSheet);
}

void StdIconDropdown::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    // Leaves the base rules alone in force, so a caller's own rules have to be set after this
    // call.
    setStyleSheet(QString());
}

void StdIconDropdown::onToggled(bool)
{
    // Setting the current sheet again makes Qt polish the box anew; the argument plays no part.
    setStyleSheet(styleSheet());
}

void StdIconDropdown::setIconPixmap(const QPixmap &pixmap)
{
    m_iconLabel->setPixmap(pixmap);
    m_iconLabel->setVisible(true);
}

void StdIconDropdown::mousePressEvent(QMouseEvent *event)
{
    if (m_popupOpen) {
        m_popupOpen = false;
        clearFocus();
    } else {
        // Set before the base class sees the press, because QComboBox opens the list from there.
        m_popupOpen = true;
        m_arrowLabel->setPixmap(m_dropUp);
    }
    QComboBox::mousePressEvent(event);
}

void StdIconDropdown::hidePopup()
{
    // QComboBox also comes here when an entry is chosen, so arrow and flag are reset here and not
    // just on a press.
    m_arrowLabel->setPixmap(m_dropDown);
    m_popupOpen = false;
    QComboBox::hidePopup();
}

void StdIconDropdown::wheelEvent(QWheelEvent *) { }

void StdIconDropdown::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    // Fills in the current entry's icon as well, so the icon can only be cleared after this call.
    initStyleOption(&option);
    // The closed box shows the current text only; entry icons belong to the list.
    option.currentIcon = QIcon();
    option.iconSize = QSize();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void StdIconDropdown::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    // The sizes below follow the new height: 36 gives side margins of 18 and an icon of 24 by 24.
    m_heightUnit = height();
    m_layout->setContentsMargins(m_heightUnit / 2, 0, m_heightUnit / 2, 0);
    m_iconLabel->setFixedSize(m_heightUnit * 2 / 3, m_heightUnit * 2 / 3);
    m_arrowLabel->setFixedSize(8, 5);
    // Setting a sheet polishes the box again, even the same sheet: one widened by its window's
    // layout keeps the style it has.
    if (!styleSheet().contains(baseStyleSheet()))
        setStyleSheet(styleSheet());
}

void StdIconDropdown::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
}
