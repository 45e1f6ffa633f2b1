#pragma once

#include <QString>
#include <QWidget>

class CefViewWidget;
class QLabel;

// The Products entry's page. Its web view is made the first time the page is shown, so a start
// that never opens Products never starts the web engine. When the address cannot be loaded, a
// short message in the interface language stands in for the engine's own error page.
class ProductsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ProductsPage(QWidget *parent = nullptr);

    // The address the view loads once the page is first shown; an empty one makes no view.
    void setAddress(const QString &address) { m_address = address; }
    QString address() const { return m_address; }
    CefViewWidget *view() const { return m_view; }

    static QString failureText();

signals:
    // The view has just been made and has started loading.
    void sViewCreated(CefViewWidget *view);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createView();
    void onLoadFinished(bool ok);

    QString m_address;
    CefViewWidget *m_view = nullptr;
    QLabel *m_message = nullptr;
};
