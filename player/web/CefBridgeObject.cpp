/*
 * Passes each page call on unchanged as the called signal.
 */
#include "player/web/CefBridgeObject.h"

void CefBridgeObject::invokeMethod(const QString &method, const QVariantList &arguments)
{
    emit called(method, arguments);
}
