/*
 * Shows a spinner in a box sized from the widget's width, with a line of text that is hidden while
 * empty. The label itself stores the text, so text() reads it back from there. Each resize works
 * out the box first and the spinner from the box.
 */
#include "widgets/LoadingWd.h"

#include "ui_LoadingWd.h"
#include "widgets/StdLoading.h"

#include <QEvent>

LoadingWd::LoadingWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::LoadingWd>())
{
    m_ui->setupUi(this);
    m_ui->loadingText->hide();
    m_ui->loadingGif->start();
}

LoadingWd::~LoadingWd() = default;

StdLoading *LoadingWd::spinner() const
{
    return m_ui->loadingGif;
}

void LoadingWd::setText(const QString &text)
{
    // Compared before the label is overwritten, as it holds the only copy of the old text.
    const bool changed = text != m_ui->loadingText->text();
    m_ui->loadingText->setText(text);
    m_ui->loadingText->setVisible(!text.isEmpty());
    if (changed)
        emit sTextChanged(text);
}

QString LoadingWd::text() const
{
    return m_ui->loadingText->text();
}

void LoadingWd::setBackground(const QString &color, int radius)
{
    m_ui->backgroundWd->setStyleSheet(
        QString("QWidget#backgroundWd{background-color: %1; border-radius: %2px;}")
            .arg(color)
            .arg(radius));
}

void LoadingWd::resizeEvent(QResizeEvent *event)
{
    // The box grows with wide areas and keeps its proportions; below 869 pixels it stays at its
    // smallest size.
    const int boxWidth = qMax(260, int(width() * 0.3));
    // A width of 1000 gives a box of 300 by 124 and a spinner of 45; the smallest box is 260 by
    // 107 with a spinner of 39.
    const int boxHeight = int(boxWidth * 0.415);
    const int spinnerSize = int(boxHeight * 0.37);
    m_ui->backgroundWd->setMaximumSize(boxWidth, boxHeight);
    m_ui->loadingGif->setFixedSize(spinnerSize, spinnerSize);
    QWidget::resizeEvent(event);
}

void LoadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
