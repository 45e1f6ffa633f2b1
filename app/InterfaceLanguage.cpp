/*
 * Holds the menu's language table and two helpers for language codes, one that checks a code
 * against a fixed list and one that picks the code to mark.
 */
#include "app/InterfaceLanguage.h"

#include <QStringList>

namespace InterfaceLanguage {

const QVector<Entry> &menuEntries()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const QVector<Entry> entries = {
        { QStringLiteral("English"), QStringLiteral("en"), QStringLiteral("English") },
        { QStringLiteral("Italiano"), QStringLiteral("it"), QStringLiteral("Italian") },
        { QStringLiteral("Deutsch"), QStringLiteral("de"), QStringLiteral("German") },
        { QString::fromUtf8("Français"), QStringLiteral("fr"), QStringLiteral("French") },
        { QString::fromUtf8("Português"), QStringLiteral("pt"), QStringLiteral("Portuguese") },
        { QStringLiteral("Polski"), QStringLiteral("pl"), QStringLiteral("Polish") },
        { QString::fromUtf8("Español"), QStringLiteral("es"), QStringLiteral("Spanish") },
        { QString::fromUtf8("日本語"), QStringLiteral("ja"), QStringLiteral("Japanese") },
        { QString::fromUtf8("한국어"), QStringLiteral("ko"), QStringLiteral("Korean") },
        { QString::fromUtf8("中文简体"), QStringLiteral("zh-cn"), QStringLiteral("Chinese_CN") },
        { QString::fromUtf8("中文繁體"), QStringLiteral("zh-tw"), QStringLiteral("Chinese_TC") },
    };
    return entries;
}

QString knownCodeOrEnglish(const QString &code)
{
    static const QStringList known
        = { "en", "it", "de", "fr", "pt", "pl", "es", "ja", "ko", "zh-cn", "zh-tw", "sv", "nl" };
    // The match is exact and case-sensitive: "zh-cn" comes back as is, while "zh-CN" gives the
    // empty text.
    return known.contains(code) ? code : QString();
}

QString menuCode(const QString &storedCode)
{
    // There is no check against the menu here: "sv" comes back as "sv", though no menu entry has
    // it.
    return storedCode.isEmpty() ? QStringLiteral("en") : storedCode;
}

} // namespace InterfaceLanguage
