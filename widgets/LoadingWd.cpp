#include "widgets/LoadingWd.h"

#include "widgets/StdLoading.h"

#include <QEvent>
#include <QHBoxLayout>

LoadingWd::LoadingWd(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    m_loading->start();
}

void LoadingWd::setupUi()
{
    if (objectName().isEmpty())
        setObjectName("LoadingWd");
    resize(300, 144);
    setStyleSheet(QString());

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);

    m_background = new QWidget(this);
    m_background->setObjectName("backgroundWd");
    m_background->setMaximumSize(260, 108);
    m_background->setStyleSheet("QWidget#backgroundWd {\n    background-color: rgba(0, 0, 0, "
                                "85);\n    border-radius: 16px;\n}");
    layout->addWidget(m_background);

    auto *inner = new QHBoxLayout(m_background);
    inner->setObjectName("horizontalLayout1");
    inner->setSpacing(6);
    inner->setContentsMargins(0, 0, 0, 0);

    m_loading = new StdLoading(m_background);
    m_loading->setObjectName("loadingGif");
    m_loading->setMaximumSize(40, 40);
    m_loading->setStyleSheet("background-color: none;");
    inner->addWidget(m_loading);

    retranslateUi();
}

void LoadingWd::retranslateUi()
{
    setWindowTitle(tr("Loading"));
}

void LoadingWd::setBackground(const QString &color, int radius)
{
    m_background->setStyleSheet(
        QString("QWidget#backgroundWd{background-color: %1; border-radius: %2px;}")
            .arg(color)
            .arg(radius));
}

void LoadingWd::resizeEvent(QResizeEvent *event)
{
    // The box grows with wide areas and keeps its proportions; below 869 pixels it stays at its
    // smallest size.
    const int boxWidth = qMax(260, int(width() * 0.3));
    const int boxHeight = int(boxWidth * 0.415);
    const int spinnerSize = int(boxHeight * 0.37);
    m_background->setMaximumSize(boxWidth, boxHeight);
    m_loading->setMaximumSize(spinnerSize, spinnerSize);
    QWidget::resizeEvent(event);
}

void LoadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    QWidget::changeEvent(event);
}
