/*
 * Turns a language code into a script call for the page, and a JSON call from the page into an
 * address to open, where an empty QUrl means there is nothing to open.
 */
#include "app/ProductsBridge.h"

#include "app/InterfaceLanguage.h"
#include "core/ImageUtils.h"

#include <QJsonObject>

namespace ProductsBridge {

QString languageScript(const QString &code)
{
    return QStringLiteral("window.languageChange ('%1');")
        .arg(InterfaceLanguage::knownCodeOrEnglish(code));
}

QUrl outsideBrowserUrl(const QString &callText)
{
    QJsonObject call;
    parseJsonObject(callText, call);
    if (call.value(QStringLiteral("key")).toString() != QLatin1String("open-outside-browser"))
        return QUrl();
    const QUrl url(call.value(QStringLiteral("value")).toString(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

} // namespace ProductsBridge
