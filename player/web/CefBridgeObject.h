#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// The object a page reaches through the web channel. Pages pass their message as the method
// name of invokeMethod; the view decides whether the caller may be heard.
class CefBridgeObject : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void invokeMethod(const QString &method, const QVariantList &arguments);

signals:
    void called(const QString &method, const QVariantList &arguments);
};
