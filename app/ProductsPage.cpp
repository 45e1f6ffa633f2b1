/*
 * Puts off creating the web view until the page is shown with an address set, then lets each load
 * result decide whether the view or a message label is visible. Both share one layout, and the
 * label is created at the first failure and reused afterwards.
 */
#include "app/ProductsPage.h"

#include "player/web/CefViewWidget.h"
#include "player/web/QCefSetting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {

const int kProductsViewId = 32769;

} // namespace

ProductsPage::ProductsPage(QWidget *parent)
    : QWidget(parent)
{
}

QString ProductsPage::failureText()
{
    return tr("The Products page could not be loaded. Please check your internet connection.");
}

void ProductsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Checked at every show: without an address nothing is made and a later show tries again,
    // while an existing view is kept as it is.
    if (!m_view && !m_address.isEmpty())
        createView();
}

void ProductsPage::createView()
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    m_view = new CefViewWidget(m_address, &setting, kProductsViewId, this);
    connect(m_view, &CefViewWidget::sLoadFinished, this, &ProductsPage::onLoadFinished);
    layout->addWidget(m_view);
    emit sViewCreated(m_view);
}

void ProductsPage::onLoadFinished(bool ok)
{
    if (ok) {
        if (m_message)
            m_message->hide();
        m_view->show();
        return;
    }
    // What the engine would show is its own page, in English whatever the interface language.
    if (!m_message) {
        m_message = new QLabel(this);
        m_message->setObjectName(QStringLiteral("productsLoadFailed"));
        m_message->setAlignment(Qt::AlignCenter);
        m_message->setWordWrap(true);
        m_message->setContentsMargins(40, 0, 40, 0);
        m_message->setStyleSheet(QStringLiteral("color: #797979; font-size: 14px;"));
        layout()->addWidget(m_message);
    }
    m_message->setText(failureText());
    // Hidden before the message appears, because the horizontal layout would otherwise place the
    // two side by side.
    m_view->hide();
    m_message->show();
}

void ProductsPage::changeEvent(QEvent *event)
{
    // The label holds finished text, so a language change has to set it again, even while it is
    // hidden.
    if (event->type() == QEvent::LanguageChange && m_message)
        m_message->setText(failureText());
    QWidget::changeEvent(event);
}
