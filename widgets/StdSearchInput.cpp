#include "widgets/StdSearchInput.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QtMath>

StdSearchInput::StdSearchInput(QWidget *parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(m_height / 2, 0, m_height / 2, 0);
    m_layout->addStretch();

    m_cleanIconWidth = m_height;
    m_enterIconWidth = m_height;

    m_cleanButton = new QPushButton(this);
    m_cleanButton->hide();
    m_cleanButton->setCursor(Qt::PointingHandCursor);
    m_cleanButton->setStyleSheet("QPushButton {border: 0; border-radius: 6px; background: "
                                 "transparent; image: url(:/image/std_input_x.png);}");
    m_cleanButton->setMinimumSize(m_cleanIconWidth, m_height);
    m_cleanButton->setMaximumSize(m_cleanIconWidth, m_height);
    m_layout->addWidget(m_cleanButton);

    m_enterButton = new QPushButton(this);
    m_enterButton->show();
    m_enterButton->setCursor(Qt::PointingHandCursor);
    m_enterButton->setStyleSheet("QPushButton {border: 0; border-radius: 6px; background: "
                                 "transparent; image: url(:/image/menu_search.png); }");
    m_enterButton->setMinimumSize(m_enterIconWidth, m_height);
    m_enterButton->setMaximumSize(m_enterIconWidth, m_height);
    m_layout->addWidget(m_enterButton);

    connect(m_cleanButton, &QPushButton::clicked, this, &StdSearchInput::onCleanBtnClicked);
    connect(m_enterButton, &QPushButton::clicked, this, &StdSearchInput::onEnterBtnClicked);
    connect(this, &QLineEdit::textChanged, this, &StdSearchInput::updateTextState);
    connect(this, &QLineEdit::returnPressed, this, &StdSearchInput::onEnterBtnClicked);

    updateTextState();
    // Filling and emptying the field once settles the style of both states before first use.
    setText("   ");
    QTimer::singleShot(100, this, [this] {
        if (text() == "   ")
            setText(QString());
    });
}

void StdSearchInput::setCleanIcon(const QString &path, int width)
{
    if (width > 0)
        m_cleanIconWidth = width;
    m_cleanButton->setStyleSheet(
        m_cleanButton->styleSheet() + QString("QPushButton {image: url(%1);}").arg(path));
    setGeometry(geometry());
}

void StdSearchInput::setEnterIcon(const QString &path, int width)
{
    if (width > 0)
        m_enterIconWidth = width;
    m_enterButton->setStyleSheet(
        m_enterButton->styleSheet() + QString("QPushButton {image: url(%1);}").arg(path));
    setGeometry(geometry());
}

void StdSearchInput::setCleanIconVisible(bool visible)
{
    m_cleanButton->setVisible(visible);
}

void StdSearchInput::setEnterIconVisible(bool visible)
{
    m_enterButton->setVisible(visible);
}

void StdSearchInput::updateTextState()
{
    const QString empty = QString("StdSearchInput { color: %1; }").arg(m_emptyColor);
    const QString filled = QString("StdSearchInput { color: %1; }").arg(m_textColor);
    if (text().isEmpty()) {
        m_cleanButton->hide();
        const int at = m_storedSheet.lastIndexOf(filled);
        if (at >= 0)
            m_storedSheet.replace(at, filled.size(), empty);
        else if (!m_storedSheet.contains(empty))
            m_storedSheet.append(empty);
    } else {
        m_cleanButton->show();
        const int at = m_storedSheet.indexOf(empty);
        if (at >= 0)
            m_storedSheet.replace(at, empty.size(), filled);
        else if (!m_storedSheet.contains(filled))
            m_storedSheet.append(filled);
    }
    setStyleSheet(QString());
}

void StdSearchInput::setStyleSheet(const QString &styleSheet)
{
    QWidget::setStyleSheet(composeSheet(styleSheet));
}

QString StdSearchInput::composeSheet(const QString &styleSheet)
{
    m_storedSheet.append(styleSheet);
    QString result = m_storedSheet;

    const QString border = QString("StdSearchInput { border: 1px solid %2; color: %3; "
                                   "font-size: %1px; }")
                               .arg(m_height * 3 / 5)
                               .arg("rgb(192, 192, 192)", "#B7B7B7");
    if (!styleSheet.contains(border))
        result.prepend(border);
    // A sheet of its own overrides the global one's focus ring for fields, so the field draws the
    // ring itself, over whatever border colour it was given.
    const QString focusRing = QStringLiteral("StdSearchInput:focus { border-color: #7419E3; }");
    if (!result.contains(focusRing))
        result.append(focusRing);
    const QString padding = QString("StdSearchInput { padding: 0 %2 0 %1; }")
                                .arg(m_height / 3)
                                .arg(m_cleanIconWidth + m_enterIconWidth + m_height / 3);
    if (!styleSheet.contains(padding))
        result.append(padding);
    const QString radius = QString("StdSearchInput { border-radius: %1px; } ").arg(m_height / 2);
    if (!styleSheet.contains(radius))
        result.append(radius);
    return result;
}

void StdSearchInput::onEnterBtnClicked()
{
    emit sEnterIconClicked(text());
}

void StdSearchInput::onCleanBtnClicked()
{
    setText(QString());
    emit sCleanIconClicked();
}

QSize StdSearchInput::sizeHint() const
{
    // Style sheets give the box its font and padding while polishing it: measure with those.
    ensurePolished();
    QSize hint = QLineEdit::sizeHint();
    if (placeholderText().isEmpty())
        return hint;
    // Wide enough for the whole hint beside the icons' room, so a longer language does not cut it.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect text = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // The line edit keeps two pixels either side of its text, inside the text margins.
    const QMargins margins = textMargins();
    const int around = width() - text.width() + margins.left() + margins.right() + 4;
    // The hint is elided as soon as its exact advance passes the room, so round up, not to nearest.
    const int advance = qCeil(QFontMetricsF(font()).horizontalAdvance(placeholderText()));
    hint.setWidth(qMax(hint.width(), advance + around));
    return hint;
}

void StdSearchInput::resizeEvent(QResizeEvent *event)
{
    m_height = height();
    m_layout->setContentsMargins(m_height / 3, 0, m_height / 3, 0);
    m_cleanButton->setFixedSize(m_cleanIconWidth, m_height);
    m_enterButton->setFixedSize(m_enterIconWidth, m_height);
    // Setting a sheet polishes the field and its buttons again, even the same sheet: a field
    // widened by its window's layout keeps the style it has.
    const QString sheet = composeSheet(QString());
    if (sheet != styleSheet())
        QWidget::setStyleSheet(sheet);
    QLineEdit::resizeEvent(event);
}

void StdSearchInput::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    m_cleanButton->setFocusPolicy(Qt::NoFocus);
    m_enterButton->setFocusPolicy(Qt::NoFocus);
    emit sFocusIn();
}

void StdSearchInput::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_cleanButton->setFocusPolicy(Qt::StrongFocus);
    m_enterButton->setFocusPolicy(Qt::StrongFocus);
    emit sFocusOut();
}

void StdSearchInput::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit sEnterIconClicked(text());
        return;
    }
    if (event->key() == Qt::Key_Escape)
        clearFocus();
    QLineEdit::keyPressEvent(event);
}
